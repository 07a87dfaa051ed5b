<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Calendar</name>
    <message>
        <source>Janvier</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Fevrier</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Avril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juin</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juillet</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Aout</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Septembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Octobre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Decembre</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %2 %3h%4:%5</source>
        <translation>%1 %2 %3:%4:%5</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>%1 - Interface : %2</source>
        <translation>%1 - Interface: %2</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Le jeu de données n&apos;a pas pu être copié dans
%1
(%2)</source>
        <translation>The data set could not be copied into
%1
(%2)</translation>
    </message>
</context>
<context>
    <name>EventTable</name>
    <message>
        <source>Dans le fichier %1, la date %2 d&apos;un événement ne se lit pas : cet événement n&apos;est pas dessiné.</source>
        <translation>In the file %1, the date %2 of an event cannot be read: this event is not drawn.</translation>
    </message>
    <message>
        <source>Dans le fichier %1, les dates de %2 événements ne se lisent pas : ces événements ne sont pas dessinés (%3).</source>
        <translation>In the file %1, the dates of %2 events cannot be read: these events are not drawn (%3).</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>&quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Fichier %1</source>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>GoToTargets</name>
    <message>
        <source>éon</source>
        <translation>eon</translation>
    </message>
    <message>
        <source>ère</source>
        <translation>era</translation>
    </message>
    <message>
        <source>système</source>
        <translation>system</translation>
    </message>
    <message>
        <source>série</source>
        <translation>series</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>stage</translation>
    </message>
    <message>
        <source>événement</source>
        <translation>event</translation>
    </message>
    <message>
        <source>%1 (%2, %3 Ma)</source>
        <translation>%1 (%2, %3 Ma)</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1 : un autre programme est en train de l&apos;écrire.
Réessayez dans un instant.</source>
        <translation>Cannot write to %1: another program is writing it.
Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang attend fr ou en, et non « %1 ».</source>
        <translation>--lang expects fr or en, not &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>OpenPictureDialog</name>
    <message>
        <source>Toutes les images (%1)</source>
        <translation>All pictures (%1)</translation>
    </message>
</context>
<context>
    <name>PlaySpeed</name>
    <message>
        <source>%1 Ma par seconde</source>
        <translation>%1 Ma per second</translation>
    </message>
    <message>
        <source>Vers le présent</source>
        <translation>Towards the present</translation>
    </message>
    <message>
        <source>Vers le passé</source>
        <translation>Towards the past</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Copyright © les auteurs de Quelmar et de Tessaron.
Licence GPL-3.0 ou ultérieure : GNU General Public License, version 3 ou
toute version ultérieure &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Ce programme est un logiciel libre : vous pouvez le redistribuer et le
modifier. Il est fourni SANS AUCUNE GARANTIE, dans les limites permises
par la loi.</source>
        <translation>Copyright © the authors of Quelmar and Tessaron.
Licence GPL-3.0 or later: GNU General Public License, version 3 or
any later version &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This program is free software: you are free to redistribute and
modify it. It comes with NO WARRANTY, to the extent permitted
by law.</translation>
    </message>
    <message>
        <source>Dossier du programme : %1
Données lues dans : %2</source>
        <translation>Program folder: %1
Data read from: %2</translation>
    </message>
    <message>
        <source>Ce dossier n&apos;est pas modifiable : à la première modification, Tessaron
propose de copier le jeu de données dans %1,
que les deux programmes liront ensuite.</source>
        <translation>This folder cannot be written: at the first change, Tessaron
offers to copy the data set into %1,
which both programs will read from then on.</translation>
    </message>
</context>
<context>
    <name>QuelmarUsage</name>
    <message>
        <source>Utilisation : %1 [--lang fr|en] [ARGUMENT]

Quelmar montre l&apos;histoire de la Terre, de sa formation il y a 4 569 millions
d&apos;années jusqu&apos;à 30 millions d&apos;années dans le futur, sur une spirale du temps.

Seul le premier argument est lu :
  NOM.cfg      applique la configuration d&apos;interface NOM.cfg du dossier des
               données ; son premier caractère choisit aussi le rendu 3D
  0            sans la vue 3D
  1            vue 3D sans options de rendu
  DEBUG        affiche les messages d&apos;erreur du calcul et des boutons
  --help       affiche cette aide et quitte
  --version    affiche la version et quitte
  --hash-password
               demande un mot de passe et affiche la valeur chiffrée à écrire
               dans MotDePasse.ini (Mdp) ou Installation.ini

L&apos;option --lang, placée n&apos;importe où, choisit la langue : fr (français) ou
en (anglais) ; sans elle, c&apos;est celle choisie dans le menu Langue, sinon
celle du système.

</source>
        <translation>Usage: %1 [--lang fr|en] [ARGUMENT]

Quelmar shows the history of the Earth, from its formation 4,569 million
years ago up to 30 million years into the future, on a spiral of time.

Only the first argument is read:
  NAME.cfg     applies the interface configuration NAME.cfg of the data
               folder; its first character also chooses the 3D rendering
  0            without the 3D view
  1            3D view without rendering options
  DEBUG        shows the error messages of the computation and the knobs
  --help       shows this help and exits
  --version    shows the version and exits
  --hash-password
               asks for a password and shows the hashed value to write
               in MotDePasse.ini (Mdp) or Installation.ini

The option --lang, placed anywhere, chooses the language: fr (French) or
en (English); without it, the one chosen in the Language menu, else the
system&apos;s.

</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version 0.3 beta test</source>
        <translation>Version 0.3 beta test</translation>
    </message>
    <message>
        <source>Scénario : l&apos;équipe Quelmar
Iconographie : l&apos;équipe Quelmar
Réalisation : l&apos;équipe Quelmar</source>
        <translation>Script: the Quelmar team
Illustrations: the Quelmar team
Production: the Quelmar team</translation>
    </message>
    <message>
        <source>Chargement de l&apos;application ...</source>
        <translation>Loading the application ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAllerA</name>
    <message>
        <source>« %1 »</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Aller à</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>&amp;Date en Ma, ou nom d&apos;une période ou d&apos;un événement :</source>
        <translation>&amp;Date in Ma, or name of a period or an event:</translation>
    </message>
    <message>
        <source>Par exemple %1 ou Jurassique ; flèche bas pour choisir dans la liste</source>
        <translation>For example %1 or Jurassic; down arrow to choose from the list</translation>
    </message>
    <message>
        <source>Périodes et événements qui correspondent</source>
        <translation>Matching periods and events</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La date doit être comprise entre %1 et +%2 Ma.</source>
        <translation>The date must be between %1 and +%2 Ma.</translation>
    </message>
    <message>
        <source>Taper une date en Ma, ou le nom d&apos;une période ou d&apos;un événement.</source>
        <translation>Type a date in Ma, or the name of a period or an event.</translation>
    </message>
    <message>
        <source>%1 (%2 Ma) est hors d&apos;atteinte. %3</source>
        <translation>%1 (%2 Ma) is out of reach. %3</translation>
    </message>
    <message>
        <source>Aucune période ni aucun événement ne correspond à %1.</source>
        <translation>No period and no event matches %1.</translation>
    </message>
    <message>
        <source>Plusieurs périodes ou événements correspondent à %1 : choisir dans la liste.</source>
        <translation>Several periods or events match %1: choose from the list.</translation>
    </message>
</context>
<context>
    <name>TBtnRot</name>
    <message>
        <source>%1 tour</source>
        <translation>%1 turn</translation>
    </message>
    <message>
        <source>Molette %1</source>
        <translation>Knob %1</translation>
    </message>
</context>
<context>
    <name>TEchelleStrati</name>
    <message>
        <source>Echelle stratigraphique</source>
        <translation>Stratigraphic scale</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Atteindre la période</source>
        <translation>Go to the period</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>TEditionEven</name>
    <message>
        <source>Edition d&apos;un événement</source>
        <translation>Editing an event</translation>
    </message>
    <message>
        <source>Date de l&apos;événement (Ma) :</source>
        <translation>Date of the event (Ma):</translation>
    </message>
    <message>
        <source>Texte de l&apos;événement :</source>
        <translation>Text of the event:</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Ajouter/modifier</source>
        <translation>Add/modify</translation>
    </message>
    <message>
        <source>Date de l&apos;événement : %1 Ma</source>
        <translation>Date of the event: %1 Ma</translation>
    </message>
    <message>
        <source>Lieu (facultatif), latitude et longitude en degrés :</source>
        <translation>Place (optional), latitude and longitude in degrees:</translation>
    </message>
    <message>
        <source>latitude : %1 (nord positif)</source>
        <translation>latitude: %1 (north positive)</translation>
    </message>
    <message>
        <source>longitude : %1 (est positif)</source>
        <translation>longitude: %1 (east positive)</translation>
    </message>
    <message>
        <source>Lieu : latitude de -90 à 90 et longitude de -180 à 180.</source>
        <translation>Place: latitude from -90 to 90 and longitude from -180 to 180.</translation>
    </message>
    <message>
        <source>Nouvel événement à cette date.</source>
        <translation>New event at this date.</translation>
    </message>
    <message>
        <source>Événement modifié : « %1 »</source>
        <translation>Event being modified: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Les textes en français</source>
        <translation>The texts in French</translation>
    </message>
    <message>
        <source>Les textes en anglais</source>
        <translation>The texts in English</translation>
    </message>
</context>
<context>
    <name>TParamInterface</name>
    <message>
        <source>Paramétrage de l&apos;interface</source>
        <translation>Interface setup</translation>
    </message>
    <message>
        <source>Cliquer sur les composants à cacher ou afficher</source>
        <translation>Click the parts to hide or show</translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Veuillez saisir le mot de passe :</source>
        <translation>Please enter the password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Erreur de mot de passe</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>TPeriodPictures</name>
    <message>
        <source>Fichier image : %1 non reconnu !</source>
        <translation>Picture file: %1 not recognised!</translation>
    </message>
</context>
<context>
    <name>TPilotageSpirale</name>
    <message>
        <source>Vue spirale</source>
        <translation>Spiral view</translation>
    </message>
    <message>
        <source>Axe 1</source>
        <translation>Axis 1</translation>
    </message>
    <message>
        <source>Axe 2</source>
        <translation>Axis 2</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Origin</translation>
    </message>
</context>
<context>
    <name>TQuelmarF1</name>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Aller à...</source>
        <translation>Go to...</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Vitesse de lecture</source>
        <translation>Playing speed</translation>
    </message>
    <message>
        <source>Paramétrer...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Débloquer</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Bloquer</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Paramétrer l&apos;interface</source>
        <translation>Set up the interface</translation>
    </message>
    <message>
        <source>Ouvrir configuration</source>
        <translation>Open configuration</translation>
    </message>
    <message>
        <source>Sauvegarder configuration</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Spirale</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>Point de vue</source>
        <translation>Point of view</translation>
    </message>
    <message>
        <source>Paléogéographie</source>
        <translation>Palaeogeography</translation>
    </message>
    <message>
        <source>Personnalisée</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Editer événement</source>
        <translation>Edit event</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Exporter image</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Crédits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Evénements personnalisés (*.cal)|*.cal</source>
        <translation>Personal events (*.cal)|*.cal</translation>
    </message>
    <message>
        <source>Configurations personnalisées (*.cfg)|*.cfg</source>
        <translation>Personal configurations (*.cfg)|*.cfg</translation>
    </message>
    <message>
        <source>Configurations personnalisés (*.cfg)|*.cfg</source>
        <translation>Personal configurations (*.cfg)|*.cfg</translation>
    </message>
    <message>
        <source>%1 Ma</source>
        <translation>%1 Ma</translation>
    </message>
    <message>
        <source>1 tour = 100 millons d&apos;années
Clavier : Ctrl + Page haut plus tard, Ctrl + Page bas plus tôt</source>
        <translation>1 turn = 100 million years
Keyboard: Ctrl + Page Up later, Ctrl + Page Down earlier</translation>
    </message>
    <message>
        <source>1 tour = 1 millon d&apos;années
Clavier : Page haut plus tard, Page bas plus tôt</source>
        <translation>1 turn = 1 million years
Keyboard: Page Up later, Page Down earlier</translation>
    </message>
    <message>
        <source>1 tour = 10 000 ans
Clavier : flèche droite plus tard, flèche gauche plus tôt</source>
        <translation>1 turn = 10,000 years
Keyboard: right arrow later, left arrow earlier</translation>
    </message>
    <message>
        <source>Afficher l&apos;échelle stratigraphique
Clavier : Ctrl + flèche gauche ou droite, début de la période précédente ou suivante</source>
        <translation>Show the stratigraphic scale
Keyboard: Ctrl + left or right arrow, start of the previous or next period</translation>
    </message>
    <message>
        <source>Afficher...</source>
        <translation>Show...</translation>
    </message>
    <message>
        <source>Informations complémentaires...</source>
        <translation>More information...</translation>
    </message>
    <message>
        <source>Affichage 3D impossible car non compatible OpenGL</source>
        <translation>No 3D view: OpenGL is not available</translation>
    </message>
    <message>
        <source>Retour à zéro
Clavier : touche Début (Origine)</source>
        <translation>Back to zero
Keyboard: Home key</translation>
    </message>
    <message>
        <source>Retour à zéro</source>
        <translation>Back to zero</translation>
    </message>
    <message>
        <source>Couleur conventionnelle de la période</source>
        <translation>Conventional colour of the period</translation>
    </message>
    <message>
        <source>Date ramenée à une année</source>
        <translation>Date brought back to one year</translation>
    </message>
    <message>
        <source>Date et période</source>
        <translation>Date and period</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Millions d&apos;années</source>
        <translation>Millions of years</translation>
    </message>
    <message>
        <source>Milliers d&apos;années</source>
        <translation>Thousands of years</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Evénement atteint</source>
        <translation>Event reached</translation>
    </message>
    <message>
        <source>Frise des temps géologiques (Ma)</source>
        <translation>Geological time frieze (Ma)</translation>
    </message>
    <message>
        <source>Utiliser les boutons de la souris pour changer le point de vue...</source>
        <translation>Use the mouse buttons to change the point of view...</translation>
    </message>
    <message>
        <source>Double clic pour informations supplémentaires...</source>
        <translation>Double-click for more information...</translation>
    </message>
    <message>
        <source>Spirale du temps</source>
        <translation>Spiral of time</translation>
    </message>
    <message>
        <source>Evénement sous le pointeur</source>
        <translation>Event under the pointer</translation>
    </message>
    <message>
        <source>Images de la période</source>
        <translation>Pictures of the period</translation>
    </message>
    <message>
        <source>Image de la biosphère</source>
        <translation>Picture of the biosphere</translation>
    </message>
    <message>
        <source>Titre de l&apos;image de la biosphère</source>
        <translation>Title of the biosphere picture</translation>
    </message>
    <message>
        <source>Image de la paléogéographie</source>
        <translation>Picture of the palaeogeography</translation>
    </message>
    <message>
        <source>Titre de l&apos;image de la paléogéographie</source>
        <translation>Title of the palaeogeography picture</translation>
    </message>
    <message>
        <source>Quitter la spirale personnalisée<byte value="xd"/>sans la sauvegarder ?</source>
        <translation>Leave the personal spiral<byte value="xd"/>without saving it?</translation>
    </message>
    <message>
        <source>Ecriture du fichier : <byte value="xd"/>%1<byte value="xd"/>impossible !</source>
        <translation>Cannot write the file:<byte value="xd"/>%1<byte value="xd"/></translation>
    </message>
    <message>
        <source>Remplacer la spirale personnalisée<byte value="xd"/>sans la sauvegarder ?</source>
        <translation>Replace the personal spiral<byte value="xd"/>without saving it?</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1 (%2)
Clavier : barre d&apos;espace ; clic droit : vitesse et sens</source>
        <translation>%1 (%2)
Keyboard: space bar; right-click: speed and direction</translation>
    </message>
    <message>
        <source>Exportation d&apos;image impossible car non compatible OpenGL</source>
        <translation>No picture export: OpenGL is not available</translation>
    </message>
    <message>
        <source>Erreur calcul date</source>
        <translation>Date computation error</translation>
    </message>
    <message>
        <source> FUTUR</source>
        <translation> FUTURE</translation>
    </message>
    <message>
        <source>Erreur lecture données</source>
        <translation>Data reading error</translation>
    </message>
    <message>
        <source>Erreur tracé sphère</source>
        <translation>Sphere drawing error</translation>
    </message>
    <message>
        <source>Erreur collision sphère</source>
        <translation>Sphere collision error</translation>
    </message>
    <message>
        <source>%1 introuvable !</source>
        <translation>%1 not found!</translation>
    </message>
    <message>
        <source>Fichier d&apos;aide Quelmar.html introuvable !</source>
        <translation>Help file Quelmar.html not found!</translation>
    </message>
    <message>
        <source>Aucun programme ne peut ouvrir le fichier %1 : le fichier existe, mais aucun navigateur ni lecteur de ce type de document n&apos;est installé.</source>
        <translation>No program can open the file %1: the file exists, but no browser or viewer of this kind of document is installed.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas ouvert : Quelmar n&apos;ouvre que des pages html, des documents pdf ou texte et des images.</source>
        <translation>The file %1 is not opened: Quelmar opens only html pages, pdf or text documents and pictures.</translation>
    </message>
    <message>
        <source>Fichier de configuration %1 introuvable !</source>
        <translation>Configuration file %1 not found!</translation>
    </message>
    <message>
        <source>Affichage 3D désactivé au lancement (argument 0)</source>
        <translation>3D view turned off at start-up (argument 0)</translation>
    </message>
</context>
<context>
    <name>TQuelmarImageSpirale</name>
    <message>
        <source>Sauvegarde image spirale</source>
        <translation>Save spiral picture</translation>
    </message>
    <message>
        <source>Image BMP|*.bmp|Image GIF|*.gif|Image JPEG|*.jpg;*.jpeg</source>
        <translation>BMP picture|*.bmp|GIF picture|*.gif|JPEG picture|*.jpg;*.jpeg</translation>
    </message>
    <message>
        <source>Image Spirale</source>
        <translation>Spiral Picture</translation>
    </message>
    <message>
        <source>Clic droit pour personnaliser les couleurs...</source>
        <translation>Right-click to choose the colours...</translation>
    </message>
    <message>
        <source>Couleur du fond</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Couleur spirale passé</source>
        <translation>Colour of the past spiral</translation>
    </message>
    <message>
        <source>Couleur spirale futur</source>
        <translation>Colour of the future spiral</translation>
    </message>
    <message>
        <source>Couleur sphère position</source>
        <translation>Colour of the position sphere</translation>
    </message>
    <message>
        <source>Couleur sphères événement</source>
        <translation>Colour of the event spheres</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 existe déjà.
Voulez-vous le remplacer ?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>TQuelmarRTF</name>
    <message>
        <source>Crédits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>Quelmar ne peut pas démarrer : il est déjà ouvert pour cet utilisateur sur cet écran, mais ne répond pas. Fermez-le, puis relancez Quelmar.</source>
        <translation>Quelmar cannot start: it is already open for this user on this display, but does not answer. Close it, then start Quelmar again.</translation>
    </message>
</context>
</TS>
