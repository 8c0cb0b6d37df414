<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Engine</name>
    <message>
        <source>The back side will be deleted. You can't undo this action.
Do you want to continue with deleting?</source>
        <translation>Die Rückseite wird gelöscht. Dieser Schritt kann nicht rückgängig gemacht werden.
Möchten Sie mit dem Löschen fortfahren?</translation>
    </message>
    <message>
        <source>Card back side has been added to your design.

Click on "[2] Card Back" (on the left hand side)
and add your text, pictures etc.</source>
        <translation>Die Rückseite wurde Ihrem Entwurf hinzugefügt.

Klicken Sie links auf „[2] Kartenrückseite“
und fügen Sie Ihren Text, Bilder usw. hinzu.</translation>
    </message>
    <message>
        <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten... 
Bitte schließen Sie das Programm, öffnen Sie es erneut und versuchen Sie es noch einmal!</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quillon Help</source>
        <translation>Quillon-Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>The manual could not be found:
%1</source>
        <translation>Das Handbuch wurde nicht gefunden:
%1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>SelectionDescription</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Freeform line</source>
        <translation>Freihandlinie</translation>
    </message>
    <message>
        <source>Closed curve</source>
        <translation>Geschlossene Kurve</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Skewed rectangle</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Left callout</source>
        <translation>Sprechblase links</translation>
    </message>
    <message>
        <source>Right callout</source>
        <translation>Sprechblase rechts</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Kartenrückseite</translation>
    </message>
    <message>
        <source>Card Front</source>
        <translation>Kartenvorderseite</translation>
    </message>
    <message>
        <source>Design %1, %2</source>
        <translation>Entwurf %1, %2</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message numerus="yes">
        <source>%n elements selected</source>
        <translation>
            <numerusform>%n Element ausgewählt</numerusform>
            <numerusform>%n Elemente ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>%1 at %2, %3 %4, size %5 x %6 %4</source>
        <translation>%1 bei %2; %3 %4, Größe %5 x %6 %4</translation>
    </message>
    <message>
        <source>%1, locked</source>
        <translation>%1, gesperrt</translation>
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
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Zoom:%1%</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Card Size: %1 x %2 %3</source>
        <translation>Kartengröße: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Mouse: %1, %2 %3</source>
        <translation>Maus: %1; %2 %3</translation>
    </message>
    <message>
        <source>Selected Object: %1 x %2 %3</source>
        <translation>Ausgewähltes Objekt: %1 x %2 %3</translation>
    </message>
</context>
<context>
    <name>quillon::CChildFrame</name>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
</context>
<context>
    <name>quillon::CCornerView</name>
    <message>
        <source>Ruler corner</source>
        <translation>Linealecke</translation>
    </message>
</context>
<context>
    <name>quillon::CInPlaceTextBox</name>
    <message>
        <source>Text of the element</source>
        <translation>Text des Elements</translation>
    </message>
</context>
<context>
    <name>quillon::CLockKeyPanes</name>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
</context>
<context>
    <name>quillon::CRulerView</name>
    <message>
        <source>Horizontal ruler</source>
        <translation>Horizontales Lineal</translation>
    </message>
    <message>
        <source>Vertical ruler</source>
        <translation>Vertikales Lineal</translation>
    </message>
    <message>
        <source>Measured in %1</source>
        <translation>Maßeinheit: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CSideLabelView</name>
    <message>
        <source>Side shown</source>
        <translation>Angezeigte Seite</translation>
    </message>
</context>
<context>
    <name>quillon::CTabView</name>
    <message>
        <source>Card sides</source>
        <translation>Kartenseiten</translation>
    </message>
    <message>
        <source>%1, shown</source>
        <translation>%1, angezeigt</translation>
    </message>
    <message>
        <source>Add Logo / Picture</source>
        <translation>Logo / Bild hinzufügen</translation>
    </message>
    <message>
        <source>Remove BackSide</source>
        <translation>Rückseite entfernen</translation>
    </message>
    <message>
        <source>Add Card BackSide</source>
        <translation>Rückseite hinzufügen</translation>
    </message>
    <message>
        <source>Resize Card</source>
        <translation>Kartengröße ändern</translation>
    </message>
    <message>
        <source>Save for PrintShop</source>
        <translation>Für Druckerei speichern</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>Clear Background Pic</source>
        <translation>Hintergrundbild entfernen</translation>
    </message>
    <message>
        <source>Set Background Pic</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Edit My Profile</source>
        <translation>Mein Profil bearbeiten</translation>
    </message>
    <message>
        <source>Common Tasks:</source>
        <translation>Häufige Aufgaben:</translation>
    </message>
</context>
</TS>
