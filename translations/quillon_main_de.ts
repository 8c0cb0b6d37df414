<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Command</name>
    <message>
        <source>Create a new design
New</source>
        <translation>Einen neuen Entwurf anlegen
Neu</translation>
    </message>
    <message>
        <source>Open an existing design
Open</source>
        <translation>Einen vorhandenen Entwurf öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Close the active design
Close</source>
        <translation>Den aktiven Entwurf schließen
Schließen</translation>
    </message>
    <message>
        <source>Save the active design
Save</source>
        <translation>Den aktiven Entwurf speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active design with a new name
Save As</source>
        <translation>Den aktiven Entwurf unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Open one of the sample designs
Explore Samples</source>
        <translation>Einen der Beispielentwürfe öffnen
Beispiele ansehen</translation>
    </message>
    <message>
        <source>Save the card or a sheet of cards as a picture
Save As Image</source>
        <translation>Die Karte oder einen Bogen Karten als Bild speichern
Als Bild speichern</translation>
    </message>
    <message>
        <source>Save the design as a template
Save As Template</source>
        <translation>Den Entwurf als Vorlage speichern
Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Export the design as a PDF file
Export As PDF</source>
        <translation>Den Entwurf als PDF-Datei exportieren
Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export the card as a PDF a print shop can print, with bleed and crop marks
Export for Print Shop</source>
        <translation>Die Karte als druckfertiges PDF für eine Druckerei exportieren, mit Anschnitt und Schnittmarken
Für Druckerei exportieren</translation>
    </message>
    <message>
        <source>Print the design
Print</source>
        <translation>Den Entwurf drucken
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save designs
Exit</source>
        <translation>Das Programm beenden; fragt, ob Entwürfe gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Programminformationen und Version anzeigen
Über</translation>
    </message>
    <message>
        <source>Open the help contents
Help</source>
        <translation>Den Hilfeinhalt öffnen
Hilfe</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Add or remove the back side of the card
Add/Remove Back Side</source>
        <translation>Die Rückseite der Karte hinzufügen oder entfernen
Rückseite hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Delete the selected items
Clear Selection</source>
        <translation>Die ausgewählten Elemente löschen
Auswahl löschen</translation>
    </message>
    <message>
        <source>Duplicate the selected items
Duplicate Selection</source>
        <translation>Die ausgewählten Elemente duplizieren
Auswahl duplizieren</translation>
    </message>
    <message>
        <source>Select all items of this side
Select All</source>
        <translation>Alle Elemente dieser Seite auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>Select a background image for this side
Select Background Image</source>
        <translation>Ein Hintergrundbild für diese Seite wählen
Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Remove the background image of this side
Remove Background</source>
        <translation>Das Hintergrundbild dieser Seite entfernen
Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Edit your business card data
Edit My Profile</source>
        <translation>Ihre Visitenkartendaten bearbeiten
Mein Profil bearbeiten</translation>
    </message>
    <message>
        <source>Show the properties of the selected item
Properties</source>
        <translation>Die Eigenschaften des ausgewählten Elements anzeigen
Eigenschaften</translation>
    </message>
    <message>
        <source>Zoom in
Zoom In</source>
        <translation>Vergrößern
Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out
Zoom Out</source>
        <translation>Verkleinern
Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to 25%
25%</source>
        <translation>Auf 25 % zoomen
25 %</translation>
    </message>
    <message>
        <source>Zoom to 50%
50%</source>
        <translation>Auf 50 % zoomen
50 %</translation>
    </message>
    <message>
        <source>Zoom to 75%
75%</source>
        <translation>Auf 75 % zoomen
75 %</translation>
    </message>
    <message>
        <source>Zoom to 100%
100%</source>
        <translation>Auf 100 % zoomen
100 %</translation>
    </message>
    <message>
        <source>Zoom to 150%
150%</source>
        <translation>Auf 150 % zoomen
150 %</translation>
    </message>
    <message>
        <source>Zoom to 200%
200%</source>
        <translation>Auf 200 % zoomen
200 %</translation>
    </message>
    <message>
        <source>Zoom to 300%
300%</source>
        <translation>Auf 300 % zoomen
300 %</translation>
    </message>
    <message>
        <source>Show or hide the grid
Grid</source>
        <translation>Raster ein- oder ausblenden
Raster</translation>
    </message>
    <message>
        <source>Show the print shop&apos;s bleed beyond the card and the safe margin inside it
Bleed and Safe Area</source>
        <translation>Den Anschnitt der Druckerei außerhalb der Karte und den sicheren Rand innerhalb zeigen
Anschnitt und sicherer Bereich</translation>
    </message>
    <message>
        <source>Show the card as the chosen CMYK output profile prints it
Proof Colours</source>
        <translation>Die Karte so zeigen, wie das gewählte CMYK-Ausgabeprofil sie druckt
Farben prüfen</translation>
    </message>
    <message>
        <source>Zoom so that the whole card fills the window
Fit Card</source>
        <translation>So zoomen, dass die ganze Karte das Fenster füllt
Karte einpassen</translation>
    </message>
    <message>
        <source>Show or hide the Properties panel
Properties Panel</source>
        <translation>Den Eigenschaftenbereich ein- oder ausblenden
Eigenschaftenbereich</translation>
    </message>
    <message>
        <source>Show or hide the card sides and common tasks beside the design
Card Sides Panel</source>
        <translation>Kartenseiten und häufige Aufgaben neben dem Entwurf ein- oder ausblenden
Kartenseitenbereich</translation>
    </message>
    <message>
        <source>Show or hide the standard toolbar
Toggle Standard Toolbar</source>
        <translation>Die Standard-Werkzeugleiste ein- oder ausblenden
Standard-Werkzeugleiste umschalten</translation>
    </message>
    <message>
        <source>Show or hide the shapes toolbar
Toggle Shapes Toolbar</source>
        <translation>Die Formen-Werkzeugleiste ein- oder ausblenden
Formen-Werkzeugleiste umschalten</translation>
    </message>
    <message>
        <source>Show or hide the formatting toolbar
Toggle Formatting Toolbar</source>
        <translation>Die Format-Werkzeugleiste ein- oder ausblenden
Format-Werkzeugleiste umschalten</translation>
    </message>
    <message>
        <source>Show or hide the actions toolbar
Toggle Actions Toolbar</source>
        <translation>Die Aktionen-Werkzeugleiste ein- oder ausblenden
Aktionen-Werkzeugleiste umschalten</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste umschalten</translation>
    </message>
    <message>
        <source>Get Mouse Pointer
Mouse Pointer</source>
        <translation>Mauszeiger wählen
Mauszeiger</translation>
    </message>
    <message>
        <source>Draw a Rectangle
Rectangle</source>
        <translation>Ein Rechteck zeichnen
Rechteck</translation>
    </message>
    <message>
        <source>Draw a Round Rectangle
Round Rectangle</source>
        <translation>Ein abgerundetes Rechteck zeichnen
Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Draw a Circle or Ellipse 
Circle, Ellipse</source>
        <translation>Einen Kreis oder eine Ellipse zeichnen
Kreis, Ellipse</translation>
    </message>
    <message>
        <source>Draw a Diamond
Diamond</source>
        <translation>Eine Raute zeichnen
Raute</translation>
    </message>
    <message>
        <source>Draw a Triangle
Triangle</source>
        <translation>Ein Dreieck zeichnen
Dreieck</translation>
    </message>
    <message>
        <source>Insert Text
Text</source>
        <translation>Text einfügen
Text</translation>
    </message>
    <message>
        <source>Draw a Line
Line</source>
        <translation>Eine Linie zeichnen
Linie</translation>
    </message>
    <message>
        <source>Draw a Freeform Line
Freeform Line</source>
        <translation>Eine Freihandlinie zeichnen
Freihandlinie</translation>
    </message>
    <message>
        <source>Draw a Closed Curve
Closed Curve</source>
        <translation>Eine geschlossene Kurve zeichnen
Geschlossene Kurve</translation>
    </message>
    <message>
        <source>Insert a Picture
Insert Picture</source>
        <translation>Ein Bild einfügen
Bild einfügen</translation>
    </message>
    <message>
        <source>Select a Background
Select a Background</source>
        <translation>Einen Hintergrund wählen
Hintergrund wählen</translation>
    </message>
    <message>
        <source>Insert Left Callout</source>
        <translation>Legende nach links einfügen</translation>
    </message>
    <message>
        <source>Insert Right Callout</source>
        <translation>Legende nach rechts einfügen</translation>
    </message>
    <message>
        <source>Insert Right Arrow</source>
        <translation>Pfeil nach rechts einfügen</translation>
    </message>
    <message>
        <source>Draw a Skewed Rectangle</source>
        <translation>Ein schräges Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Insert Left Arrow</source>
        <translation>Pfeil nach links einfügen</translation>
    </message>
    <message>
        <source>Draw Explosion Symbol </source>
        <translation>Explosionssymbol zeichnen</translation>
    </message>
    <message>
        <source>Draw a Star</source>
        <translation>Einen Stern zeichnen</translation>
    </message>
    <message>
        <source>Draw Moon</source>
        <translation>Mond zeichnen</translation>
    </message>
    <message>
        <source>Draw Sun</source>
        <translation>Sonne zeichnen</translation>
    </message>
    <message>
        <source>Check spelling of all your text
Check spelling</source>
        <translation>Die Rechtschreibung aller Texte prüfen
Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees clockwise
Rotate clockwise</source>
        <translation>Um 45 Grad im Uhrzeigersinn drehen
Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees anti-clockwise
Rotate anti-clockwise</source>
        <translation>Um 45 Grad gegen den Uhrzeigersinn drehen
Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Align selected items to left
Align Left</source>
        <translation>Ausgewählte Elemente links ausrichten
Links ausrichten</translation>
    </message>
    <message>
        <source>Align selected items to right
Align Right</source>
        <translation>Ausgewählte Elemente rechts ausrichten
Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align selected items to their centre
Align Center</source>
        <translation>Ausgewählte Elemente an ihrer Mitte ausrichten
Zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align selected items to top
Align Top</source>
        <translation>Ausgewählte Elemente oben ausrichten
Oben ausrichten</translation>
    </message>
    <message>
        <source>Align selected items to bottom
Align Bottom</source>
        <translation>Ausgewählte Elemente unten ausrichten
Unten ausrichten</translation>
    </message>
    <message>
        <source>Align selected items to their middle
Align Middle</source>
        <translation>Ausgewählte Elemente an ihrer Mitte senkrecht ausrichten
Mittig ausrichten</translation>
    </message>
    <message>
        <source>Make selected items the same width
Same Width</source>
        <translation>Ausgewählte Elemente gleich breit machen
Gleiche Breite</translation>
    </message>
    <message>
        <source>Make selected items the same height
Same Height</source>
        <translation>Ausgewählte Elemente gleich hoch machen
Gleiche Höhe</translation>
    </message>
    <message>
        <source>Make selected items the same width and height
Same Size</source>
        <translation>Ausgewählte Elemente gleich breit und hoch machen
Gleiche Größe</translation>
    </message>
    <message>
        <source>Bring selected items to the front
Bring to Front</source>
        <translation>Ausgewählte Elemente in den Vordergrund bringen
In den Vordergrund</translation>
    </message>
    <message>
        <source>Send selected items to the back
Send to Back</source>
        <translation>Ausgewählte Elemente in den Hintergrund schicken
In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring selected items one step forward
One Step Front</source>
        <translation>Ausgewählte Elemente eine Ebene nach vorne bringen
Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send selected items one step backward
One Step Back</source>
        <translation>Ausgewählte Elemente eine Ebene nach hinten schicken
Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Lock the position of selected items
Lock Position</source>
        <translation>Die Position der ausgewählten Elemente sperren
Position sperren</translation>
    </message>
    <message>
        <source>Unlock the position of selected items
Unlock Position</source>
        <translation>Die Position der ausgewählten Elemente entsperren
Position entsperren</translation>
    </message>
    <message>
        <source>Lock the position of all items
Lock All</source>
        <translation>Die Position aller Elemente sperren
Alle sperren</translation>
    </message>
    <message>
        <source>Unlock the position of all items
Unlock All</source>
        <translation>Die Position aller Elemente entsperren
Alle entsperren</translation>
    </message>
    <message>
        <source>Make the selected text bold
Bold</source>
        <translation>Den ausgewählten Text fett setzen
Fett</translation>
    </message>
    <message>
        <source>Make the selected text italic
Italic</source>
        <translation>Den ausgewählten Text kursiv setzen
Kursiv</translation>
    </message>
    <message>
        <source>Underline the selected text
Underline</source>
        <translation>Den ausgewählten Text unterstreichen
Unterstrichen</translation>
    </message>
    <message>
        <source>Change the grid, shadow and unit options
Options</source>
        <translation>Raster-, Schatten- und Einheitenoptionen ändern
Optionen</translation>
    </message>
    <message>
        <source>Centre selected items horizontally on the card
Centre Horizontally</source>
        <translation>Ausgewählte Elemente waagerecht auf der Karte zentrieren
Waagerecht zentrieren</translation>
    </message>
    <message>
        <source>Centre selected items vertically on the card
Centre Vertically</source>
        <translation>Ausgewählte Elemente senkrecht auf der Karte zentrieren
Senkrecht zentrieren</translation>
    </message>
    <message>
        <source>Centre selected items on the card
Centre Both Ways</source>
        <translation>Ausgewählte Elemente auf der Karte zentrieren
In beide Richtungen zentrieren</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Fenster überlappend anordnen
Überlappend</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Fenster nebeneinander anordnen
Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Symbole am unteren Fensterrand anordnen
Symbole anordnen</translation>
    </message>
    <message>
        <source>Show the open designs as tabs
Tabs</source>
        <translation>Die offenen Entwürfe als Reiter zeigen
Reiter</translation>
    </message>
    <message>
        <source>Open this design</source>
        <translation>Diesen Entwurf öffnen</translation>
    </message>
    <message>
        <source>Print the design for every person of a CSV or vCard file
Merge Print</source>
        <translation>Den Entwurf für jede Person einer CSV- oder vCard-Datei drucken
Seriendruck</translation>
    </message>
    <message>
        <source>Insert a QR code of your contact card or of any text
QR Code</source>
        <translation>Einen QR-Code Ihrer Kontaktdaten oder eines beliebigen Textes einfügen
QR-Code</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>This file is created with an earlier version of Morvane Quillon.
You can open it, but after you save the file you have to use the latest version to modify your card.</source>
        <translation>Diese Datei wurde mit einer früheren Version von Morvane Quillon erstellt.
Sie können sie öffnen, aber nach dem Speichern brauchen Sie die neueste Version, um Ihre Karte zu ändern.</translation>
    </message>
    <message>
        <source>This file is created using a very old version of Morvane Quillon.
You can&apos;t open it directly. You need to re-create your card.</source>
        <translation>Diese Datei wurde mit einer sehr alten Version von Morvane Quillon erstellt.
Sie kann nicht direkt geöffnet werden. Bitte erstellen Sie Ihre Karte neu.</translation>
    </message>
    <message>
        <source>The file has wrong format and cannot be opened this way.
If you are trying to open an image file, please use menu: Insert-&gt;Clipart or Background.</source>
        <translation>Die Datei hat ein falsches Format und kann so nicht geöffnet werden.
Wenn Sie eine Bilddatei öffnen möchten, verwenden Sie bitte das Menü Einfügen-&gt;ClipArt oder Hintergrund.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>Error writing to pdf file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Fehler beim Schreiben der PDF-Datei: %1
Die Datei wird eventuell von einem anderen Programm verwendet. Schließen Sie die Datei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error writing to file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Fehler beim Schreiben der Datei: %1
Die Datei wird eventuell von einem anderen Programm verwendet. Schließen Sie die Datei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Could not create PDF file</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>This option is for PDF only.

For saving as image, only the current card side will be saved. </source>
        <translation>Diese Option gilt nur für PDF.

Beim Speichern als Bild wird nur die aktuelle Kartenseite gespeichert. </translation>
    </message>
    <message>
        <source>Please type a file name, or choose one with the Browse button.</source>
        <translation>Bitte geben Sie einen Dateinamen ein oder wählen Sie einen mit der Schaltfläche „Durchsuchen“.</translation>
    </message>
    <message>
        <source>You can export your card as an image or pdf file.
Here are some tips:

PDF - this is for opening and printing from Adobe Acrobat.
PNG - this does not lose any image quality and also file size becomes less.
JPG - this reduces file size but loses image quality.
BMP - this does not lose any image quality but image size becomes huge.
GIF - this saves limited color.</source>
        <translation>Sie können Ihre Karte als Bild- oder PDF-Datei exportieren.
Einige Tipps:

PDF – zum Öffnen und Drucken mit Adobe Acrobat.
PNG – verliert keine Bildqualität, und die Datei wird kleiner.
JPG – verkleinert die Datei, verliert aber Bildqualität.
BMP – verliert keine Bildqualität, aber die Datei wird sehr groß.
GIF – speichert nur wenige Farben.</translation>
    </message>
    <message>
        <source>This design has no back side.</source>
        <translation>Dieser Entwurf hat keine Rückseite.</translation>
    </message>
    <message>
        <source>The sheet layout holds no cards.</source>
        <translation>Das Bogenlayout enthält keine Karten.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 and was read as Windows-1252: check that accented letters came out right.</source>
        <translation>Die Datei ist nicht in UTF-8 und wurde als Windows-1252 gelesen: Prüfen Sie, ob Umlaute und Akzente richtig erscheinen.</translation>
    </message>
    <message>
        <source>There is nothing to put in the QR code.</source>
        <translation>Es gibt nichts, was in den QR-Code kommen könnte.</translation>
    </message>
    <message>
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>Die Datei konnte nicht geöffnet werden. 
Wenn ein anderes Programm sie geöffnet hat, schließen Sie es bitte.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>Datei tips.dat nicht gefunden!</translation>
    </message>
    <message>
        <source>Export many cards on a sheet (for printing in your printer)</source>
        <translation>Viele Karten auf einem Bogen exportieren (zum Drucken auf Ihrem Drucker)</translation>
    </message>
    <message>
        <source>Export just one card (mostly for printing by a printshop)</source>
        <translation>Nur eine Karte exportieren (meist für den Druck in einer Druckerei)</translation>
    </message>
    <message>
        <source>Only 1 card will be exported. You can send this to your printshop for printing multiple cards.</source>
        <translation>Es wird nur 1 Karte exportiert. Sie können sie an Ihre Druckerei senden, um mehrere Karten drucken zu lassen.</translation>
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
        <translation>DPI (Punkte pro Zoll)
============================
DPI ist ein Maß für die Druckqualität.
Einige Tipps:
Wenn Sie Ihre Karten aus diesem Bild oder dieser PDF-Datei
in einem Copyshop drucken lassen möchten, empfehlen wir eine Auflösung
von mindestens 300 DPI.

Bilder mit höherer Auflösung ergeben eine bessere
Druckqualität, aber die Datei wird größer.

Hinweis: Diese DPI-Einstellung betrifft nur Vektorelemente
wie Texte, Linien, Rechtecke usw.</translation>
    </message>
    <message>
        <source>100 = Draft quality, smaller file
600 = Best quality, larger file</source>
        <translation>100 = Entwurfsqualität, kleinere Datei
600 = Beste Qualität, größere Datei</translation>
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
        <translation> Zoll
</translation>
    </message>
    <message>
        <source>%1 cards per sheet</source>
        <translation>%1 Karten pro Bogen</translation>
    </message>
    <message>
        <source>Rows: %1, Columns: %2</source>
        <translation>Zeilen: %1, Spalten: %2</translation>
    </message>
    <message>
        <source>Left Margin: </source>
        <translation>Linker Rand: </translation>
    </message>
    <message>
        <source>Top Margin: </source>
        <translation>Oberer Rand: </translation>
    </message>
    <message>
        <source>Gap between rows: </source>
        <translation>Abstand zwischen Zeilen: </translation>
    </message>
    <message>
        <source>Gap between cols: </source>
        <translation>Abstand zwischen Spalten: </translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;hapes</source>
        <translation>&amp;Formen</translation>
    </message>
    <message>
        <source>&amp;Formatting</source>
        <translation>Forma&amp;tierung</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open Help Contents	F1</source>
        <translation>&amp;Hilfeinhalt öffnen	F1</translation>
    </message>
    <message>
        <source>&amp;About Quillon</source>
        <translation>Ü&amp;ber Quillon</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Öffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Explore Samples...</source>
        <translation>&amp;Beispiele ansehen...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druckereinrich&amp;tung...</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>B&amp;eenden	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>S&amp;chließen	Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As &amp;Image...	Ctrl+I</source>
        <translation>Als B&amp;ild speichern...	Ctrl+I</translation>
    </message>
    <message>
        <source>Save As &amp;Template...</source>
        <translation>Als &amp;Vorlage speichern...</translation>
    </message>
    <message>
        <source>Export As P&amp;DF...</source>
        <translation>Als PD&amp;F exportieren...</translation>
    </message>
    <message>
        <source>Export for Print S&amp;hop...</source>
        <translation>Für Druc&amp;kerei exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druckvorsc&amp;hau...</translation>
    </message>
    <message>
        <source>&amp;Merge Print...</source>
        <translation>Seriend&amp;ruck...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Add/Remove Back &amp;Side</source>
        <translation>Rück&amp;seite hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear Selection	Del</source>
        <translation>Auswahl &amp;löschen	Del</translation>
    </message>
    <message>
        <source>&amp;Duplicate Selection</source>
        <translation>Auswahl &amp;duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles a&amp;uswählen	Ctrl+A</translation>
    </message>
    <message>
        <source>Select &amp;Background Image...</source>
        <translation>&amp;Hintergrundbild wählen...</translation>
    </message>
    <message>
        <source>Re&amp;move Background</source>
        <translation>Hintergrund en&amp;tfernen</translation>
    </message>
    <message>
        <source>Edit My Pro&amp;file...</source>
        <translation>&amp;Mein Profil bearbeiten...</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>Ei&amp;genschaften...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Zoom In	Ctrl+=</source>
        <translation>&amp;Vergrößern	Ctrl+=</translation>
    </message>
    <message>
        <source>Z&amp;oom Out	Ctrl+ -</source>
        <translation>Ver&amp;kleinern	Ctrl+ -</translation>
    </message>
    <message>
        <source>&amp;25%</source>
        <translation>&amp;25 %</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75 %</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>150&amp;%</source>
        <translation>150 &amp;%</translation>
    </message>
    <message>
        <source>20&amp;0%</source>
        <translation>20&amp;0 %</translation>
    </message>
    <message>
        <source>&amp;300%</source>
        <translation>&amp;300 %</translation>
    </message>
    <message>
        <source>&amp;Fit Card	Ctrl+0</source>
        <translation>Karte ein&amp;passen	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Show &amp;Bleed and Safe Area</source>
        <translation>&amp;Anschnitt und sicheren Bereich zeigen</translation>
    </message>
    <message>
        <source>Proof &amp;Colours</source>
        <translation>&amp;Farben prüfen</translation>
    </message>
    <message>
        <source>Card Sides &amp;Panel</source>
        <translation>&amp;Kartenseitenbereich</translation>
    </message>
    <message>
        <source>P&amp;roperties Panel</source>
        <translation>&amp;Eigenschaftenbereich</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>R&amp;ound Rectangle</source>
        <translation>&amp;Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Circle/Ellipse</source>
        <translation>&amp;Kreis/Ellipse</translation>
    </message>
    <message>
        <source>&amp;Diamond Shape</source>
        <translation>Ra&amp;ute</translation>
    </message>
    <message>
        <source>Tria&amp;ngle</source>
        <translation>&amp;Dreieck</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Straight Line</source>
        <translation>&amp;Gerade Linie</translation>
    </message>
    <message>
        <source>&amp;Freeform Line</source>
        <translation>&amp;Freihandlinie</translation>
    </message>
    <message>
        <source>C&amp;losed Curve</source>
        <translation>Geschl&amp;ossene Kurve</translation>
    </message>
    <message>
        <source>Logo, &amp;Photo or Clip-Art...</source>
        <translation>&amp;Logo, Foto oder ClipArt...</translation>
    </message>
    <message>
        <source>&amp;QR Code...</source>
        <translation>&amp;QR-Code...</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Hintergrund...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>C&amp;heck Spelling...</source>
        <translation>&amp;Rechtschreibung prüfen...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>Clock&amp;wise</source>
        <translation>&amp;Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>&amp;Anti-Clockwise</source>
        <translation>&amp;Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Group &amp;Align</source>
        <translation>Gruppe &amp;ausrichten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>&amp;Mitte</translation>
    </message>
    <message>
        <source>Group Re&amp;size</source>
        <translation>&amp;Größe angleichen</translation>
    </message>
    <message>
        <source>Make Same &amp;Width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <source>Make Same &amp;Height</source>
        <translation>Gleiche &amp;Höhe</translation>
    </message>
    <message>
        <source>&amp;Same Width &amp;&amp; Height</source>
        <translation>Gleiche Breite &amp;und Höhe</translation>
    </message>
    <message>
        <source>Mo&amp;ve To</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>&amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;One Step Front</source>
        <translation>&amp;Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>One Step Bac&amp;k</source>
        <translation>Eine Ebene nach hin&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Entsperren</translation>
    </message>
    <message>
        <source>Lo&amp;ck All</source>
        <translation>A&amp;lle sperren</translation>
    </message>
    <message>
        <source>U&amp;nlock All</source>
        <translation>Alle e&amp;ntsperren</translation>
    </message>
    <message>
        <source>&amp;Text Font</source>
        <translation>Te&amp;xtschrift</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italics</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underlined</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Ta&amp;bs</source>
        <translation>&amp;Reiter</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Pa&amp;ste	Ctrl+V</source>
        <translation>Ein&amp;fügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message>
        <source>O&amp;ne Step Back</source>
        <translation>Eine Ebe&amp;ne nach hinten</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>Eigenschaf&amp;ten...</translation>
    </message>
    <message>
        <source>Select &amp;Background...</source>
        <translation>&amp;Hintergrund wählen...</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl+=</source>
        <translation>&amp;Vergrößern	Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t	Ctrl+ -</source>
        <translation>Ver&amp;kleinern	Ctrl+ -</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Close Design</source>
        <translation>Entwurf schließen</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Shapebar</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>More Shapebar</source>
        <translation>Weitere Formen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>quillon::CMainFrame</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>quillon::CQuillonApp</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Neuer Entwurf</translation>
    </message>
    <message>
        <source>Untitled%1</source>
        <translation>Unbenannt%1</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Entwurf öffnen</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Entwurf speichern</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Choose a Template</source>
        <translation>Eine Vorlage wählen</translation>
    </message>
    <message>
        <source>About Quillon</source>
        <translation>Über Quillon</translation>
    </message>
    <message>
        <source>Morvane Quillon
Business card designer
Version %1 (Qt %2)</source>
        <translation>Morvane Quillon
Visitenkarten-Designer
Version %1 (Qt %2)</translation>
    </message>
</context>
</TS>
