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
    <name>FilmFile</name>
    <message>
        <source>Le film n&apos;a pas pu être écrit dans « %1 » : %2.</source>
        <translation>The film could not be written to “%1”: %2.</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le fichier dépasse la taille permise</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>l&apos;écriture dans ce dossier n&apos;est pas permise</source>
        <translation>writing to this folder is not allowed</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>erreur d&apos;écriture (code %1)</source>
        <translation>write error (code %1)</translation>
    </message>
</context>
<context>
    <name>FilmMaker</name>
    <message>
        <source>Export annulé : aucun fichier n&apos;a été écrit.</source>
        <translation>Export cancelled: no file was written.</translation>
    </message>
</context>
<context>
    <name>FilmWriter</name>
    <message>
        <source>GIF animé</source>
        <translation>Animated GIF</translation>
    </message>
    <message>
        <source>Vidéo MP4 (H.264)</source>
        <translation>MP4 video (H.264)</translation>
    </message>
</context>
<context>
    <name>FossilFinds</name>
    <message>
        <source>Fichier de fossiles %1 : %2.</source>
        <translation>Fossil file %1: %2.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de fossiles</source>
        <translation>this is not a fossil file</translation>
    </message>
    <message>
        <source>version %1 inconnue (ce programme lit la version %2)</source>
        <translation>unknown version %1 (this program reads version %2)</translation>
    </message>
    <message>
        <source>fichier tronqué (%1 octets au lieu de %2)</source>
        <translation>truncated file (%1 bytes instead of %2)</translation>
    </message>
    <message>
        <source>fichier abîmé (%1 octets au lieu de %2)</source>
        <translation>damaged file (%1 bytes instead of %2)</translation>
    </message>
    <message>
        <source>table des textes vide</source>
        <translation>empty table of texts</translation>
    </message>
    <message>
        <source>table des textes abîmée</source>
        <translation>damaged table of texts</translation>
    </message>
    <message>
        <source>âges %1 à %2 Ma impossibles</source>
        <translation>impossible ages %1 to %2 Ma</translation>
    </message>
    <message>
        <source>groupes d&apos;âges abîmés</source>
        <translation>damaged age groups</translation>
    </message>
    <message>
        <source>lieu (%1, %2) hors du globe</source>
        <translation>place (%1, %2) off the globe</translation>
    </message>
    <message>
        <source>plaque %1 impossible</source>
        <translation>impossible plate %1</translation>
    </message>
    <message>
        <source>lieu</source>
        <translation>place</translation>
    </message>
    <message>
        <source>taxon</source>
        <translation>taxon</translation>
    </message>
    <message>
        <source>intervalle</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>fichier tronqué</source>
        <translation>truncated file</translation>
    </message>
    <message>
        <source>numéro de %1 %2 hors de la table</source>
        <translation>%1 number %2 outside the table</translation>
    </message>
    <message>
        <source>Fichier de fossiles %1 introuvable ou illisible.</source>
        <translation>Fossil file %1 not found or unreadable.</translation>
    </message>
    <message>
        <source>Fichier de fossiles %1 illisible.</source>
        <translation>Fossil file %1 is unreadable.</translation>
    </message>
</context>
<context>
    <name>GifFilm</name>
    <message>
        <source>Taille ou cadence d&apos;images impossible pour un GIF.</source>
        <translation>Impossible picture size or frame rate for a GIF.</translation>
    </message>
    <message>
        <source>Le GIF n&apos;a pas pu être commencé.</source>
        <translation>The GIF could not be started.</translation>
    </message>
    <message>
        <source>Une image du film n&apos;a pas pu être réduite à 256 couleurs.</source>
        <translation>A frame of the film could not be reduced to 256 colours.</translation>
    </message>
    <message>
        <source>Une image du film n&apos;a pas pu être écrite.</source>
        <translation>A frame of the film could not be written.</translation>
    </message>
    <message>
        <source>La fin du GIF n&apos;a pas pu être écrite.</source>
        <translation>The end of the GIF could not be written.</translation>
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
    <name>GpmlFile</name>
    <message>
        <source>Fichier de contours %1 introuvable ou illisible.</source>
        <translation>Outline file %1 not found or unreadable.</translation>
    </message>
    <message>
        <source>le texte n&apos;est pas du XML bien formé</source>
        <translation>the text is not well-formed XML</translation>
    </message>
    <message>
        <source>fichier tronqué</source>
        <translation>truncated file</translation>
    </message>
    <message>
        <source>fichier vide</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>lecture impossible</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>données compressées illisibles</source>
        <translation>unreadable compressed data</translation>
    </message>
    <message>
        <source>fichier compressé tronqué</source>
        <translation>truncated compressed file</translation>
    </message>
    <message>
        <source>Fichier de contours %1, ligne %2 : %3.</source>
        <translation>Outline file %1, line %2: %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier GPML (élément racine « %1 »)</source>
        <translation>this is not a GPML file (root element “%1”)</translation>
    </message>
    <message>
        <source>dimension « %1 » des coordonnées non prise en charge</source>
        <translation>coordinate dimension “%1” not supported</translation>
    </message>
    <message>
        <source>numéro de plaque %1 invalide</source>
        <translation>invalid plate number %1</translation>
    </message>
    <message>
        <source>âge %1 invalide</source>
        <translation>invalid age %1</translation>
    </message>
    <message>
        <source>coordonnée %1 illisible</source>
        <translation>unreadable coordinate %1</translation>
    </message>
    <message>
        <source>%1 coordonnées, pas un nombre entier de points</source>
        <translation>%1 coordinates, not a whole number of points</translation>
    </message>
    <message>
        <source>point hors du globe (latitude %1, longitude %2)</source>
        <translation>point off the globe (latitude %1, longitude %2)</translation>
    </message>
</context>
<context>
    <name>HashPasswordCommand</name>
    <message>
        <source>Mot de passe : </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Aucun mot de passe lu.
</source>
        <translation>No password read.
</translation>
    </message>
    <message>
        <source>Mot de passe, à nouveau : </source>
        <translation>Password, again: </translation>
    </message>
    <message>
        <source>Les deux saisies diffèrent.
</source>
        <translation>The two entries differ.
</translation>
    </message>
    <message>
        <source>Le mot de passe n&apos;a pas pu être haché.
</source>
        <translation>The password could not be hashed.
</translation>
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
    <message>
        <source>Impossible d&apos;écrire dans %1 : le codage de ses caractères n&apos;est pas reconnu, un texte ajouté ne pourrait pas l&apos;être dans le même codage.</source>
        <translation>Cannot write to %1: the encoding of its characters is not recognised, so added text could not be written in the same encoding.</translation>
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
    <name>LayerTexts</name>
    <message>
        <source>
Lieu actuel : </source>
        <translation>
Place today: </translation>
    </message>
    <message>
        <source>Il y a %1 Ma</source>
        <translation>%1 Ma ago</translation>
    </message>
    <message>
        <source>Date : %1 Ma</source>
        <translation>Date: %1 Ma</translation>
    </message>
    <message>
        <source>fichier illisible</source>
        <translation>unreadable file</translation>
    </message>
    <message>
        <source> (%1 sans position)</source>
        <translation> (%1 without a place)</translation>
    </message>
    <message>
        <source> (espèce indéterminée)</source>
        <translation> (species undetermined)</translation>
    </message>
    <message>
        <source>Genre indéterminé</source>
        <translation>Genus undetermined</translation>
    </message>
    <message>
        <source>famille </source>
        <translation>family </translation>
    </message>
    <message>
        <source>ordre </source>
        <translation>order </translation>
    </message>
    <message>
        <source>classe </source>
        <translation>class </translation>
    </message>
    <message>
        <source>De %1 à %2 Ma</source>
        <translation>From %1 to %2 Ma</translation>
    </message>
    <message>
        <source>Lieu actuel : </source>
        <translation>Place today: </translation>
    </message>
    <message>
        <source>Cette marque réunit %1.</source>
        <translation>This mark gathers %1.</translation>
    </message>
    <message>
        <source>Une seule trouvaille ici.</source>
        <translation>A single find here.</translation>
    </message>
    <message>
        <source>%1 trouvailles</source>
        <translation>%1 finds</translation>
    </message>
    <message>
        <source>%1 trouvaille</source>
        <translation>%1 find</translation>
    </message>
    <message>
        <source>O</source>
        <comment>the letter of west after a longitude</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Mon lieu</source>
        <translation>My place</translation>
    </message>
    <message>
        <source>il y a %1 Ma</source>
        <translation>%1 Ma ago</translation>
    </message>
    <message>
        <source>aujourd&apos;hui</source>
        <translation>today</translation>
    </message>
    <message>
        <source>%1, %2 : %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>non choisi</source>
        <translation>not chosen</translation>
    </message>
</context>
<context>
    <name>MarkLayer</name>
    <message>
        <source>Dinosaures et oiseaux</source>
        <translation>Dinosaurs and birds</translation>
    </message>
    <message>
        <source>Trilobites</source>
        <translation>Trilobites</translation>
    </message>
    <message>
        <source>Ammonites</source>
        <translation>Ammonites</translation>
    </message>
    <message>
        <source>Mammifères</source>
        <translation>Mammals</translation>
    </message>
    <message>
        <source>Événements</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Villes d&apos;aujourd&apos;hui</source>
        <translation>Cities of today</translation>
    </message>
    <message>
        <source>Mon lieu</source>
        <translation>My place</translation>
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
    <name>PalaeoExport</name>
    <message>
        <source>Paléogéographie</source>
        <translation>Palaeogeography</translation>
    </message>
    <message>
        <source>Image PNG (*.png)|*.png|Dessin SVG (*.svg)|*.svg</source>
        <translation>PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg</translation>
    </message>
</context>
<context>
    <name>PalaeoPicture</name>
    <message>
        <source>Modèle : </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Aucun modèle de plaques</source>
        <translation>No plate model</translation>
    </message>
    <message>
        <source>Date future : le modèle de plaques ne prévoit pas la position des continents.</source>
        <translation>Future date: the plate model does not foresee where the continents will be.</translation>
    </message>
    <message>
        <source>Avant -%1 Ma, le modèle de plaques ne donne plus la position des continents.</source>
        <translation>Before -%1 Ma, the plate model no longer gives the position of the continents.</translation>
    </message>
    <message>
        <source>
Le modèle %1 remonte jusqu&apos;à −%2 Ma</source>
        <translation>
The model %1 goes back to −%2 Ma</translation>
    </message>
    <message>
        <source>Lecture du modèle %1…</source>
        <translation>Reading the model %1…</translation>
    </message>
    <message>
        <source>Le modèle de plaques n&apos;a pas pu être lu : les continents ne sont pas dessinés.</source>
        <translation>The plate model could not be read: the continents are not drawn.</translation>
    </message>
</context>
<context>
    <name>PeriodPanels</name>
    <message>
        <source>EON</source>
        <translation>EON</translation>
    </message>
    <message>
        <source>ERE</source>
        <translation>ERA</translation>
    </message>
    <message>
        <source>SYSTEME</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>SERIE</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>ETAGE</source>
        <translation>STAGE</translation>
    </message>
    <message>
        <source> %1 : %2</source>
        <translation> %1: %2</translation>
    </message>
</context>
<context>
    <name>PersonalEvents</name>
    <message>
        <source>Le fichier « %1 » n&apos;est pas un fichier d&apos;événements : aucune de ses sections ne porte le texte d&apos;un événement (clé %2).</source>
        <translation>The file “%1” is not an event file: none of its sections holds the text of an event (key %2).</translation>
    </message>
</context>
<context>
    <name>PlateFeatures</name>
    <message>
        <source>Fichier de contours %1 : %2.</source>
        <translation>Outline file %1: %2.</translation>
    </message>
    <message>
        <source>Fichier de contours %1, enregistrement %2 : %3.</source>
        <translation>Outline file %1, record %2: %3.</translation>
    </message>
    <message>
        <source>la table des attributs n&apos;a pas de champ %1</source>
        <translation>the attribute table has no field %1</translation>
    </message>
    <message>
        <source>%1 %2 n&apos;est pas un nombre</source>
        <translation>%1 %2 is not a number</translation>
    </message>
    <message>
        <source>numéro de plaque PLATEID1 %1 invalide</source>
        <translation>invalid PLATEID1 plate number %1</translation>
    </message>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>fichier ou index (.shx) illisible</source>
        <translation>unreadable file or index (.shx)</translation>
    </message>
    <message>
        <source>table des attributs (.dbf) introuvable ou illisible</source>
        <translation>attribute table (.dbf) not found or unreadable</translation>
    </message>
    <message>
        <source>ne contient pas de polygones</source>
        <translation>holds no polygons</translation>
    </message>
    <message>
        <source>la table des attributs a moins d&apos;enregistrements que de formes</source>
        <translation>the attribute table has fewer records than shapes</translation>
    </message>
    <message>
        <source>forme illisible</source>
        <translation>unreadable shape</translation>
    </message>
    <message>
        <source>la forme n&apos;est pas un polygone</source>
        <translation>the shape is not a polygon</translation>
    </message>
    <message>
        <source>parties de la forme incohérentes</source>
        <translation>inconsistent parts of the shape</translation>
    </message>
    <message>
        <source>point hors du globe (longitude %1, latitude %2)</source>
        <translation>point off the globe (longitude %1, latitude %2)</translation>
    </message>
</context>
<context>
    <name>PlateModel</name>
    <message>
        <source>aucun fichier de rotations (clé « Rotations ») dans [%1]</source>
        <translation>no rotation file (key “Rotations”) in [%1]</translation>
    </message>
    <message>
        <source>AgeMax « %1 » n&apos;est pas un âge en Ma dans [%2]</source>
        <translation>AgeMax “%1” is not an age in Ma in [%2]</translation>
    </message>
    <message>
        <source>sans nom</source>
        <translation>unnamed</translation>
    </message>
    <message>
        <source>repère du manteau</source>
        <translation>mantle reference frame</translation>
    </message>
    <message>
        <source>repère paléomagnétique</source>
        <translation>palaeomagnetic reference frame</translation>
    </message>
    <message>
        <source>Fichier %1 introuvable dans le dossier du programme.</source>
        <translation>File %1 not found in the program folder.</translation>
    </message>
    <message>
        <source>aucun modèle (section avec une clé « Contours »)</source>
        <translation>no model (section with a “Contours” key)</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour lire le modèle %1.</source>
        <translation>Not enough memory to read the model %1.</translation>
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
    <name>RegularFile</name>
    <message>
        <source>Le fichier %1 n&apos;a pas été lu : ce n&apos;est pas un fichier ordinaire.</source>
        <translation>The file %1 was not read: it is not a regular file.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été lu : il dépasse %2 Mo.</source>
        <translation>The file %1 was not read: it is larger than %2 MB.</translation>
    </message>
</context>
<context>
    <name>RotationFile</name>
    <message>
        <source>Fichier de rotations %1, ligne %2 : %3.</source>
        <translation>Rotation file %1, line %2: %3.</translation>
    </message>
    <message>
        <source>numéro de %1 %2 invalide</source>
        <translation>invalid %1 number %2</translation>
    </message>
    <message>
        <source>%1 %2 n&apos;est pas un nombre</source>
        <translation>%1 %2 is not a number</translation>
    </message>
    <message>
        <source>plaque mobile</source>
        <translation>moving plate</translation>
    </message>
    <message>
        <source>ligne incomplète, %1 nombres avant « ! » au lieu de %2</source>
        <translation>incomplete line, %1 numbers before “!” instead of %2</translation>
    </message>
    <message>
        <source>%1 nombres avant « ! » au lieu de %2</source>
        <translation>%1 numbers before “!” instead of %2</translation>
    </message>
    <message>
        <source>l&apos;âge</source>
        <translation>the age</translation>
    </message>
    <message>
        <source>la latitude du pôle</source>
        <translation>the pole&apos;s latitude</translation>
    </message>
    <message>
        <source>la longitude du pôle</source>
        <translation>the pole&apos;s longitude</translation>
    </message>
    <message>
        <source>l&apos;angle</source>
        <translation>the angle</translation>
    </message>
    <message>
        <source>plaque fixe</source>
        <translation>fixed plate</translation>
    </message>
    <message>
        <source>latitude du pôle %1 hors de -90 à 90</source>
        <translation>pole latitude %1 outside -90 to 90</translation>
    </message>
    <message>
        <source>Fichier de rotations %1 introuvable ou illisible.</source>
        <translation>Rotation file %1 not found or unreadable.</translation>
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
    <message>
        <source>Début (Ma)</source>
        <translation>Start (Ma)</translation>
    </message>
    <message>
        <source>Eon</source>
        <translation>Eon</translation>
    </message>
    <message>
        <source>Ere</source>
        <translation>Era</translation>
    </message>
    <message>
        <source>Systeme</source>
        <translation>System</translation>
    </message>
    <message>
        <source>série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Etage</source>
        <translation>Stage</translation>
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
    <name>TExportFilm</name>
    <message>
        <source>Exporter un film</source>
        <translation>Export a film</translation>
    </message>
    <message>
        <source>La date de la première image</source>
        <translation>The date of the first frame</translation>
    </message>
    <message>
        <source>La date de la dernière image</source>
        <translation>The date of the last frame</translation>
    </message>
    <message>
        <source>%1 images par seconde</source>
        <translation>%1 frames per second</translation>
    </message>
    <message>
        <source>soit</source>
        <translation>that is</translation>
    </message>
    <message>
        <source>images</source>
        <translation>frames</translation>
    </message>
    <message>
        <source>Date de début :</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Date de fin :</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Durée :</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Taille des images :</source>
        <translation>Frame size:</translation>
    </message>
    <message>
        <source>Images :</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Enregistrer...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 ; la date écrite sur chaque image</source>
        <translation>%1; the date written on each frame</translation>
    </message>
    <message>
        <source>Les dates de début et de fin sont les mêmes : le film ne montrerait aucun mouvement.</source>
        <translation>The start and end dates are the same: the film would show no movement.</translation>
    </message>
    <message>
        <source>%1 %2 à %3.%4</source>
        <comment>file name of a film: name, first date, last date, extension</comment>
        <translation>%1 %2 to %3.%4</translation>
    </message>
    <message>
        <source>Image %1 sur %2 : %3</source>
        <translation>Frame %1 of %2: %3</translation>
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
    <name>TLayerPanel</name>
    <message>
        <source>Couches</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Mon lieu...</source>
        <translation>My place...</translation>
    </message>
    <message>
        <source>Choisit le lieu que le globe suit à travers le temps</source>
        <translation>Chooses the place the globe follows through time</translation>
    </message>
    <message>
        <source>Couleur de la couche « %1 »</source>
        <translation>Colour of the layer “%1”</translation>
    </message>
</context>
<context>
    <name>TMonLieu</name>
    <message>
        <source>Mon lieu</source>
        <translation>My place</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Latitude (°) :</source>
        <translation>Latitude (°):</translation>
    </message>
    <message>
        <source>Longitude (°) :</source>
        <translation>Longitude (°):</translation>
    </message>
    <message>
        <source>48,8566 (nord positif)</source>
        <translation>48.8566 (north positive)</translation>
    </message>
    <message>
        <source>2,3522 (est positif)</source>
        <translation>2.3522 (east positive)</translation>
    </message>
    <message>
        <source>Choisir sur le globe</source>
        <translation>Choose on the globe</translation>
    </message>
    <message>
        <source>Cliquez ensuite sur le globe à l&apos;endroit de votre lieu</source>
        <translation>Then click on the globe where your place is</translation>
    </message>
    <message>
        <source>Le globe doit montrer la Terre d&apos;aujourd&apos;hui (0 Ma)</source>
        <translation>The globe must show today&apos;s Earth (0 Ma)</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Oublie le lieu</source>
        <translation>Forgets the place</translation>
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
        <source>Latitude de -90 à 90 et longitude de -180 à 180, en degrés décimaux.</source>
        <translation>Latitude from -90 to 90 and longitude from -180 to 180, in decimal degrees.</translation>
    </message>
</context>
<context>
    <name>TPaleogeographie</name>
    <message>
        <source>Paléogéographie</source>
        <translation>Palaeogeography</translation>
    </message>
    <message>
        <source>Carte à plat</source>
        <translation>Flat map</translation>
    </message>
    <message>
        <source>Le monde entier sur une carte (projection de Mollweide)</source>
        <translation>The whole world on one map (Mollweide projection)</translation>
    </message>
    <message>
        <source>Modèle de plaques tectoniques : il reste le même quelle que soit la date</source>
        <translation>Tectonic plate model: it stays the same whatever the date</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Remet le globe dans sa position de départ</source>
        <translation>Puts the globe back in its starting position</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Enregistre la vue en image PNG ou en dessin SVG</source>
        <translation>Saves the view as a PNG picture or an SVG drawing</translation>
    </message>
    <message>
        <source>Exporter un film...</source>
        <translation>Export a film...</translation>
    </message>
    <message>
        <source>Enregistre le mouvement des continents entre deux dates, en GIF animé ou en vidéo MP4</source>
        <translation>Saves the movement of the continents between two dates, as an animated GIF or an MP4 video</translation>
    </message>
    <message>
        <source>Exporter la vue</source>
        <translation>Export the view</translation>
    </message>
    <message>
        <source>Paléogéographie %1</source>
        <translation>Palaeogeography %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>Carte à plat, calques comme affichés ; %1</source>
        <translation>Flat map, layers as shown; %1</translation>
    </message>
    <message>
        <source>Globe tourné comme à l&apos;écran, calques comme affichés ; %1</source>
        <translation>Globe turned as on screen, layers as shown; %1</translation>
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
    <message>
        <source>(Texte raccourci : le fichier est trop long pour être affiché en entier.)</source>
        <translation>(Text shortened: the file is too long to be shown in full.)</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>Quelmar ne peut pas démarrer : il est déjà ouvert pour cet utilisateur sur cet écran, mais ne répond pas. Fermez-le, puis relancez Quelmar.</source>
        <translation>Quelmar cannot start: it is already open for this user on this display, but does not answer. Close it, then start Quelmar again.</translation>
    </message>
</context>
<context>
    <name>UnlockSecret</name>
    <message>
        <source>%1 du dossier du programme</source>
        <translation>%1 in the program folder</translation>
    </message>
    <message>
        <source>Aucun mot de passe de déblocage n&apos;est défini pour cette installation : le paramétrage de l&apos;interface reste bloqué.

Pour en définir un, écrivez-le dans le fichier %1, section [%2], clé %3 (« %3=mot de passe »), puis relancez Quelmar. Le fichier README dit aussi comment le donner à l&apos;installation.</source>
        <translation>No unlock password is set for this installation: the interface setup stays locked.

To set one, write it in the file %1, section [%2], key %3 (“%3=password”), then start Quelmar again. The README file also says how to give it to the installation.</translation>
    </message>
</context>
<context>
    <name>VideoFilm</name>
    <message>
        <source>L&apos;encodeur vidéo H.264 de FFmpeg n&apos;est pas disponible sur ce système.</source>
        <translation>FFmpeg&apos;s H.264 video encoder is not available on this system.</translation>
    </message>
    <message>
        <source>Taille ou cadence d&apos;images impossible pour une vidéo.</source>
        <translation>Impossible picture size or frame rate for a video.</translation>
    </message>
    <message>
        <source>La vidéo n&apos;a pas pu être commencée.</source>
        <translation>The video could not be started.</translation>
    </message>
    <message>
        <source>Une image du film n&apos;a pas pu être peinte.</source>
        <translation>A frame of the film could not be painted.</translation>
    </message>
    <message>
        <source>Une image du film n&apos;a pas pu être convertie.</source>
        <translation>A frame of the film could not be converted.</translation>
    </message>
    <message>
        <source>Une image du film n&apos;a pas pu être encodée.</source>
        <translation>A frame of the film could not be encoded.</translation>
    </message>
    <message>
        <source>La fin de la vidéo n&apos;a pas pu être écrite.</source>
        <translation>The end of the video could not be written.</translation>
    </message>
    <message>
        <source>La vidéo n&apos;a pas pu être écrite.</source>
        <translation>The video could not be written.</translation>
    </message>
</context>
</TS>
