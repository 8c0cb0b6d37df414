<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Engine</name>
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
        <translation>Schwellwert :</translation>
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
        <source>%1 Edge Setting:</source>
        <translation>Rand %1 einstellen:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett Kursiv</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Size &amp;&amp; Pos</source>
        <translation>Größe &amp;&amp; Pos.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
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
        <translation> Schwarzweiß machen</translation>
    </message>
    <message>
        <source>Apply Other Effects</source>
        <translation>Andere Effekte anwenden</translation>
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
        <translation> Waagerecht spiegeln</translation>
    </message>
    <message>
        <source> Flip Vertical</source>
        <translation> Senkrecht spiegeln</translation>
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
        <translation> Verblassende Ränder</translation>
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
        <translation> Haifischzahn-Ränder</translation>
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
        <source>Edge Effects</source>
        <translation>Randeffekte</translation>
    </message>
    <message>
        <source>Position (cm)</source>
        <translation>Position (cm)</translation>
    </message>
    <message>
        <source>Position (inch)</source>
        <translation>Position (Zoll)</translation>
    </message>
    <message>
        <source>Invalid dimension for line. Please correct it.</source>
        <translation>Ungültige Abmessung für die Linie. Bitte korrigieren.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation>Strich-Punkt-Punkt</translation>
    </message>
    <message>
        <source>Based on Width</source>
        <translation>Nach Breite</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Schatten anzeigen</translation>
    </message>
    <message>
        <source>Based on Height</source>
        <translation>Nach Höhe</translation>
    </message>
    <message>
        <source>No Fill Inside</source>
        <translation>Keine Füllung</translation>
    </message>
    <message>
        <source>Actual Size: %1 x %2 Pixels</source>
        <translation>Tatsächliche Größe: %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (cm)</source>
        <translation>Position &amp;&amp; Größe (cm)</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (inch)</source>
        <translation>Position &amp;&amp; Größe (Zoll)</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in US Unit (inch)</source>
        <translation>Unter Extras -&gt;Optionen auf Zoll umstellen</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in metric unit (cm)</source>
        <translation>Unter Extras -&gt;Optionen auf metrische Einheit (cm) umstellen</translation>
    </message>
    <message>
        <source>Vertical Align</source>
        <translation>Senkrecht ausrichten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>Waagerecht ausrichten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (cm)</source>
        <translation>Pos. &amp;&amp; Größe (cm)</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (Inch)</source>
        <translation>Pos. &amp;&amp; Größe (Zoll)</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Rotation in degrees</source>
        <translation>Drehung in Grad</translation>
    </message>
</context>
<context>
    <name>StyleRows</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Linienfarbe:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>Line style:</source>
        <translation>Linienstil:</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Schatten anzeigen</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Rahmenbreite:</translation>
    </message>
    <message>
        <source>Border Style:</source>
        <translation>Rahmenstil:</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Schatteneinstellungen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>quillon::CColorButton</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Dunkelblaugrün</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Grau 80 %</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Grau 50 %</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Grau 40 %</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Grau 25 %</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Helltürkis</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>quillon::CColorPickerCombo</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Weitere...</translation>
    </message>
</context>
<context>
    <name>quillon::CFontPageWidget</name>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Some fonts
may work on 
Bold Italic</source>
        <translation>Manche Schriften
unterstützen 
Fett Kursiv</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
</context>
<context>
    <name>quillon::CGradientPatternCbo</name>
    <message>
        <source>None</source>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Muster %1</translation>
    </message>
</context>
<context>
    <name>quillon::COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>[To See background color, you may have to remove background image, if any.]</source>
        <translation>[Um die Hintergrundfarbe zu sehen, müssen Sie ggf. ein Hintergrundbild entfernen.]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Display &amp;Grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Dotted Grid</source>
        <translation>&amp;Punktraster</translation>
    </message>
    <message>
        <source>S&amp;olid Grid</source>
        <translation>&amp;Linienraster</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rasterart</translation>
    </message>
    <message>
        <source>Grid &amp;Color</source>
        <translation>Raster&amp;farbe</translation>
    </message>
    <message>
        <source>Grid Si&amp;ze</source>
        <translation>Raster&amp;größe</translation>
    </message>
    <message>
        <source>Display &amp;Inner Border</source>
        <translation>&amp;Innenrand anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Tip at Startup</source>
        <translation>&amp;Tipp beim Start anzeigen</translation>
    </message>
    <message>
        <source>Imperial &amp;Units (inch)</source>
        <translation>&amp;Zoll-Einheiten (inch)</translation>
    </message>
    <message>
        <source>&amp;Metric Units (cm)</source>
        <translation>&amp;Metrische Einheiten (cm)</translation>
    </message>
    <message>
        <source>Measurement Unit</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Dictio&amp;nary</source>
        <translation>Wörter&amp;buch</translation>
    </message>
</context>
<context>
    <name>quillon::CPropLineWidget</name>
    <message>
        <source>Lock shape</source>
        <translation>Form sperren</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Horizontal [--]</source>
        <translation>Waagerecht [--]</translation>
    </message>
    <message>
        <source>Vertical [|]</source>
        <translation>Senkrecht [|]</translation>
    </message>
    <message>
        <source>Diagonal Up [/]</source>
        <translation>Diagonal steigend [/]</translation>
    </message>
    <message>
        <source>Diagonal Dn [\]</source>
        <translation>Diagonal fallend [\]</translation>
    </message>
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
</context>
<context>
    <name>quillon::CPropShapeGeneralWidget</name>
    <message>
        <source>Lock Shape</source>
        <translation>Form sperren</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Rotation (Degree): </source>
        <translation>Drehung (Grad): </translation>
    </message>
</context>
<context>
    <name>quillon::CPropShapeWidget</name>
    <message>
        <source>Fix Aspect Ratio =&gt; (width/height) </source>
        <translation>Seitenverhältnis festlegen =&gt; (Breite/Höhe) </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Füllfarbe:</translation>
    </message>
    <message>
        <source>Pattern Color:</source>
        <translation>Musterfarbe:</translation>
    </message>
    <message>
        <source>Fill Pattern:</source>
        <translation>Füllmuster:</translation>
    </message>
</context>
<context>
    <name>quillon::CPropTextWidget</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation>Text eingeben:</translation>
    </message>
    <message>
        <source>Add Symbols...</source>
        <translation>Symbole einfügen...</translation>
    </message>
    <message>
        <source>Place Vertically</source>
        <translation>Senkrecht setzen</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Lock text</source>
        <translation>Text sperren</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Schatten anzeigen</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Schatteneinstellungen</translation>
    </message>
</context>
<context>
    <name>quillon::CPropertySheetWidget</name>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source> What you can do: </source>
        <translation> Was Sie tun können: </translation>
    </message>
    <message>
        <source>
 1. To change a text - double click on it

 2. To delete an item - click on it and hit delete key

 3. To resize an item - click and drag the black dots

 4. To add more text or objects - Go to Insert menu

 5. For detailed help - Go to HELP menu</source>
        <translation>
 1. Text ändern - doppelt darauf klicken

 2. Objekt löschen - anklicken und Entf drücken

 3. Größe ändern - die schwarzen Punkte ziehen

 4. Weitere Texte oder Objekte - Menü Einfügen

 5. Ausführliche Hilfe - Menü HILFE</translation>
    </message>
    <message>
        <source>Property pages</source>
        <translation>Eigenschaftsseiten</translation>
    </message>
</context>
<context>
    <name>quillon::CShadowDialog</name>
    <message>
        <source>&amp;Apply this to all objects</source>
        <translation>&amp;Auf alle Objekte anwenden</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Schatteneinstellungen</translation>
    </message>
    <message>
        <source>Shadow &amp;Color:</source>
        <translation>Schatten&amp;farbe:</translation>
    </message>
    <message>
        <source>&amp;Horizontal Depth</source>
        <translation>&amp;Waagerechte Tiefe</translation>
    </message>
    <message>
        <source>&amp;Vertical Depth</source>
        <translation>&amp;Senkrechte Tiefe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>quillon::CTextEntryDlgWidget</name>
    <message>
        <source>No symbol</source>
        <translation>Kein Symbol</translation>
    </message>
    <message>
        <source>Add Symbols</source>
        <translation>Symbole einfügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>Geschütztes Leerzeichen</translation>
    </message>
</context>
<context>
    <name>quillon::CTransparencyRow</name>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>%1% transparent</source>
        <translation>%1 % transparent</translation>
    </message>
</context>
</TS>