<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Command</name>
    <message>
        <source>Create a new design
New</source>
        <translation>Utwórz nowy projekt
Nowy</translation>
    </message>
    <message>
        <source>Open an existing design
Open</source>
        <translation>Otwórz istniejący projekt
Otwórz</translation>
    </message>
    <message>
        <source>Close the active design
Close</source>
        <translation>Zamknij aktywny projekt
Zamknij</translation>
    </message>
    <message>
        <source>Save the active design
Save</source>
        <translation>Zapisz aktywny projekt
Zapisz</translation>
    </message>
    <message>
        <source>Save the active design with a new name
Save As</source>
        <translation>Zapisz aktywny projekt pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Open one of the sample designs
Explore Samples</source>
        <translation>Otwórz jeden z przykładowych projektów
Przeglądaj przykłady</translation>
    </message>
    <message>
        <source>Save the card or a sheet of cards as a picture
Save As Image</source>
        <translation>Zapisz wizytówkę lub arkusz wizytówek jako obraz
Zapisz jako obraz</translation>
    </message>
    <message>
        <source>Save the design as a template
Save As Template</source>
        <translation>Zapisz projekt jako szablon
Zapisz jako szablon</translation>
    </message>
    <message>
        <source>Export the design as a PDF file
Export As PDF</source>
        <translation>Eksportuj projekt jako plik PDF
Eksportuj jako PDF</translation>
    </message>
    <message>
        <source>Export the card as a PDF a print shop can print, with bleed and crop marks
Export for Print Shop</source>
        <translation>Eksportuj wizytówkę jako PDF dla drukarni, ze spadami i znacznikami cięcia
Eksportuj dla drukarni</translation>
    </message>
    <message>
        <source>Print the design
Print</source>
        <translation>Drukuj projekt
Drukuj</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Wyświetl całe strony
Podgląd wydruku</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Zmień drukarkę i opcje drukowania
Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save designs
Exit</source>
        <translation>Zakończ program; pyta o zapisanie projektów
Zakończ</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Wyświetl informacje o programie i wersję
O programie</translation>
    </message>
    <message>
        <source>Open the help contents
Help</source>
        <translation>Otwórz spis treści pomocy
Pomoc</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofnij ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ponów cofniętą czynność
Ponów</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Wytnij zaznaczenie i umieść je w schowku
Wytnij</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiuj zaznaczenie do schowka
Kopiuj</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Wstaw zawartość schowka
Wklej</translation>
    </message>
    <message>
        <source>Add or remove the back side of the card
Add/Remove Back Side</source>
        <translation>Dodaj lub usuń tył wizytówki
Dodaj/usuń tył</translation>
    </message>
    <message>
        <source>Delete the selected items
Clear Selection</source>
        <translation>Usuń zaznaczone elementy
Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>Duplicate the selected items
Duplicate Selection</source>
        <translation>Powiel zaznaczone elementy
Powiel zaznaczenie</translation>
    </message>
    <message>
        <source>Select all items of this side
Select All</source>
        <translation>Zaznacz wszystkie elementy tej strony
Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select a background image for this side
Select Background Image</source>
        <translation>Wybierz obraz tła dla tej strony
Wybierz obraz tła</translation>
    </message>
    <message>
        <source>Remove the background image of this side
Remove Background</source>
        <translation>Usuń obraz tła tej strony
Usuń tło</translation>
    </message>
    <message>
        <source>Edit your business card data
Edit My Profile</source>
        <translation>Edytuj dane swojej wizytówki
Edytuj mój profil</translation>
    </message>
    <message>
        <source>Show the properties of the selected item
Properties</source>
        <translation>Pokaż właściwości zaznaczonego elementu
Właściwości</translation>
    </message>
    <message>
        <source>Zoom in
Zoom In</source>
        <translation>Powiększ
Powiększ</translation>
    </message>
    <message>
        <source>Zoom out
Zoom Out</source>
        <translation>Pomniejsz
Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom to 25%
25%</source>
        <translation>Powiększenie 25%
25%</translation>
    </message>
    <message>
        <source>Zoom to 50%
50%</source>
        <translation>Powiększenie 50%
50%</translation>
    </message>
    <message>
        <source>Zoom to 75%
75%</source>
        <translation>Powiększenie 75%
75%</translation>
    </message>
    <message>
        <source>Zoom to 100%
100%</source>
        <translation>Powiększenie 100%
100%</translation>
    </message>
    <message>
        <source>Zoom to 150%
150%</source>
        <translation>Powiększenie 150%
150%</translation>
    </message>
    <message>
        <source>Zoom to 200%
200%</source>
        <translation>Powiększenie 200%
200%</translation>
    </message>
    <message>
        <source>Zoom to 300%
300%</source>
        <translation>Powiększenie 300%
300%</translation>
    </message>
    <message>
        <source>Show or hide the grid
Grid</source>
        <translation>Pokaż lub ukryj siatkę
Siatka</translation>
    </message>
    <message>
        <source>Show the print shop&apos;s bleed beyond the card and the safe margin inside it
Bleed and Safe Area</source>
        <translation>Pokaż spad drukarni poza wizytówką i bezpieczny margines wewnątrz
Spad i obszar bezpieczny</translation>
    </message>
    <message>
        <source>Show the card as the chosen CMYK output profile prints it
Proof Colours</source>
        <translation>Pokaż wizytówkę tak, jak wydrukuje ją wybrany profil wyjściowy CMYK
Próbne kolory</translation>
    </message>
    <message>
        <source>Zoom so that the whole card fills the window
Fit Card</source>
        <translation>Powiększ tak, by cała wizytówka wypełniła okno
Dopasuj wizytówkę</translation>
    </message>
    <message>
        <source>Show or hide the Properties panel
Properties Panel</source>
        <translation>Pokaż lub ukryj panel Właściwości
Panel właściwości</translation>
    </message>
    <message>
        <source>Show or hide the card sides and common tasks beside the design
Card Sides Panel</source>
        <translation>Pokaż lub ukryj strony wizytówki i częste zadania obok projektu
Panel stron wizytówki</translation>
    </message>
    <message>
        <source>Show or hide the standard toolbar
Toggle Standard Toolbar</source>
        <translation>Pokaż lub ukryj standardowy pasek narzędzi
Przełącz pasek standardowy</translation>
    </message>
    <message>
        <source>Show or hide the shapes toolbar
Toggle Shapes Toolbar</source>
        <translation>Pokaż lub ukryj pasek kształtów
Przełącz pasek kształtów</translation>
    </message>
    <message>
        <source>Show or hide the formatting toolbar
Toggle Formatting Toolbar</source>
        <translation>Pokaż lub ukryj pasek formatowania
Przełącz pasek formatowania</translation>
    </message>
    <message>
        <source>Show or hide the actions toolbar
Toggle Actions Toolbar</source>
        <translation>Pokaż lub ukryj pasek czynności
Przełącz pasek czynności</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Pokaż lub ukryj pasek stanu
Przełącz pasek stanu</translation>
    </message>
    <message>
        <source>Get Mouse Pointer
Mouse Pointer</source>
        <translation>Wybierz wskaźnik myszy
Wskaźnik myszy</translation>
    </message>
    <message>
        <source>Draw a Rectangle
Rectangle</source>
        <translation>Rysuj prostokąt
Prostokąt</translation>
    </message>
    <message>
        <source>Draw a Round Rectangle
Round Rectangle</source>
        <translation>Rysuj zaokrąglony prostokąt
Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Draw a Circle or Ellipse 
Circle, Ellipse</source>
        <translation>Rysuj okrąg lub elipsę
Okrąg, elipsa</translation>
    </message>
    <message>
        <source>Draw a Diamond
Diamond</source>
        <translation>Rysuj romb
Romb</translation>
    </message>
    <message>
        <source>Draw a Triangle
Triangle</source>
        <translation>Rysuj trójkąt
Trójkąt</translation>
    </message>
    <message>
        <source>Insert Text
Text</source>
        <translation>Wstaw tekst
Tekst</translation>
    </message>
    <message>
        <source>Draw a Line
Line</source>
        <translation>Rysuj linię
Linia</translation>
    </message>
    <message>
        <source>Draw a Freeform Line
Freeform Line</source>
        <translation>Rysuj linię odręczną
Linia odręczna</translation>
    </message>
    <message>
        <source>Draw a Closed Curve
Closed Curve</source>
        <translation>Rysuj krzywą zamkniętą
Krzywa zamknięta</translation>
    </message>
    <message>
        <source>Insert a Picture
Insert Picture</source>
        <translation>Wstaw obraz
Wstaw obraz</translation>
    </message>
    <message>
        <source>Select a Background
Select a Background</source>
        <translation>Wybierz tło
Wybierz tło</translation>
    </message>
    <message>
        <source>Insert Left Callout</source>
        <translation>Wstaw objaśnienie w lewo</translation>
    </message>
    <message>
        <source>Insert Right Callout</source>
        <translation>Wstaw objaśnienie w prawo</translation>
    </message>
    <message>
        <source>Insert Right Arrow</source>
        <translation>Wstaw strzałkę w prawo</translation>
    </message>
    <message>
        <source>Draw a Skewed Rectangle</source>
        <translation>Rysuj równoległobok</translation>
    </message>
    <message>
        <source>Insert Left Arrow</source>
        <translation>Wstaw strzałkę w lewo</translation>
    </message>
    <message>
        <source>Draw Explosion Symbol </source>
        <translation>Rysuj symbol wybuchu</translation>
    </message>
    <message>
        <source>Draw a Star</source>
        <translation>Rysuj gwiazdę</translation>
    </message>
    <message>
        <source>Draw Moon</source>
        <translation>Rysuj księżyc</translation>
    </message>
    <message>
        <source>Draw Sun</source>
        <translation>Rysuj słońce</translation>
    </message>
    <message>
        <source>Check spelling of all your text
Check spelling</source>
        <translation>Sprawdź pisownię całego tekstu
Sprawdź pisownię</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees clockwise
Rotate clockwise</source>
        <translation>Obróć o 45 stopni w prawo
Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees anti-clockwise
Rotate anti-clockwise</source>
        <translation>Obróć o 45 stopni w lewo
Obróć w lewo</translation>
    </message>
    <message>
        <source>Align selected items to left
Align Left</source>
        <translation>Wyrównaj zaznaczone elementy do lewej
Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align selected items to right
Align Right</source>
        <translation>Wyrównaj zaznaczone elementy do prawej
Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Align selected items to their centre
Align Center</source>
        <translation>Wyrównaj zaznaczone elementy do ich środka
Wyrównaj do środka</translation>
    </message>
    <message>
        <source>Align selected items to top
Align Top</source>
        <translation>Wyrównaj zaznaczone elementy do góry
Wyrównaj do góry</translation>
    </message>
    <message>
        <source>Align selected items to bottom
Align Bottom</source>
        <translation>Wyrównaj zaznaczone elementy do dołu
Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>Align selected items to their middle
Align Middle</source>
        <translation>Wyrównaj zaznaczone elementy do ich środka w pionie
Wyrównaj do środka w pionie</translation>
    </message>
    <message>
        <source>Make selected items the same width
Same Width</source>
        <translation>Nadaj zaznaczonym elementom tę samą szerokość
Ta sama szerokość</translation>
    </message>
    <message>
        <source>Make selected items the same height
Same Height</source>
        <translation>Nadaj zaznaczonym elementom tę samą wysokość
Ta sama wysokość</translation>
    </message>
    <message>
        <source>Make selected items the same width and height
Same Size</source>
        <translation>Nadaj zaznaczonym elementom tę samą szerokość i wysokość
Ten sam rozmiar</translation>
    </message>
    <message>
        <source>Bring selected items to the front
Bring to Front</source>
        <translation>Przenieś zaznaczone elementy na wierzch
Na wierzch</translation>
    </message>
    <message>
        <source>Send selected items to the back
Send to Back</source>
        <translation>Przenieś zaznaczone elementy na spód
Na spód</translation>
    </message>
    <message>
        <source>Bring selected items one step forward
One Step Front</source>
        <translation>Przesuń zaznaczone elementy o jeden poziom w górę
O jeden w górę</translation>
    </message>
    <message>
        <source>Send selected items one step backward
One Step Back</source>
        <translation>Przesuń zaznaczone elementy o jeden poziom w dół
O jeden w dół</translation>
    </message>
    <message>
        <source>Lock the position of selected items
Lock Position</source>
        <translation>Zablokuj położenie zaznaczonych elementów
Zablokuj położenie</translation>
    </message>
    <message>
        <source>Unlock the position of selected items
Unlock Position</source>
        <translation>Odblokuj położenie zaznaczonych elementów
Odblokuj położenie</translation>
    </message>
    <message>
        <source>Lock the position of all items
Lock All</source>
        <translation>Zablokuj położenie wszystkich elementów
Zablokuj wszystko</translation>
    </message>
    <message>
        <source>Unlock the position of all items
Unlock All</source>
        <translation>Odblokuj położenie wszystkich elementów
Odblokuj wszystko</translation>
    </message>
    <message>
        <source>Make the selected text bold
Bold</source>
        <translation>Pogrub zaznaczony tekst
Pogrubienie</translation>
    </message>
    <message>
        <source>Make the selected text italic
Italic</source>
        <translation>Pochyl zaznaczony tekst
Kursywa</translation>
    </message>
    <message>
        <source>Underline the selected text
Underline</source>
        <translation>Podkreśl zaznaczony tekst
Podkreślenie</translation>
    </message>
    <message>
        <source>Change the grid, shadow and unit options
Options</source>
        <translation>Zmień opcje siatki, cienia i jednostek
Opcje</translation>
    </message>
    <message>
        <source>Centre selected items horizontally on the card
Centre Horizontally</source>
        <translation>Wyśrodkuj zaznaczone elementy na wizytówce w poziomie
Wyśrodkuj w poziomie</translation>
    </message>
    <message>
        <source>Centre selected items vertically on the card
Centre Vertically</source>
        <translation>Wyśrodkuj zaznaczone elementy na wizytówce w pionie
Wyśrodkuj w pionie</translation>
    </message>
    <message>
        <source>Centre selected items on the card
Centre Both Ways</source>
        <translation>Wyśrodkuj zaznaczone elementy na wizytówce
Wyśrodkuj w obu kierunkach</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Ułóż okna kaskadowo
Kaskada</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Ułóż okna sąsiadująco
Sąsiadująco</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Uporządkuj ikony u dołu okna
Uporządkuj ikony</translation>
    </message>
    <message>
        <source>Show the open designs as tabs
Tabs</source>
        <translation>Pokaż otwarte projekty jako karty
Karty</translation>
    </message>
    <message>
        <source>Open this design</source>
        <translation>Otwórz ten projekt</translation>
    </message>
    <message>
        <source>Print the design for every person of a CSV or vCard file
Merge Print</source>
        <translation>Drukuj projekt dla każdej osoby z pliku CSV lub vCard
Druk korespondencji</translation>
    </message>
    <message>
        <source>Insert a QR code of your contact card or of any text
QR Code</source>
        <translation>Wstaw kod QR z wizytówką kontaktową lub dowolnym tekstem
Kod QR</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>This file is created with an earlier version of Morvane Quillon.
You can open it, but after you save the file you have to use the latest version to modify your card.</source>
        <translation>Ten plik utworzono we wcześniejszej wersji programu Morvane Quillon.
Możesz go otworzyć, ale po zapisaniu do zmiany wizytówki potrzebna będzie najnowsza wersja.</translation>
    </message>
    <message>
        <source>This file is created using a very old version of Morvane Quillon.
You can&apos;t open it directly. You need to re-create your card.</source>
        <translation>Ten plik utworzono w bardzo starej wersji programu Morvane Quillon.
Nie można go otworzyć bezpośrednio. Musisz utworzyć wizytówkę od nowa.</translation>
    </message>
    <message>
        <source>The file has wrong format and cannot be opened this way.
If you are trying to open an image file, please use menu: Insert-&gt;Clipart or Background.</source>
        <translation>Plik ma niewłaściwy format i nie można go otworzyć w ten sposób.
Aby otworzyć plik obrazu, użyj menu Wstaw-&gt;Clipart lub Tło.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Nieoczekiwany format pliku.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Nie udało się otworzyć dokumentu.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Nie udało się zapisać dokumentu.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Odmowa dostępu do %1.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Wystąpił nieoczekiwany błąd podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect path.</source>
        <translation>%1 zawiera nieprawidłową ścieżkę.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>Nie można odczytać obrazu „%1”.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Dysk zapełniony podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>Error writing to pdf file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Błąd zapisu pliku PDF: %1
Plik może być używany przez inny program. Zamknij plik i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Error writing to file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Błąd zapisu pliku: %1
Plik może być używany przez inny program. Zamknij plik i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>Nie udało się zapisać.</translation>
    </message>
    <message>
        <source>Could not create PDF file</source>
        <translation>Nie udało się utworzyć pliku PDF</translation>
    </message>
    <message>
        <source>This option is for PDF only.

For saving as image, only the current card side will be saved. </source>
        <translation>Ta opcja dotyczy tylko PDF.

Przy zapisie jako obraz zapisywana jest tylko bieżąca strona wizytówki. </translation>
    </message>
    <message>
        <source>Please type a file name, or choose one with the Browse button.</source>
        <translation>Wpisz nazwę pliku lub wybierz ją przyciskiem Przeglądaj.</translation>
    </message>
    <message>
        <source>You can export your card as an image or pdf file.
Here are some tips:

PDF - this is for opening and printing from Adobe Acrobat.
PNG - this does not lose any image quality and also file size becomes less.
JPG - this reduces file size but loses image quality.
BMP - this does not lose any image quality but image size becomes huge.
GIF - this saves limited color.</source>
        <translation>Wizytówkę można wyeksportować jako plik obrazu lub PDF.
Kilka wskazówek:

PDF – do otwierania i drukowania w Adobe Acrobat.
PNG – bez utraty jakości, a plik jest mniejszy.
JPG – zmniejsza plik, ale traci jakość obrazu.
BMP – bez utraty jakości, ale plik jest bardzo duży.
GIF – zapisuje ograniczoną liczbę kolorów.</translation>
    </message>
    <message>
        <source>This design has no back side.</source>
        <translation>Ten projekt nie ma tylnej strony.</translation>
    </message>
    <message>
        <source>The sheet layout holds no cards.</source>
        <translation>Układ arkusza nie zawiera żadnych wizytówek.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 and was read as Windows-1252: check that accented letters came out right.</source>
        <translation>Plik nie jest w UTF-8 i został odczytany jako Windows-1252: sprawdź, czy litery diakrytyczne są poprawne.</translation>
    </message>
    <message>
        <source>There is nothing to put in the QR code.</source>
        <translation>Nie ma nic do umieszczenia w kodzie QR.</translation>
    </message>
    <message>
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>Nie można otworzyć pliku. 
Jeśli jest otwarty w innym programie, zamknij go.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>Nie znaleziono pliku tips.dat!</translation>
    </message>
    <message>
        <source>Export many cards on a sheet (for printing in your printer)</source>
        <translation>Eksportuj wiele wizytówek na arkuszu (do druku na własnej drukarce)</translation>
    </message>
    <message>
        <source>Export just one card (mostly for printing by a printshop)</source>
        <translation>Eksportuj tylko jedną wizytówkę (głównie do druku w drukarni)</translation>
    </message>
    <message>
        <source>Only 1 card will be exported. You can send this to your printshop for printing multiple cards.</source>
        <translation>Zostanie wyeksportowana tylko 1 wizytówka. Możesz wysłać ją do drukarni, aby wydrukować wiele wizytówek.</translation>
    </message>
    <message>
        <source>DPI (dots per inch)
============================
DPI is a print quality measure.
Here are some tips:
If you want to print your cards from this image or pdf file
at your local store (e.g. Kinko&apos;s), we recommend an DPI resolution 
of at least 300.

Images with higher DPI resolution produces better 
print quality, but the file size becomes bigger.

Note: This dpi setting only affects the vector elements 
like text, lines, boxes etc.</source>
        <translation>DPI (punkty na cal)
============================
DPI to miara jakości druku.
Kilka wskazówek:
Jeśli chcesz wydrukować wizytówki z tego obrazu lub pliku PDF
w punkcie usług poligraficznych, zalecamy rozdzielczość
co najmniej 300 DPI.

Obrazy o wyższej rozdzielczości dają lepszą
jakość druku, ale plik jest większy.

Uwaga: to ustawienie dotyczy tylko elementów wektorowych,
takich jak teksty, linie, prostokąty itp.</translation>
    </message>
    <message>
        <source>100 = Draft quality, smaller file
600 = Best quality, larger file</source>
        <translation>100 = Jakość robocza, mniejszy plik
600 = Najlepsza jakość, większy plik</translation>
    </message>
    <message>
        <source> cm
</source>
        <translation> cm
</translation>
    </message>
    <message>
        <source> inch
</source>
        <translation> cala
</translation>
    </message>
    <message>
        <source>%1 cards per sheet</source>
        <translation>Wizytówek na arkuszu: %1</translation>
    </message>
    <message>
        <source>Rows: %1, Columns: %2</source>
        <translation>Wiersze: %1, kolumny: %2</translation>
    </message>
    <message>
        <source>Left Margin: </source>
        <translation>Lewy margines: </translation>
    </message>
    <message>
        <source>Top Margin: </source>
        <translation>Górny margines: </translation>
    </message>
    <message>
        <source>Gap between rows: </source>
        <translation>Odstęp między wierszami: </translation>
    </message>
    <message>
        <source>Gap between cols: </source>
        <translation>Odstęp między kolumnami: </translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Język zmieni się przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Recent File</source>
        <translation>Ostatni plik</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>Paski &amp;narzędzi</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standardowy</translation>
    </message>
    <message>
        <source>S&amp;hapes</source>
        <translation>&amp;Kształty</translation>
    </message>
    <message>
        <source>&amp;Formatting</source>
        <translation>&amp;Formatowanie</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Czynności</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Open Help Contents	F1</source>
        <translation>&amp;Spis treści pomocy	F1</translation>
    </message>
    <message>
        <source>&amp;About Quillon</source>
        <translation>&amp;O programie Quillon</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nowy	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Otwórz...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Explore Samples...</source>
        <translation>&amp;Przeglądaj przykłady...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Us&amp;tawienia wydruku...</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>Zakoń&amp;cz	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pas&amp;ek stanu</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Zamknij	Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>Zapi&amp;sz	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save As &amp;Image...	Ctrl+I</source>
        <translation>Zapisz jako o&amp;braz...	Ctrl+I</translation>
    </message>
    <message>
        <source>Save As &amp;Template...</source>
        <translation>Zapisz jako szab&amp;lon...</translation>
    </message>
    <message>
        <source>Export As P&amp;DF...</source>
        <translation>Eksportuj jako P&amp;DF...</translation>
    </message>
    <message>
        <source>Export for Print S&amp;hop...</source>
        <translation>&amp;Eksportuj dla drukarni...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Druk&amp;uj...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Podgląd &amp;wydruku...</translation>
    </message>
    <message>
        <source>&amp;Merge Print...</source>
        <translation>Druk &amp;korespondencji...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Cofnij	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Ponów	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Wytnij	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiuj	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Wk&amp;lej	Ctrl+V</translation>
    </message>
    <message>
        <source>Add/Remove Back &amp;Side</source>
        <translation>Dodaj/usuń &amp;tył</translation>
    </message>
    <message>
        <source>C&amp;lear Selection	Del</source>
        <translation>&amp;Usuń zaznaczenie	Del</translation>
    </message>
    <message>
        <source>&amp;Duplicate Selection</source>
        <translation>P&amp;owiel zaznaczenie</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Zaznacz wszystko	Ctrl+A</translation>
    </message>
    <message>
        <source>Select &amp;Background Image...</source>
        <translation>Wybierz o&amp;braz tła...</translation>
    </message>
    <message>
        <source>Re&amp;move Background</source>
        <translation>Usu&amp;ń tło</translation>
    </message>
    <message>
        <source>Edit My Pro&amp;file...</source>
        <translation>Edytuj mój p&amp;rofil...</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>Wła&amp;ściwości...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Powiększenie</translation>
    </message>
    <message>
        <source>&amp;Zoom In	Ctrl+=</source>
        <translation>&amp;Powiększ	Ctrl+=</translation>
    </message>
    <message>
        <source>Z&amp;oom Out	Ctrl+ -</source>
        <translation>P&amp;omniejsz	Ctrl+ -</translation>
    </message>
    <message>
        <source>&amp;25%</source>
        <translation>&amp;25%</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>&amp;50%</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75%</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>150&amp;%</source>
        <translation>150&amp;%</translation>
    </message>
    <message>
        <source>20&amp;0%</source>
        <translation>20&amp;0%</translation>
    </message>
    <message>
        <source>&amp;300%</source>
        <translation>&amp;300%</translation>
    </message>
    <message>
        <source>&amp;Fit Card	Ctrl+0</source>
        <translation>&amp;Dopasuj wizytówkę	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Siatka</translation>
    </message>
    <message>
        <source>Show &amp;Bleed and Safe Area</source>
        <translation>Pokaż sp&amp;ad i obszar bezpieczny</translation>
    </message>
    <message>
        <source>Proof &amp;Colours</source>
        <translation>Próbne &amp;kolory</translation>
    </message>
    <message>
        <source>Card Sides &amp;Panel</source>
        <translation>Panel s&amp;tron wizytówki</translation>
    </message>
    <message>
        <source>P&amp;roperties Panel</source>
        <translation>Panel &amp;właściwości</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>W&amp;staw</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Prostokąt</translation>
    </message>
    <message>
        <source>R&amp;ound Rectangle</source>
        <translation>&amp;Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>&amp;Circle/Ellipse</source>
        <translation>&amp;Okrąg/elipsa</translation>
    </message>
    <message>
        <source>&amp;Diamond Shape</source>
        <translation>&amp;Romb</translation>
    </message>
    <message>
        <source>Tria&amp;ngle</source>
        <translation>&amp;Trójkąt</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>T&amp;ekst</translation>
    </message>
    <message>
        <source>&amp;Straight Line</source>
        <translation>&amp;Linia prosta</translation>
    </message>
    <message>
        <source>&amp;Freeform Line</source>
        <translation>Linia o&amp;dręczna</translation>
    </message>
    <message>
        <source>C&amp;losed Curve</source>
        <translation>&amp;Krzywa zamknięta</translation>
    </message>
    <message>
        <source>Logo, &amp;Photo or Clip-Art...</source>
        <translation>Logo, zdjęcie lub &amp;clipart...</translation>
    </message>
    <message>
        <source>&amp;QR Code...</source>
        <translation>Kod &amp;QR...</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>T&amp;ło...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>C&amp;heck Spelling...</source>
        <translation>Sprawdź &amp;pisownię...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Obróć</translation>
    </message>
    <message>
        <source>Clock&amp;wise</source>
        <translation>W &amp;prawo</translation>
    </message>
    <message>
        <source>&amp;Anti-Clockwise</source>
        <translation>W &amp;lewo</translation>
    </message>
    <message>
        <source>Group &amp;Align</source>
        <translation>&amp;Wyrównaj grupę</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Do &amp;lewej</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Do &amp;prawej</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>Do ś&amp;rodka</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Do &amp;góry</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Do &amp;dołu</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>Do środka w p&amp;ionie</translation>
    </message>
    <message>
        <source>Group Re&amp;size</source>
        <translation>&amp;Rozmiar grupy</translation>
    </message>
    <message>
        <source>Make Same &amp;Width</source>
        <translation>Ta sama &amp;szerokość</translation>
    </message>
    <message>
        <source>Make Same &amp;Height</source>
        <translation>Ta sama &amp;wysokość</translation>
    </message>
    <message>
        <source>&amp;Same Width &amp;&amp; Height</source>
        <translation>Ta sama szerokość &amp;i wysokość</translation>
    </message>
    <message>
        <source>Mo&amp;ve To</source>
        <translation>Prze&amp;nieś na</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>Na &amp;wierzch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Na &amp;spód</translation>
    </message>
    <message>
        <source>&amp;One Step Front</source>
        <translation>O jeden w &amp;górę</translation>
    </message>
    <message>
        <source>One Step Bac&amp;k</source>
        <translation>O jeden w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Zablokuj</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>Od&amp;blokuj</translation>
    </message>
    <message>
        <source>Lo&amp;ck All</source>
        <translation>Zablokuj w&amp;szystko</translation>
    </message>
    <message>
        <source>U&amp;nlock All</source>
        <translation>Odblokuj wszys&amp;tko</translation>
    </message>
    <message>
        <source>&amp;Text Font</source>
        <translation>&amp;Czcionka tekstu</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Pogrubienie</translation>
    </message>
    <message>
        <source>&amp;Italics</source>
        <translation>&amp;Kursywa</translation>
    </message>
    <message>
        <source>&amp;Underlined</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Opcj&amp;e...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Ta&amp;bs</source>
        <translation>&amp;Karty</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>K&amp;askada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Sąsiadująco</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Uporządkuj ikony</translation>
    </message>
    <message>
        <source>Pa&amp;ste	Ctrl+V</source>
        <translation>Wk&amp;lej	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>Prze&amp;nieś na</translation>
    </message>
    <message>
        <source>O&amp;ne Step Back</source>
        <translation>O jede&amp;n w dół</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>Właś&amp;ciwości...</translation>
    </message>
    <message>
        <source>Select &amp;Background...</source>
        <translation>Wybierz &amp;tło...</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl+=</source>
        <translation>Powię&amp;ksz	Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t	Ctrl+ -</source>
        <translation>P&amp;omniejsz	Ctrl+ -</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Close Design</source>
        <translation>Zamknij projekt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatowanie</translation>
    </message>
    <message>
        <source>Shapebar</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>More Shapebar</source>
        <translation>Więcej kształtów</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Czynności</translation>
    </message>
</context>
<context>
    <name>quillon::CMainFrame</name>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
</context>
<context>
    <name>quillon::CQuillonApp</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Untitled%1</source>
        <translation>BezTytułu%1</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <source>Choose a Template</source>
        <translation>Wybierz szablon</translation>
    </message>
    <message>
        <source>About Quillon</source>
        <translation>O programie Quillon</translation>
    </message>
    <message>
        <source>Morvane Quillon
Business card designer
Version %1 (Qt %2)</source>
        <translation>Morvane Quillon
Projektowanie wizytówek
Wersja %1 (Qt %2)</translation>
    </message>
</context>
</TS>
