<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CellValues</name>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> Rien n&apos;est enregistré.</source>
        <translation> Nothing is saved.</translation>
    </message>
    <message>
        <source> n&apos;est pas une date. Tapez une date en millions d&apos;années, par exemple -65,5 (négative dans le passé).</source>
        <translation> is not a date. Type a date in millions of years, for example -65.5 (negative in the past).</translation>
    </message>
    <message>
        <source> n&apos;est pas une couleur. Tapez un nombre entier (par exemple 255 pour le rouge), ou choisissez-la avec le carré de couleur de la cellule.</source>
        <translation> is not a colour. Type a whole number (for example 255 for red), or choose it with the cell&apos;s colour square.</translation>
    </message>
    <message>
        <source> n&apos;est pas une latitude. Tapez des degrés entre -90 (sud) et 90 (nord), par exemple 48,85.</source>
        <translation> is not a latitude. Type degrees between -90 (south) and 90 (north), for example 48.85.</translation>
    </message>
    <message>
        <source> n&apos;est pas une longitude. Tapez des degrés entre -180 (ouest) et 180 (est), par exemple 2,35.</source>
        <translation> is not a longitude. Type degrees between -180 (west) and 180 (east), for example 2.35.</translation>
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
    <name>FileKind</name>
    <message>
        <source>Début</source>
        <translation>Start</translation>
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
        <translation>series</translation>
    </message>
    <message>
        <source>Etage</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Label Bio.</source>
        <translation>Bio. label</translation>
    </message>
    <message>
        <source>Image Bio.</source>
        <translation>Bio. picture</translation>
    </message>
    <message>
        <source>Lien Bio.</source>
        <translation>Bio. link</translation>
    </message>
    <message>
        <source>Label Paléo.</source>
        <translation>Palaeo. label</translation>
    </message>
    <message>
        <source>Image Paléo.</source>
        <translation>Palaeo. picture</translation>
    </message>
    <message>
        <source>Lien Paléo.</source>
        <translation>Palaeo. link</translation>
    </message>
    <message>
        <source>Evenement</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Item du menu</source>
        <translation>Menu item</translation>
    </message>
    <message>
        <source>Fichier Echelle</source>
        <translation>Scale file</translation>
    </message>
    <message>
        <source>Fichier Evenement</source>
        <translation>Event file</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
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
    <name>RowStore</name>
    <message>
        <source>« %1 » est déjà le nom d&apos;une autre ligne de %2.
Cette ligne n&apos;est pas enregistrée : changez le texte de sa première colonne.</source>
        <translation>&quot;%1&quot; is already the name of another row of %2.
This row is not saved: change the text of its first column.</translation>
    </message>
    <message>
        <source>Un saut de ligne ne peut pas être enregistré dans une cellule.</source>
        <translation>A line break cannot be saved in a cell.</translation>
    </message>
    <message>
        <source>Le caractère « %1 » (U+%2) ne peut pas être enregistré dans ce fichier%3.</source>
        <translation>The character &quot;%1&quot; (U+%2) cannot be saved in this file%3.</translation>
    </message>
    <message>
        <source> Il est refusé.</source>
        <translation> It is refused.</translation>
    </message>
    <message>
        <source> Il est remplacé par une espace.</source>
        <translation> It is replaced by a space.</translation>
    </message>
    <message>
        <source> Il est remplacé par « %1 ».</source>
        <translation> It is replaced by &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TCellDelegate</name>
    <message>
        <source>Choisir la couleur</source>
        <translation>Choose the colour</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clic droit pour éditer</source>
        <translation>Right-click to edit</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir Données</source>
        <translation>Open Data</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Insérer après</source>
        <translation>Insert after</translation>
    </message>
    <message>
        <source>Supprimer ligne</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Choisir couleur</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Choisir Image Biosphère</source>
        <translation>Choose Biosphere Picture</translation>
    </message>
    <message>
        <source>Choisir Lien Biosphère</source>
        <translation>Choose Biosphere Link</translation>
    </message>
    <message>
        <source>Choisir Image Paléo.</source>
        <translation>Choose Palaeo. Picture</translation>
    </message>
    <message>
        <source>Choisir Lien Paléo.</source>
        <translation>Choose Palaeo. Link</translation>
    </message>
    <message>
        <source>Choisir fichier Echelle</source>
        <translation>Choose Scale file</translation>
    </message>
    <message>
        <source>Choisir fichier Evénement</source>
        <translation>Choose Event file</translation>
    </message>
    <message>
        <source>Editer le fichier Echelle</source>
        <translation>Edit the Scale file</translation>
    </message>
    <message>
        <source>Editer le fichier Evénement</source>
        <translation>Edit the Event file</translation>
    </message>
    <message>
        <source>Choisir image Biosphère</source>
        <translation>Choose Biosphere picture</translation>
    </message>
    <message>
        <source>Choisir lien Biosphère</source>
        <translation>Choose Biosphere link</translation>
    </message>
    <message>
        <source>Choisir lien Paléo.</source>
        <translation>Choose Palaeo. link</translation>
    </message>
    <message>
        <source>Editeur Quelmar</source>
        <translation>Quelmar Editor</translation>
    </message>
    <message>
        <source>Editeur Quelmar - %1 -</source>
        <translation>Quelmar Editor - %1 -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>Image biosphère pour %1</source>
        <translation>Biosphere picture for %1</translation>
    </message>
    <message>
        <source>Image Paléo. pour %1</source>
        <translation>Palaeo. picture for %1</translation>
    </message>
    <message>
        <source>Lien pour image biosphère%1</source>
        <translation>Link for biosphere picture%1</translation>
    </message>
    <message>
        <source>Lien pour Image Paléo.%1</source>
        <translation>Link for Palaeo. Picture%1</translation>
    </message>
    <message>
        <source>Fichier Echelle pour %1</source>
        <translation>Scale file for %1</translation>
    </message>
    <message>
        <source>Fichier Evénement pour %1</source>
        <translation>Event file for %1</translation>
    </message>
    <message>
        <source>Les données du programme ne sont pas modifiables. Copier le jeu de données dans votre dossier personnel ?</source>
        <translation>The program&apos;s data cannot be changed. Copy the data set into your own folder?</translation>
    </message>
    <message>
        <source>Les modifications de la ligne « %1 » ne sont pas enregistrées.</source>
        <translation>The changes of the row &quot;%1&quot; are not saved.</translation>
    </message>
    <message>
        <source>Les modifications de la ligne « %1 » (colonne %2) ne sont pas enregistrées.</source>
        <translation>The changes of the row &quot;%1&quot; (column %2) are not saved.</translation>
    </message>
    <message>
        <source>Les modifications de la ligne « %1 » (colonnes %2) ne sont pas enregistrées.</source>
        <translation>The changes of the row &quot;%1&quot; (columns %2) are not saved.</translation>
    </message>
    <message>
        <source>OK : les abandonner et relire la ligne dans le fichier.</source>
        <translation>OK: drop them and read the row again from the file.</translation>
    </message>
    <message>
        <source>OK : les abandonner et ouvrir l&apos;autre fichier.</source>
        <translation>OK: drop them and open the other file.</translation>
    </message>
    <message>
        <source>OK : les abandonner et quitter.</source>
        <translation>OK: drop them and quit.</translation>
    </message>
    <message>
        <source>
Annuler : continuer la saisie.</source>
        <translation>
Cancel: go on typing.</translation>
    </message>
    <message>
        <source>Supprimer la ligne relative à
la date : %1</source>
        <translation>Delete the row of
the date: %1</translation>
    </message>
    <message>
        <source>Le nom du fichier n&apos;est pas défini !</source>
        <translation>The file name is not set!</translation>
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
    <name>TessaronUsage</name>
    <message>
        <source>Utilisation : %1 [--lang fr|en] [--help | --version]

Tessaron modifie dans une grille les fichiers de données que lit Quelmar :
le catalogue Donnees.ini, puis les fichiers d&apos;échelle et d&apos;événements
de chaque jeu de données. Chaque ligne est écrite dès qu&apos;on la quitte.

  --lang fr|en choisit la langue : fr (français) ou en (anglais) ; sans
               elle, c&apos;est celle choisie dans le menu Langue, sinon celle
               du système
  --help       affiche cette aide et quitte
  --version    affiche la version et quitte

</source>
        <translation>Usage: %1 [--lang fr|en] [--help | --version]

Tessaron edits in a grid the data files that Quelmar reads: the
catalogue Donnees.ini, then the scale and event files of each data
set. Each row is written as soon as you leave it.

  --lang fr|en chooses the language: fr (French) or en (English); without
               it, the one chosen in the Language menu, else the
               system&apos;s
  --help       shows this help and exits
  --version    shows the version and exits

</translation>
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
