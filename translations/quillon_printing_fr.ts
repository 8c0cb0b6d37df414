<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>Engine</name>
        <message>
            <source>The printer's scale must lie between 90 and 110 %.</source>
            <translation>L'échelle de l'imprimante doit être comprise entre 90 et 110 %.</translation>
        </message>
        <message>
            <source>A printer offset must lie within 1 inch (2.54 cm) either way.</source>
            <translation>Un décalage de l'imprimante doit rester dans 1 pouce (2,54 cm) dans un sens ou dans l'autre.</translation>
        </message>
        <message>
            <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
            <translation>Une erreur inattendue s'est produite... 
Veuillez fermer et rouvrir l'application, puis réessayer !</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts could not be opened. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>Le fichier paperstock.lay contenant les mises en page n'a pas pu être ouvert. 
Vous devrez peut-être réinstaller l'application pour corriger ce problème.
Vous trouverez d'autres solutions sur notre site d'assistance.</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts is corrupted. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>Le fichier paperstock.lay contenant les mises en page est endommagé. 
Vous devrez peut-être réinstaller l'application pour corriger ce problème.
Vous trouverez d'autres solutions sur notre site d'assistance.</translation>
        </message>
        <message>
            <source>File paperstock.lay could not be opened. 
If it is opened by another application, please close it.</source>
            <translation>Le fichier paperstock.lay n'a pas pu être ouvert. 
S'il est ouvert dans une autre application, veuillez le fermer.</translation>
        </message>
        <message>
            <source>Please select a print sheet layout to delete.</source>
            <translation>Veuillez sélectionner la mise en page de feuille à supprimer.</translation>
        </message>
        <message>
            <source>All layouts cannot be deleted! 
At lease one layout should be present.</source>
            <translation>Impossible de supprimer toutes les mises en page ! 
Au moins une mise en page doit rester.</translation>
        </message>
        <message>
            <source>Select this option if your card has content in both sides,
and your printer supports 2-sided (duplex) printing.

If your printer does not support 2-sided (duplex) printing 
you can print front-side and then
turn the print-sheet over and print the back side. </source>
            <translation>Choisissez cette option si votre carte a du contenu sur les deux faces
et si votre imprimante imprime en recto verso (duplex).

Si votre imprimante n'imprime pas en recto verso (duplex), 
vous pouvez imprimer le recto, puis
retourner la feuille et imprimer le verso. </translation>
        </message>
        <message>
            <source>If you don't see your paper stock select a similar layout and click Add or Edit. Buy Business Card papers from office stores like Staples, Office Depot etc.</source>
            <translation>Si votre papier n'apparaît pas, choisissez une mise en page semblable et cliquez sur Ajouter ou Modifier. Le papier pour cartes de visite se trouve dans les magasins de fournitures de bureau.</translation>
        </message>
        <message>
            <source>For standard vertical cards, use 'Landscape' setting from 'File-&gt;Print Setup' menu for printing and print-preview.</source>
            <translation>Pour les cartes verticales standard, utilisez le réglage « Paysage » du menu « Fichier-&gt;Configuration de l'impression » pour l'impression et l'aperçu.</translation>
        </message>
        <message>
            <source>Please adjust card layout according to your paper size.</source>
            <translation>Veuillez adapter la disposition des cartes au format de votre papier.</translation>
        </message>
        <message>
            <source>[TIP: 1 inch = 2.54 cm
Go to Tools/Option menu to see in cm]</source>
            <translation>[ASTUCE : 1 pouce = 2,54 cm
Menu Outils/Options pour afficher en cm]</translation>
        </message>
        <message>
            <source>Please enter data in all boxes</source>
            <translation>Veuillez remplir toutes les cases</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Veuillez saisir un nombre entier.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Veuillez saisir un nombre.</translation>
        </message>
        <message>
            <source>Layouts made for the design's card: </source>
            <translation>Mises en page prévues pour la carte du modèle : </translation>
        </message>
        <message>
            <source>No layout is made for a card of the design's size.</source>
            <translation>Aucune mise en page n'est prévue pour une carte de la taille du modèle.</translation>
        </message>
        <message>
            <source>Print this sheet with the calibration in use, then measure it.
Horizontal offset: measure from the paper's left edge to the centre of a left cross-hair. It should be 1 inch (2.54 cm); add the difference (1 inch minus what you measured) to the horizontal offset.
Vertical offset: the same from the paper's top edge to a top cross-hair.
Scale: measure between the centres of the two top cross-hairs. It should be %1 inches (%2 cm); multiply the scale by that length divided by what you measured.
The grey outlines are the cells of the chosen layout: once calibrated, they meet the cards of your stock.</source>
            <translation>Imprimez cette feuille avec l'étalonnage actuel, puis mesurez-la.
Décalage horizontal : mesurez du bord gauche du papier au centre d'une mire de gauche. Il doit être de 1 pouce (2,54 cm) ; ajoutez la différence (1 pouce moins votre mesure) au décalage horizontal.
Décalage vertical : de même, du bord supérieur du papier à une mire du haut.
Échelle : mesurez entre les centres des deux mires du haut. La distance doit être de %1 pouces (%2 cm) ; multipliez l'échelle par cette longueur divisée par votre mesure.
Les contours gris sont les cellules de la mise en page choisie : une fois l'étalonnage fait, elles coïncident avec les cartes de votre papier.</translation>
        </message>
        <message>
            <source>Print the two pages on one sheet, front and back, the way you print your cards. Hold the sheet against the light: each numbered cross on the front should lie behind the cross of the same number on the back.
Looking at the back, measure how far its crosses lie from the front's, and enter the correction as the back side's horizontal and vertical offset under Printer calibration: a positive value moves the back's printing to the right and down, as seen on the back.</source>
            <translation>Imprimez les deux pages sur une feuille, recto et verso, comme vous imprimez vos cartes. Regardez la feuille à contre-jour : chaque croix numérotée du recto doit se trouver derrière la croix de même numéro du verso.
En regardant le verso, mesurez l'écart entre ses croix et celles du recto, et saisissez la correction comme décalage horizontal et vertical du verso sous Étalonnage de l'imprimante : une valeur positive déplace l'impression du verso vers la droite et vers le bas, vu du verso.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CCalibrationBox</name>
        <message>
            <source>Printer calibration</source>
            <translation>Étalonnage de l'imprimante</translation>
        </message>
        <message>
            <source>Print to File</source>
            <translation>Imprimer dans un fichier</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Imprimante : %1</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pouce</translation>
        </message>
        <message>
            <source>Horizontal offset:</source>
            <translation>Décalage horizontal :</translation>
        </message>
        <message>
            <source>Vertical offset:</source>
            <translation>Décalage vertical :</translation>
        </message>
        <message>
            <source>Scale:</source>
            <translation>Échelle :</translation>
        </message>
        <message>
            <source>Back side horizontal:</source>
            <translation>Verso horizontal :</translation>
        </message>
        <message>
            <source>Back side vertical:</source>
            <translation>Verso vertical :</translation>
        </message>
        <message>
            <source>Print calibration sheet</source>
            <translation>Imprimer la feuille d'étalonnage</translation>
        </message>
        <message>
            <source>Print the calibration sheet and measure it; it tells how. The back side's offsets are added on the back pages of two-sided printing.</source>
            <translation>Imprimez la feuille d'étalonnage et mesurez-la ; elle explique comment. Les décalages du verso s'ajoutent sur les pages de verso de l'impression recto verso.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CLayoutPreviewBox</name>
        <message>
            <source>Layout Preview</source>
            <translation>Aperçu de la mise en page</translation>
        </message>
        <message>
            <source>%1 x %2 cards</source>
            <translation>%1 x %2 cartes</translation>
        </message>
        <message>
            <source>%1 x %2 cards on %3</source>
            <translation>%1 x %2 cartes sur %3</translation>
        </message>
        <message>
            <source>, printing from row %1, column %2</source>
            <translation>, impression à partir de la ligne %1, colonne %2</translation>
        </message>
    </context>
    <context>
        <name>quillon::CMergePrintDlg</name>
        <message>
            <source>Merge Print</source>
            <translation>Impression fusionnée</translation>
        </message>
        <message>
            <source>Choose a template to merge with: one that comes with Quillon, or one of yours.</source>
            <translation>Choisissez un modèle à fusionner : l'un de ceux fournis avec Quillon, ou l'un des vôtres.</translation>
        </message>
        <message>
            <source>&amp;Choose Template...</source>
            <translation>&amp;Choisir un modèle...</translation>
        </message>
        <message>
            <source>A CSV file with a Name column, or a vCard file</source>
            <translation>Un fichier CSV avec une colonne Name, ou un fichier vCard</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Personnes</translation>
        </message>
        <message>
            <source>Card of the selected person</source>
            <translation>Carte de la personne choisie</translation>
        </message>
        <message>
            <source>&amp;One card per person (a person in every cell)</source>
            <translation>&amp;Une carte par personne (une personne par cellule)</translation>
        </message>
        <message>
            <source>A full &amp;sheet per person</source>
            <translation>Une &amp;feuille entière par personne</translation>
        </message>
        <message>
            <source>A &amp;file per person (name it with a column: cards/{Name}.pdf)</source>
            <translation>Un fic&amp;hier par personne (nommé d'après une colonne : cards/{Name}.pdf)</translation>
        </message>
        <message>
            <source>&amp;Print-shop PDF: one card side a page</source>
            <translation>PDF pour l'i&amp;mprimeur : une face de carte par page</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Traits de coupe</translation>
        </message>
        <message>
            <source>cards.pdf, or cards.png for one picture per page</source>
            <translation>cards.pdf, ou cards.png pour une image par page</translation>
        </message>
        <message>
            <source>B&amp;rowse...</source>
            <translation>Pa&amp;rcourir...</translation>
        </message>
        <message>
            <source>&amp;Merge</source>
            <translation>Fusio&amp;nner</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Peop&amp;le:</source>
            <translation>Per&amp;sonnes :</translation>
        </message>
        <message>
            <source>Card of the selected person:</source>
            <translation>Carte de la personne choisie :</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Cartes</translation>
        </message>
        <message>
            <source>Bl&amp;eed:</source>
            <translation>Fon&amp;d perdu :</translation>
        </message>
        <message>
            <source>S&amp;ave to:</source>
            <translation>&amp;Enregistrer sous :</translation>
        </message>
        <message>
            <source>People to Merge</source>
            <translation>Personnes à fusionner</translation>
        </message>
        <message>
            <source>Team files (*.csv *.vcf);;CSV files (*.csv);;vCard files (*.vcf);;All files (*)</source>
            <translation>Fichiers d'équipe (*.csv *.vcf);;Fichiers CSV (*.csv);;Fichiers vCard (*.vcf);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Save Merged Cards</source>
            <translation>Enregistrer les cartes fusionnées</translation>
        </message>
        <message>
            <source>PDF file (*.pdf);;PNG pictures (*.png);;JPEG pictures (*.jpg);;TIFF pictures (*.tif)</source>
            <translation>Fichier PDF (*.pdf);;Images PNG (*.png);;Images JPEG (*.jpg);;Images TIFF (*.tif)</translation>
        </message>
        <message>
            <source>1 person.</source>
            <translation>1 personne.</translation>
        </message>
        <message numerus="yes">
            <source>%n people.</source>
            <translation>
                <numerusform>%n personne.</numerusform>
                <numerusform>%n personnes.</numerusform>
            </translation>
        </message>
        <message>
            <source>The first %1 are shown.</source>
            <translation>Les %1 premières sont affichées.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save print-shop pages as a PDF file (.pdf).</source>
            <translation>Enregistrez les pages pour l'imprimeur en fichier PDF (.pdf).</translation>
        </message>
        <message>
            <source>Save the cards as a PDF file (.pdf) or as pictures (.png, .jpg, .bmp, .gif or .tif).</source>
            <translation>Enregistrez les cartes en fichier PDF (.pdf) ou en images (.png, .jpg, .bmp, .gif ou .tif).</translation>
        </message>
        <message>
            <source>Merging...</source>
            <translation>Fusion en cours...</translation>
        </message>
        <message>
            <source>Canceled: nothing was saved.</source>
            <translation>Annulé : rien n'a été enregistré.</translation>
        </message>
        <message numerus="yes">
            <source>%n people saved in %1 files, %2 ... %3</source>
            <translation>
                <numerusform>%n personne enregistrée dans %1 fichiers, %2 ... %3</numerusform>
                <numerusform>%n personnes enregistrées dans %1 fichiers, %2 ... %3</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n people on %1 pages saved as %2</source>
            <translation>
                <numerusform>%n personne sur %1 pages enregistrée sous %2</numerusform>
                <numerusform>%n personnes sur %1 pages enregistrées sous %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPDFOptionsDlg</name>
        <message>
            <source>Shows help in a message</source>
            <translation>Affiche l'aide dans un message</translation>
        </message>
        <message>
            <source>Options - Save As PDF or Image</source>
            <translation>Options - Enregistrer en PDF ou en image</translation>
        </message>
        <message>
            <source>File Name (type it, or click on Browse)</source>
            <translation>Nom du fichier (saisissez-le ou cliquez sur Parcourir)</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>Click for help on File Type!</source>
            <translation>Cliquez pour de l'aide sur le type de fichier !</translation>
        </message>
        <message>
            <source>Print Quality (DPI)</source>
            <translation>Qualité d'impression (PPP)</translation>
        </message>
        <message>
            <source>Print &amp;DPI Quality</source>
            <translation>&amp;Qualité d'impression en PPP</translation>
        </message>
        <message>
            <source>Click here for Help on DPI</source>
            <translation>Cliquez ici pour de l'aide sur les PPP</translation>
        </message>
        <message>
            <source>Sides to export</source>
            <translation>Faces à exporter</translation>
        </message>
        <message>
            <source>Export b&amp;oth sides</source>
            <translation>Exporter les &amp;deux faces</translation>
        </message>
        <message>
            <source>Export c&amp;urrent side</source>
            <translation>Exporter la face &amp;actuelle</translation>
        </message>
        <message>
            <source>How many cards to export as image/pdf?</source>
            <translation>Combien de cartes exporter en image/PDF ?</translation>
        </message>
        <message>
            <source>Current Card Layout</source>
            <translation>Disposition actuelle des cartes</translation>
        </message>
        <message>
            <source>C&amp;hange...</source>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>Changes the card layout</source>
            <translation>Modifie la disposition des cartes</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintCommands</name>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintDlg</name>
        <message>
            <source>Gap between rows:</source>
            <translation>Écart entre les lignes :</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Écart entre les colonnes :</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Marge supérieure :</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Marge gauche :</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pouce</translation>
        </message>
        <message>
            <source>Print Options</source>
            <translation>Options d'impression</translation>
        </message>
        <message>
            <source>&amp;Select Your Print Sheet Stock / Layout:</source>
            <translation>&amp;Choisissez votre papier / mise en page :</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>De&amp;lete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>&amp;Edit..</source>
            <translation>&amp;Modifier..</translation>
        </message>
        <message>
            <source>Card Layout</source>
            <translation>Disposition des cartes</translation>
        </message>
        <message>
            <source>No. of &amp;Rows:</source>
            <translation>Nombre de &amp;lignes :</translation>
        </message>
        <message>
            <source>No. of C&amp;olumns:</source>
            <translation>Nombre de c&amp;olonnes :</translation>
        </message>
        <message>
            <source>Start Printing From:</source>
            <translation>Commencer l'impression à :</translation>
        </message>
        <message>
            <source>Start printing from row</source>
            <translation>Commencer l'impression à la ligne</translation>
        </message>
        <message>
            <source>Start printing from column</source>
            <translation>Commencer l'impression à la colonne</translation>
        </message>
        <message>
            <source>Ro&amp;w</source>
            <translation>Li&amp;gne</translation>
        </message>
        <message>
            <source>Colu&amp;mn</source>
            <translation>Colo&amp;nne</translation>
        </message>
        <message>
            <source>Side to Print:</source>
            <translation>Face à imprimer :</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Recto</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Verso</translation>
        </message>
        <message>
            <source>Both Si&amp;des</source>
            <translation>Les &amp;deux faces</translation>
        </message>
        <message>
            <source>Show &amp;crop marks</source>
            <translation>Afficher les &amp;traits de coupe</translation>
        </message>
        <message>
            <source>Show cor&amp;ner marks</source>
            <translation>Afficher les marques de co&amp;in</translation>
        </message>
        <message>
            <source>&amp;Pages to print:</source>
            <translation>&amp;Pages à imprimer :</translation>
        </message>
        <message>
            <source>Two-sided printing</source>
            <translation>Impression recto verso</translation>
        </message>
        <message>
            <source>long edge (default)</source>
            <translation>bord long (par défaut)</translation>
        </message>
        <message>
            <source>don't mirror</source>
            <translation>ne pas inverser</translation>
        </message>
        <message>
            <source>&amp;Turn the sheet over:</source>
            <translation>Retourner la &amp;feuille :</translation>
        </message>
        <message>
            <source>Over its long edge, the back pages are mirrored so that every back meets its front.</source>
            <translation>Sur le bord long, les pages de verso sont inversées pour que chaque verso corresponde à son recto.</translation>
        </message>
        <message>
            <source>Print duplex test sheet</source>
            <translation>Imprimer la feuille de test recto verso</translation>
        </message>
        <message>
            <source>Sheet Size: </source>
            <translation>Taille de la feuille : </translation>
        </message>
        <message>
            <source>Card Size: </source>
            <translation>Taille de la carte : </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintLayoutDlg</name>
        <message>
            <source>Layout Name:</source>
            <translation>Nom de la mise en page :</translation>
        </message>
        <message>
            <source>No. of Rows:</source>
            <translation>Nombre de lignes :</translation>
        </message>
        <message>
            <source>No. of Columns:</source>
            <translation>Nombre de colonnes :</translation>
        </message>
        <message>
            <source>Gap between rows:</source>
            <translation>Écart entre les lignes :</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Écart entre les colonnes :</translation>
        </message>
        <message>
            <source>Gap between rows</source>
            <translation>Écart entre les lignes</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Marge supérieure :</translation>
        </message>
        <message>
            <source>Left Margin</source>
            <translation>Marge gauche</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Marge gauche :</translation>
        </message>
        <message>
            <source>Top Margin</source>
            <translation>Marge supérieure</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Largeur :</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Hauteur :</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Card Width:</source>
            <translation>Largeur de la carte :</translation>
        </message>
        <message>
            <source>Card Height:</source>
            <translation>Hauteur de la carte :</translation>
        </message>
        <message>
            <source>Edit Print Layout</source>
            <translation>Modifier la mise en page d'impression</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pouce</translation>
        </message>
        <message>
            <source>Print layout</source>
            <translation>Mise en page d'impression</translation>
        </message>
        <message>
            <source>Sheet Size</source>
            <translation>Taille de la feuille</translation>
        </message>
        <message>
            <source>Card Size</source>
            <translation>Taille de la carte</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintShopDlg</name>
        <message>
            <source>Export for Print Shop</source>
            <translation>Exporter pour l'imprimeur</translation>
        </message>
        <message>
            <source>PDF file</source>
            <translation>Fichier PDF</translation>
        </message>
        <message>
            <source>Bro&amp;wse...</source>
            <translation>Par&amp;courir...</translation>
        </message>
        <message>
            <source>Cutting</source>
            <translation>Découpe</translation>
        </message>
        <message>
            <source>&amp;Bleed (%1):</source>
            <translation>&amp;Fond perdu (%1) :</translation>
        </message>
        <message>
            <source>0 to %1 %2 (5 mm) beyond the card's edge</source>
            <translation>0 à %1 %2 (5 mm) au-delà du bord de la carte</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Traits de coupe</translation>
        </message>
        <message>
            <source>Sides</source>
            <translation>Faces</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Recto</translation>
        </message>
        <message>
            <source>B&amp;ack</source>
            <translation>&amp;Verso</translation>
        </message>
        <message>
            <source>B&amp;oth sides</source>
            <translation>Les &amp;deux faces</translation>
        </message>
        <message>
            <source>Colour (PDF/X-4 in CMYK)</source>
            <translation>Couleur (PDF/X-4 en CMJN)</translation>
        </message>
        <message>
            <source>Output &amp;profile:</source>
            <translation>&amp;Profil de sortie :</translation>
        </message>
        <message>
            <source>Profile &amp;File...</source>
            <translation>Fic&amp;hier de profil...</translation>
        </message>
        <message>
            <source>CMYK Output Profile</source>
            <translation>Profil de sortie CMJN</translation>
        </message>
        <message>
            <source>ICC profiles (*.icc *.icm)</source>
            <translation>Profils ICC (*.icc *.icm)</translation>
        </message>
        <message>
            <source>Preflight</source>
            <translation>Contrôle en amont</translation>
        </message>
        <message>
            <source>Nothing to check: every element is %1 mm or more inside the trim or runs into the bleed, and every picture has %2 DPI or more.</source>
            <translation>Rien à signaler : chaque élément est à %1 mm ou plus à l'intérieur du format fini ou déborde dans le fond perdu, et chaque image a %2 PPP ou plus.</translation>
        </message>
        <message>
            <source>Adobe PDF file (*.pdf)</source>
            <translation>Fichier Adobe PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Please enter the name of the PDF file.</source>
            <translation>Veuillez saisir le nom du fichier PDF.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintWays</name>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>There are 2 ways to print your cards</source>
            <translation>Il y a 2 façons d'imprimer vos cartes</translation>
        </message>
        <message>
            <source>&amp;Print from this application</source>
            <translation>&amp;Imprimer depuis cette application</translation>
        </message>
        <message>
            <source>&amp;Export as PDF or Image file and print from it</source>
            <translation>&amp;Exporter en fichier PDF ou image et l'imprimer</translation>
        </message>
        <message>
            <source>&amp;Continue&gt;&gt;</source>
            <translation>&amp;Continuer&gt;&gt;</translation>
        </message>
    </context>
    <context>
        <name>quillon::CQrCodeDlg</name>
        <message>
            <source>QR Code</source>
            <translation>Code QR</translation>
        </message>
        <message>
            <source>My &amp;profile as a contact card (vCard)</source>
            <translation>Mon &amp;profil en carte de contact (vCard)</translation>
        </message>
        <message>
            <source>Each person's &amp;contact card (for Merge Print)</source>
            <translation>&amp;Carte de contact de chaque personne (pour l'impression fusionnée)</translation>
        </message>
        <message>
            <source>&amp;Text or web address:</source>
            <translation>&amp;Texte ou adresse web :</translation>
        </message>
        <message>
            <source>Text or web address</source>
            <translation>Texte ou adresse web</translation>
        </message>
        <message>
            <source>Low (7%)</source>
            <translation>Faible (7%)</translation>
        </message>
        <message>
            <source>Medium (15%)</source>
            <translation>Moyen (15%)</translation>
        </message>
        <message>
            <source>Quartile (25%)</source>
            <translation>Quartile (25%)</translation>
        </message>
        <message>
            <source>High (30%)</source>
            <translation>Élevé (30%)</translation>
        </message>
        <message>
            <source>QR code preview</source>
            <translation>Aperçu du code QR</translation>
        </message>
        <message>
            <source>&amp;Error correction:</source>
            <translation>Correction d'&amp;erreurs :</translation>
        </message>
        <message>
            <source>&amp;Size:</source>
            <translation>T&amp;aille :</translation>
        </message>
        <message>
            <source>This code needs a size of at least %1%2.</source>
            <translation>Ce code demande une taille d'au moins %1%2.</translation>
        </message>
        <message>
            <source>%1 x %1 modules, %2%3 on a side.</source>
            <translation>%1 x %1 modules, %2%3 de côté.</translation>
        </message>
    </context>
</TS>
