<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Command</name>
    <message>
        <source>Create a new design
New</source>
        <translation>Crear un diseño nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing design
Open</source>
        <translation>Abrir un diseño existente
Abrir</translation>
    </message>
    <message>
        <source>Close the active design
Close</source>
        <translation>Cerrar el diseño activo
Cerrar</translation>
    </message>
    <message>
        <source>Save the active design
Save</source>
        <translation>Guardar el diseño activo
Guardar</translation>
    </message>
    <message>
        <source>Save the active design with a new name
Save As</source>
        <translation>Guardar el diseño activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Open one of the sample designs
Explore Samples</source>
        <translation>Abrir uno de los diseños de ejemplo
Explorar ejemplos</translation>
    </message>
    <message>
        <source>Save the card or a sheet of cards as a picture
Save As Image</source>
        <translation>Guardar la tarjeta o una hoja de tarjetas como imagen
Guardar como imagen</translation>
    </message>
    <message>
        <source>Save the design as a template
Save As Template</source>
        <translation>Guardar el diseño como plantilla
Guardar como plantilla</translation>
    </message>
    <message>
        <source>Export the design as a PDF file
Export As PDF</source>
        <translation>Exportar el diseño como archivo PDF
Exportar como PDF</translation>
    </message>
    <message>
        <source>Export the card as a PDF a print shop can print, with bleed and crop marks
Export for Print Shop</source>
        <translation>Exportar la tarjeta como PDF para una imprenta, con sangrado y marcas de corte
Exportar para imprenta</translation>
    </message>
    <message>
        <source>Print the design
Print</source>
        <translation>Imprimir el diseño
Imprimir</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostrar páginas completas
Vista previa de impresión</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save designs
Exit</source>
        <translation>Salir de la aplicación; pregunta si guardar los diseños
Salir</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Mostrar la información y la versión del programa
Acerca de</translation>
    </message>
    <message>
        <source>Open the help contents
Help</source>
        <translation>Abrir el contenido de la ayuda
Ayuda</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehacer la acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Cortar la selección y ponerla en el portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiar la selección en el portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insertar el contenido del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Add or remove the back side of the card
Add/Remove Back Side</source>
        <translation>Añadir o quitar el reverso de la tarjeta
Añadir/quitar reverso</translation>
    </message>
    <message>
        <source>Delete the selected items
Clear Selection</source>
        <translation>Eliminar los elementos seleccionados
Borrar selección</translation>
    </message>
    <message>
        <source>Duplicate the selected items
Duplicate Selection</source>
        <translation>Duplicar los elementos seleccionados
Duplicar selección</translation>
    </message>
    <message>
        <source>Select all items of this side
Select All</source>
        <translation>Seleccionar todos los elementos de esta cara
Seleccionar todo</translation>
    </message>
    <message>
        <source>Select a background image for this side
Select Background Image</source>
        <translation>Elegir una imagen de fondo para esta cara
Elegir imagen de fondo</translation>
    </message>
    <message>
        <source>Remove the background image of this side
Remove Background</source>
        <translation>Quitar la imagen de fondo de esta cara
Quitar fondo</translation>
    </message>
    <message>
        <source>Edit your business card data
Edit My Profile</source>
        <translation>Editar los datos de su tarjeta de visita
Editar mi perfil</translation>
    </message>
    <message>
        <source>Show the properties of the selected item
Properties</source>
        <translation>Mostrar las propiedades del elemento seleccionado
Propiedades</translation>
    </message>
    <message>
        <source>Zoom in
Zoom In</source>
        <translation>Acercar
Acercar</translation>
    </message>
    <message>
        <source>Zoom out
Zoom Out</source>
        <translation>Alejar
Alejar</translation>
    </message>
    <message>
        <source>Zoom to 25%
25%</source>
        <translation>Zoom al 25 %
25 %</translation>
    </message>
    <message>
        <source>Zoom to 50%
50%</source>
        <translation>Zoom al 50 %
50 %</translation>
    </message>
    <message>
        <source>Zoom to 75%
75%</source>
        <translation>Zoom al 75 %
75 %</translation>
    </message>
    <message>
        <source>Zoom to 100%
100%</source>
        <translation>Zoom al 100 %
100 %</translation>
    </message>
    <message>
        <source>Zoom to 150%
150%</source>
        <translation>Zoom al 150 %
150 %</translation>
    </message>
    <message>
        <source>Zoom to 200%
200%</source>
        <translation>Zoom al 200 %
200 %</translation>
    </message>
    <message>
        <source>Zoom to 300%
300%</source>
        <translation>Zoom al 300 %
300 %</translation>
    </message>
    <message>
        <source>Show or hide the grid
Grid</source>
        <translation>Mostrar u ocultar la cuadrícula
Cuadrícula</translation>
    </message>
    <message>
        <source>Show the print shop&apos;s bleed beyond the card and the safe margin inside it
Bleed and Safe Area</source>
        <translation>Mostrar el sangrado de la imprenta fuera de la tarjeta y el margen seguro dentro
Sangrado y zona segura</translation>
    </message>
    <message>
        <source>Show the card as the chosen CMYK output profile prints it
Proof Colours</source>
        <translation>Mostrar la tarjeta como la imprime el perfil de salida CMYK elegido
Prueba de colores</translation>
    </message>
    <message>
        <source>Zoom so that the whole card fills the window
Fit Card</source>
        <translation>Ampliar para que toda la tarjeta llene la ventana
Ajustar tarjeta</translation>
    </message>
    <message>
        <source>Show or hide the Properties panel
Properties Panel</source>
        <translation>Mostrar u ocultar el panel Propiedades
Panel de propiedades</translation>
    </message>
    <message>
        <source>Show or hide the card sides and common tasks beside the design
Card Sides Panel</source>
        <translation>Mostrar u ocultar las caras de la tarjeta y las tareas comunes junto al diseño
Panel de caras</translation>
    </message>
    <message>
        <source>Show or hide the standard toolbar
Toggle Standard Toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas estándar
Barra estándar</translation>
    </message>
    <message>
        <source>Show or hide the shapes toolbar
Toggle Shapes Toolbar</source>
        <translation>Mostrar u ocultar la barra de formas
Barra de formas</translation>
    </message>
    <message>
        <source>Show or hide the formatting toolbar
Toggle Formatting Toolbar</source>
        <translation>Mostrar u ocultar la barra de formato
Barra de formato</translation>
    </message>
    <message>
        <source>Show or hide the actions toolbar
Toggle Actions Toolbar</source>
        <translation>Mostrar u ocultar la barra de acciones
Barra de acciones</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>Get Mouse Pointer
Mouse Pointer</source>
        <translation>Volver al puntero
Puntero</translation>
    </message>
    <message>
        <source>Draw a Rectangle
Rectangle</source>
        <translation>Dibujar un rectángulo
Rectángulo</translation>
    </message>
    <message>
        <source>Draw a Round Rectangle
Round Rectangle</source>
        <translation>Dibujar un rectángulo redondeado
Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Draw a Circle or Ellipse 
Circle, Ellipse</source>
        <translation>Dibujar un círculo o una elipse
Círculo, elipse</translation>
    </message>
    <message>
        <source>Draw a Diamond
Diamond</source>
        <translation>Dibujar un rombo
Rombo</translation>
    </message>
    <message>
        <source>Draw a Triangle
Triangle</source>
        <translation>Dibujar un triángulo
Triángulo</translation>
    </message>
    <message>
        <source>Insert Text
Text</source>
        <translation>Insertar texto
Texto</translation>
    </message>
    <message>
        <source>Draw a Line
Line</source>
        <translation>Dibujar una línea
Línea</translation>
    </message>
    <message>
        <source>Draw a Freeform Line
Freeform Line</source>
        <translation>Dibujar una línea a mano alzada
Línea a mano alzada</translation>
    </message>
    <message>
        <source>Draw a Closed Curve
Closed Curve</source>
        <translation>Dibujar una curva cerrada
Curva cerrada</translation>
    </message>
    <message>
        <source>Insert a Picture
Insert Picture</source>
        <translation>Insertar una imagen
Insertar imagen</translation>
    </message>
    <message>
        <source>Select a Background
Select a Background</source>
        <translation>Elegir un fondo
Elegir un fondo</translation>
    </message>
    <message>
        <source>Insert Left Callout</source>
        <translation>Insertar llamada a la izquierda</translation>
    </message>
    <message>
        <source>Insert Right Callout</source>
        <translation>Insertar llamada a la derecha</translation>
    </message>
    <message>
        <source>Insert Right Arrow</source>
        <translation>Insertar flecha a la derecha</translation>
    </message>
    <message>
        <source>Draw a Skewed Rectangle</source>
        <translation>Dibujar un paralelogramo</translation>
    </message>
    <message>
        <source>Insert Left Arrow</source>
        <translation>Insertar flecha a la izquierda</translation>
    </message>
    <message>
        <source>Draw Explosion Symbol </source>
        <translation>Dibujar símbolo de explosión</translation>
    </message>
    <message>
        <source>Draw a Star</source>
        <translation>Dibujar una estrella</translation>
    </message>
    <message>
        <source>Draw Moon</source>
        <translation>Dibujar luna</translation>
    </message>
    <message>
        <source>Draw Sun</source>
        <translation>Dibujar sol</translation>
    </message>
    <message>
        <source>Check spelling of all your text
Check spelling</source>
        <translation>Revisar la ortografía de todos los textos
Revisar ortografía</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees clockwise
Rotate clockwise</source>
        <translation>Girar 45 grados en sentido horario
Girar en sentido horario</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees anti-clockwise
Rotate anti-clockwise</source>
        <translation>Girar 45 grados en sentido antihorario
Girar en sentido antihorario</translation>
    </message>
    <message>
        <source>Align selected items to left
Align Left</source>
        <translation>Alinear los elementos seleccionados a la izquierda
Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align selected items to right
Align Right</source>
        <translation>Alinear los elementos seleccionados a la derecha
Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align selected items to their centre
Align Center</source>
        <translation>Alinear los elementos seleccionados por su centro
Alinear al centro</translation>
    </message>
    <message>
        <source>Align selected items to top
Align Top</source>
        <translation>Alinear los elementos seleccionados arriba
Alinear arriba</translation>
    </message>
    <message>
        <source>Align selected items to bottom
Align Bottom</source>
        <translation>Alinear los elementos seleccionados abajo
Alinear abajo</translation>
    </message>
    <message>
        <source>Align selected items to their middle
Align Middle</source>
        <translation>Alinear los elementos seleccionados por su medio
Alinear al medio</translation>
    </message>
    <message>
        <source>Make selected items the same width
Same Width</source>
        <translation>Dar el mismo ancho a los elementos seleccionados
Mismo ancho</translation>
    </message>
    <message>
        <source>Make selected items the same height
Same Height</source>
        <translation>Dar el mismo alto a los elementos seleccionados
Mismo alto</translation>
    </message>
    <message>
        <source>Make selected items the same width and height
Same Size</source>
        <translation>Dar el mismo ancho y alto a los elementos seleccionados
Mismo tamaño</translation>
    </message>
    <message>
        <source>Bring selected items to the front
Bring to Front</source>
        <translation>Traer los elementos seleccionados al frente
Traer al frente</translation>
    </message>
    <message>
        <source>Send selected items to the back
Send to Back</source>
        <translation>Enviar los elementos seleccionados al fondo
Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring selected items one step forward
One Step Front</source>
        <translation>Traer los elementos seleccionados un nivel hacia delante
Un nivel adelante</translation>
    </message>
    <message>
        <source>Send selected items one step backward
One Step Back</source>
        <translation>Enviar los elementos seleccionados un nivel hacia atrás
Un nivel atrás</translation>
    </message>
    <message>
        <source>Lock the position of selected items
Lock Position</source>
        <translation>Bloquear la posición de los elementos seleccionados
Bloquear posición</translation>
    </message>
    <message>
        <source>Unlock the position of selected items
Unlock Position</source>
        <translation>Desbloquear la posición de los elementos seleccionados
Desbloquear posición</translation>
    </message>
    <message>
        <source>Lock the position of all items
Lock All</source>
        <translation>Bloquear la posición de todos los elementos
Bloquear todo</translation>
    </message>
    <message>
        <source>Unlock the position of all items
Unlock All</source>
        <translation>Desbloquear la posición de todos los elementos
Desbloquear todo</translation>
    </message>
    <message>
        <source>Make the selected text bold
Bold</source>
        <translation>Poner el texto seleccionado en negrita
Negrita</translation>
    </message>
    <message>
        <source>Make the selected text italic
Italic</source>
        <translation>Poner el texto seleccionado en cursiva
Cursiva</translation>
    </message>
    <message>
        <source>Underline the selected text
Underline</source>
        <translation>Subrayar el texto seleccionado
Subrayado</translation>
    </message>
    <message>
        <source>Change the grid, shadow and unit options
Options</source>
        <translation>Cambiar las opciones de cuadrícula, sombra y unidad
Opciones</translation>
    </message>
    <message>
        <source>Centre selected items horizontally on the card
Centre Horizontally</source>
        <translation>Centrar horizontalmente los elementos seleccionados en la tarjeta
Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Centre selected items vertically on the card
Centre Vertically</source>
        <translation>Centrar verticalmente los elementos seleccionados en la tarjeta
Centrar verticalmente</translation>
    </message>
    <message>
        <source>Centre selected items on the card
Centre Both Ways</source>
        <translation>Centrar los elementos seleccionados en la tarjeta
Centrar en ambos sentidos</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Organizar las ventanas en cascada
Cascada</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Organizar las ventanas en mosaico
Mosaico</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Organizar los iconos en la parte inferior de la ventana
Organizar iconos</translation>
    </message>
    <message>
        <source>Show the open designs as tabs
Tabs</source>
        <translation>Mostrar los diseños abiertos como pestañas
Pestañas</translation>
    </message>
    <message>
        <source>Open this design</source>
        <translation>Abrir este diseño</translation>
    </message>
    <message>
        <source>Print the design for every person of a CSV or vCard file
Merge Print</source>
        <translation>Imprimir el diseño para cada persona de un archivo CSV o vCard
Combinar e imprimir</translation>
    </message>
    <message>
        <source>Insert a QR code of your contact card or of any text
QR Code</source>
        <translation>Insertar un código QR de su tarjeta de contacto o de cualquier texto
Código QR</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>This file is created with an earlier version of Morvane Quillon.
You can open it, but after you save the file you have to use the latest version to modify your card.</source>
        <translation>Este archivo se creó con una versión anterior de Morvane Quillon.
Puede abrirlo, pero después de guardarlo tendrá que usar la última versión para modificar su tarjeta.</translation>
    </message>
    <message>
        <source>This file is created using a very old version of Morvane Quillon.
You can&apos;t open it directly. You need to re-create your card.</source>
        <translation>Este archivo se creó con una versión muy antigua de Morvane Quillon.
No se puede abrir directamente. Debe volver a crear su tarjeta.</translation>
    </message>
    <message>
        <source>The file has wrong format and cannot be opened this way.
If you are trying to open an image file, please use menu: Insert-&gt;Clipart or Background.</source>
        <translation>El archivo tiene un formato incorrecto y no se puede abrir así.
Si intenta abrir un archivo de imagen, use el menú Insertar-&gt;Imagen prediseñada o Fondo.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Se produjo un error inesperado al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect path.</source>
        <translation>%1 contiene una ruta incorrecta.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>No se puede leer la imagen «%1».</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <source>Error writing to pdf file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Error al escribir el archivo PDF: %1
Puede que otra aplicación esté usando el archivo. Ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error writing to file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Error al escribir el archivo: %1
Puede que otra aplicación esté usando el archivo. Ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>No se pudo guardar.</translation>
    </message>
    <message>
        <source>Could not create PDF file</source>
        <translation>No se pudo crear el archivo PDF</translation>
    </message>
    <message>
        <source>This option is for PDF only.

For saving as image, only the current card side will be saved. </source>
        <translation>Esta opción es solo para PDF.

Al guardar como imagen, solo se guarda la cara actual de la tarjeta. </translation>
    </message>
    <message>
        <source>Please type a file name, or choose one with the Browse button.</source>
        <translation>Escriba un nombre de archivo o elija uno con el botón Examinar.</translation>
    </message>
    <message>
        <source>You can export your card as an image or pdf file.
Here are some tips:

PDF - this is for opening and printing from Adobe Acrobat.
PNG - this does not lose any image quality and also file size becomes less.
JPG - this reduces file size but loses image quality.
BMP - this does not lose any image quality but image size becomes huge.
GIF - this saves limited color.</source>
        <translation>Puede exportar su tarjeta como archivo de imagen o PDF.
Algunos consejos:

PDF: para abrir e imprimir con Adobe Acrobat.
PNG: no pierde calidad de imagen y el archivo es más pequeño.
JPG: reduce el tamaño del archivo, pero pierde calidad.
BMP: no pierde calidad, pero el archivo es enorme.
GIF: guarda pocos colores.</translation>
    </message>
    <message>
        <source>This design has no back side.</source>
        <translation>Este diseño no tiene reverso.</translation>
    </message>
    <message>
        <source>The sheet layout holds no cards.</source>
        <translation>La distribución de la hoja no contiene tarjetas.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 and was read as Windows-1252: check that accented letters came out right.</source>
        <translation>El archivo no está en UTF-8 y se leyó como Windows-1252: compruebe que las letras acentuadas sean correctas.</translation>
    </message>
    <message>
        <source>There is nothing to put in the QR code.</source>
        <translation>No hay nada que poner en el código QR.</translation>
    </message>
    <message>
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>No se pudo abrir el archivo. 
Si otra aplicación lo tiene abierto, ciérrelo.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>¡No se encontró el archivo tips.dat!</translation>
    </message>
    <message>
        <source>Export many cards on a sheet (for printing in your printer)</source>
        <translation>Exportar muchas tarjetas en una hoja (para imprimir en su impresora)</translation>
    </message>
    <message>
        <source>Export just one card (mostly for printing by a printshop)</source>
        <translation>Exportar solo una tarjeta (sobre todo para imprimir en una imprenta)</translation>
    </message>
    <message>
        <source>Only 1 card will be exported. You can send this to your printshop for printing multiple cards.</source>
        <translation>Solo se exportará 1 tarjeta. Puede enviarla a su imprenta para imprimir varias tarjetas.</translation>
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
        <translation>PPP (puntos por pulgada)
============================
Los PPP miden la calidad de impresión.
Algunos consejos:
Si quiere imprimir sus tarjetas a partir de esta imagen o PDF
en una copistería, le recomendamos una resolución
de al menos 300 PPP.

Las imágenes con más resolución dan mejor
calidad de impresión, pero el archivo es más grande.

Nota: este ajuste solo afecta a los elementos vectoriales
como textos, líneas, rectángulos, etc.</translation>
    </message>
    <message>
        <source>100 = Draft quality, smaller file
600 = Best quality, larger file</source>
        <translation>100 = Calidad de borrador, archivo más pequeño
600 = Mejor calidad, archivo más grande</translation>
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
        <translation> pulgadas
</translation>
    </message>
    <message>
        <source>%1 cards per sheet</source>
        <translation>%1 tarjetas por hoja</translation>
    </message>
    <message>
        <source>Rows: %1, Columns: %2</source>
        <translation>Filas: %1, columnas: %2</translation>
    </message>
    <message>
        <source>Left Margin: </source>
        <translation>Margen izquierdo: </translation>
    </message>
    <message>
        <source>Top Margin: </source>
        <translation>Margen superior: </translation>
    </message>
    <message>
        <source>Gap between rows: </source>
        <translation>Espacio entre filas: </translation>
    </message>
    <message>
        <source>Gap between cols: </source>
        <translation>Espacio entre columnas: </translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>El idioma cambia en el próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>S&amp;hapes</source>
        <translation>&amp;Formas</translation>
    </message>
    <message>
        <source>&amp;Formatting</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Acciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Open Help Contents	F1</source>
        <translation>Abrir el contenido de la &amp;ayuda	F1</translation>
    </message>
    <message>
        <source>&amp;About Quillon</source>
        <translation>A&amp;cerca de Quillon</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Explore Samples...</source>
        <translation>&amp;Explorar ejemplos...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Salir	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Cerrar	Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save As &amp;Image...	Ctrl+I</source>
        <translation>Guardar como &amp;imagen...	Ctrl+I</translation>
    </message>
    <message>
        <source>Save As &amp;Template...</source>
        <translation>Guardar como &amp;plantilla...</translation>
    </message>
    <message>
        <source>Export As P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Export for Print S&amp;hop...</source>
        <translation>Exportar para impren&amp;ta...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Imp&amp;rimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>&amp;Merge Print...</source>
        <translation>Co&amp;mbinar e imprimir...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Add/Remove Back &amp;Side</source>
        <translation>Añadir/quitar re&amp;verso</translation>
    </message>
    <message>
        <source>C&amp;lear Selection	Del</source>
        <translation>&amp;Borrar selección	Del</translation>
    </message>
    <message>
        <source>&amp;Duplicate Selection</source>
        <translation>D&amp;uplicar selección</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Seleccionar todo	Ctrl+A</translation>
    </message>
    <message>
        <source>Select &amp;Background Image...</source>
        <translation>Elegir imagen de &amp;fondo...</translation>
    </message>
    <message>
        <source>Re&amp;move Background</source>
        <translation>&amp;Quitar fondo</translation>
    </message>
    <message>
        <source>Edit My Pro&amp;file...</source>
        <translation>Editar &amp;mi perfil...</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>Prop&amp;iedades...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Zoom In	Ctrl+=</source>
        <translation>&amp;Acercar	Ctrl+=</translation>
    </message>
    <message>
        <source>Z&amp;oom Out	Ctrl+ -</source>
        <translation>A&amp;lejar	Ctrl+ -</translation>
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
        <translation>&amp;Ajustar tarjeta	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>C&amp;uadrícula</translation>
    </message>
    <message>
        <source>Show &amp;Bleed and Safe Area</source>
        <translation>Mostrar &amp;sangrado y zona segura</translation>
    </message>
    <message>
        <source>Proof &amp;Colours</source>
        <translation>&amp;Prueba de colores</translation>
    </message>
    <message>
        <source>Card Sides &amp;Panel</source>
        <translation>Panel de &amp;caras</translation>
    </message>
    <message>
        <source>P&amp;roperties Panel</source>
        <translation>Panel de p&amp;ropiedades</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectángulo</translation>
    </message>
    <message>
        <source>R&amp;ound Rectangle</source>
        <translation>Rectángulo r&amp;edondeado</translation>
    </message>
    <message>
        <source>&amp;Circle/Ellipse</source>
        <translation>&amp;Círculo/elipse</translation>
    </message>
    <message>
        <source>&amp;Diamond Shape</source>
        <translation>R&amp;ombo</translation>
    </message>
    <message>
        <source>Tria&amp;ngle</source>
        <translation>&amp;Triángulo</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>&amp;Straight Line</source>
        <translation>&amp;Línea recta</translation>
    </message>
    <message>
        <source>&amp;Freeform Line</source>
        <translation>Línea a &amp;mano alzada</translation>
    </message>
    <message>
        <source>C&amp;losed Curve</source>
        <translation>C&amp;urva cerrada</translation>
    </message>
    <message>
        <source>Logo, &amp;Photo or Clip-Art...</source>
        <translation>Logo, &amp;foto o imagen prediseñada...</translation>
    </message>
    <message>
        <source>&amp;QR Code...</source>
        <translation>Código &amp;QR...</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>Fo&amp;ndo...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>C&amp;heck Spelling...</source>
        <translation>Re&amp;visar ortografía...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>Clock&amp;wise</source>
        <translation>En sentido &amp;horario</translation>
    </message>
    <message>
        <source>&amp;Anti-Clockwise</source>
        <translation>En sentido &amp;antihorario</translation>
    </message>
    <message>
        <source>Group &amp;Align</source>
        <translation>&amp;Alinear grupo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centro</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>Group Re&amp;size</source>
        <translation>&amp;Redimensionar grupo</translation>
    </message>
    <message>
        <source>Make Same &amp;Width</source>
        <translation>Mismo &amp;ancho</translation>
    </message>
    <message>
        <source>Make Same &amp;Height</source>
        <translation>Mismo a&amp;lto</translation>
    </message>
    <message>
        <source>&amp;Same Width &amp;&amp; Height</source>
        <translation>Mismo ancho &amp;y alto</translation>
    </message>
    <message>
        <source>Mo&amp;ve To</source>
        <translation>&amp;Mover a</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>Al &amp;frente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Al f&amp;ondo</translation>
    </message>
    <message>
        <source>&amp;One Step Front</source>
        <translation>&amp;Un nivel adelante</translation>
    </message>
    <message>
        <source>One Step Bac&amp;k</source>
        <translation>Un nivel a&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <source>Lo&amp;ck All</source>
        <translation>Bloquear &amp;todo</translation>
    </message>
    <message>
        <source>U&amp;nlock All</source>
        <translation>Desbloq&amp;uear todo</translation>
    </message>
    <message>
        <source>&amp;Text Font</source>
        <translation>&amp;Fuente del texto</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italics</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underlined</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>Ta&amp;bs</source>
        <translation>&amp;Pestañas</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <source>Pa&amp;ste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Mover a</translation>
    </message>
    <message>
        <source>O&amp;ne Step Back</source>
        <translation>Un &amp;nivel atrás</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>P&amp;ropiedades...</translation>
    </message>
    <message>
        <source>Select &amp;Background...</source>
        <translation>Elegir &amp;fondo...</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl+=</source>
        <translation>&amp;Acercar	Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t	Ctrl+ -</source>
        <translation>A&amp;lejar	Ctrl+ -</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Close Design</source>
        <translation>Cerrar diseño</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Shapebar</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>More Shapebar</source>
        <translation>Más formas</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>quillon::CMainFrame</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>quillon::CQuillonApp</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Diseño nuevo</translation>
    </message>
    <message>
        <source>Untitled%1</source>
        <translation>SinTítulo%1</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Abrir diseño</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>Choose a Template</source>
        <translation>Elegir una plantilla</translation>
    </message>
    <message>
        <source>About Quillon</source>
        <translation>Acerca de Quillon</translation>
    </message>
    <message>
        <source>Morvane Quillon
Business card designer
Version %1 (Qt %2)</source>
        <translation>Morvane Quillon
Diseñador de tarjetas de visita
Versión %1 (Qt %2)</translation>
    </message>
</context>
</TS>
