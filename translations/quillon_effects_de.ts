<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Engine</name>
    <message>
        <source>IMAGE PROCESSING: Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>BILDBEARBEITUNG: Ein unerwarteter Fehler ist aufgetreten... 
Bitte schließen Sie das Programm, öffnen Sie es erneut und versuchen Sie es noch einmal!</translation>
    </message>
    <message>
        <source>Spelling check is completed.</source>
        <translation>Die Rechtschreibprüfung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Spelling check is canceled.</source>
        <translation>Die Rechtschreibprüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>No spelling suggestions found!</source>
        <translation>Keine Vorschläge gefunden!</translation>
    </message>
    <message>
        <source>Please select a suggestion!</source>
        <translation>Bitte wählen Sie einen Vorschlag aus!</translation>
    </message>
    <message>
        <source>Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).</source>
        <translation>Bitte geben Sie eine Breite und Höhe zwischen 1 Zoll (2,54 cm) und 5 Zoll (12,7 cm) ein.</translation>
    </message>
    <message>
        <source>%1 Edge Setting:</source>
        <translation>Kanteneinstellung %1:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Helligkeit :</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Kontrast :</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Rot :</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Grün :</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Blau :</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Schwellenwert :</translation>
    </message>
    <message>
        <source>Emboss :</source>
        <translation>Relief :</translation>
    </message>
    <message>
        <source>Solarize :</source>
        <translation>Solarisation :</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Verblassen</translation>
    </message>
    <message>
        <source>Torn</source>
        <translation>Gerissen</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Säge</translation>
    </message>
    <message>
        <source>Shark</source>
        <translation>Haifisch</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Beveled</source>
        <translation>Abgeschrägt</translation>
    </message>
    <message>
        <source>Edge Effects</source>
        <translation>Randeffekte</translation>
    </message>
    <message>
        <source>Adjust Colors</source>
        <translation>Farben anpassen</translation>
    </message>
    <message>
        <source> Brightness</source>
        <translation> Helligkeit</translation>
    </message>
    <message>
        <source> Contrast</source>
        <translation> Kontrast</translation>
    </message>
    <message>
        <source> Color Balance</source>
        <translation> Farbbalance</translation>
    </message>
    <message>
        <source> Invert Color</source>
        <translation> Farben umkehren</translation>
    </message>
    <message>
        <source> Convert To Gray</source>
        <translation> In Graustufen umwandeln</translation>
    </message>
    <message>
        <source> Make Black &amp;&amp; White</source>
        <translation> Schwarzweiß</translation>
    </message>
    <message>
        <source>Apply Other Effects</source>
        <translation>Weitere Effekte anwenden</translation>
    </message>
    <message>
        <source> Blur</source>
        <translation> Weichzeichnen</translation>
    </message>
    <message>
        <source> Emboss</source>
        <translation> Relief</translation>
    </message>
    <message>
        <source> Sharpen</source>
        <translation> Schärfen</translation>
    </message>
    <message>
        <source> Solarize</source>
        <translation> Solarisation</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip Image</source>
        <translation>Bild drehen &amp;&amp; spiegeln</translation>
    </message>
    <message>
        <source> Flip Horizontal</source>
        <translation> Horizontal spiegeln</translation>
    </message>
    <message>
        <source> Flip Vertical</source>
        <translation> Vertikal spiegeln</translation>
    </message>
    <message>
        <source> Rotate Right</source>
        <translation> Nach rechts drehen</translation>
    </message>
    <message>
        <source> Rotate Left</source>
        <translation> Nach links drehen</translation>
    </message>
    <message>
        <source>Apply Edge Effects</source>
        <translation>Randeffekte anwenden</translation>
    </message>
    <message>
        <source> Fade Edges</source>
        <translation> Verblasste Ränder</translation>
    </message>
    <message>
        <source> Torn Edges</source>
        <translation> Gerissene Ränder</translation>
    </message>
    <message>
        <source> Saw Edges</source>
        <translation> Sägeränder</translation>
    </message>
    <message>
        <source> Sharktooth Edges</source>
        <translation> Haifischzahnränder</translation>
    </message>
    <message>
        <source> Wave Edges</source>
        <translation> Wellenränder</translation>
    </message>
    <message>
        <source> Beveled Edges</source>
        <translation> Abgeschrägte Ränder</translation>
    </message>
    <message>
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>Die Datei konnte nicht geöffnet werden. 
Wenn sie von einem anderen Programm geöffnet ist, schließen Sie sie bitte.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>Die Datei tips.dat wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>*Company: </source>
        <translation>*Firma: </translation>
    </message>
    <message>
        <source>*Your Name: </source>
        <translation>*Ihr Name: </translation>
    </message>
    <message>
        <source>Job Title: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>*Address: </source>
        <translation>*Adresse: </translation>
    </message>
    <message>
        <source>*City: </source>
        <translation>*Ort: </translation>
    </message>
    <message>
        <source>*State: </source>
        <translation>*Bundesland: </translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Land: </translation>
    </message>
    <message>
        <source>*Work Phone: </source>
        <translation>*Telefon geschäftlich: </translation>
    </message>
    <message>
        <source>Home Phone: </source>
        <translation>Telefon privat: </translation>
    </message>
    <message>
        <source>Cell Phone: </source>
        <translation>Mobiltelefon: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Fax: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>Company Slogan 1: </source>
        <translation>Firmenslogan 1: </translation>
    </message>
    <message>
        <source>Company Slogan 2: </source>
        <translation>Firmenslogan 2: </translation>
    </message>
    <message>
        <source>Custom Text 1: </source>
        <translation>Eigener Text 1: </translation>
    </message>
    <message>
        <source>Custom Text 2: </source>
        <translation>Eigener Text 2: </translation>
    </message>
    <message>
        <source>Summary Info: </source>
        <translation>Kurzbeschreibung: </translation>
    </message>
</context>
<context>
    <name>quillon::CBmpDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Width: %1 pixels</source>
        <translation>Breite: %1 Pixel</translation>
    </message>
    <message>
        <source>Height: %1 pixels</source>
        <translation>Höhe: %1 Pixel</translation>
    </message>
</context>
<context>
    <name>quillon::CEdgeEffectsDlg</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
</context>
<context>
    <name>quillon::CEffectDlg</name>
    <message>
        <source>Image  Edit</source>
        <translation>Bild  bearbeiten</translation>
    </message>
</context>
<context>
    <name>quillon::CNewCardWizard</name>
    <message>
        <source> -None-</source>
        <translation> -Keine-</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Business Card Templates</source>
        <translation>Visitenkartenvorlagen</translation>
    </message>
    <message>
        <source>Size =</source>
        <translation>Größe =</translation>
    </message>
    <message>
        <source>Blank Document</source>
        <translation>Leeres Dokument</translation>
    </message>
    <message>
        <source>Card Dimension &amp;&amp; Orientation</source>
        <translation>Kartenmaße &amp;&amp; Ausrichtung</translation>
    </message>
    <message>
        <source>Standard Sizes:</source>
        <translation>Standardgrößen:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Andere:</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>1 inch = 2.54 cm</source>
        <translation>1 Zoll = 2,54 cm</translation>
    </message>
    <message>
        <source>Create a 2-sided Card</source>
        <translation>Zweiseitige Karte erstellen</translation>
    </message>
    <message>
        <source>(Width)</source>
        <translation>(Breite)</translation>
    </message>
    <message>
        <source>(Height)</source>
        <translation>(Höhe)</translation>
    </message>
    <message>
        <source>(Unit)</source>
        <translation>(Einheit)</translation>
    </message>
    <message>
        <source>Select a Card template</source>
        <translation>Kartenvorlage auswählen</translation>
    </message>
    <message>
        <source>Select a background</source>
        <translation>Hintergrund auswählen</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No supported templates are found in this folder or this folder does not exists:
%1</source>
        <translation>In diesem Ordner wurden keine unterstützten Vorlagen gefunden, oder der Ordner existiert nicht:
%1</translation>
    </message>
    <message>
        <source>Template: %1, background: %2</source>
        <translation>Vorlage: %1, Hintergrund: %2</translation>
    </message>
    <message>
        <source>Size: %1 X %2 Inch</source>
        <translation>Größe: %1 x %2 Zoll</translation>
    </message>
    <message>
        <source>[1 inch=2.54 cm]</source>
        <translation>[1 Zoll=2,54 cm]</translation>
    </message>
</context>
<context>
    <name>quillon::CPicturePreviewBox</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Picture of %1 by %2 pixels</source>
        <translation>Bild mit %1 mal %2 Pixeln</translation>
    </message>
</context>
<context>
    <name>quillon::CPropImgEditWidget</name>
    <message>
        <source>Edge Effects</source>
        <translation>Randeffekte</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip</source>
        <translation>Drehen &amp;&amp; spiegeln</translation>
    </message>
    <message>
        <source>Other Effects</source>
        <translation>Weitere Effekte</translation>
    </message>
</context>
<context>
    <name>quillon::CPubSizeDlg</name>
    <message>
        <source>Change Publication Size</source>
        <translation>Kartengröße ändern</translation>
    </message>
    <message>
        <source>Interchange width and height</source>
        <translation>Breite und Höhe vertauschen</translation>
    </message>
    <message>
        <source>Apply a new size</source>
        <translation>Neue Größe anwenden</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source> [1&quot; = 2.54 cm]</source>
        <translation> [1&quot; = 2,54 cm]</translation>
    </message>
</context>
<context>
    <name>quillon::CSpellCheckDlg</name>
    <message>
        <source>Spell Checker</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>No spelling dictionary was found.</source>
        <translation>Es wurde kein Rechtschreibwörterbuch gefunden.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message>
        <source>Use Selected</source>
        <translation>Auswahl übernehmen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Cancel Spell Check</source>
        <translation>Prüfung abbrechen</translation>
    </message>
    <message>
        <source>Spelling Suggestions:</source>
        <translation>Vorschläge:</translation>
    </message>
    <message>
        <source>Your Text:</source>
        <translation>Ihr Text:</translation>
    </message>
    <message>
        <source>Possible wrong spelling:</source>
        <translation>Möglicher Rechtschreibfehler:</translation>
    </message>
    <message>
        <source>Possible wrong spelling: %1</source>
        <translation>Möglicher Rechtschreibfehler: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CTipOfTheDayDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Show Tip at Startup</source>
        <translation>Tipp beim Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;Previous Tip</source>
        <translation>&amp;Vorheriger Tipp</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quillon::CUserProfileDlg</name>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>An example for %1</source>
        <translation>Ein Beispiel für %1</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Benutzerprofil</translation>
    </message>
    <message>
        <source>It is recommended that you enter your business card data, for best results</source>
        <translation>Für beste Ergebnisse sollten Sie Ihre Visitenkartendaten eingeben</translation>
    </message>
    <message>
        <source>  Personal and Company data</source>
        <translation>  Persönliche und Firmendaten</translation>
    </message>
    <message>
        <source>Other Data</source>
        <translation>Weitere Daten</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
</TS>
