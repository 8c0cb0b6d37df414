<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Engine</name>
        <message>
            <source>The printer's scale must lie between 90 and 110 %.</source>
            <translation>Der Maßstab des Druckers muss zwischen 90 und 110 % liegen.</translation>
        </message>
        <message>
            <source>A printer offset must lie within 1 inch (2.54 cm) either way.</source>
            <translation>Ein Druckerversatz darf in jede Richtung höchstens 1 Zoll (2,54 cm) betragen.</translation>
        </message>
        <message>
            <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
            <translation>Ein unerwarteter Fehler ist aufgetreten... 
Bitte schließen Sie die Anwendung, öffnen Sie sie erneut und versuchen Sie es noch einmal!</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts could not be opened. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>Die Datei paperstock.lay mit den Layouts konnte nicht geöffnet werden. 
Möglicherweise müssen Sie die Anwendung neu installieren, um das Problem zu beheben.
Weitere Lösungen finden Sie auf unserer Support-Website.</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts is corrupted. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>Die Datei paperstock.lay mit den Layouts ist beschädigt. 
Möglicherweise müssen Sie die Anwendung neu installieren, um das Problem zu beheben.
Weitere Lösungen finden Sie auf unserer Support-Website.</translation>
        </message>
        <message>
            <source>File paperstock.lay could not be opened. 
If it is opened by another application, please close it.</source>
            <translation>Die Datei paperstock.lay konnte nicht geöffnet werden. 
Wenn sie in einer anderen Anwendung geöffnet ist, schließen Sie sie bitte dort.</translation>
        </message>
        <message>
            <source>Please select a print sheet layout to delete.</source>
            <translation>Bitte wählen Sie das Druckbogen-Layout aus, das gelöscht werden soll.</translation>
        </message>
        <message>
            <source>All layouts cannot be deleted! 
At lease one layout should be present.</source>
            <translation>Es können nicht alle Layouts gelöscht werden! 
Mindestens ein Layout muss vorhanden sein.</translation>
        </message>
        <message>
            <source>Select this option if your card has content in both sides,
and your printer supports 2-sided (duplex) printing.

If your printer does not support 2-sided (duplex) printing 
you can print front-side and then
turn the print-sheet over and print the back side. </source>
            <translation>Wählen Sie diese Option, wenn Ihre Karte auf beiden Seiten Inhalt hat
und Ihr Drucker beidseitig (Duplex) drucken kann.

Wenn Ihr Drucker nicht beidseitig (Duplex) drucken kann, 
können Sie zuerst die Vorderseite drucken,
dann den Bogen wenden und die Rückseite drucken. </translation>
        </message>
        <message>
            <source>If you don't see your paper stock select a similar layout and click Add or Edit. Buy Business Card papers from office stores like Staples, Office Depot etc.</source>
            <translation>Wenn Ihr Kartenpapier nicht aufgeführt ist, wählen Sie ein ähnliches Layout und klicken Sie auf Hinzufügen oder Bearbeiten. Visitenkartenpapier erhalten Sie im Bürofachhandel.</translation>
        </message>
        <message>
            <source>For standard vertical cards, use 'Landscape' setting from 'File-&gt;Print Setup' menu for printing and print-preview.</source>
            <translation>Verwenden Sie für stehende Standardkarten beim Drucken und in der Druckvorschau die Einstellung „Querformat“ im Menü „Datei-&gt;Druckereinrichtung“.</translation>
        </message>
        <message>
            <source>Please adjust card layout according to your paper size.</source>
            <translation>Bitte passen Sie das Kartenlayout an Ihr Papierformat an.</translation>
        </message>
        <message>
            <source>[TIP: 1 inch = 2.54 cm
Go to Tools/Option menu to see in cm]</source>
            <translation>[TIPP: 1 Zoll = 2,54 cm
Im Menü Extras/Optionen können Sie cm wählen]</translation>
        </message>
        <message>
            <source>Please enter data in all boxes</source>
            <translation>Bitte füllen Sie alle Felder aus</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Bitte geben Sie eine Zahl ein.</translation>
        </message>
        <message>
            <source>Layouts made for the design's card: </source>
            <translation>Layouts für die Karte des Entwurfs: </translation>
        </message>
        <message>
            <source>No layout is made for a card of the design's size.</source>
            <translation>Kein Layout ist für eine Karte in der Größe des Entwurfs gemacht.</translation>
        </message>
        <message>
            <source>Print this sheet with the calibration in use, then measure it.
Horizontal offset: measure from the paper's left edge to the centre of a left cross-hair. It should be 1 inch (2.54 cm); add the difference (1 inch minus what you measured) to the horizontal offset.
Vertical offset: the same from the paper's top edge to a top cross-hair.
Scale: measure between the centres of the two top cross-hairs. It should be %1 inches (%2 cm); multiply the scale by that length divided by what you measured.
The grey outlines are the cells of the chosen layout: once calibrated, they meet the cards of your stock.</source>
            <translation>Drucken Sie diesen Bogen mit der aktuellen Kalibrierung und messen Sie ihn dann aus.
Horizontaler Versatz: Messen Sie vom linken Papierrand bis zur Mitte eines linken Fadenkreuzes. Es sollte 1 Zoll (2,54 cm) sein; addieren Sie die Differenz (1 Zoll minus Ihr Messwert) zum horizontalen Versatz.
Vertikaler Versatz: ebenso vom oberen Papierrand bis zu einem oberen Fadenkreuz.
Maßstab: Messen Sie zwischen den Mitten der beiden oberen Fadenkreuze. Es sollten %1 Zoll (%2 cm) sein; multiplizieren Sie den Maßstab mit dieser Länge geteilt durch Ihren Messwert.
Die grauen Umrisse sind die Zellen des gewählten Layouts: Nach der Kalibrierung treffen sie die Karten Ihres Papiers.</translation>
        </message>
        <message>
            <source>Print the two pages on one sheet, front and back, the way you print your cards. Hold the sheet against the light: each numbered cross on the front should lie behind the cross of the same number on the back.
Looking at the back, measure how far its crosses lie from the front's, and enter the correction as the back side's horizontal and vertical offset under Printer calibration: a positive value moves the back's printing to the right and down, as seen on the back.</source>
            <translation>Drucken Sie die beiden Seiten auf einen Bogen, Vorder- und Rückseite, so wie Sie Ihre Karten drucken. Halten Sie den Bogen gegen das Licht: Jedes nummerierte Kreuz der Vorderseite sollte hinter dem Kreuz mit derselben Nummer auf der Rückseite liegen.
Messen Sie von der Rückseite aus, wie weit deren Kreuze von denen der Vorderseite abweichen, und tragen Sie die Korrektur unter Druckerkalibrierung als horizontalen und vertikalen Versatz der Rückseite ein: Ein positiver Wert verschiebt den Druck der Rückseite nach rechts und unten, von der Rückseite aus gesehen.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CCalibrationBox</name>
        <message>
            <source>Printer calibration</source>
            <translation>Druckerkalibrierung</translation>
        </message>
        <message>
            <source>Print to File</source>
            <translation>In Datei drucken</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Drucker: %1</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>Horizontal offset:</source>
            <translation>Horizontaler Versatz:</translation>
        </message>
        <message>
            <source>Vertical offset:</source>
            <translation>Vertikaler Versatz:</translation>
        </message>
        <message>
            <source>Scale:</source>
            <translation>Maßstab:</translation>
        </message>
        <message>
            <source>Back side horizontal:</source>
            <translation>Rückseite horizontal:</translation>
        </message>
        <message>
            <source>Back side vertical:</source>
            <translation>Rückseite vertikal:</translation>
        </message>
        <message>
            <source>Print calibration sheet</source>
            <translation>Kalibrierbogen drucken</translation>
        </message>
        <message>
            <source>Print the calibration sheet and measure it; it tells how. The back side's offsets are added on the back pages of two-sided printing.</source>
            <translation>Drucken Sie den Kalibrierbogen und messen Sie ihn aus; er erklärt, wie. Der Versatz der Rückseite wird beim beidseitigen Druck auf den Rückseiten hinzugefügt.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CLayoutPreviewBox</name>
        <message>
            <source>Layout Preview</source>
            <translation>Layout-Vorschau</translation>
        </message>
        <message>
            <source>%1 x %2 cards</source>
            <translation>%1 x %2 Karten</translation>
        </message>
        <message>
            <source>%1 x %2 cards on %3</source>
            <translation>%1 x %2 Karten auf %3</translation>
        </message>
        <message>
            <source>, printing from row %1, column %2</source>
            <translation>, Druck ab Zeile %1, Spalte %2</translation>
        </message>
    </context>
    <context>
        <name>quillon::CMergePrintDlg</name>
        <message>
            <source>Merge Print</source>
            <translation>Seriendruck</translation>
        </message>
        <message>
            <source>Choose a template to merge with: one that comes with Quillon, or one of yours.</source>
            <translation>Wählen Sie eine Vorlage für den Seriendruck: eine mit Quillon gelieferte oder eine eigene.</translation>
        </message>
        <message>
            <source>&amp;Choose Template...</source>
            <translation>Vorlage &amp;wählen...</translation>
        </message>
        <message>
            <source>A CSV file with a Name column, or a vCard file</source>
            <translation>Eine CSV-Datei mit einer Spalte „Name“ oder eine vCard-Datei</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Durchsuchen...</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Personen</translation>
        </message>
        <message>
            <source>Card of the selected person</source>
            <translation>Karte der gewählten Person</translation>
        </message>
        <message>
            <source>&amp;One card per person (a person in every cell)</source>
            <translation>&amp;Eine Karte pro Person (eine Person in jeder Zelle)</translation>
        </message>
        <message>
            <source>A full &amp;sheet per person</source>
            <translation>Ein ganzer &amp;Bogen pro Person</translation>
        </message>
        <message>
            <source>A &amp;file per person (name it with a column: cards/{Name}.pdf)</source>
            <translation>Eine Da&amp;tei pro Person (mit einer Spalte benennen: cards/{Name}.pdf)</translation>
        </message>
        <message>
            <source>&amp;Print-shop PDF: one card side a page</source>
            <translation>PDF für die Dr&amp;uckerei: eine Kartenseite pro Seite</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Schnittmarken</translation>
        </message>
        <message>
            <source>cards.pdf, or cards.png for one picture per page</source>
            <translation>cards.pdf, oder cards.png für ein Bild pro Seite</translation>
        </message>
        <message>
            <source>B&amp;rowse...</source>
            <translation>Du&amp;rchsuchen...</translation>
        </message>
        <message>
            <source>&amp;Merge</source>
            <translation>&amp;Zusammenführen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Peop&amp;le:</source>
            <translation>&amp;Personen:</translation>
        </message>
        <message>
            <source>Card of the selected person:</source>
            <translation>Karte der gewählten Person:</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Karten</translation>
        </message>
        <message>
            <source>Bl&amp;eed:</source>
            <translation>Ans&amp;chnitt:</translation>
        </message>
        <message>
            <source>S&amp;ave to:</source>
            <translation>Speic&amp;hern unter:</translation>
        </message>
        <message>
            <source>People to Merge</source>
            <translation>Personen für den Seriendruck</translation>
        </message>
        <message>
            <source>Team files (*.csv *.vcf);;CSV files (*.csv);;vCard files (*.vcf);;All files (*)</source>
            <translation>Teamdateien (*.csv *.vcf);;CSV-Dateien (*.csv);;vCard-Dateien (*.vcf);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Save Merged Cards</source>
            <translation>Zusammengeführte Karten speichern</translation>
        </message>
        <message>
            <source>PDF file (*.pdf);;PNG pictures (*.png);;JPEG pictures (*.jpg);;TIFF pictures (*.tif)</source>
            <translation>PDF-Datei (*.pdf);;PNG-Bilder (*.png);;JPEG-Bilder (*.jpg);;TIFF-Bilder (*.tif)</translation>
        </message>
        <message>
            <source>1 person.</source>
            <translation>1 Person.</translation>
        </message>
        <message numerus="yes">
            <source>%n people.</source>
            <translation>
                <numerusform>%n Person.</numerusform>
                <numerusform>%n Personen.</numerusform>
            </translation>
        </message>
        <message>
            <source>The first %1 are shown.</source>
            <translation>Die ersten %1 werden angezeigt.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save print-shop pages as a PDF file (.pdf).</source>
            <translation>Speichern Sie Druckerei-Seiten als PDF-Datei (.pdf).</translation>
        </message>
        <message>
            <source>Save the cards as a PDF file (.pdf) or as pictures (.png, .jpg, .bmp, .gif or .tif).</source>
            <translation>Speichern Sie die Karten als PDF-Datei (.pdf) oder als Bilder (.png, .jpg, .bmp, .gif oder .tif).</translation>
        </message>
        <message>
            <source>Merging...</source>
            <translation>Wird zusammengeführt...</translation>
        </message>
        <message>
            <source>Canceled: nothing was saved.</source>
            <translation>Abgebrochen: Es wurde nichts gespeichert.</translation>
        </message>
        <message numerus="yes">
            <source>%n people saved in %1 files, %2 ... %3</source>
            <translation>
                <numerusform>%n Person in %1 Dateien gespeichert, %2 ... %3</numerusform>
                <numerusform>%n Personen in %1 Dateien gespeichert, %2 ... %3</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n people on %1 pages saved as %2</source>
            <translation>
                <numerusform>%n Person auf %1 Seiten gespeichert als %2</numerusform>
                <numerusform>%n Personen auf %1 Seiten gespeichert als %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPDFOptionsDlg</name>
        <message>
            <source>Shows help in a message</source>
            <translation>Zeigt eine Hilfe in einer Meldung</translation>
        </message>
        <message>
            <source>Options - Save As PDF or Image</source>
            <translation>Optionen - Als PDF oder Bild speichern</translation>
        </message>
        <message>
            <source>File Name (type it, or click on Browse)</source>
            <translation>Dateiname (eingeben oder auf Durchsuchen klicken)</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Durchsuchen...</translation>
        </message>
        <message>
            <source>Click for help on File Type!</source>
            <translation>Hier klicken für Hilfe zum Dateityp!</translation>
        </message>
        <message>
            <source>Print Quality (DPI)</source>
            <translation>Druckqualität (DPI)</translation>
        </message>
        <message>
            <source>Print &amp;DPI Quality</source>
            <translation>DPI-Druck&amp;qualität</translation>
        </message>
        <message>
            <source>Click here for Help on DPI</source>
            <translation>Hier klicken für Hilfe zu DPI</translation>
        </message>
        <message>
            <source>Sides to export</source>
            <translation>Zu exportierende Seiten</translation>
        </message>
        <message>
            <source>Export b&amp;oth sides</source>
            <translation>&amp;Beide Seiten exportieren</translation>
        </message>
        <message>
            <source>Export c&amp;urrent side</source>
            <translation>A&amp;ktuelle Seite exportieren</translation>
        </message>
        <message>
            <source>How many cards to export as image/pdf?</source>
            <translation>Wie viele Karten als Bild/PDF exportieren?</translation>
        </message>
        <message>
            <source>Current Card Layout</source>
            <translation>Aktuelles Kartenlayout</translation>
        </message>
        <message>
            <source>C&amp;hange...</source>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>Changes the card layout</source>
            <translation>Ändert das Kartenlayout</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintCommands</name>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintDlg</name>
        <message>
            <source>Gap between rows:</source>
            <translation>Abstand zwischen Zeilen:</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Abstand zwischen Spalten:</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Oberer Rand:</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Linker Rand:</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>Print Options</source>
            <translation>Druckoptionen</translation>
        </message>
        <message>
            <source>&amp;Select Your Print Sheet Stock / Layout:</source>
            <translation>Druckbogen / Layout &amp;wählen:</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Hinzufügen...</translation>
        </message>
        <message>
            <source>De&amp;lete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;Edit..</source>
            <translation>&amp;Bearbeiten..</translation>
        </message>
        <message>
            <source>Card Layout</source>
            <translation>Kartenlayout</translation>
        </message>
        <message>
            <source>No. of &amp;Rows:</source>
            <translation>Anzahl &amp;Zeilen:</translation>
        </message>
        <message>
            <source>No. of C&amp;olumns:</source>
            <translation>Anzahl &amp;Spalten:</translation>
        </message>
        <message>
            <source>Start Printing From:</source>
            <translation>Druck beginnen bei:</translation>
        </message>
        <message>
            <source>Start printing from row</source>
            <translation>Druck beginnen in Zeile</translation>
        </message>
        <message>
            <source>Start printing from column</source>
            <translation>Druck beginnen in Spalte</translation>
        </message>
        <message>
            <source>Ro&amp;w</source>
            <translation>Ze&amp;ile</translation>
        </message>
        <message>
            <source>Colu&amp;mn</source>
            <translation>Spal&amp;te</translation>
        </message>
        <message>
            <source>Side to Print:</source>
            <translation>Zu druckende Seite:</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Vorderseite</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Rückseite</translation>
        </message>
        <message>
            <source>Both Si&amp;des</source>
            <translation>Beide S&amp;eiten</translation>
        </message>
        <message>
            <source>Show &amp;crop marks</source>
            <translation>S&amp;chnittmarken anzeigen</translation>
        </message>
        <message>
            <source>Show cor&amp;ner marks</source>
            <translation>Ec&amp;kmarken anzeigen</translation>
        </message>
        <message>
            <source>&amp;Pages to print:</source>
            <translation>Zu druckende Seite&amp;n:</translation>
        </message>
        <message>
            <source>Two-sided printing</source>
            <translation>Beidseitiger Druck</translation>
        </message>
        <message>
            <source>long edge (default)</source>
            <translation>lange Kante (Standard)</translation>
        </message>
        <message>
            <source>don't mirror</source>
            <translation>nicht spiegeln</translation>
        </message>
        <message>
            <source>&amp;Turn the sheet over:</source>
            <translation>Bogen &amp;umdrehen:</translation>
        </message>
        <message>
            <source>Over its long edge, the back pages are mirrored so that every back meets its front.</source>
            <translation>Beim Wenden über die lange Kante werden die Rückseiten gespiegelt, damit jede Rückseite auf ihre Vorderseite trifft.</translation>
        </message>
        <message>
            <source>Print duplex test sheet</source>
            <translation>Duplex-Testbogen drucken</translation>
        </message>
        <message>
            <source>Sheet Size: </source>
            <translation>Bogengröße: </translation>
        </message>
        <message>
            <source>Card Size: </source>
            <translation>Kartengröße: </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintLayoutDlg</name>
        <message>
            <source>Layout Name:</source>
            <translation>Layoutname:</translation>
        </message>
        <message>
            <source>No. of Rows:</source>
            <translation>Anzahl Zeilen:</translation>
        </message>
        <message>
            <source>No. of Columns:</source>
            <translation>Anzahl Spalten:</translation>
        </message>
        <message>
            <source>Gap between rows:</source>
            <translation>Abstand zwischen Zeilen:</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Abstand zwischen Spalten:</translation>
        </message>
        <message>
            <source>Gap between rows</source>
            <translation>Abstand zwischen Zeilen</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Oberer Rand:</translation>
        </message>
        <message>
            <source>Left Margin</source>
            <translation>Linker Rand</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Linker Rand:</translation>
        </message>
        <message>
            <source>Top Margin</source>
            <translation>Oberer Rand</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Breite:</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Höhe:</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Card Width:</source>
            <translation>Kartenbreite:</translation>
        </message>
        <message>
            <source>Card Height:</source>
            <translation>Kartenhöhe:</translation>
        </message>
        <message>
            <source>Edit Print Layout</source>
            <translation>Drucklayout bearbeiten</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>Print layout</source>
            <translation>Drucklayout</translation>
        </message>
        <message>
            <source>Sheet Size</source>
            <translation>Bogengröße</translation>
        </message>
        <message>
            <source>Card Size</source>
            <translation>Kartengröße</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintShopDlg</name>
        <message>
            <source>Export for Print Shop</source>
            <translation>Für die Druckerei exportieren</translation>
        </message>
        <message>
            <source>PDF file</source>
            <translation>PDF-Datei</translation>
        </message>
        <message>
            <source>Bro&amp;wse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>Cutting</source>
            <translation>Schneiden</translation>
        </message>
        <message>
            <source>&amp;Bleed (%1):</source>
            <translation>&amp;Anschnitt (%1):</translation>
        </message>
        <message>
            <source>0 to %1 %2 (5 mm) beyond the card's edge</source>
            <translation>0 bis %1 %2 (5 mm) über den Kartenrand hinaus</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Schnittmarken</translation>
        </message>
        <message>
            <source>Sides</source>
            <translation>Seiten</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Vorderseite</translation>
        </message>
        <message>
            <source>B&amp;ack</source>
            <translation>&amp;Rückseite</translation>
        </message>
        <message>
            <source>B&amp;oth sides</source>
            <translation>Beide S&amp;eiten</translation>
        </message>
        <message>
            <source>Colour (PDF/X-4 in CMYK)</source>
            <translation>Farbe (PDF/X-4 in CMYK)</translation>
        </message>
        <message>
            <source>Output &amp;profile:</source>
            <translation>Ausgabe&amp;profil:</translation>
        </message>
        <message>
            <source>Profile &amp;File...</source>
            <translation>Profil&amp;datei...</translation>
        </message>
        <message>
            <source>CMYK Output Profile</source>
            <translation>CMYK-Ausgabeprofil</translation>
        </message>
        <message>
            <source>ICC profiles (*.icc *.icm)</source>
            <translation>ICC-Profile (*.icc *.icm)</translation>
        </message>
        <message>
            <source>Preflight</source>
            <translation>Preflight-Prüfung</translation>
        </message>
        <message>
            <source>Nothing to check: every element is %1 mm or more inside the trim or runs into the bleed, and every picture has %2 DPI or more.</source>
            <translation>Nichts zu beanstanden: Jedes Element liegt %1 mm oder mehr innerhalb des Beschnitts oder reicht in den Anschnitt, und jedes Bild hat %2 DPI oder mehr.</translation>
        </message>
        <message>
            <source>Adobe PDF file (*.pdf)</source>
            <translation>Adobe-PDF-Datei (*.pdf)</translation>
        </message>
        <message>
            <source>Please enter the name of the PDF file.</source>
            <translation>Bitte geben Sie den Namen der PDF-Datei ein.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintWays</name>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>There are 2 ways to print your cards</source>
            <translation>Es gibt 2 Möglichkeiten, Ihre Karten zu drucken</translation>
        </message>
        <message>
            <source>&amp;Print from this application</source>
            <translation>Aus dieser Anwendung &amp;drucken</translation>
        </message>
        <message>
            <source>&amp;Export as PDF or Image file and print from it</source>
            <translation>Als PDF- oder Bilddatei &amp;exportieren und daraus drucken</translation>
        </message>
        <message>
            <source>&amp;Continue&gt;&gt;</source>
            <translation>&amp;Weiter&gt;&gt;</translation>
        </message>
    </context>
    <context>
        <name>quillon::CQrCodeDlg</name>
        <message>
            <source>QR Code</source>
            <translation>QR-Code</translation>
        </message>
        <message>
            <source>My &amp;profile as a contact card (vCard)</source>
            <translation>Mein &amp;Profil als Visitenkarte (vCard)</translation>
        </message>
        <message>
            <source>Each person's &amp;contact card (for Merge Print)</source>
            <translation>&amp;Kontaktkarte jeder Person (für den Seriendruck)</translation>
        </message>
        <message>
            <source>&amp;Text or web address:</source>
            <translation>&amp;Text oder Webadresse:</translation>
        </message>
        <message>
            <source>Text or web address</source>
            <translation>Text oder Webadresse</translation>
        </message>
        <message>
            <source>Low (7%)</source>
            <translation>Niedrig (7%)</translation>
        </message>
        <message>
            <source>Medium (15%)</source>
            <translation>Mittel (15%)</translation>
        </message>
        <message>
            <source>Quartile (25%)</source>
            <translation>Quartil (25%)</translation>
        </message>
        <message>
            <source>High (30%)</source>
            <translation>Hoch (30%)</translation>
        </message>
        <message>
            <source>QR code preview</source>
            <translation>QR-Code-Vorschau</translation>
        </message>
        <message>
            <source>&amp;Error correction:</source>
            <translation>&amp;Fehlerkorrektur:</translation>
        </message>
        <message>
            <source>&amp;Size:</source>
            <translation>&amp;Größe:</translation>
        </message>
        <message>
            <source>This code needs a size of at least %1%2.</source>
            <translation>Dieser Code braucht eine Größe von mindestens %1%2.</translation>
        </message>
        <message>
            <source>%1 x %1 modules, %2%3 on a side.</source>
            <translation>%1 x %1 Module, %2%3 Seitenlänge.</translation>
        </message>
    </context>
</TS>
