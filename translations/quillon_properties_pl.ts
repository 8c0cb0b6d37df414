<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Engine</name>
    <message>
        <source>Brightness :</source>
        <translation>Jasność :</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Kontrast :</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Czerwony :</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Zielony :</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Niebieski :</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Próg :</translation>
    </message>
    <message>
        <source>Emboss :</source>
        <translation>Płaskorzeźba :</translation>
    </message>
    <message>
        <source>Solarize :</source>
        <translation>Solaryzacja :</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Zanikanie</translation>
    </message>
    <message>
        <source>Torn</source>
        <translation>Poszarpana</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Piła</translation>
    </message>
    <message>
        <source>Shark</source>
        <translation>Rekin</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Beveled</source>
        <translation>Fazowana</translation>
    </message>
    <message>
        <source>%1 Edge Setting:</source>
        <translation>Ustawienie krawędzi %1:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubiony</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Pogrubiona kursywa</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Size &amp;&amp; Pos</source>
        <translation>Rozmiar &amp;&amp; poz.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Adjust Colors</source>
        <translation>Dopasuj kolory</translation>
    </message>
    <message>
        <source> Brightness</source>
        <translation> Jasność</translation>
    </message>
    <message>
        <source> Contrast</source>
        <translation> Kontrast</translation>
    </message>
    <message>
        <source> Color Balance</source>
        <translation> Balans kolorów</translation>
    </message>
    <message>
        <source> Invert Color</source>
        <translation> Odwróć kolory</translation>
    </message>
    <message>
        <source> Convert To Gray</source>
        <translation> Konwertuj na szarość</translation>
    </message>
    <message>
        <source> Make Black &amp;&amp; White</source>
        <translation> Czarno-białe</translation>
    </message>
    <message>
        <source>Apply Other Effects</source>
        <translation>Zastosuj inne efekty</translation>
    </message>
    <message>
        <source> Blur</source>
        <translation> Rozmycie</translation>
    </message>
    <message>
        <source> Emboss</source>
        <translation> Płaskorzeźba</translation>
    </message>
    <message>
        <source> Sharpen</source>
        <translation> Wyostrzenie</translation>
    </message>
    <message>
        <source> Solarize</source>
        <translation> Solaryzacja</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip Image</source>
        <translation>Obróć &amp;&amp; odbij obraz</translation>
    </message>
    <message>
        <source> Flip Horizontal</source>
        <translation> Odbij poziomo</translation>
    </message>
    <message>
        <source> Flip Vertical</source>
        <translation> Odbij pionowo</translation>
    </message>
    <message>
        <source> Rotate Right</source>
        <translation> Obróć w prawo</translation>
    </message>
    <message>
        <source> Rotate Left</source>
        <translation> Obróć w lewo</translation>
    </message>
    <message>
        <source>Apply Edge Effects</source>
        <translation>Zastosuj efekty krawędzi</translation>
    </message>
    <message>
        <source> Fade Edges</source>
        <translation> Zanikające krawędzie</translation>
    </message>
    <message>
        <source> Torn Edges</source>
        <translation> Poszarpane krawędzie</translation>
    </message>
    <message>
        <source> Saw Edges</source>
        <translation> Krawędzie piłowe</translation>
    </message>
    <message>
        <source> Sharktooth Edges</source>
        <translation> Krawędzie rekinie zęby</translation>
    </message>
    <message>
        <source> Wave Edges</source>
        <translation> Faliste krawędzie</translation>
    </message>
    <message>
        <source> Beveled Edges</source>
        <translation> Fazowane krawędzie</translation>
    </message>
    <message>
        <source>Edge Effects</source>
        <translation>Efekty krawędzi</translation>
    </message>
    <message>
        <source>Position (cm)</source>
        <translation>Położenie (cm)</translation>
    </message>
    <message>
        <source>Position (inch)</source>
        <translation>Położenie (cal)</translation>
    </message>
    <message>
        <source>Invalid dimension for line. Please correct it.</source>
        <translation>Nieprawidłowy wymiar linii. Popraw go.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Linia kreskowana</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Kreska-kropka</translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation>Kreska-kropka-kropka</translation>
    </message>
    <message>
        <source>Based on Width</source>
        <translation>Według szerokości</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Pokaż cień</translation>
    </message>
    <message>
        <source>Based on Height</source>
        <translation>Według wysokości</translation>
    </message>
    <message>
        <source>No Fill Inside</source>
        <translation>Bez wypełnienia</translation>
    </message>
    <message>
        <source>Actual Size: %1 x %2 Pixels</source>
        <translation>Rzeczywisty rozmiar: %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (cm)</source>
        <translation>Położenie &amp;&amp; rozmiar (cm)</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (inch)</source>
        <translation>Położenie &amp;&amp; rozmiar (cal)</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in US Unit (inch)</source>
        <translation>Menu Narzędzia -&gt;Opcje, aby wyświetlać w calach</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in metric unit (cm)</source>
        <translation>Menu Narzędzia -&gt;Opcje, aby wyświetlać w jednostkach metrycznych (cm)</translation>
    </message>
    <message>
        <source>Vertical Align</source>
        <translation>Wyrównanie w pionie</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>Wyrównanie w poziomie</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (cm)</source>
        <translation>Poł. &amp;&amp; rozmiar (cm)</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (Inch)</source>
        <translation>Poł. &amp;&amp; rozmiar (cal)</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Rotation in degrees</source>
        <translation>Obrót w stopniach</translation>
    </message>
</context>
<context>
    <name>StyleRows</name>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Kolor linii:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Grubość linii:</translation>
    </message>
    <message>
        <source>Line style:</source>
        <translation>Styl linii:</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Pokaż cień</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Obramowanie</translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation>Kolor obramowania:</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Grubość obramowania:</translation>
    </message>
    <message>
        <source>Border Style:</source>
        <translation>Styl obramowania:</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Ustawienia cienia</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>quillon::CColorButton</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Ciemnomorski</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indygo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Szary 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Niebieskoszary</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Szary 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Jasnopomarańczowy</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Morska zieleń</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Akwamaryna</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Szary 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Jaskrawozielony</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Śliwkowy</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Szary 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Jasnoróżowy</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Jasnobrązowy</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Jasnożółty</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Jasnozielony</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Jasnoturkusowy</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Bladoniebieski</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lawendowy</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Więcej kolorów...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
</context>
<context>
    <name>quillon::CColorPickerCombo</name>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Więcej...</translation>
    </message>
</context>
<context>
    <name>quillon::CFontPageWidget</name>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>P&amp;rzekreślenie</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>P&amp;odkreślenie</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Kolor czcionki:</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Wskazówka:</translation>
    </message>
    <message>
        <source>Some fonts
may work on 
Bold Italic</source>
        <translation>Niektóre czcionki
obsługują 
Pogrubioną kursywę</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>St&amp;yl czcionki:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
</context>
<context>
    <name>quillon::CGradientPatternCbo</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Wzór %1</translation>
    </message>
</context>
<context>
    <name>quillon::COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Strony opcji</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>[To See background color, you may have to remove background image, if any.]</source>
        <translation>[Aby zobaczyć kolor tła, może być konieczne usunięcie obrazu tła, jeśli istnieje.]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Display &amp;Grid</source>
        <translation>Pokaż &amp;siatkę</translation>
    </message>
    <message>
        <source>&amp;Dotted Grid</source>
        <translation>Siatka &amp;kropkowana</translation>
    </message>
    <message>
        <source>S&amp;olid Grid</source>
        <translation>Siatka &amp;ciągła</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Typ siatki</translation>
    </message>
    <message>
        <source>Grid &amp;Color</source>
        <translation>K&amp;olor siatki</translation>
    </message>
    <message>
        <source>Grid Si&amp;ze</source>
        <translation>&amp;Rozmiar siatki</translation>
    </message>
    <message>
        <source>Display &amp;Inner Border</source>
        <translation>Pokaż &amp;wewnętrzną ramkę</translation>
    </message>
    <message>
        <source>Show &amp;Tip at Startup</source>
        <translation>Pokazuj &amp;wskazówkę przy starcie</translation>
    </message>
    <message>
        <source>Imperial &amp;Units (inch)</source>
        <translation>&amp;Jednostki calowe (cal)</translation>
    </message>
    <message>
        <source>&amp;Metric Units (cm)</source>
        <translation>Jednostki &amp;metryczne (cm)</translation>
    </message>
    <message>
        <source>Measurement Unit</source>
        <translation>Jednostka miary</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Sprawdzanie pisowni</translation>
    </message>
    <message>
        <source>Dictio&amp;nary</source>
        <translation>Słow&amp;nik</translation>
    </message>
</context>
<context>
    <name>quillon::CPropLineWidget</name>
    <message>
        <source>Lock shape</source>
        <translation>Zablokuj kształt</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Typ linii</translation>
    </message>
    <message>
        <source>Horizontal [--]</source>
        <translation>Pozioma [--]</translation>
    </message>
    <message>
        <source>Vertical [|]</source>
        <translation>Pionowa [|]</translation>
    </message>
    <message>
        <source>Diagonal Up [/]</source>
        <translation>Ukośna w górę [/]</translation>
    </message>
    <message>
        <source>Diagonal Dn [\]</source>
        <translation>Ukośna w dół [\]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
</context>
<context>
    <name>quillon::CPropShapeGeneralWidget</name>
    <message>
        <source>Lock Shape</source>
        <translation>Zablokuj kształt</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Lewo:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Góra:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Rotation (Degree): </source>
        <translation>Obrót (stopnie): </translation>
    </message>
</context>
<context>
    <name>quillon::CPropShapeWidget</name>
    <message>
        <source>Fix Aspect Ratio =&gt; (width/height) </source>
        <translation>Ustal proporcje =&gt; (szerokość/wysokość) </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Kolor wypełnienia:</translation>
    </message>
    <message>
        <source>Pattern Color:</source>
        <translation>Kolor wzoru:</translation>
    </message>
    <message>
        <source>Fill Pattern:</source>
        <translation>Wzór wypełnienia:</translation>
    </message>
</context>
<context>
    <name>quillon::CPropTextWidget</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation>Wpisz tekst:</translation>
    </message>
    <message>
        <source>Add Symbols...</source>
        <translation>Dodaj symbole...</translation>
    </message>
    <message>
        <source>Place Vertically</source>
        <translation>Umieść pionowo</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Lewo:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Góra:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Lock text</source>
        <translation>Zablokuj tekst</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Obrót:</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Pokaż cień</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Ustawienia cienia</translation>
    </message>
</context>
<context>
    <name>quillon::CPropertySheetWidget</name>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source> What you can do: </source>
        <translation> Co możesz zrobić: </translation>
    </message>
    <message>
        <source>
 1. To change a text - double click on it

 2. To delete an item - click on it and hit delete key

 3. To resize an item - click and drag the black dots

 4. To add more text or objects - Go to Insert menu

 5. For detailed help - Go to HELP menu</source>
        <translation>
 1. Aby zmienić tekst - kliknij go dwukrotnie

 2. Aby usunąć element - kliknij go i naciśnij Delete

 3. Aby zmienić rozmiar - przeciągnij czarne punkty

 4. Aby dodać tekst lub obiekty - menu Wstaw

 5. Szczegółowa pomoc - menu POMOC</translation>
    </message>
    <message>
        <source>Property pages</source>
        <translation>Strony właściwości</translation>
    </message>
</context>
<context>
    <name>quillon::CShadowDialog</name>
    <message>
        <source>&amp;Apply this to all objects</source>
        <translation>&amp;Zastosuj do wszystkich obiektów</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Ustawienia cienia</translation>
    </message>
    <message>
        <source>Shadow &amp;Color:</source>
        <translation>&amp;Kolor cienia:</translation>
    </message>
    <message>
        <source>&amp;Horizontal Depth</source>
        <translation>Głębokość &amp;pozioma</translation>
    </message>
    <message>
        <source>&amp;Vertical Depth</source>
        <translation>Głębokość p&amp;ionowa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>quillon::CTextEntryDlgWidget</name>
    <message>
        <source>No symbol</source>
        <translation>Brak symbolu</translation>
    </message>
    <message>
        <source>Add Symbols</source>
        <translation>Dodaj symbole</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>Spacja nierozdzielająca</translation>
    </message>
</context>
<context>
    <name>quillon::CTransparencyRow</name>
    <message>
        <source>Transparency:</source>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>%1% transparent</source>
        <translation>%1% przezroczystości</translation>
    </message>
</context>
</TS>