<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>Engine</name>
        <message>
            <source>The printer's scale must lie between 90 and 110 %.</source>
            <translation>La escala de la impresora debe estar entre 90 y 110 %.</translation>
        </message>
        <message>
            <source>A printer offset must lie within 1 inch (2.54 cm) either way.</source>
            <translation>Un desplazamiento de la impresora debe estar dentro de 1 pulgada (2,54 cm) en cualquier sentido.</translation>
        </message>
        <message>
            <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
            <translation>Se produjo un error inesperado... 
Cierre y vuelva a abrir la aplicación e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts could not be opened. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>No se pudo abrir el archivo paperstock.lay que contiene los diseños. 
Es posible que deba reinstalar la aplicación para corregir este problema.
Encontrará otras soluciones en nuestro sitio web de asistencia.</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts is corrupted. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>El archivo paperstock.lay que contiene los diseños está dañado. 
Es posible que deba reinstalar la aplicación para corregir este problema.
Encontrará otras soluciones en nuestro sitio web de asistencia.</translation>
        </message>
        <message>
            <source>File paperstock.lay could not be opened. 
If it is opened by another application, please close it.</source>
            <translation>No se pudo abrir el archivo paperstock.lay. 
Si está abierto en otra aplicación, ciérrelo.</translation>
        </message>
        <message>
            <source>Please select a print sheet layout to delete.</source>
            <translation>Seleccione el diseño de hoja que desea eliminar.</translation>
        </message>
        <message>
            <source>All layouts cannot be deleted! 
At lease one layout should be present.</source>
            <translation>No se pueden eliminar todos los diseños. 
Debe quedar al menos un diseño.</translation>
        </message>
        <message>
            <source>Select this option if your card has content in both sides,
and your printer supports 2-sided (duplex) printing.

If your printer does not support 2-sided (duplex) printing 
you can print front-side and then
turn the print-sheet over and print the back side. </source>
            <translation>Elija esta opción si su tarjeta tiene contenido en ambas caras
y su impresora imprime a doble cara (dúplex).

Si su impresora no imprime a doble cara (dúplex), 
puede imprimir el anverso y después
dar la vuelta a la hoja e imprimir el reverso. </translation>
        </message>
        <message>
            <source>If you don't see your paper stock select a similar layout and click Add or Edit. Buy Business Card papers from office stores like Staples, Office Depot etc.</source>
            <translation>Si no ve su papel, elija un diseño parecido y haga clic en Añadir o Editar. Encontrará papel para tarjetas de visita en tiendas de material de oficina.</translation>
        </message>
        <message>
            <source>For standard vertical cards, use 'Landscape' setting from 'File-&gt;Print Setup' menu for printing and print-preview.</source>
            <translation>Para tarjetas verticales estándar, use la opción «Horizontal» del menú «Archivo-&gt;Configurar impresión» para imprimir y para la vista previa.</translation>
        </message>
        <message>
            <source>Please adjust card layout according to your paper size.</source>
            <translation>Ajuste el diseño de las tarjetas al tamaño de su papel.</translation>
        </message>
        <message>
            <source>[TIP: 1 inch = 2.54 cm
Go to Tools/Option menu to see in cm]</source>
            <translation>[CONSEJO: 1 pulgada = 2,54 cm
Vaya al menú Herramientas/Opciones para ver en cm]</translation>
        </message>
        <message>
            <source>Please enter data in all boxes</source>
            <translation>Rellene todas las casillas</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Introduzca un número entero.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Introduzca un número.</translation>
        </message>
        <message>
            <source>Layouts made for the design's card: </source>
            <translation>Diseños hechos para la tarjeta del diseño: </translation>
        </message>
        <message>
            <source>No layout is made for a card of the design's size.</source>
            <translation>Ningún diseño está hecho para una tarjeta del tamaño del diseño.</translation>
        </message>
        <message>
            <source>Print this sheet with the calibration in use, then measure it.
Horizontal offset: measure from the paper's left edge to the centre of a left cross-hair. It should be 1 inch (2.54 cm); add the difference (1 inch minus what you measured) to the horizontal offset.
Vertical offset: the same from the paper's top edge to a top cross-hair.
Scale: measure between the centres of the two top cross-hairs. It should be %1 inches (%2 cm); multiply the scale by that length divided by what you measured.
The grey outlines are the cells of the chosen layout: once calibrated, they meet the cards of your stock.</source>
            <translation>Imprima esta hoja con la calibración actual y mídala.
Desplazamiento horizontal: mida desde el borde izquierdo del papel hasta el centro de una cruz de la izquierda. Debe ser 1 pulgada (2,54 cm); sume la diferencia (1 pulgada menos lo medido) al desplazamiento horizontal.
Desplazamiento vertical: lo mismo desde el borde superior del papel hasta una cruz de arriba.
Escala: mida entre los centros de las dos cruces de arriba. Debe ser %1 pulgadas (%2 cm); multiplique la escala por esa longitud dividida entre lo medido.
Los contornos grises son las celdas del diseño elegido: una vez calibrada, coinciden con las tarjetas de su papel.</translation>
        </message>
        <message>
            <source>Print the two pages on one sheet, front and back, the way you print your cards. Hold the sheet against the light: each numbered cross on the front should lie behind the cross of the same number on the back.
Looking at the back, measure how far its crosses lie from the front's, and enter the correction as the back side's horizontal and vertical offset under Printer calibration: a positive value moves the back's printing to the right and down, as seen on the back.</source>
            <translation>Imprima las dos páginas en una hoja, anverso y reverso, como imprime sus tarjetas. Mire la hoja a contraluz: cada cruz numerada del anverso debe quedar detrás de la cruz del mismo número del reverso.
Mirando el reverso, mida cuánto se separan sus cruces de las del anverso e introduzca la corrección como desplazamiento horizontal y vertical del reverso en Calibración de la impresora: un valor positivo mueve la impresión del reverso hacia la derecha y hacia abajo, visto desde el reverso.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CCalibrationBox</name>
        <message>
            <source>Printer calibration</source>
            <translation>Calibración de la impresora</translation>
        </message>
        <message>
            <source>Print to File</source>
            <translation>Imprimir a archivo</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Impresora: %1</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pulgada</translation>
        </message>
        <message>
            <source>Horizontal offset:</source>
            <translation>Desplazamiento horizontal:</translation>
        </message>
        <message>
            <source>Vertical offset:</source>
            <translation>Desplazamiento vertical:</translation>
        </message>
        <message>
            <source>Scale:</source>
            <translation>Escala:</translation>
        </message>
        <message>
            <source>Back side horizontal:</source>
            <translation>Reverso horizontal:</translation>
        </message>
        <message>
            <source>Back side vertical:</source>
            <translation>Reverso vertical:</translation>
        </message>
        <message>
            <source>Print calibration sheet</source>
            <translation>Imprimir hoja de calibración</translation>
        </message>
        <message>
            <source>Print the calibration sheet and measure it; it tells how. The back side's offsets are added on the back pages of two-sided printing.</source>
            <translation>Imprima la hoja de calibración y mídala; en ella se explica cómo. Los desplazamientos del reverso se suman en las páginas de reverso de la impresión a doble cara.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CLayoutPreviewBox</name>
        <message>
            <source>Layout Preview</source>
            <translation>Vista previa del diseño</translation>
        </message>
        <message>
            <source>%1 x %2 cards</source>
            <translation>%1 x %2 tarjetas</translation>
        </message>
        <message>
            <source>%1 x %2 cards on %3</source>
            <translation>%1 x %2 tarjetas en %3</translation>
        </message>
        <message>
            <source>, printing from row %1, column %2</source>
            <translation>, imprimiendo desde la fila %1, columna %2</translation>
        </message>
    </context>
    <context>
        <name>quillon::CMergePrintDlg</name>
        <message>
            <source>Merge Print</source>
            <translation>Impresión combinada</translation>
        </message>
        <message>
            <source>Choose a template to merge with: one that comes with Quillon, or one of yours.</source>
            <translation>Elija una plantilla para combinar: una de las que vienen con Quillon o una suya.</translation>
        </message>
        <message>
            <source>&amp;Choose Template...</source>
            <translation>&amp;Elegir plantilla...</translation>
        </message>
        <message>
            <source>A CSV file with a Name column, or a vCard file</source>
            <translation>Un archivo CSV con una columna Name, o un archivo vCard</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Examinar...</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Personas</translation>
        </message>
        <message>
            <source>Card of the selected person</source>
            <translation>Tarjeta de la persona seleccionada</translation>
        </message>
        <message>
            <source>&amp;One card per person (a person in every cell)</source>
            <translation>&amp;Una tarjeta por persona (una persona en cada celda)</translation>
        </message>
        <message>
            <source>A full &amp;sheet per person</source>
            <translation>Una &amp;hoja completa por persona</translation>
        </message>
        <message>
            <source>A &amp;file per person (name it with a column: cards/{Name}.pdf)</source>
            <translation>Un a&amp;rchivo por persona (nómbrelo con una columna: cards/{Name}.pdf)</translation>
        </message>
        <message>
            <source>&amp;Print-shop PDF: one card side a page</source>
            <translation>PDF para im&amp;prenta: una cara de tarjeta por página</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Marcas de corte</translation>
        </message>
        <message>
            <source>cards.pdf, or cards.png for one picture per page</source>
            <translation>cards.pdf, o cards.png para una imagen por página</translation>
        </message>
        <message>
            <source>B&amp;rowse...</source>
            <translation>E&amp;xaminar...</translation>
        </message>
        <message>
            <source>&amp;Merge</source>
            <translation>&amp;Combinar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Peop&amp;le:</source>
            <translation>Perso&amp;nas:</translation>
        </message>
        <message>
            <source>Card of the selected person:</source>
            <translation>Tarjeta de la persona seleccionada:</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Tarjetas</translation>
        </message>
        <message>
            <source>Bl&amp;eed:</source>
            <translation>&amp;Sangrado:</translation>
        </message>
        <message>
            <source>S&amp;ave to:</source>
            <translation>&amp;Guardar en:</translation>
        </message>
        <message>
            <source>People to Merge</source>
            <translation>Personas para combinar</translation>
        </message>
        <message>
            <source>Team files (*.csv *.vcf);;CSV files (*.csv);;vCard files (*.vcf);;All files (*)</source>
            <translation>Archivos de equipo (*.csv *.vcf);;Archivos CSV (*.csv);;Archivos vCard (*.vcf);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Save Merged Cards</source>
            <translation>Guardar tarjetas combinadas</translation>
        </message>
        <message>
            <source>PDF file (*.pdf);;PNG pictures (*.png);;JPEG pictures (*.jpg);;TIFF pictures (*.tif)</source>
            <translation>Archivo PDF (*.pdf);;Imágenes PNG (*.png);;Imágenes JPEG (*.jpg);;Imágenes TIFF (*.tif)</translation>
        </message>
        <message>
            <source>1 person.</source>
            <translation>1 persona.</translation>
        </message>
        <message numerus="yes">
            <source>%n people.</source>
            <translation>
                <numerusform>%n persona.</numerusform>
                <numerusform>%n personas.</numerusform>
            </translation>
        </message>
        <message>
            <source>The first %1 are shown.</source>
            <translation>Se muestran las %1 primeras.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save print-shop pages as a PDF file (.pdf).</source>
            <translation>Guarde las páginas para imprenta como archivo PDF (.pdf).</translation>
        </message>
        <message>
            <source>Save the cards as a PDF file (.pdf) or as pictures (.png, .jpg, .bmp, .gif or .tif).</source>
            <translation>Guarde las tarjetas como archivo PDF (.pdf) o como imágenes (.png, .jpg, .bmp, .gif o .tif).</translation>
        </message>
        <message>
            <source>Merging...</source>
            <translation>Combinando...</translation>
        </message>
        <message>
            <source>Canceled: nothing was saved.</source>
            <translation>Cancelado: no se guardó nada.</translation>
        </message>
        <message numerus="yes">
            <source>%n people saved in %1 files, %2 ... %3</source>
            <translation>
                <numerusform>%n persona guardada en %1 archivos, %2 ... %3</numerusform>
                <numerusform>%n personas guardadas en %1 archivos, %2 ... %3</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n people on %1 pages saved as %2</source>
            <translation>
                <numerusform>%n persona en %1 páginas guardada como %2</numerusform>
                <numerusform>%n personas en %1 páginas guardadas como %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPDFOptionsDlg</name>
        <message>
            <source>Shows help in a message</source>
            <translation>Muestra la ayuda en un mensaje</translation>
        </message>
        <message>
            <source>Options - Save As PDF or Image</source>
            <translation>Opciones - Guardar como PDF o imagen</translation>
        </message>
        <message>
            <source>File Name (type it, or click on Browse)</source>
            <translation>Nombre de archivo (escríbalo o haga clic en Examinar)</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nombre de archivo</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Examinar...</translation>
        </message>
        <message>
            <source>Click for help on File Type!</source>
            <translation>¡Haga clic para ver ayuda sobre el tipo de archivo!</translation>
        </message>
        <message>
            <source>Print Quality (DPI)</source>
            <translation>Calidad de impresión (PPP)</translation>
        </message>
        <message>
            <source>Print &amp;DPI Quality</source>
            <translation>Calidad de impresión en &amp;PPP</translation>
        </message>
        <message>
            <source>Click here for Help on DPI</source>
            <translation>Haga clic aquí para ver ayuda sobre PPP</translation>
        </message>
        <message>
            <source>Sides to export</source>
            <translation>Caras que exportar</translation>
        </message>
        <message>
            <source>Export b&amp;oth sides</source>
            <translation>Exportar &amp;ambas caras</translation>
        </message>
        <message>
            <source>Export c&amp;urrent side</source>
            <translation>Exportar la cara a&amp;ctual</translation>
        </message>
        <message>
            <source>How many cards to export as image/pdf?</source>
            <translation>¿Cuántas tarjetas exportar como imagen/PDF?</translation>
        </message>
        <message>
            <source>Current Card Layout</source>
            <translation>Diseño actual de las tarjetas</translation>
        </message>
        <message>
            <source>C&amp;hange...</source>
            <translation>Ca&amp;mbiar...</translation>
        </message>
        <message>
            <source>Changes the card layout</source>
            <translation>Cambia el diseño de las tarjetas</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Guardar como</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintCommands</name>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintDlg</name>
        <message>
            <source>Gap between rows:</source>
            <translation>Espacio entre filas:</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Espacio entre columnas:</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Margen superior:</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Margen izquierdo:</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pulgada</translation>
        </message>
        <message>
            <source>Print Options</source>
            <translation>Opciones de impresión</translation>
        </message>
        <message>
            <source>&amp;Select Your Print Sheet Stock / Layout:</source>
            <translation>&amp;Seleccione su papel / diseño de hoja:</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>Aña&amp;dir...</translation>
        </message>
        <message>
            <source>De&amp;lete</source>
            <translation>E&amp;liminar</translation>
        </message>
        <message>
            <source>&amp;Edit..</source>
            <translation>&amp;Editar..</translation>
        </message>
        <message>
            <source>Card Layout</source>
            <translation>Diseño de tarjetas</translation>
        </message>
        <message>
            <source>No. of &amp;Rows:</source>
            <translation>N.º de &amp;filas:</translation>
        </message>
        <message>
            <source>No. of C&amp;olumns:</source>
            <translation>N.º de c&amp;olumnas:</translation>
        </message>
        <message>
            <source>Start Printing From:</source>
            <translation>Empezar a imprimir desde:</translation>
        </message>
        <message>
            <source>Start printing from row</source>
            <translation>Empezar a imprimir desde la fila</translation>
        </message>
        <message>
            <source>Start printing from column</source>
            <translation>Empezar a imprimir desde la columna</translation>
        </message>
        <message>
            <source>Ro&amp;w</source>
            <translation>F&amp;ila</translation>
        </message>
        <message>
            <source>Colu&amp;mn</source>
            <translation>Colu&amp;mna</translation>
        </message>
        <message>
            <source>Side to Print:</source>
            <translation>Cara que imprimir:</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Anverso</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Reverso</translation>
        </message>
        <message>
            <source>Both Si&amp;des</source>
            <translation>Am&amp;bas caras</translation>
        </message>
        <message>
            <source>Show &amp;crop marks</source>
            <translation>Mostrar marcas de &amp;corte</translation>
        </message>
        <message>
            <source>Show cor&amp;ner marks</source>
            <translation>Mostrar marcas de esq&amp;uina</translation>
        </message>
        <message>
            <source>&amp;Pages to print:</source>
            <translation>&amp;Páginas que imprimir:</translation>
        </message>
        <message>
            <source>Two-sided printing</source>
            <translation>Impresión a doble cara</translation>
        </message>
        <message>
            <source>long edge (default)</source>
            <translation>borde largo (predeterminado)</translation>
        </message>
        <message>
            <source>don't mirror</source>
            <translation>no reflejar</translation>
        </message>
        <message>
            <source>&amp;Turn the sheet over:</source>
            <translation>Dar la &amp;vuelta a la hoja:</translation>
        </message>
        <message>
            <source>Over its long edge, the back pages are mirrored so that every back meets its front.</source>
            <translation>Sobre el borde largo, las páginas de reverso se reflejan para que cada reverso coincida con su anverso.</translation>
        </message>
        <message>
            <source>Print duplex test sheet</source>
            <translation>Imprimir hoja de prueba de doble cara</translation>
        </message>
        <message>
            <source>Sheet Size: </source>
            <translation>Tamaño de hoja: </translation>
        </message>
        <message>
            <source>Card Size: </source>
            <translation>Tamaño de tarjeta: </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintLayoutDlg</name>
        <message>
            <source>Layout Name:</source>
            <translation>Nombre del diseño:</translation>
        </message>
        <message>
            <source>No. of Rows:</source>
            <translation>N.º de filas:</translation>
        </message>
        <message>
            <source>No. of Columns:</source>
            <translation>N.º de columnas:</translation>
        </message>
        <message>
            <source>Gap between rows:</source>
            <translation>Espacio entre filas:</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Espacio entre columnas:</translation>
        </message>
        <message>
            <source>Gap between rows</source>
            <translation>Espacio entre filas</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Margen superior:</translation>
        </message>
        <message>
            <source>Left Margin</source>
            <translation>Margen izquierdo</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Margen izquierdo:</translation>
        </message>
        <message>
            <source>Top Margin</source>
            <translation>Margen superior</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Ancho:</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Alto:</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Card Width:</source>
            <translation>Ancho de tarjeta:</translation>
        </message>
        <message>
            <source>Card Height:</source>
            <translation>Alto de tarjeta:</translation>
        </message>
        <message>
            <source>Edit Print Layout</source>
            <translation>Editar diseño de impresión</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pulgada</translation>
        </message>
        <message>
            <source>Print layout</source>
            <translation>Diseño de impresión</translation>
        </message>
        <message>
            <source>Sheet Size</source>
            <translation>Tamaño de hoja</translation>
        </message>
        <message>
            <source>Card Size</source>
            <translation>Tamaño de tarjeta</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintShopDlg</name>
        <message>
            <source>Export for Print Shop</source>
            <translation>Exportar para imprenta</translation>
        </message>
        <message>
            <source>PDF file</source>
            <translation>Archivo PDF</translation>
        </message>
        <message>
            <source>Bro&amp;wse...</source>
            <translation>E&amp;xaminar...</translation>
        </message>
        <message>
            <source>Cutting</source>
            <translation>Corte</translation>
        </message>
        <message>
            <source>&amp;Bleed (%1):</source>
            <translation>&amp;Sangrado (%1):</translation>
        </message>
        <message>
            <source>0 to %1 %2 (5 mm) beyond the card's edge</source>
            <translation>0 a %1 %2 (5 mm) más allá del borde de la tarjeta</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Marcas de corte</translation>
        </message>
        <message>
            <source>Sides</source>
            <translation>Caras</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Anverso</translation>
        </message>
        <message>
            <source>B&amp;ack</source>
            <translation>&amp;Reverso</translation>
        </message>
        <message>
            <source>B&amp;oth sides</source>
            <translation>Am&amp;bas caras</translation>
        </message>
        <message>
            <source>Colour (PDF/X-4 in CMYK)</source>
            <translation>Color (PDF/X-4 en CMYK)</translation>
        </message>
        <message>
            <source>Output &amp;profile:</source>
            <translation>&amp;Perfil de salida:</translation>
        </message>
        <message>
            <source>Profile &amp;File...</source>
            <translation>Arc&amp;hivo de perfil...</translation>
        </message>
        <message>
            <source>CMYK Output Profile</source>
            <translation>Perfil de salida CMYK</translation>
        </message>
        <message>
            <source>ICC profiles (*.icc *.icm)</source>
            <translation>Perfiles ICC (*.icc *.icm)</translation>
        </message>
        <message>
            <source>Preflight</source>
            <translation>Comprobación previa</translation>
        </message>
        <message>
            <source>Nothing to check: every element is %1 mm or more inside the trim or runs into the bleed, and every picture has %2 DPI or more.</source>
            <translation>Nada que revisar: cada elemento está %1 mm o más dentro del corte o llega al sangrado, y cada imagen tiene %2 PPP o más.</translation>
        </message>
        <message>
            <source>Adobe PDF file (*.pdf)</source>
            <translation>Archivo Adobe PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Please enter the name of the PDF file.</source>
            <translation>Introduzca el nombre del archivo PDF.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintWays</name>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>There are 2 ways to print your cards</source>
            <translation>Hay 2 formas de imprimir sus tarjetas</translation>
        </message>
        <message>
            <source>&amp;Print from this application</source>
            <translation>&amp;Imprimir desde esta aplicación</translation>
        </message>
        <message>
            <source>&amp;Export as PDF or Image file and print from it</source>
            <translation>&amp;Exportar como archivo PDF o imagen e imprimir desde él</translation>
        </message>
        <message>
            <source>&amp;Continue&gt;&gt;</source>
            <translation>&amp;Continuar&gt;&gt;</translation>
        </message>
    </context>
    <context>
        <name>quillon::CQrCodeDlg</name>
        <message>
            <source>QR Code</source>
            <translation>Código QR</translation>
        </message>
        <message>
            <source>My &amp;profile as a contact card (vCard)</source>
            <translation>Mi &amp;perfil como tarjeta de contacto (vCard)</translation>
        </message>
        <message>
            <source>Each person's &amp;contact card (for Merge Print)</source>
            <translation>Tarjeta de &amp;contacto de cada persona (para la impresión combinada)</translation>
        </message>
        <message>
            <source>&amp;Text or web address:</source>
            <translation>&amp;Texto o dirección web:</translation>
        </message>
        <message>
            <source>Text or web address</source>
            <translation>Texto o dirección web</translation>
        </message>
        <message>
            <source>Low (7%)</source>
            <translation>Baja (7%)</translation>
        </message>
        <message>
            <source>Medium (15%)</source>
            <translation>Media (15%)</translation>
        </message>
        <message>
            <source>Quartile (25%)</source>
            <translation>Cuartil (25%)</translation>
        </message>
        <message>
            <source>High (30%)</source>
            <translation>Alta (30%)</translation>
        </message>
        <message>
            <source>QR code preview</source>
            <translation>Vista previa del código QR</translation>
        </message>
        <message>
            <source>&amp;Error correction:</source>
            <translation>Corrección de &amp;errores:</translation>
        </message>
        <message>
            <source>&amp;Size:</source>
            <translation>T&amp;amaño:</translation>
        </message>
        <message>
            <source>This code needs a size of at least %1%2.</source>
            <translation>Este código necesita un tamaño de al menos %1%2.</translation>
        </message>
        <message>
            <source>%1 x %1 modules, %2%3 on a side.</source>
            <translation>%1 x %1 módulos, %2%3 de lado.</translation>
        </message>
    </context>
</TS>
