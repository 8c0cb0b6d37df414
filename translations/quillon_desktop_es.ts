<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Engine</name>
    <message>
        <source>The back side will be deleted. You can't undo this action.
Do you want to continue with deleting?</source>
        <translation>Se eliminará el reverso. Esta acción no se puede deshacer.
¿Desea continuar con la eliminación?</translation>
    </message>
    <message>
        <source>Card back side has been added to your design.

Click on "[2] Card Back" (on the left hand side)
and add your text, pictures etc.</source>
        <translation>Se ha añadido el reverso a su diseño.

Haga clic en «[2] Reverso de la tarjeta» (a la izquierda)
y añada su texto, imágenes, etc.</translation>
    </message>
    <message>
        <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>Se ha producido un error inesperado... 
Cierre y vuelva a abrir la aplicación e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quillon Help</source>
        <translation>Ayuda de Quillon</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>The manual could not be found:
%1</source>
        <translation>No se ha encontrado el manual:
%1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>SelectionDescription</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Freeform line</source>
        <translation>Línea a mano alzada</translation>
    </message>
    <message>
        <source>Closed curve</source>
        <translation>Curva cerrada</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Skewed rectangle</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flecha a la izquierda</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flecha a la derecha</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosión</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Left callout</source>
        <translation>Globo a la izquierda</translation>
    </message>
    <message>
        <source>Right callout</source>
        <translation>Globo a la derecha</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Reverso de la tarjeta</translation>
    </message>
    <message>
        <source>Card Front</source>
        <translation>Anverso de la tarjeta</translation>
    </message>
    <message>
        <source>Design %1, %2</source>
        <translation>Diseño %1, %2</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Ninguna selección</translation>
    </message>
    <message numerus="yes">
        <source>%n elements selected</source>
        <translation>
            <numerusform>%n elemento seleccionado</numerusform>
            <numerusform>%n elementos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>%1 at %2, %3 %4, size %5 x %6 %4</source>
        <translation>%1 en %2; %3 %4, tamaño %5 x %6 %4</translation>
    </message>
    <message>
        <source>%1, locked</source>
        <translation>%1, bloqueado</translation>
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
        <translation>pulgada</translation>
    </message>
    <message>
        <source>Zoom:%1%</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Card Size: %1 x %2 %3</source>
        <translation>Tamaño de la tarjeta: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Mouse: %1, %2 %3</source>
        <translation>Ratón: %1; %2 %3</translation>
    </message>
    <message>
        <source>Selected Object: %1 x %2 %3</source>
        <translation>Objeto seleccionado: %1 x %2 %3</translation>
    </message>
</context>
<context>
    <name>quillon::CChildFrame</name>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
</context>
<context>
    <name>quillon::CCornerView</name>
    <message>
        <source>Ruler corner</source>
        <translation>Esquina de las reglas</translation>
    </message>
</context>
<context>
    <name>quillon::CInPlaceTextBox</name>
    <message>
        <source>Text of the element</source>
        <translation>Texto del elemento</translation>
    </message>
</context>
<context>
    <name>quillon::CLockKeyPanes</name>
    <message>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloqueo de mayúsculas</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloqueo numérico</translation>
    </message>
</context>
<context>
    <name>quillon::CRulerView</name>
    <message>
        <source>Horizontal ruler</source>
        <translation>Regla horizontal</translation>
    </message>
    <message>
        <source>Vertical ruler</source>
        <translation>Regla vertical</translation>
    </message>
    <message>
        <source>Measured in %1</source>
        <translation>Unidad: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CSideLabelView</name>
    <message>
        <source>Side shown</source>
        <translation>Cara mostrada</translation>
    </message>
</context>
<context>
    <name>quillon::CTabView</name>
    <message>
        <source>Card sides</source>
        <translation>Caras de la tarjeta</translation>
    </message>
    <message>
        <source>%1, shown</source>
        <translation>%1, mostrada</translation>
    </message>
    <message>
        <source>Add Logo / Picture</source>
        <translation>Añadir logotipo / imagen</translation>
    </message>
    <message>
        <source>Remove BackSide</source>
        <translation>Quitar el reverso</translation>
    </message>
    <message>
        <source>Add Card BackSide</source>
        <translation>Añadir reverso</translation>
    </message>
    <message>
        <source>Resize Card</source>
        <translation>Cambiar tamaño de la tarjeta</translation>
    </message>
    <message>
        <source>Save for PrintShop</source>
        <translation>Guardar para imprenta</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Clear Background Pic</source>
        <translation>Quitar imagen de fondo</translation>
    </message>
    <message>
        <source>Set Background Pic</source>
        <translation>Elegir imagen de fondo</translation>
    </message>
    <message>
        <source>Edit My Profile</source>
        <translation>Editar mi perfil</translation>
    </message>
    <message>
        <source>Common Tasks:</source>
        <translation>Tareas comunes:</translation>
    </message>
</context>
</TS>
