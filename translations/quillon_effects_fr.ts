<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Engine</name>
    <message>
        <source>IMAGE PROCESSING: Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>TRAITEMENT D&apos;IMAGE : une erreur inattendue s&apos;est produite... 
Veuillez fermer puis rouvrir l&apos;application et réessayer !</translation>
    </message>
    <message>
        <source>Spelling check is completed.</source>
        <translation>La vérification orthographique est terminée.</translation>
    </message>
    <message>
        <source>Spelling check is canceled.</source>
        <translation>La vérification orthographique a été annulée.</translation>
    </message>
    <message>
        <source>No spelling suggestions found!</source>
        <translation>Aucune suggestion trouvée !</translation>
    </message>
    <message>
        <source>Please select a suggestion!</source>
        <translation>Veuillez choisir une suggestion !</translation>
    </message>
    <message>
        <source>Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).</source>
        <translation>Veuillez saisir une largeur et une hauteur comprises entre 1 pouce (2,54 cm) et 5 pouces (12,7 cm).</translation>
    </message>
    <message>
        <source>%1 Edge Setting:</source>
        <translation>Réglage du bord %1 :</translation>
    </message>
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
        <source>Edge Effects</source>
        <translation>Effets de bord</translation>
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
        <translation> Équilibre des couleurs</translation>
    </message>
    <message>
        <source> Invert Color</source>
        <translation> Inverser les couleurs</translation>
    </message>
    <message>
        <source> Convert To Gray</source>
        <translation> Convertir en niveaux de gris</translation>
    </message>
    <message>
        <source> Make Black &amp;&amp; White</source>
        <translation> Noir &amp;&amp; blanc</translation>
    </message>
    <message>
        <source>Apply Other Effects</source>
        <translation>Appliquer d&apos;autres effets</translation>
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
        <translation>Faire pivoter &amp;&amp; retourner l&apos;image</translation>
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
        <translation> Pivoter à droite</translation>
    </message>
    <message>
        <source> Rotate Left</source>
        <translation> Pivoter à gauche</translation>
    </message>
    <message>
        <source>Apply Edge Effects</source>
        <translation>Appliquer des effets de bord</translation>
    </message>
    <message>
        <source> Fade Edges</source>
        <translation> Bords estompés</translation>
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
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>Impossible d&apos;ouvrir le fichier. 
S&apos;il est ouvert par une autre application, veuillez le fermer.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>Fichier tips.dat introuvable !</translation>
    </message>
    <message>
        <source>*Company: </source>
        <translation>*Entreprise : </translation>
    </message>
    <message>
        <source>*Your Name: </source>
        <translation>*Votre nom : </translation>
    </message>
    <message>
        <source>Job Title: </source>
        <translation>Fonction : </translation>
    </message>
    <message>
        <source>*Address: </source>
        <translation>*Adresse : </translation>
    </message>
    <message>
        <source>*City: </source>
        <translation>*Ville : </translation>
    </message>
    <message>
        <source>*State: </source>
        <translation>*Région : </translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Pays : </translation>
    </message>
    <message>
        <source>*Work Phone: </source>
        <translation>*Téléphone professionnel : </translation>
    </message>
    <message>
        <source>Home Phone: </source>
        <translation>Téléphone personnel : </translation>
    </message>
    <message>
        <source>Cell Phone: </source>
        <translation>Téléphone portable : </translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>Company Slogan 1: </source>
        <translation>Slogan de l&apos;entreprise 1 : </translation>
    </message>
    <message>
        <source>Company Slogan 2: </source>
        <translation>Slogan de l&apos;entreprise 2 : </translation>
    </message>
    <message>
        <source>Custom Text 1: </source>
        <translation>Texte personnalisé 1 : </translation>
    </message>
    <message>
        <source>Custom Text 2: </source>
        <translation>Texte personnalisé 2 : </translation>
    </message>
    <message>
        <source>Summary Info: </source>
        <translation>Résumé : </translation>
    </message>
</context>
<context>
    <name>quillon::CBmpDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Width: %1 pixels</source>
        <translation>Largeur : %1 pixels</translation>
    </message>
    <message>
        <source>Height: %1 pixels</source>
        <translation>Hauteur : %1 pixels</translation>
    </message>
</context>
<context>
    <name>quillon::CEdgeEffectsDlg</name>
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
    <message>
        <source>Back Color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
</context>
<context>
    <name>quillon::CEffectDlg</name>
    <message>
        <source>Image  Edit</source>
        <translation>Modifier  l&apos;image</translation>
    </message>
</context>
<context>
    <name>quillon::CNewCardWizard</name>
    <message>
        <source> -None-</source>
        <translation> -Aucun-</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Business Card Templates</source>
        <translation>Modèles de cartes de visite</translation>
    </message>
    <message>
        <source>Size =</source>
        <translation>Taille =</translation>
    </message>
    <message>
        <source>Blank Document</source>
        <translation>Document vierge</translation>
    </message>
    <message>
        <source>Card Dimension &amp;&amp; Orientation</source>
        <translation>Dimensions &amp;&amp; orientation de la carte</translation>
    </message>
    <message>
        <source>Standard Sizes:</source>
        <translation>Tailles standard :</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Autre :</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Taille standard</translation>
    </message>
    <message>
        <source>1 inch = 2.54 cm</source>
        <translation>1 pouce = 2,54 cm</translation>
    </message>
    <message>
        <source>Create a 2-sided Card</source>
        <translation>Créer une carte recto verso</translation>
    </message>
    <message>
        <source>(Width)</source>
        <translation>(Largeur)</translation>
    </message>
    <message>
        <source>(Height)</source>
        <translation>(Hauteur)</translation>
    </message>
    <message>
        <source>(Unit)</source>
        <translation>(Unité)</translation>
    </message>
    <message>
        <source>Select a Card template</source>
        <translation>Choisissez un modèle de carte</translation>
    </message>
    <message>
        <source>Select a background</source>
        <translation>Choisissez un arrière-plan</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No supported templates are found in this folder or this folder does not exists:
%1</source>
        <translation>Aucun modèle pris en charge n&apos;a été trouvé dans ce dossier, ou ce dossier n&apos;existe pas :
%1</translation>
    </message>
    <message>
        <source>Template: %1, background: %2</source>
        <translation>Modèle : %1, arrière-plan : %2</translation>
    </message>
    <message>
        <source>Size: %1 X %2 Inch</source>
        <translation>Taille : %1 x %2 pouces</translation>
    </message>
    <message>
        <source>[1 inch=2.54 cm]</source>
        <translation>[1 pouce=2,54 cm]</translation>
    </message>
</context>
<context>
    <name>quillon::CPicturePreviewBox</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Picture of %1 by %2 pixels</source>
        <translation>Image de %1 sur %2 pixels</translation>
    </message>
</context>
<context>
    <name>quillon::CPropImgEditWidget</name>
    <message>
        <source>Edge Effects</source>
        <translation>Effets de bord</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip</source>
        <translation>Pivoter &amp;&amp; retourner</translation>
    </message>
    <message>
        <source>Other Effects</source>
        <translation>Autres effets</translation>
    </message>
</context>
<context>
    <name>quillon::CPubSizeDlg</name>
    <message>
        <source>Change Publication Size</source>
        <translation>Modifier la taille de la carte</translation>
    </message>
    <message>
        <source>Interchange width and height</source>
        <translation>Intervertir largeur et hauteur</translation>
    </message>
    <message>
        <source>Apply a new size</source>
        <translation>Appliquer une nouvelle taille</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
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
        <translation>Vérificateur d&apos;orthographe</translation>
    </message>
    <message>
        <source>No spelling dictionary was found.</source>
        <translation>Aucun dictionnaire orthographique n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Use Selected</source>
        <translation>Utiliser la sélection</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Cancel Spell Check</source>
        <translation>Annuler la vérification</translation>
    </message>
    <message>
        <source>Spelling Suggestions:</source>
        <translation>Suggestions :</translation>
    </message>
    <message>
        <source>Your Text:</source>
        <translation>Votre texte :</translation>
    </message>
    <message>
        <source>Possible wrong spelling:</source>
        <translation>Faute d&apos;orthographe possible :</translation>
    </message>
    <message>
        <source>Possible wrong spelling: %1</source>
        <translation>Faute d&apos;orthographe possible : %1</translation>
    </message>
</context>
<context>
    <name>quillon::CTipOfTheDayDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Show Tip at Startup</source>
        <translation>Afficher l&apos;astuce au démarrage</translation>
    </message>
    <message>
        <source>&amp;Previous Tip</source>
        <translation>Astuce &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quillon::CUserProfileDlg</name>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>An example for %1</source>
        <translation>Un exemple pour %1</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Profil utilisateur</translation>
    </message>
    <message>
        <source>It is recommended that you enter your business card data, for best results</source>
        <translation>Pour de meilleurs résultats, il est recommandé de saisir les données de votre carte de visite</translation>
    </message>
    <message>
        <source>  Personal and Company data</source>
        <translation>  Données personnelles et de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Other Data</source>
        <translation>Autres données</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
</TS>
