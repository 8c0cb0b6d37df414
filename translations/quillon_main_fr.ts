<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Command</name>
    <message>
        <source>Create a new design
New</source>
        <translation>Créer une nouvelle maquette
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing design
Open</source>
        <translation>Ouvrir une maquette existante
Ouvrir</translation>
    </message>
    <message>
        <source>Close the active design
Close</source>
        <translation>Fermer la maquette active
Fermer</translation>
    </message>
    <message>
        <source>Save the active design
Save</source>
        <translation>Enregistrer la maquette active
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active design with a new name
Save As</source>
        <translation>Enregistrer la maquette active sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Open one of the sample designs
Explore Samples</source>
        <translation>Ouvrir l’une des maquettes d’exemple
Parcourir les exemples</translation>
    </message>
    <message>
        <source>Save the card or a sheet of cards as a picture
Save As Image</source>
        <translation>Enregistrer la carte ou une planche de cartes comme image
Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save the design as a template
Save As Template</source>
        <translation>Enregistrer la maquette comme modèle
Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Export the design as a PDF file
Export As PDF</source>
        <translation>Exporter la maquette en fichier PDF
Exporter en PDF</translation>
    </message>
    <message>
        <source>Export the card as a PDF a print shop can print, with bleed and crop marks
Export for Print Shop</source>
        <translation>Exporter la carte en PDF prêt pour un imprimeur, avec fond perdu et traits de coupe
Exporter pour l’imprimeur</translation>
    </message>
    <message>
        <source>Print the design
Print</source>
        <translation>Imprimer la maquette
Imprimer</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Modifier l’imprimante et les options d’impression
Configuration de l’impression</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save designs
Exit</source>
        <translation>Quitter l’application ; propose d’enregistrer les maquettes
Quitter</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Afficher les informations et la version du programme
À propos</translation>
    </message>
    <message>
        <source>Open the help contents
Help</source>
        <translation>Ouvrir le sommaire de l’aide
Aide</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablir l’action annulée
Rétablir</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Add or remove the back side of the card
Add/Remove Back Side</source>
        <translation>Ajouter ou supprimer le verso de la carte
Ajouter/supprimer le verso</translation>
    </message>
    <message>
        <source>Delete the selected items
Clear Selection</source>
        <translation>Supprimer les éléments sélectionnés
Effacer la sélection</translation>
    </message>
    <message>
        <source>Duplicate the selected items
Duplicate Selection</source>
        <translation>Dupliquer les éléments sélectionnés
Dupliquer la sélection</translation>
    </message>
    <message>
        <source>Select all items of this side
Select All</source>
        <translation>Sélectionner tous les éléments de cette face
Tout sélectionner</translation>
    </message>
    <message>
        <source>Select a background image for this side
Select Background Image</source>
        <translation>Choisir une image de fond pour cette face
Choisir une image de fond</translation>
    </message>
    <message>
        <source>Remove the background image of this side
Remove Background</source>
        <translation>Supprimer l’image de fond de cette face
Supprimer le fond</translation>
    </message>
    <message>
        <source>Edit your business card data
Edit My Profile</source>
        <translation>Modifier les données de votre carte de visite
Modifier mon profil</translation>
    </message>
    <message>
        <source>Show the properties of the selected item
Properties</source>
        <translation>Afficher les propriétés de l’élément sélectionné
Propriétés</translation>
    </message>
    <message>
        <source>Zoom in
Zoom In</source>
        <translation>Zoom avant
Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out
Zoom Out</source>
        <translation>Zoom arrière
Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to 25%
25%</source>
        <translation>Zoom à 25 %
25 %</translation>
    </message>
    <message>
        <source>Zoom to 50%
50%</source>
        <translation>Zoom à 50 %
50 %</translation>
    </message>
    <message>
        <source>Zoom to 75%
75%</source>
        <translation>Zoom à 75 %
75 %</translation>
    </message>
    <message>
        <source>Zoom to 100%
100%</source>
        <translation>Zoom à 100 %
100 %</translation>
    </message>
    <message>
        <source>Zoom to 150%
150%</source>
        <translation>Zoom à 150 %
150 %</translation>
    </message>
    <message>
        <source>Zoom to 200%
200%</source>
        <translation>Zoom à 200 %
200 %</translation>
    </message>
    <message>
        <source>Zoom to 300%
300%</source>
        <translation>Zoom à 300 %
300 %</translation>
    </message>
    <message>
        <source>Show or hide the grid
Grid</source>
        <translation>Afficher ou masquer la grille
Grille</translation>
    </message>
    <message>
        <source>Show the print shop&apos;s bleed beyond the card and the safe margin inside it
Bleed and Safe Area</source>
        <translation>Afficher le fond perdu de l’imprimeur autour de la carte et la marge de sécurité à l’intérieur
Fond perdu et zone de sécurité</translation>
    </message>
    <message>
        <source>Show the card as the chosen CMYK output profile prints it
Proof Colours</source>
        <translation>Afficher la carte telle que le profil de sortie CMJN choisi l’imprime
Épreuve des couleurs</translation>
    </message>
    <message>
        <source>Zoom so that the whole card fills the window
Fit Card</source>
        <translation>Zoomer pour que toute la carte remplisse la fenêtre
Ajuster la carte</translation>
    </message>
    <message>
        <source>Show or hide the Properties panel
Properties Panel</source>
        <translation>Afficher ou masquer le panneau Propriétés
Panneau Propriétés</translation>
    </message>
    <message>
        <source>Show or hide the card sides and common tasks beside the design
Card Sides Panel</source>
        <translation>Afficher ou masquer les faces de la carte et les tâches courantes à côté de la maquette
Panneau des faces</translation>
    </message>
    <message>
        <source>Show or hide the standard toolbar
Toggle Standard Toolbar</source>
        <translation>Afficher ou masquer la barre d’outils standard
Barre d’outils standard</translation>
    </message>
    <message>
        <source>Show or hide the shapes toolbar
Toggle Shapes Toolbar</source>
        <translation>Afficher ou masquer la barre des formes
Barre des formes</translation>
    </message>
    <message>
        <source>Show or hide the formatting toolbar
Toggle Formatting Toolbar</source>
        <translation>Afficher ou masquer la barre de mise en forme
Barre de mise en forme</translation>
    </message>
    <message>
        <source>Show or hide the actions toolbar
Toggle Actions Toolbar</source>
        <translation>Afficher ou masquer la barre des actions
Barre des actions</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Afficher ou masquer la barre d’état
Barre d’état</translation>
    </message>
    <message>
        <source>Get Mouse Pointer
Mouse Pointer</source>
        <translation>Revenir au pointeur
Pointeur</translation>
    </message>
    <message>
        <source>Draw a Rectangle
Rectangle</source>
        <translation>Dessiner un rectangle
Rectangle</translation>
    </message>
    <message>
        <source>Draw a Round Rectangle
Round Rectangle</source>
        <translation>Dessiner un rectangle arrondi
Rectangle arrondi</translation>
    </message>
    <message>
        <source>Draw a Circle or Ellipse 
Circle, Ellipse</source>
        <translation>Dessiner un cercle ou une ellipse
Cercle, ellipse</translation>
    </message>
    <message>
        <source>Draw a Diamond
Diamond</source>
        <translation>Dessiner un losange
Losange</translation>
    </message>
    <message>
        <source>Draw a Triangle
Triangle</source>
        <translation>Dessiner un triangle
Triangle</translation>
    </message>
    <message>
        <source>Insert Text
Text</source>
        <translation>Insérer du texte
Texte</translation>
    </message>
    <message>
        <source>Draw a Line
Line</source>
        <translation>Dessiner une ligne
Ligne</translation>
    </message>
    <message>
        <source>Draw a Freeform Line
Freeform Line</source>
        <translation>Dessiner une ligne à main levée
Ligne à main levée</translation>
    </message>
    <message>
        <source>Draw a Closed Curve
Closed Curve</source>
        <translation>Dessiner une courbe fermée
Courbe fermée</translation>
    </message>
    <message>
        <source>Insert a Picture
Insert Picture</source>
        <translation>Insérer une image
Insérer une image</translation>
    </message>
    <message>
        <source>Select a Background
Select a Background</source>
        <translation>Choisir un fond
Choisir un fond</translation>
    </message>
    <message>
        <source>Insert Left Callout</source>
        <translation>Insérer une bulle vers la gauche</translation>
    </message>
    <message>
        <source>Insert Right Callout</source>
        <translation>Insérer une bulle vers la droite</translation>
    </message>
    <message>
        <source>Insert Right Arrow</source>
        <translation>Insérer une flèche vers la droite</translation>
    </message>
    <message>
        <source>Draw a Skewed Rectangle</source>
        <translation>Dessiner un parallélogramme</translation>
    </message>
    <message>
        <source>Insert Left Arrow</source>
        <translation>Insérer une flèche vers la gauche</translation>
    </message>
    <message>
        <source>Draw Explosion Symbol </source>
        <translation>Dessiner un symbole d’explosion</translation>
    </message>
    <message>
        <source>Draw a Star</source>
        <translation>Dessiner une étoile</translation>
    </message>
    <message>
        <source>Draw Moon</source>
        <translation>Dessiner une lune</translation>
    </message>
    <message>
        <source>Draw Sun</source>
        <translation>Dessiner un soleil</translation>
    </message>
    <message>
        <source>Check spelling of all your text
Check spelling</source>
        <translation>Vérifier l’orthographe de tous vos textes
Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees clockwise
Rotate clockwise</source>
        <translation>Faire pivoter de 45 degrés dans le sens horaire
Rotation horaire</translation>
    </message>
    <message>
        <source>Rotate 45 Degrees anti-clockwise
Rotate anti-clockwise</source>
        <translation>Faire pivoter de 45 degrés dans le sens antihoraire
Rotation antihoraire</translation>
    </message>
    <message>
        <source>Align selected items to left
Align Left</source>
        <translation>Aligner les éléments sélectionnés à gauche
Aligner à gauche</translation>
    </message>
    <message>
        <source>Align selected items to right
Align Right</source>
        <translation>Aligner les éléments sélectionnés à droite
Aligner à droite</translation>
    </message>
    <message>
        <source>Align selected items to their centre
Align Center</source>
        <translation>Aligner les éléments sélectionnés sur leur centre
Centrer</translation>
    </message>
    <message>
        <source>Align selected items to top
Align Top</source>
        <translation>Aligner les éléments sélectionnés en haut
Aligner en haut</translation>
    </message>
    <message>
        <source>Align selected items to bottom
Align Bottom</source>
        <translation>Aligner les éléments sélectionnés en bas
Aligner en bas</translation>
    </message>
    <message>
        <source>Align selected items to their middle
Align Middle</source>
        <translation>Aligner les éléments sélectionnés sur leur milieu
Aligner au milieu</translation>
    </message>
    <message>
        <source>Make selected items the same width
Same Width</source>
        <translation>Donner la même largeur aux éléments sélectionnés
Même largeur</translation>
    </message>
    <message>
        <source>Make selected items the same height
Same Height</source>
        <translation>Donner la même hauteur aux éléments sélectionnés
Même hauteur</translation>
    </message>
    <message>
        <source>Make selected items the same width and height
Same Size</source>
        <translation>Donner la même largeur et la même hauteur aux éléments sélectionnés
Même taille</translation>
    </message>
    <message>
        <source>Bring selected items to the front
Bring to Front</source>
        <translation>Mettre les éléments sélectionnés au premier plan
Premier plan</translation>
    </message>
    <message>
        <source>Send selected items to the back
Send to Back</source>
        <translation>Mettre les éléments sélectionnés à l’arrière-plan
Arrière-plan</translation>
    </message>
    <message>
        <source>Bring selected items one step forward
One Step Front</source>
        <translation>Avancer les éléments sélectionnés d’un plan
Avancer d’un plan</translation>
    </message>
    <message>
        <source>Send selected items one step backward
One Step Back</source>
        <translation>Reculer les éléments sélectionnés d’un plan
Reculer d’un plan</translation>
    </message>
    <message>
        <source>Lock the position of selected items
Lock Position</source>
        <translation>Verrouiller la position des éléments sélectionnés
Verrouiller la position</translation>
    </message>
    <message>
        <source>Unlock the position of selected items
Unlock Position</source>
        <translation>Déverrouiller la position des éléments sélectionnés
Déverrouiller la position</translation>
    </message>
    <message>
        <source>Lock the position of all items
Lock All</source>
        <translation>Verrouiller la position de tous les éléments
Tout verrouiller</translation>
    </message>
    <message>
        <source>Unlock the position of all items
Unlock All</source>
        <translation>Déverrouiller la position de tous les éléments
Tout déverrouiller</translation>
    </message>
    <message>
        <source>Make the selected text bold
Bold</source>
        <translation>Mettre le texte sélectionné en gras
Gras</translation>
    </message>
    <message>
        <source>Make the selected text italic
Italic</source>
        <translation>Mettre le texte sélectionné en italique
Italique</translation>
    </message>
    <message>
        <source>Underline the selected text
Underline</source>
        <translation>Souligner le texte sélectionné
Souligné</translation>
    </message>
    <message>
        <source>Change the grid, shadow and unit options
Options</source>
        <translation>Modifier les options de grille, d’ombre et d’unité
Options</translation>
    </message>
    <message>
        <source>Centre selected items horizontally on the card
Centre Horizontally</source>
        <translation>Centrer horizontalement les éléments sélectionnés sur la carte
Centrer horizontalement</translation>
    </message>
    <message>
        <source>Centre selected items vertically on the card
Centre Vertically</source>
        <translation>Centrer verticalement les éléments sélectionnés sur la carte
Centrer verticalement</translation>
    </message>
    <message>
        <source>Centre selected items on the card
Centre Both Ways</source>
        <translation>Centrer les éléments sélectionnés sur la carte
Centrer dans les deux sens</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Disposer les fenêtres en cascade
Cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Disposer les fenêtres en mosaïque
Mosaïque</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Réorganiser les icônes en bas de la fenêtre
Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Show the open designs as tabs
Tabs</source>
        <translation>Afficher les maquettes ouvertes en onglets
Onglets</translation>
    </message>
    <message>
        <source>Open this design</source>
        <translation>Ouvrir cette maquette</translation>
    </message>
    <message>
        <source>Print the design for every person of a CSV or vCard file
Merge Print</source>
        <translation>Imprimer la maquette pour chaque personne d’un fichier CSV ou vCard
Impression fusionnée</translation>
    </message>
    <message>
        <source>Insert a QR code of your contact card or of any text
QR Code</source>
        <translation>Insérer un code QR de votre fiche de contact ou d’un texte quelconque
Code QR</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>This file is created with an earlier version of Morvane Quillon.
You can open it, but after you save the file you have to use the latest version to modify your card.</source>
        <translation>Ce fichier a été créé avec une version antérieure de Morvane Quillon.
Vous pouvez l’ouvrir, mais après l’avoir enregistré vous devrez utiliser la dernière version pour modifier votre carte.</translation>
    </message>
    <message>
        <source>This file is created using a very old version of Morvane Quillon.
You can&apos;t open it directly. You need to re-create your card.</source>
        <translation>Ce fichier a été créé avec une très ancienne version de Morvane Quillon.
Il ne peut pas être ouvert directement. Vous devez recréer votre carte.</translation>
    </message>
    <message>
        <source>The file has wrong format and cannot be opened this way.
If you are trying to open an image file, please use menu: Insert-&gt;Clipart or Background.</source>
        <translation>Le fichier n’a pas le bon format et ne peut pas être ouvert ainsi.
Pour ouvrir un fichier image, utilisez le menu Insertion-&gt;Clipart ou Fond.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d’ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d’enregistrer le document.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L’accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Une erreur inattendue s’est produite lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect path.</source>
        <translation>%1 contient un chemin incorrect.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>Impossible de lire l’image « %1 ».</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>Error writing to pdf file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Erreur d’écriture du fichier PDF : %1
Le fichier est peut-être utilisé par une autre application. Fermez le fichier et réessayez.</translation>
    </message>
    <message>
        <source>Error writing to file: %1
File may be used by some other application. Close the file and try again.</source>
        <translation>Erreur d’écriture du fichier : %1
Le fichier est peut-être utilisé par une autre application. Fermez le fichier et réessayez.</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>Échec de l’enregistrement.</translation>
    </message>
    <message>
        <source>Could not create PDF file</source>
        <translation>Impossible de créer le fichier PDF</translation>
    </message>
    <message>
        <source>This option is for PDF only.

For saving as image, only the current card side will be saved. </source>
        <translation>Cette option ne concerne que le PDF.

Pour un enregistrement en image, seule la face actuelle de la carte est enregistrée. </translation>
    </message>
    <message>
        <source>Please type a file name, or choose one with the Browse button.</source>
        <translation>Saisissez un nom de fichier ou choisissez-en un avec le bouton Parcourir.</translation>
    </message>
    <message>
        <source>You can export your card as an image or pdf file.
Here are some tips:

PDF - this is for opening and printing from Adobe Acrobat.
PNG - this does not lose any image quality and also file size becomes less.
JPG - this reduces file size but loses image quality.
BMP - this does not lose any image quality but image size becomes huge.
GIF - this saves limited color.</source>
        <translation>Vous pouvez exporter votre carte en fichier image ou PDF.
Quelques conseils :

PDF – pour ouvrir et imprimer avec Adobe Acrobat.
PNG – aucune perte de qualité et un fichier plus petit.
JPG – réduit la taille du fichier mais perd en qualité.
BMP – aucune perte de qualité mais un fichier très volumineux.
GIF – enregistre un nombre limité de couleurs.</translation>
    </message>
    <message>
        <source>This design has no back side.</source>
        <translation>Cette maquette n’a pas de verso.</translation>
    </message>
    <message>
        <source>The sheet layout holds no cards.</source>
        <translation>La disposition de la planche ne contient aucune carte.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 and was read as Windows-1252: check that accented letters came out right.</source>
        <translation>Le fichier n’est pas en UTF-8 et a été lu en Windows-1252 : vérifiez que les lettres accentuées sont correctes.</translation>
    </message>
    <message>
        <source>There is nothing to put in the QR code.</source>
        <translation>Il n’y a rien à mettre dans le code QR.</translation>
    </message>
    <message>
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>Le fichier n’a pas pu être ouvert. 
S’il est ouvert dans une autre application, fermez-le.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>Fichier tips.dat introuvable !</translation>
    </message>
    <message>
        <source>Export many cards on a sheet (for printing in your printer)</source>
        <translation>Exporter plusieurs cartes sur une feuille (pour impression sur votre imprimante)</translation>
    </message>
    <message>
        <source>Export just one card (mostly for printing by a printshop)</source>
        <translation>Exporter une seule carte (surtout pour une impression chez un imprimeur)</translation>
    </message>
    <message>
        <source>Only 1 card will be exported. You can send this to your printshop for printing multiple cards.</source>
        <translation>Une seule carte sera exportée. Vous pouvez l&apos;envoyer à votre imprimeur pour imprimer plusieurs cartes.</translation>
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
        <translation>PPP (points par pouce)
============================
Les PPP mesurent la qualité d&apos;impression.
Quelques conseils :
Si vous voulez imprimer vos cartes à partir de cette image ou de ce PDF
dans une boutique d&apos;impression, nous recommandons une résolution
d&apos;au moins 300 PPP.

Une résolution plus élevée donne une meilleure
qualité d&apos;impression, mais le fichier devient plus gros.

Remarque : ce réglage ne concerne que les éléments vectoriels
comme les textes, les lignes, les rectangles, etc.</translation>
    </message>
    <message>
        <source>100 = Draft quality, smaller file
600 = Best quality, larger file</source>
        <translation>100 = Qualité brouillon, fichier plus petit
600 = Meilleure qualité, fichier plus gros</translation>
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
        <translation> pouce
</translation>
    </message>
    <message>
        <source>%1 cards per sheet</source>
        <translation>%1 cartes par feuille</translation>
    </message>
    <message>
        <source>Rows: %1, Columns: %2</source>
        <translation>Lignes : %1, colonnes : %2</translation>
    </message>
    <message>
        <source>Left Margin: </source>
        <translation>Marge gauche : </translation>
    </message>
    <message>
        <source>Top Margin: </source>
        <translation>Marge haute : </translation>
    </message>
    <message>
        <source>Gap between rows: </source>
        <translation>Espace entre les lignes : </translation>
    </message>
    <message>
        <source>Gap between cols: </source>
        <translation>Espace entre les colonnes : </translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d’outils</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;hapes</source>
        <translation>&amp;Formes</translation>
    </message>
    <message>
        <source>&amp;Formatting</source>
        <translation>&amp;Mise en forme</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Open Help Contents	F1</source>
        <translation>&amp;Sommaire de l’aide	F1</translation>
    </message>
    <message>
        <source>&amp;About Quillon</source>
        <translation>À &amp;propos de Quillon</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Explore Samples...</source>
        <translation>&amp;Parcourir les exemples...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l’impression...</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Quitter	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d’é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Fermer	Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As &amp;Image...	Ctrl+I</source>
        <translation>Enregistrer comme ima&amp;ge...	Ctrl+I</translation>
    </message>
    <message>
        <source>Save As &amp;Template...</source>
        <translation>Enregistrer comme &amp;modèle...</translation>
    </message>
    <message>
        <source>Export As P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>Export for Print S&amp;hop...</source>
        <translation>Exporter pour l’imprime&amp;ur...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Aperçu a&amp;vant impression...</translation>
    </message>
    <message>
        <source>&amp;Merge Print...</source>
        <translation>Pu&amp;blipostage...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Add/Remove Back &amp;Side</source>
        <translation>Ajouter/supprimer le &amp;verso</translation>
    </message>
    <message>
        <source>C&amp;lear Selection	Del</source>
        <translation>&amp;Effacer la sélection	Del</translation>
    </message>
    <message>
        <source>&amp;Duplicate Selection</source>
        <translation>&amp;Dupliquer la sélection</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
    <message>
        <source>Select &amp;Background Image...</source>
        <translation>Choisir une image de &amp;fond...</translation>
    </message>
    <message>
        <source>Re&amp;move Background</source>
        <translation>&amp;Supprimer le fond</translation>
    </message>
    <message>
        <source>Edit My Pro&amp;file...</source>
        <translation>Modifier mon &amp;profil...</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>Propr&amp;iétés...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Zoom In	Ctrl+=</source>
        <translation>Zoom &amp;avant	Ctrl+=</translation>
    </message>
    <message>
        <source>Z&amp;oom Out	Ctrl+ -</source>
        <translation>Zoom a&amp;rrière	Ctrl+ -</translation>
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
        <translation>A&amp;juster la carte	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Show &amp;Bleed and Safe Area</source>
        <translation>Afficher le fond perdu et la zone de &amp;sécurité</translation>
    </message>
    <message>
        <source>Proof &amp;Colours</source>
        <translation>É&amp;preuve des couleurs</translation>
    </message>
    <message>
        <source>Card Sides &amp;Panel</source>
        <translation>Panneau des &amp;faces</translation>
    </message>
    <message>
        <source>P&amp;roperties Panel</source>
        <translation>Panneau P&amp;ropriétés</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>R&amp;ound Rectangle</source>
        <translation>Rectangle &amp;arrondi</translation>
    </message>
    <message>
        <source>&amp;Circle/Ellipse</source>
        <translation>&amp;Cercle/ellipse</translation>
    </message>
    <message>
        <source>&amp;Diamond Shape</source>
        <translation>&amp;Losange</translation>
    </message>
    <message>
        <source>Tria&amp;ngle</source>
        <translation>&amp;Triangle</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Te&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Straight Line</source>
        <translation>Ligne &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Freeform Line</source>
        <translation>Ligne à main le&amp;vée</translation>
    </message>
    <message>
        <source>C&amp;losed Curve</source>
        <translation>Courbe &amp;fermée</translation>
    </message>
    <message>
        <source>Logo, &amp;Photo or Clip-Art...</source>
        <translation>Logo, &amp;photo ou image clipart...</translation>
    </message>
    <message>
        <source>&amp;QR Code...</source>
        <translation>Code &amp;QR...</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>Fo&amp;nd...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>C&amp;heck Spelling...</source>
        <translation>Vérifier l’&amp;orthographe...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Rotation</translation>
    </message>
    <message>
        <source>Clock&amp;wise</source>
        <translation>Sens &amp;horaire</translation>
    </message>
    <message>
        <source>&amp;Anti-Clockwise</source>
        <translation>Sens &amp;antihoraire</translation>
    </message>
    <message>
        <source>Group &amp;Align</source>
        <translation>&amp;Aligner le groupe</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>Au &amp;centre</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>En &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>En &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>Au &amp;milieu</translation>
    </message>
    <message>
        <source>Group Re&amp;size</source>
        <translation>Redimen&amp;sionner le groupe</translation>
    </message>
    <message>
        <source>Make Same &amp;Width</source>
        <translation>Même &amp;largeur</translation>
    </message>
    <message>
        <source>Make Same &amp;Height</source>
        <translation>Même &amp;hauteur</translation>
    </message>
    <message>
        <source>&amp;Same Width &amp;&amp; Height</source>
        <translation>Même largeur &amp;et hauteur</translation>
    </message>
    <message>
        <source>Mo&amp;ve To</source>
        <translation>Dé&amp;placer vers</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>&amp;Premier plan</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>&amp;One Step Front</source>
        <translation>Avancer d’un pla&amp;n</translation>
    </message>
    <message>
        <source>One Step Bac&amp;k</source>
        <translation>&amp;Reculer d’un plan</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>&amp;Déverrouiller</translation>
    </message>
    <message>
        <source>Lo&amp;ck All</source>
        <translation>&amp;Tout verrouiller</translation>
    </message>
    <message>
        <source>U&amp;nlock All</source>
        <translation>Tout déverro&amp;uiller</translation>
    </message>
    <message>
        <source>&amp;Text Font</source>
        <translation>Police du te&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italics</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underlined</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Opt&amp;ions...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Ta&amp;bs</source>
        <translation>&amp;Onglets</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Pa&amp;ste	Ctrl+V</source>
        <translation>Co&amp;ller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>Dé&amp;placer vers</translation>
    </message>
    <message>
        <source>O&amp;ne Step Back</source>
        <translation>Re&amp;culer d’un plan</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>P&amp;ropriétés...</translation>
    </message>
    <message>
        <source>Select &amp;Background...</source>
        <translation>Choisir un &amp;fond...</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl+=</source>
        <translation>Zoom a&amp;vant	Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t	Ctrl+ -</source>
        <translation>Zoom arrièr&amp;e	Ctrl+ -</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Close Design</source>
        <translation>Fermer la maquette</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Shapebar</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>More Shapebar</source>
        <translation>Autres formes</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>quillon::CMainFrame</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>quillon::CQuillonApp</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nouvelle maquette</translation>
    </message>
    <message>
        <source>Untitled%1</source>
        <translation>SansTitre%1</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Ouvrir une maquette</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Enregistrer la maquette</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Choose a Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>About Quillon</source>
        <translation>À propos de Quillon</translation>
    </message>
    <message>
        <source>Morvane Quillon
Business card designer
Version %1 (Qt %2)</source>
        <translation>Morvane Quillon
Création de cartes de visite
Version %1 (Qt %2)</translation>
    </message>
</context>
</TS>
