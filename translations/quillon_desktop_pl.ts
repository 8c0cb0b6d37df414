<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Engine</name>
    <message>
        <source>The back side will be deleted. You can't undo this action.
Do you want to continue with deleting?</source>
        <translation>Tył wizytówki zostanie usunięty. Tej czynności nie można cofnąć.
Czy chcesz kontynuować usuwanie?</translation>
    </message>
    <message>
        <source>Card back side has been added to your design.

Click on "[2] Card Back" (on the left hand side)
and add your text, pictures etc.</source>
        <translation>Do projektu dodano tył wizytówki.

Kliknij „[2] Tył wizytówki” (po lewej stronie)
i dodaj tekst, obrazy itp.</translation>
    </message>
    <message>
        <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>Wystąpił nieoczekiwany błąd... 
Zamknij i ponownie otwórz aplikację, a następnie spróbuj jeszcze raz!</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quillon Help</source>
        <translation>Pomoc programu Quillon</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>The manual could not be found:
%1</source>
        <translation>Nie znaleziono podręcznika:
%1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
</context>
<context>
    <name>SelectionDescription</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Freeform line</source>
        <translation>Linia odręczna</translation>
    </message>
    <message>
        <source>Closed curve</source>
        <translation>Krzywa zamknięta</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Skewed rectangle</source>
        <translation>Równoległobok</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Wybuch</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Gwiazda</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>Left callout</source>
        <translation>Dymek po lewej</translation>
    </message>
    <message>
        <source>Right callout</source>
        <translation>Dymek po prawej</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Tył wizytówki</translation>
    </message>
    <message>
        <source>Card Front</source>
        <translation>Przód wizytówki</translation>
    </message>
    <message>
        <source>Design %1, %2</source>
        <translation>Projekt %1, %2</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Brak zaznaczenia</translation>
    </message>
    <message numerus="yes">
        <source>%n elements selected</source>
        <translation>
            <numerusform>Zaznaczono %n element</numerusform>
            <numerusform>Zaznaczono %n elementy</numerusform>
            <numerusform>Zaznaczono %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 „%2”</translation>
    </message>
    <message>
        <source>%1 at %2, %3 %4, size %5 x %6 %4</source>
        <translation>%1 w położeniu %2; %3 %4, rozmiar %5 x %6 %4</translation>
    </message>
    <message>
        <source>%1, locked</source>
        <translation>%1, zablokowany</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Zoom:%1%</source>
        <translation>Powiększenie: %1%</translation>
    </message>
    <message>
        <source>Card Size: %1 x %2 %3</source>
        <translation>Rozmiar wizytówki: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Mouse: %1, %2 %3</source>
        <translation>Mysz: %1; %2 %3</translation>
    </message>
    <message>
        <source>Selected Object: %1 x %2 %3</source>
        <translation>Zaznaczony obiekt: %1 x %2 %3</translation>
    </message>
</context>
<context>
    <name>quillon::CChildFrame</name>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
</context>
<context>
    <name>quillon::CCornerView</name>
    <message>
        <source>Ruler corner</source>
        <translation>Narożnik linijek</translation>
    </message>
</context>
<context>
    <name>quillon::CInPlaceTextBox</name>
    <message>
        <source>Text of the element</source>
        <translation>Tekst elementu</translation>
    </message>
</context>
<context>
    <name>quillon::CLockKeyPanes</name>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
</context>
<context>
    <name>quillon::CRulerView</name>
    <message>
        <source>Horizontal ruler</source>
        <translation>Linijka pozioma</translation>
    </message>
    <message>
        <source>Vertical ruler</source>
        <translation>Linijka pionowa</translation>
    </message>
    <message>
        <source>Measured in %1</source>
        <translation>Jednostka: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CSideLabelView</name>
    <message>
        <source>Side shown</source>
        <translation>Wyświetlana strona</translation>
    </message>
</context>
<context>
    <name>quillon::CTabView</name>
    <message>
        <source>Card sides</source>
        <translation>Strony wizytówki</translation>
    </message>
    <message>
        <source>%1, shown</source>
        <translation>%1, wyświetlana</translation>
    </message>
    <message>
        <source>Add Logo / Picture</source>
        <translation>Dodaj logo / obraz</translation>
    </message>
    <message>
        <source>Remove BackSide</source>
        <translation>Usuń tył</translation>
    </message>
    <message>
        <source>Add Card BackSide</source>
        <translation>Dodaj tył wizytówki</translation>
    </message>
    <message>
        <source>Resize Card</source>
        <translation>Zmień rozmiar wizytówki</translation>
    </message>
    <message>
        <source>Save for PrintShop</source>
        <translation>Zapisz dla drukarni</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Ustaw kolor tła</translation>
    </message>
    <message>
        <source>Clear Background Pic</source>
        <translation>Usuń obraz tła</translation>
    </message>
    <message>
        <source>Set Background Pic</source>
        <translation>Ustaw obraz tła</translation>
    </message>
    <message>
        <source>Edit My Profile</source>
        <translation>Edytuj mój profil</translation>
    </message>
    <message>
        <source>Common Tasks:</source>
        <translation>Typowe zadania:</translation>
    </message>
</context>
</TS>
