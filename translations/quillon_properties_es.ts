<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Engine</name>
    <message>
        <source>Brightness :</source>
        <translation>Brillo :</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Rojo :</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Verde :</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Azul :</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Umbral :</translation>
    </message>
    <message>
        <source>Emboss :</source>
        <translation>Relieve :</translation>
    </message>
    <message>
        <source>Solarize :</source>
        <translation>Solarizar :</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Difuminado</translation>
    </message>
    <message>
        <source>Torn</source>
        <translation>Rasgado</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Sierra</translation>
    </message>
    <message>
        <source>Shark</source>
        <translation>Tiburón</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Beveled</source>
        <translation>Biselado</translation>
    </message>
    <message>
        <source>%1 Edge Setting:</source>
        <translation>Ajuste de borde %1:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Size &amp;&amp; Pos</source>
        <translation>Tamaño &amp;&amp; pos.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Adjust Colors</source>
        <translation>Ajustar colores</translation>
    </message>
    <message>
        <source> Brightness</source>
        <translation> Brillo</translation>
    </message>
    <message>
        <source> Contrast</source>
        <translation> Contraste</translation>
    </message>
    <message>
        <source> Color Balance</source>
        <translation> Balance de color</translation>
    </message>
    <message>
        <source> Invert Color</source>
        <translation> Invertir color</translation>
    </message>
    <message>
        <source> Convert To Gray</source>
        <translation> Convertir a gris</translation>
    </message>
    <message>
        <source> Make Black &amp;&amp; White</source>
        <translation> Blanco &amp;&amp; negro</translation>
    </message>
    <message>
        <source>Apply Other Effects</source>
        <translation>Aplicar otros efectos</translation>
    </message>
    <message>
        <source> Blur</source>
        <translation> Desenfocar</translation>
    </message>
    <message>
        <source> Emboss</source>
        <translation> Relieve</translation>
    </message>
    <message>
        <source> Sharpen</source>
        <translation> Enfocar</translation>
    </message>
    <message>
        <source> Solarize</source>
        <translation> Solarizar</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip Image</source>
        <translation>Girar &amp;&amp; voltear imagen</translation>
    </message>
    <message>
        <source> Flip Horizontal</source>
        <translation> Voltear horizontal</translation>
    </message>
    <message>
        <source> Flip Vertical</source>
        <translation> Voltear vertical</translation>
    </message>
    <message>
        <source> Rotate Right</source>
        <translation> Girar a la derecha</translation>
    </message>
    <message>
        <source> Rotate Left</source>
        <translation> Girar a la izquierda</translation>
    </message>
    <message>
        <source>Apply Edge Effects</source>
        <translation>Aplicar efectos de borde</translation>
    </message>
    <message>
        <source> Fade Edges</source>
        <translation> Bordes difuminados</translation>
    </message>
    <message>
        <source> Torn Edges</source>
        <translation> Bordes rasgados</translation>
    </message>
    <message>
        <source> Saw Edges</source>
        <translation> Bordes de sierra</translation>
    </message>
    <message>
        <source> Sharktooth Edges</source>
        <translation> Bordes de diente de tiburón</translation>
    </message>
    <message>
        <source> Wave Edges</source>
        <translation> Bordes ondulados</translation>
    </message>
    <message>
        <source> Beveled Edges</source>
        <translation> Bordes biselados</translation>
    </message>
    <message>
        <source>Edge Effects</source>
        <translation>Efectos de borde</translation>
    </message>
    <message>
        <source>Position (cm)</source>
        <translation>Posición (cm)</translation>
    </message>
    <message>
        <source>Position (inch)</source>
        <translation>Posición (pulgada)</translation>
    </message>
    <message>
        <source>Invalid dimension for line. Please correct it.</source>
        <translation>Dimensión de línea no válida. Corríjala.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Raya-punto</translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation>Raya-punto-punto</translation>
    </message>
    <message>
        <source>Based on Width</source>
        <translation>Según el ancho</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Based on Height</source>
        <translation>Según el alto</translation>
    </message>
    <message>
        <source>No Fill Inside</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <source>Actual Size: %1 x %2 Pixels</source>
        <translation>Tamaño real: %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (cm)</source>
        <translation>Posición &amp;&amp; tamaño (cm)</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (inch)</source>
        <translation>Posición &amp;&amp; tamaño (pulgada)</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in US Unit (inch)</source>
        <translation>Menú Herramientas -&gt;Opciones para ver en pulgadas</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in metric unit (cm)</source>
        <translation>Menú Herramientas -&gt;Opciones para ver en unidades métricas (cm)</translation>
    </message>
    <message>
        <source>Vertical Align</source>
        <translation>Alineación vertical</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>Alineación horizontal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (cm)</source>
        <translation>Pos. &amp;&amp; tamaño (cm)</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (Inch)</source>
        <translation>Pos. &amp;&amp; tamaño (pulgada)</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Rotation in degrees</source>
        <translation>Giro en grados</translation>
    </message>
</context>
<context>
    <name>StyleRows</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Color de línea:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>Line style:</source>
        <translation>Estilo de línea:</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation>Color de borde:</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Grosor de borde:</translation>
    </message>
    <message>
        <source>Border Style:</source>
        <translation>Estilo de borde:</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Ajustes de sombra</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>quillon::CColorButton</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Verde azulado oscuro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Gris 80 %</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarillo oscuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Gris azulado</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Gris 50 %</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Naranja claro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Gris 40 %</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa fuerte</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde brillante</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Gris 25 %</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Canela</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Amarillo claro</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Turquesa claro</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Azul pálido</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Más colores...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>quillon::CColorPickerCombo</name>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
</context>
<context>
    <name>quillon::CFontPageWidget</name>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Color de fuente:</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Consejo:</translation>
    </message>
    <message>
        <source>Some fonts
may work on 
Bold Italic</source>
        <translation>Algunas fuentes
admiten 
Negrita cursiva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>Est&amp;ilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
</context>
<context>
    <name>quillon::CGradientPatternCbo</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Trama %1</translation>
    </message>
</context>
<context>
    <name>quillon::COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>[To See background color, you may have to remove background image, if any.]</source>
        <translation>[Para ver el color de fondo, puede que tenga que quitar la imagen de fondo, si la hay.]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Display &amp;Grid</source>
        <translation>Mostrar &amp;cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Dotted Grid</source>
        <translation>Cuadrícula de &amp;puntos</translation>
    </message>
    <message>
        <source>S&amp;olid Grid</source>
        <translation>Cuadrícula &amp;sólida</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Tipo de cuadrícula</translation>
    </message>
    <message>
        <source>Grid &amp;Color</source>
        <translation>C&amp;olor de cuadrícula</translation>
    </message>
    <message>
        <source>Grid Si&amp;ze</source>
        <translation>&amp;Tamaño de cuadrícula</translation>
    </message>
    <message>
        <source>Display &amp;Inner Border</source>
        <translation>Mostrar borde &amp;interior</translation>
    </message>
    <message>
        <source>Show &amp;Tip at Startup</source>
        <translation>Mostrar &amp;consejo al iniciar</translation>
    </message>
    <message>
        <source>Imperial &amp;Units (inch)</source>
        <translation>&amp;Unidades imperiales (pulgada)</translation>
    </message>
    <message>
        <source>&amp;Metric Units (cm)</source>
        <translation>Unidades &amp;métricas (cm)</translation>
    </message>
    <message>
        <source>Measurement Unit</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Dictio&amp;nary</source>
        <translation>Diccio&amp;nario</translation>
    </message>
</context>
<context>
    <name>quillon::CPropLineWidget</name>
    <message>
        <source>Lock shape</source>
        <translation>Bloquear forma</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Tipo de línea</translation>
    </message>
    <message>
        <source>Horizontal [--]</source>
        <translation>Horizontal [--]</translation>
    </message>
    <message>
        <source>Vertical [|]</source>
        <translation>Vertical [|]</translation>
    </message>
    <message>
        <source>Diagonal Up [/]</source>
        <translation>Diagonal ascendente [/]</translation>
    </message>
    <message>
        <source>Diagonal Dn [\]</source>
        <translation>Diagonal descendente [\]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
</context>
<context>
    <name>quillon::CPropShapeGeneralWidget</name>
    <message>
        <source>Lock Shape</source>
        <translation>Bloquear forma</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Rotation (Degree): </source>
        <translation>Giro (grados): </translation>
    </message>
</context>
<context>
    <name>quillon::CPropShapeWidget</name>
    <message>
        <source>Fix Aspect Ratio =&gt; (width/height) </source>
        <translation>Fijar proporción =&gt; (ancho/alto) </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Color de relleno:</translation>
    </message>
    <message>
        <source>Pattern Color:</source>
        <translation>Color de trama:</translation>
    </message>
    <message>
        <source>Fill Pattern:</source>
        <translation>Trama de relleno:</translation>
    </message>
</context>
<context>
    <name>quillon::CPropTextWidget</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation>Escriba el texto:</translation>
    </message>
    <message>
        <source>Add Symbols...</source>
        <translation>Añadir símbolos...</translation>
    </message>
    <message>
        <source>Place Vertically</source>
        <translation>Colocar en vertical</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Lock text</source>
        <translation>Bloquear texto</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Giro:</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Ajustes de sombra</translation>
    </message>
</context>
<context>
    <name>quillon::CPropertySheetWidget</name>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source> What you can do: </source>
        <translation> Qué puede hacer: </translation>
    </message>
    <message>
        <source>
 1. To change a text - double click on it

 2. To delete an item - click on it and hit delete key

 3. To resize an item - click and drag the black dots

 4. To add more text or objects - Go to Insert menu

 5. For detailed help - Go to HELP menu</source>
        <translation>
 1. Para cambiar un texto - haga doble clic en él

 2. Para eliminar un elemento - haga clic en él y pulse Supr

 3. Para cambiar el tamaño - arrastre los puntos negros

 4. Para añadir textos u objetos - menú Insertar

 5. Para ayuda detallada - menú AYUDA</translation>
    </message>
    <message>
        <source>Property pages</source>
        <translation>Páginas de propiedades</translation>
    </message>
</context>
<context>
    <name>quillon::CShadowDialog</name>
    <message>
        <source>&amp;Apply this to all objects</source>
        <translation>&amp;Aplicar a todos los objetos</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Ajustes de sombra</translation>
    </message>
    <message>
        <source>Shadow &amp;Color:</source>
        <translation>&amp;Color de sombra:</translation>
    </message>
    <message>
        <source>&amp;Horizontal Depth</source>
        <translation>Profundidad &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Vertical Depth</source>
        <translation>Profundidad &amp;vertical</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>quillon::CTextEntryDlgWidget</name>
    <message>
        <source>No symbol</source>
        <translation>Ningún símbolo</translation>
    </message>
    <message>
        <source>Add Symbols</source>
        <translation>Añadir símbolos</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>Espacio de no separación</translation>
    </message>
</context>
<context>
    <name>quillon::CTransparencyRow</name>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>%1% transparent</source>
        <translation>%1 % transparente</translation>
    </message>
</context>
</TS>