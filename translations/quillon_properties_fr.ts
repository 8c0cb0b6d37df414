<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Engine</name>
    <message>
        <source>Brightness :</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Rouge :</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Vert :</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Bleu :</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Seuil :</translation>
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
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Torn</source>
        <translation>Déchiré</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Scie</translation>
    </message>
    <message>
        <source>Shark</source>
        <translation>Requin</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Beveled</source>
        <translation>Biseauté</translation>
    </message>
    <message>
        <source>%1 Edge Setting:</source>
        <translation>Réglage du bord %1 :</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Size &amp;&amp; Pos</source>
        <translation>Taille &amp;&amp; pos.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Adjust Colors</source>
        <translation>Ajuster les couleurs</translation>
    </message>
    <message>
        <source> Brightness</source>
        <translation> Luminosité</translation>
    </message>
    <message>
        <source> Contrast</source>
        <translation> Contraste</translation>
    </message>
    <message>
        <source> Color Balance</source>
        <translation> Balance des couleurs</translation>
    </message>
    <message>
        <source> Invert Color</source>
        <translation> Inverser les couleurs</translation>
    </message>
    <message>
        <source> Convert To Gray</source>
        <translation> Convertir en gris</translation>
    </message>
    <message>
        <source> Make Black &amp;&amp; White</source>
        <translation> Noir &amp;&amp; blanc</translation>
    </message>
    <message>
        <source>Apply Other Effects</source>
        <translation>Appliquer d'autres effets</translation>
    </message>
    <message>
        <source> Blur</source>
        <translation> Flou</translation>
    </message>
    <message>
        <source> Emboss</source>
        <translation> Relief</translation>
    </message>
    <message>
        <source> Sharpen</source>
        <translation> Netteté</translation>
    </message>
    <message>
        <source> Solarize</source>
        <translation> Solarisation</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip Image</source>
        <translation>Faire pivoter &amp;&amp; retourner l'image</translation>
    </message>
    <message>
        <source> Flip Horizontal</source>
        <translation> Retourner horizontalement</translation>
    </message>
    <message>
        <source> Flip Vertical</source>
        <translation> Retourner verticalement</translation>
    </message>
    <message>
        <source> Rotate Right</source>
        <translation> Faire pivoter à droite</translation>
    </message>
    <message>
        <source> Rotate Left</source>
        <translation> Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Apply Edge Effects</source>
        <translation>Appliquer des effets de bord</translation>
    </message>
    <message>
        <source> Fade Edges</source>
        <translation> Bords fondus</translation>
    </message>
    <message>
        <source> Torn Edges</source>
        <translation> Bords déchirés</translation>
    </message>
    <message>
        <source> Saw Edges</source>
        <translation> Bords en scie</translation>
    </message>
    <message>
        <source> Sharktooth Edges</source>
        <translation> Bords en dents de requin</translation>
    </message>
    <message>
        <source> Wave Edges</source>
        <translation> Bords ondulés</translation>
    </message>
    <message>
        <source> Beveled Edges</source>
        <translation> Bords biseautés</translation>
    </message>
    <message>
        <source>Edge Effects</source>
        <translation>Effets de bord</translation>
    </message>
    <message>
        <source>Position (cm)</source>
        <translation>Position (cm)</translation>
    </message>
    <message>
        <source>Position (inch)</source>
        <translation>Position (pouce)</translation>
    </message>
    <message>
        <source>Invalid dimension for line. Please correct it.</source>
        <translation>Dimension de ligne non valide. Veuillez la corriger.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Ligne tiretée</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation>Tiret-point-point</translation>
    </message>
    <message>
        <source>Based on Width</source>
        <translation>Selon la largeur</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Afficher l'ombre</translation>
    </message>
    <message>
        <source>Based on Height</source>
        <translation>Selon la hauteur</translation>
    </message>
    <message>
        <source>No Fill Inside</source>
        <translation>Pas de remplissage</translation>
    </message>
    <message>
        <source>Actual Size: %1 x %2 Pixels</source>
        <translation>Taille réelle : %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (cm)</source>
        <translation>Position &amp;&amp; taille (cm)</translation>
    </message>
    <message>
        <source>Position &amp;&amp; Size (inch)</source>
        <translation>Position &amp;&amp; taille (pouce)</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in US Unit (inch)</source>
        <translation>Menu Outils -&gt;Options pour afficher en pouces</translation>
    </message>
    <message>
        <source>Go to Tools -&gt;Options menu to view in metric unit (cm)</source>
        <translation>Menu Outils -&gt;Options pour afficher en unités métriques (cm)</translation>
    </message>
    <message>
        <source>Vertical Align</source>
        <translation>Alignement vertical</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (cm)</source>
        <translation>Pos. &amp;&amp; taille (cm)</translation>
    </message>
    <message>
        <source>Pos. &amp;&amp; Size (Inch)</source>
        <translation>Pos. &amp;&amp; taille (pouce)</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Rotation in degrees</source>
        <translation>Rotation en degrés</translation>
    </message>
</context>
<context>
    <name>StyleRows</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Couleur de ligne :</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Épaisseur de ligne :</translation>
    </message>
    <message>
        <source>Line style:</source>
        <translation>Style de ligne :</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Afficher l'ombre</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation>Couleur de bordure :</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>Épaisseur de bordure :</translation>
    </message>
    <message>
        <source>Border Style:</source>
        <translation>Style de bordure :</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Paramètres de l'ombre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>quillon::CColorButton</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Vert olive</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Bleu canard foncé</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Gris 80 %</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Gris-bleu</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Gris 50 %</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Orange clair</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Vert d'eau</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Bleu-vert</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Gris 40 %</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose vif</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Gris 25 %</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Turquoise clair</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Bleu pâle</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>quillon::CColorPickerCombo</name>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
</context>
<context>
    <name>quillon::CFontPageWidget</name>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Couleur de police :</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Astuce :</translation>
    </message>
    <message>
        <source>Some fonts
may work on 
Bold Italic</source>
        <translation>Certaines polices
acceptent 
Gras italique</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
</context>
<context>
    <name>quillon::CGradientPatternCbo</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Motif %1</translation>
    </message>
</context>
<context>
    <name>quillon::COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pages d'options</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d'arrière-plan</translation>
    </message>
    <message>
        <source>[To See background color, you may have to remove background image, if any.]</source>
        <translation>[Pour voir la couleur d'arrière-plan, il faudra peut-être retirer l'image d'arrière-plan, s'il y en a une.]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Display &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>&amp;Dotted Grid</source>
        <translation>Grille en &amp;pointillés</translation>
    </message>
    <message>
        <source>S&amp;olid Grid</source>
        <translation>Grille &amp;continue</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Type de grille</translation>
    </message>
    <message>
        <source>Grid &amp;Color</source>
        <translation>C&amp;ouleur de la grille</translation>
    </message>
    <message>
        <source>Grid Si&amp;ze</source>
        <translation>&amp;Taille de la grille</translation>
    </message>
    <message>
        <source>Display &amp;Inner Border</source>
        <translation>Afficher la bordure &amp;intérieure</translation>
    </message>
    <message>
        <source>Show &amp;Tip at Startup</source>
        <translation>Afficher l'&amp;astuce au démarrage</translation>
    </message>
    <message>
        <source>Imperial &amp;Units (inch)</source>
        <translation>&amp;Unités impériales (pouce)</translation>
    </message>
    <message>
        <source>&amp;Metric Units (cm)</source>
        <translation>Unités &amp;métriques (cm)</translation>
    </message>
    <message>
        <source>Measurement Unit</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Dictio&amp;nary</source>
        <translation>Dictio&amp;nnaire</translation>
    </message>
</context>
<context>
    <name>quillon::CPropLineWidget</name>
    <message>
        <source>Lock shape</source>
        <translation>Verrouiller la forme</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Type de ligne</translation>
    </message>
    <message>
        <source>Horizontal [--]</source>
        <translation>Horizontale [--]</translation>
    </message>
    <message>
        <source>Vertical [|]</source>
        <translation>Verticale [|]</translation>
    </message>
    <message>
        <source>Diagonal Up [/]</source>
        <translation>Diagonale montante [/]</translation>
    </message>
    <message>
        <source>Diagonal Dn [\]</source>
        <translation>Diagonale descendante [\]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>quillon::CPropShapeGeneralWidget</name>
    <message>
        <source>Lock Shape</source>
        <translation>Verrouiller la forme</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Rotation (Degree): </source>
        <translation>Rotation (degrés) : </translation>
    </message>
</context>
<context>
    <name>quillon::CPropShapeWidget</name>
    <message>
        <source>Fix Aspect Ratio =&gt; (width/height) </source>
        <translation>Fixer les proportions =&gt; (largeur/hauteur) </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Couleur de remplissage :</translation>
    </message>
    <message>
        <source>Pattern Color:</source>
        <translation>Couleur du motif :</translation>
    </message>
    <message>
        <source>Fill Pattern:</source>
        <translation>Motif de remplissage :</translation>
    </message>
</context>
<context>
    <name>quillon::CPropTextWidget</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation>Saisir le texte :</translation>
    </message>
    <message>
        <source>Add Symbols...</source>
        <translation>Ajouter des symboles...</translation>
    </message>
    <message>
        <source>Place Vertically</source>
        <translation>Placer verticalement</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Lock text</source>
        <translation>Verrouiller le texte</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Afficher l'ombre</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Paramètres de l'ombre</translation>
    </message>
</context>
<context>
    <name>quillon::CPropertySheetWidget</name>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source> What you can do: </source>
        <translation> Ce que vous pouvez faire : </translation>
    </message>
    <message>
        <source>
 1. To change a text - double click on it

 2. To delete an item - click on it and hit delete key

 3. To resize an item - click and drag the black dots

 4. To add more text or objects - Go to Insert menu

 5. For detailed help - Go to HELP menu</source>
        <translation>
 1. Pour modifier un texte - double-cliquez dessus

 2. Pour supprimer un élément - cliquez dessus et appuyez sur Suppr

 3. Pour redimensionner un élément - faites glisser les points noirs

 4. Pour ajouter du texte ou des objets - menu Insertion

 5. Pour une aide détaillée - menu AIDE</translation>
    </message>
    <message>
        <source>Property pages</source>
        <translation>Pages de propriétés</translation>
    </message>
</context>
<context>
    <name>quillon::CShadowDialog</name>
    <message>
        <source>&amp;Apply this to all objects</source>
        <translation>&amp;Appliquer à tous les objets</translation>
    </message>
    <message>
        <source>Shadow Settings</source>
        <translation>Paramètres de l'ombre</translation>
    </message>
    <message>
        <source>Shadow &amp;Color:</source>
        <translation>&amp;Couleur de l'ombre :</translation>
    </message>
    <message>
        <source>&amp;Horizontal Depth</source>
        <translation>Profondeur &amp;horizontale</translation>
    </message>
    <message>
        <source>&amp;Vertical Depth</source>
        <translation>Profondeur &amp;verticale</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>quillon::CTextEntryDlgWidget</name>
    <message>
        <source>No symbol</source>
        <translation>Aucun symbole</translation>
    </message>
    <message>
        <source>Add Symbols</source>
        <translation>Ajouter des symboles</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>Espace insécable</translation>
    </message>
</context>
<context>
    <name>quillon::CTransparencyRow</name>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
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