<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Engine</name>
    <message>
        <source>The back side will be deleted. You can't undo this action.
Do you want to continue with deleting?</source>
        <translation>Le verso va être supprimé. Cette action est irréversible.
Voulez-vous poursuivre la suppression ?</translation>
    </message>
    <message>
        <source>Card back side has been added to your design.

Click on "[2] Card Back" (on the left hand side)
and add your text, pictures etc.</source>
        <translation>Le verso a été ajouté à votre carte.

Cliquez sur « [2] Verso de la carte » (à gauche)
et ajoutez votre texte, vos images, etc.</translation>
    </message>
    <message>
        <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>Une erreur inattendue s'est produite... 
Veuillez fermer puis rouvrir l'application et réessayer !</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quillon Help</source>
        <translation>Aide de Quillon</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>The manual could not be found:
%1</source>
        <translation>Le manuel est introuvable :
%1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>SelectionDescription</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Freeform line</source>
        <translation>Ligne à main levée</translation>
    </message>
    <message>
        <source>Closed curve</source>
        <translation>Courbe fermée</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image d'arrière-plan</translation>
    </message>
    <message>
        <source>Skewed rectangle</source>
        <translation>Parallélogramme</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flèche vers la gauche</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche vers la droite</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Left callout</source>
        <translation>Bulle à gauche</translation>
    </message>
    <message>
        <source>Right callout</source>
        <translation>Bulle à droite</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Verso de la carte</translation>
    </message>
    <message>
        <source>Card Front</source>
        <translation>Recto de la carte</translation>
    </message>
    <message>
        <source>Design %1, %2</source>
        <translation>Carte %1, %2</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message numerus="yes">
        <source>%n elements selected</source>
        <translation>
            <numerusform>%n élément sélectionné</numerusform>
            <numerusform>%n éléments sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 « %2 »</translation>
    </message>
    <message>
        <source>%1 at %2, %3 %4, size %5 x %6 %4</source>
        <translation>%1 à %2 ; %3 %4, taille %5 x %6 %4</translation>
    </message>
    <message>
        <source>%1, locked</source>
        <translation>%1, verrouillé</translation>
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
        <translation>pouce</translation>
    </message>
    <message>
        <source>Zoom:%1%</source>
        <translation>Zoom : %1 %</translation>
    </message>
    <message>
        <source>Card Size: %1 x %2 %3</source>
        <translation>Taille de la carte : %1 x %2 %3</translation>
    </message>
    <message>
        <source>Mouse: %1, %2 %3</source>
        <translation>Souris : %1 ; %2 %3</translation>
    </message>
    <message>
        <source>Selected Object: %1 x %2 %3</source>
        <translation>Objet sélectionné : %1 x %2 %3</translation>
    </message>
</context>
<context>
    <name>quillon::CChildFrame</name>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
</context>
<context>
    <name>quillon::CCornerView</name>
    <message>
        <source>Ruler corner</source>
        <translation>Coin des règles</translation>
    </message>
</context>
<context>
    <name>quillon::CInPlaceTextBox</name>
    <message>
        <source>Text of the element</source>
        <translation>Texte de l'élément</translation>
    </message>
</context>
<context>
    <name>quillon::CLockKeyPanes</name>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verrouillage majuscules</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verrouillage numérique</translation>
    </message>
</context>
<context>
    <name>quillon::CRulerView</name>
    <message>
        <source>Horizontal ruler</source>
        <translation>Règle horizontale</translation>
    </message>
    <message>
        <source>Vertical ruler</source>
        <translation>Règle verticale</translation>
    </message>
    <message>
        <source>Measured in %1</source>
        <translation>Unité : %1</translation>
    </message>
</context>
<context>
    <name>quillon::CSideLabelView</name>
    <message>
        <source>Side shown</source>
        <translation>Face affichée</translation>
    </message>
</context>
<context>
    <name>quillon::CTabView</name>
    <message>
        <source>Card sides</source>
        <translation>Faces de la carte</translation>
    </message>
    <message>
        <source>%1, shown</source>
        <translation>%1, affiché</translation>
    </message>
    <message>
        <source>Add Logo / Picture</source>
        <translation>Ajouter un logo / une image</translation>
    </message>
    <message>
        <source>Remove BackSide</source>
        <translation>Supprimer le verso</translation>
    </message>
    <message>
        <source>Add Card BackSide</source>
        <translation>Ajouter un verso</translation>
    </message>
    <message>
        <source>Resize Card</source>
        <translation>Redimensionner la carte</translation>
    </message>
    <message>
        <source>Save for PrintShop</source>
        <translation>Enregistrer pour l'imprimeur</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Couleur d'arrière-plan</translation>
    </message>
    <message>
        <source>Clear Background Pic</source>
        <translation>Retirer l'image de fond</translation>
    </message>
    <message>
        <source>Set Background Pic</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>Edit My Profile</source>
        <translation>Modifier mon profil</translation>
    </message>
    <message>
        <source>Common Tasks:</source>
        <translation>Tâches courantes :</translation>
    </message>
</context>
</TS>
