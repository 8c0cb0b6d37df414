<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Engine</name>
    <message>
        <source>IMAGE PROCESSING: Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>PROCESAMIENTO DE IMAGEN: se produjo un error inesperado... 
Cierre y vuelva a abrir la aplicación e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Spelling check is completed.</source>
        <translation>La revisión ortográfica ha finalizado.</translation>
    </message>
    <message>
        <source>Spelling check is canceled.</source>
        <translation>La revisión ortográfica se ha cancelado.</translation>
    </message>
    <message>
        <source>No spelling suggestions found!</source>
        <translation>No se encontraron sugerencias.</translation>
    </message>
    <message>
        <source>Please select a suggestion!</source>
        <translation>Seleccione una sugerencia.</translation>
    </message>
    <message>
        <source>Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).</source>
        <translation>Introduzca un ancho y un alto entre 1 pulgada (2,54 cm) y 5 pulgadas (12,7 cm).</translation>
    </message>
    <message>
        <source>%1 Edge Setting:</source>
        <translation>Ajuste de borde %1:</translation>
    </message>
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
        <source>Edge Effects</source>
        <translation>Efectos de borde</translation>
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
        <translation> Equilibrio de color</translation>
    </message>
    <message>
        <source> Invert Color</source>
        <translation> Invertir colores</translation>
    </message>
    <message>
        <source> Convert To Gray</source>
        <translation> Convertir a escala de grises</translation>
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
        <translation> Voltear horizontalmente</translation>
    </message>
    <message>
        <source> Flip Vertical</source>
        <translation> Voltear verticalmente</translation>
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
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>No se pudo abrir el archivo. 
Si está abierto en otra aplicación, ciérrelo.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>No se encontró el archivo tips.dat.</translation>
    </message>
    <message>
        <source>*Company: </source>
        <translation>*Empresa: </translation>
    </message>
    <message>
        <source>*Your Name: </source>
        <translation>*Su nombre: </translation>
    </message>
    <message>
        <source>Job Title: </source>
        <translation>Cargo: </translation>
    </message>
    <message>
        <source>*Address: </source>
        <translation>*Dirección: </translation>
    </message>
    <message>
        <source>*City: </source>
        <translation>*Ciudad: </translation>
    </message>
    <message>
        <source>*State: </source>
        <translation>*Provincia: </translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>C.P.:</translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>País: </translation>
    </message>
    <message>
        <source>*Work Phone: </source>
        <translation>*Teléfono del trabajo: </translation>
    </message>
    <message>
        <source>Home Phone: </source>
        <translation>Teléfono particular: </translation>
    </message>
    <message>
        <source>Cell Phone: </source>
        <translation>Teléfono móvil: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Fax: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Correo electrónico: </translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Sitio web: </translation>
    </message>
    <message>
        <source>Company Slogan 1: </source>
        <translation>Eslogan de la empresa 1: </translation>
    </message>
    <message>
        <source>Company Slogan 2: </source>
        <translation>Eslogan de la empresa 2: </translation>
    </message>
    <message>
        <source>Custom Text 1: </source>
        <translation>Texto personalizado 1: </translation>
    </message>
    <message>
        <source>Custom Text 2: </source>
        <translation>Texto personalizado 2: </translation>
    </message>
    <message>
        <source>Summary Info: </source>
        <translation>Resumen: </translation>
    </message>
</context>
<context>
    <name>quillon::CBmpDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <source>Width: %1 pixels</source>
        <translation>Ancho: %1 píxeles</translation>
    </message>
    <message>
        <source>Height: %1 pixels</source>
        <translation>Alto: %1 píxeles</translation>
    </message>
</context>
<context>
    <name>quillon::CEdgeEffectsDlg</name>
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
    <message>
        <source>Back Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
</context>
<context>
    <name>quillon::CEffectDlg</name>
    <message>
        <source>Image  Edit</source>
        <translation>Editar  imagen</translation>
    </message>
</context>
<context>
    <name>quillon::CNewCardWizard</name>
    <message>
        <source> -None-</source>
        <translation> -Ninguno-</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Business Card Templates</source>
        <translation>Plantillas de tarjetas de visita</translation>
    </message>
    <message>
        <source>Size =</source>
        <translation>Tamaño =</translation>
    </message>
    <message>
        <source>Blank Document</source>
        <translation>Documento en blanco</translation>
    </message>
    <message>
        <source>Card Dimension &amp;&amp; Orientation</source>
        <translation>Dimensiones &amp;&amp; orientación de la tarjeta</translation>
    </message>
    <message>
        <source>Standard Sizes:</source>
        <translation>Tamaños estándar:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Otro:</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Tamaño estándar</translation>
    </message>
    <message>
        <source>1 inch = 2.54 cm</source>
        <translation>1 pulgada = 2,54 cm</translation>
    </message>
    <message>
        <source>Create a 2-sided Card</source>
        <translation>Crear una tarjeta de 2 caras</translation>
    </message>
    <message>
        <source>(Width)</source>
        <translation>(Ancho)</translation>
    </message>
    <message>
        <source>(Height)</source>
        <translation>(Alto)</translation>
    </message>
    <message>
        <source>(Unit)</source>
        <translation>(Unidad)</translation>
    </message>
    <message>
        <source>Select a Card template</source>
        <translation>Seleccione una plantilla de tarjeta</translation>
    </message>
    <message>
        <source>Select a background</source>
        <translation>Seleccione un fondo</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No supported templates are found in this folder or this folder does not exists:
%1</source>
        <translation>No se encontraron plantillas compatibles en esta carpeta o la carpeta no existe:
%1</translation>
    </message>
    <message>
        <source>Template: %1, background: %2</source>
        <translation>Plantilla: %1, fondo: %2</translation>
    </message>
    <message>
        <source>Size: %1 X %2 Inch</source>
        <translation>Tamaño: %1 x %2 pulgadas</translation>
    </message>
    <message>
        <source>[1 inch=2.54 cm]</source>
        <translation>[1 pulgada=2,54 cm]</translation>
    </message>
</context>
<context>
    <name>quillon::CPicturePreviewBox</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Picture of %1 by %2 pixels</source>
        <translation>Imagen de %1 por %2 píxeles</translation>
    </message>
</context>
<context>
    <name>quillon::CPropImgEditWidget</name>
    <message>
        <source>Edge Effects</source>
        <translation>Efectos de borde</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip</source>
        <translation>Girar &amp;&amp; voltear</translation>
    </message>
    <message>
        <source>Other Effects</source>
        <translation>Otros efectos</translation>
    </message>
</context>
<context>
    <name>quillon::CPubSizeDlg</name>
    <message>
        <source>Change Publication Size</source>
        <translation>Cambiar el tamaño de la tarjeta</translation>
    </message>
    <message>
        <source>Interchange width and height</source>
        <translation>Intercambiar ancho y alto</translation>
    </message>
    <message>
        <source>Apply a new size</source>
        <translation>Aplicar un nuevo tamaño</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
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
        <translation>Corrector ortográfico</translation>
    </message>
    <message>
        <source>No spelling dictionary was found.</source>
        <translation>No se encontró ningún diccionario ortográfico.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Use Selected</source>
        <translation>Usar la selección</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Cancel Spell Check</source>
        <translation>Cancelar la revisión</translation>
    </message>
    <message>
        <source>Spelling Suggestions:</source>
        <translation>Sugerencias:</translation>
    </message>
    <message>
        <source>Your Text:</source>
        <translation>Su texto:</translation>
    </message>
    <message>
        <source>Possible wrong spelling:</source>
        <translation>Posible error ortográfico:</translation>
    </message>
    <message>
        <source>Possible wrong spelling: %1</source>
        <translation>Posible error ortográfico: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CTipOfTheDayDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Consejo del día</translation>
    </message>
    <message>
        <source>Show Tip at Startup</source>
        <translation>Mostrar consejo al iniciar</translation>
    </message>
    <message>
        <source>&amp;Previous Tip</source>
        <translation>Consejo &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Consejo &amp;siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quillon::CUserProfileDlg</name>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>An example for %1</source>
        <translation>Un ejemplo para %1</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Perfil de usuario</translation>
    </message>
    <message>
        <source>It is recommended that you enter your business card data, for best results</source>
        <translation>Para obtener los mejores resultados, se recomienda introducir los datos de su tarjeta de visita</translation>
    </message>
    <message>
        <source>  Personal and Company data</source>
        <translation>  Datos personales y de la empresa</translation>
    </message>
    <message>
        <source>Other Data</source>
        <translation>Otros datos</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
</TS>
