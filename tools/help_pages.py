# -*- coding: utf-8 -*-
"""The user's help (Quelmar.html), the page on the date brought back to one
year (AideDate.html) and the credits (Credits.rtf), written for Quelmar."""

import html

STYLE = """body { font-family: Arial, Helvetica, sans-serif; margin: 1.5em auto; max-width: 48em;
       color: #102020; background: #f4fbfb; line-height: 1.45; }
h1 { color: #006060; border-bottom: 4px solid #008080; padding-bottom: .2em; }
h2 { color: #006060; margin-top: 1.6em; }
h3 { color: #007070; }
table { border-collapse: collapse; margin: .5em 0; }
td, th { border: 1px solid #8cc; padding: .25em .7em; text-align: left; }
th { background: #d8efef; }
.menu { font-weight: bold; color: #004848; }
.note { font-size: .9em; color: #405050; }"""


def head(title):
    return ("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"windows-1252\">\n"
            "<title>%s</title>\n<style>\n%s\n</style>\n</head>\n<body>\n" % (html.escape(title), STYLE))


FOOT = "</body>\n</html>\n"


def help_page():
    return head("Aide de Quelmar") + """<h1>Quelmar : l'histoire de la Terre</h1>
<p>Quelmar montre l'histoire de la Terre, de sa formation il y a 4&nbsp;569 millions d'années
jusqu'à 30 millions d'années dans le futur. Les dates sont données en millions d'années
(<b>Ma</b>) : négatives dans le passé, 0 pour aujourd'hui, positives dans le futur.
Pour chaque date, Quelmar affiche la période géologique, sa couleur, des images et des pages
d'information, ainsi qu'une spirale du temps en trois dimensions où figurent les grands
événements.</p>

<h2>Sommaire</h2>
<ul>
<li><a href="#boutons">Choisir la date : les trois boutons rotatifs</a></li>
<li><a href="#afficheurs">Les afficheurs</a></li>
<li><a href="#periode">La période et ses images</a></li>
<li><a href="#spirale">La spirale du temps</a></li>
<li><a href="#perso">La spirale personnalisée et les fichiers .cal</a></li>
<li><a href="#donnees">Les jeux de données</a></li>
<li><a href="#interface">Les configurations d'interface et le verrou</a></li>
<li><a href="#echelle">La fenêtre de l'échelle stratigraphique</a></li>
<li><a href="#aide">Aide, crédits et lancement</a></li>
</ul>

<h2 id="boutons">Choisir la date : les trois boutons rotatifs</h2>
<p>Les trois boutons rotatifs, en haut à gauche, règlent la date. Cliquez sur un bouton et,
sans relâcher, tournez autour de son centre. Dans le sens des aiguilles d'une montre la date
avance vers le futur ; dans l'autre sens elle recule dans le passé.</p>
<table>
<tr><th>Bouton</th><th>Un tour complet vaut</th><th>Usage</th></tr>
<tr><td>« 100 Ma »</td><td>100 millions d'années</td><td>grands déplacements</td></tr>
<tr><td>« 1 Ma »</td><td>1 million d'années</td><td>réglage moyen</td></tr>
<tr><td>« 0,01 Ma »</td><td>10&nbsp;000 ans</td><td>réglage fin</td></tr>
</table>
<p>Pendant que vous tournez un bouton, les boutons plus fins ne bougent pas et leur diode
clignote ; ils se recalent sur la date dès que vous relâchez. Les boutons plus grossiers suivent
la date en continu. La date reste toujours entre −4&nbsp;569 Ma (formation de la Terre) et
+30 Ma : arrivé à une limite, le bouton s'arrête.</p>
<p>Le bouton rond <b>« 0 »</b> (« Retour à zéro ») ramène la date au présent.</p>

<h2 id="afficheurs">Les afficheurs</h2>
<ul>
<li>Les <b>afficheurs à segments</b> donnent le signe de la date, puis les millions d'années
(quatre chiffres) et, après la virgule, les milliers d'années (trois chiffres, tronqués). Par
exemple « - 0066 , 000 Ma » pour la fin du Crétacé.</li>
<li>La <b>date ramenée à une année</b> replace toute l'histoire de la Terre sur une seule
année : la formation de la Terre le 1<sup>er</sup> janvier à minuit, le présent le 31 décembre
à 23h59:59. Les dates futures tombent en janvier de l'année suivante et sont suivies de
« FUTUR ». Le bouton voisin ouvre une <a href="AideDate.html">page d'explication</a>.</li>
<li>La <b>frise</b> colorée sous les boutons montre les éons et les ères de −4&nbsp;550 à
+30 Ma ; son curseur suit la date au million d'années près. Elle ne sert qu'à l'affichage.</li>
<li>Sous la date sur une année, un bandeau affiche l'<b>événement</b> que touche le repère de
la spirale (voir plus bas).</li>
</ul>

<h2 id="periode">La période et ses images</h2>
<p>Le panneau en haut à droite nomme la période qui contient la date, une ligne par niveau :
EON, ERE, SYSTEME, SERIE et ETAGE (les niveaux qui n'existent pas sont omis). Une période
commence à sa date de début et dure jusqu'au début de la suivante ; la dernière continue dans
le futur. Le rectangle voisin montre la <b>couleur conventionnelle</b> de la période, celle de
la charte internationale. Le bouton « Afficher... » ouvre <a href="#echelle">l'échelle
stratigraphique</a>.</p>
<p>À gauche, deux cadres montrent une image de la <b>biosphère</b> (la vie de l'époque) et une
image de la <b>paléogéographie</b> (la Terre et ses continents), chacune avec sa légende. Les
images sont réduites pour tenir dans leur cadre, jamais agrandies. Le petit bouton à droite de
chaque légende (« Informations complémentaires... ») ouvre une page d'information dans votre
navigateur ; il est grisé quand la période n'en a pas.</p>

<h2 id="spirale">La spirale du temps</h2>
<p>La vue en trois dimensions montre l'histoire de la Terre comme une spirale : son centre est
la formation de la Terre, son extrémité extérieure le présent. Le temps y est compté sur une
échelle logarithmique de l'âge, si bien que les périodes récentes occupent la plus grande
longueur. Une hélice plus fine prolonge la spirale vers le futur (jusqu'à +30 Ma) et se
termine par une flèche, la flèche du temps.</p>
<ul>
<li>La <b>sphère rouge translucide</b> marque la date en cours.</li>
<li>Chaque <b>petite sphère bleu-vert</b> est un événement du jeu de données. Quand la sphère
rouge touche un événement, son texte s'affiche sous la date sur une année.</li>
<li>Quand la souris survole un événement, la sphère devient jaune et son texte s'affiche sous
la vue 3D.</li>
</ul>
<h3>La souris dans la vue 3D</h3>
<table>
<tr><th>Geste</th><th>Effet</th></tr>
<tr><td>glisser avec le bouton gauche</td><td>fait pivoter la spirale (3 pixels = 1 degré)</td></tr>
<tr><td>glisser avec le bouton droit</td><td>déplace la spirale dans la vue</td></tr>
<tr><td>molette</td><td>zoom avant ou arrière (la date ne change pas)</td></tr>
</table>
<p>Le menu <span class="menu">Spirale &gt; Point de vue</span> ouvre la petite fenêtre « Vue
spirale » : les boutons « Axe 1 » et « Axe 2 » font pivoter la spirale, le curseur « Zoom »
règle le grossissement, les deux barres de défilement la déplacent, et « Origine » rétablit la
vue de départ.</p>
<p>Le menu <span class="menu">Spirale &gt; Exporter image</span> montre une image de la vue
actuelle. Un clic droit sur l'image permet de changer cinq couleurs (fond, spirale du passé,
spirale du futur, sphère de position, sphères des événements) ; « Sauvegarder » l'enregistre au
format BMP, GIF ou JPEG.</p>

<h2 id="paleo">Les continents au fil du temps</h2>
<p>Le menu <span class="menu">Fichier &gt; Paléogéographie</span> ouvre la fenêtre
« Paléogéographie » : les continents à la date des boutons, sur un globe que l'on fait tourner
en le glissant à la souris, ou sur une carte du monde entier (« Carte à plat »). « Origine »
remet le globe dans sa position de départ ; « Exporter... » enregistre la vue en image PNG ou en
dessin SVG.</p>
<p>La liste à côté de « Carte à plat » choisit le modèle de plaques tectoniques : Müller et al.
2019, jusqu'à 410 millions d'années, dans le repère du manteau, ou Merdith et al. 2021, jusqu'à
1&nbsp;000 millions d'années, dans un repère paléomagnétique. Le modèle choisi reste le même
quand la date change, et Quelmar le reprend au démarrage suivant ; son nom, sa durée et son
repère sont écrits sous le globe et dans les images enregistrées. Avant l'âge le plus ancien du
modèle, le globe reste vide et un message nomme le modèle qui remonte jusque-là.</p>

<h2 id="perso">La spirale personnalisée et les fichiers .cal</h2>
<p>Le menu <span class="menu">Spirale &gt; Personnalisée</span> (coché) transforme la spirale
en spirale personnelle : la liste des événements devient la vôtre et les commandes suivantes
deviennent disponibles.</p>
<ul>
<li><span class="menu">Editer événement</span> : si la sphère rouge ne touche aucun événement,
ajoute un événement à la date en cours (saisissez son texte puis « Ajouter ») ; si elle en
touche un, permet de modifier son texte (« Modifier ») ou de le supprimer (« Supprimer »).</li>
<li><span class="menu">Sauvegarder</span> : enregistre vos événements dans un fichier
<b>.cal</b> (un fichier texte au format INI : une section par date, avec le texte de
l'événement).</li>
<li><span class="menu">Ouvrir</span> : remplace la liste par les événements d'un fichier
.cal.</li>
</ul>
<p>Décocher « Personnalisée » quitte la spirale personnelle et recharge les événements du jeu
de données. Si vos changements ne sont pas sauvegardés, Quelmar demande d'abord « Quitter la
spirale personnalisée sans la sauvegarder ? » ; il pose la même question en fermant le
programme.</p>

<h2 id="donnees">Les jeux de données</h2>
<p>Un jeu de données associe une échelle stratigraphique et une liste d'événements. Le menu
<span class="menu">Données</span> propose les jeux livrés avec Quelmar :</p>
<ul>
<li>l'échelle complète et tous les événements (le jeu chargé au démarrage) ;</li>
<li>l'échelle complète et les cinq grandes extinctions ;</li>
<li>les éons et les ères avec l'histoire de la vie ;</li>
<li>les éons et les ères avec la planète et ses climats ;</li>
<li>l'échelle complète et la lignée humaine.</li>
</ul>
<p>Changer de jeu garde la date en cours. Les fichiers de données (Donnees.ini, les fichiers
d'échelle et d'événements) sont des fichiers texte placés à côté du programme ; le programme
Tessaron permet de les modifier et d'en créer de nouveaux.</p>

<h2 id="interface">Les configurations d'interface et le verrou</h2>
<p>Une configuration d'interface (fichier <b>.cfg</b>) masque certaines parties de la fenêtre,
par exemple pour un exercice où il faut retrouver la période : la frise, le bouton
« Afficher... », le nom de la période, sa couleur, la date sur une année, l'événement touché,
l'image de la biosphère et l'image de la paléogéographie.</p>
<ul>
<li><span class="menu">Fichier &gt; Paramétrer... &gt; Ouvrir configuration</span> applique une
configuration ; cette commande est accessible à tous.</li>
<li><span class="menu">Débloquer</span> demande le mot de passe. Une fois débloqué, la fenêtre
« Paramétrage de l'interface » s'ouvre : cliquez sur une partie de l'image de la fenêtre pour la
masquer ou l'afficher. <span class="menu">Paramétrer l'interface</span> rouvre cette fenêtre
et <span class="menu">Sauvegarder configuration</span> enregistre l'état dans un fichier
.cfg.</li>
<li><span class="menu">Bloquer</span> verrouille de nouveau ces commandes.</li>
</ul>
<p>Le mot de passe est lu dans le fichier MotDePasse.ini placé à côté du programme ; adressez-vous
à la personne qui a installé Quelmar.</p>

<h2 id="echelle">La fenêtre de l'échelle stratigraphique</h2>
<p>Le bouton « Afficher... » du panneau de la période ouvre l'échelle stratigraphique complète
du jeu de données : un tableau, de la période la plus récente à la plus ancienne, chaque ligne
dans la couleur de sa période, avec sa date de début, son éon, son ère, son système, sa série et
son étage. Choisissez une ligne puis <span class="menu">Fichier &gt; Atteindre la période</span>
(ou la même commande du clic droit) : les boutons rotatifs se placent au début de cette période
et tous les affichages suivent.</p>

<h2 id="aide">Aide, crédits et lancement</h2>
<p>Le menu <span class="menu">?</span> ouvre cette aide (<b>F1</b>), les crédits (sources des
données et bibliothèques utilisées) et la boîte « A propos ».</p>
<p>Au lancement, Quelmar accepte un argument : le nom d'un fichier .cfg placé à côté du
programme (la configuration est appliquée à l'ouverture), « 0 » pour se passer de la vue 3D, ou
« DEBUG » pour afficher les messages d'erreur de calcul.</p>
<p class="note">Les âges viennent de la charte chronostratigraphique internationale de la
Commission internationale de stratigraphie (ICS), version 2024/12.</p>
""" + FOOT


def aide_date(calendar_text):
    examples = [
        (-4569, "Formation de la Terre"),
        (-4510, "Naissance de la Lune"),
        (-3480, "Stromatolithes de Dresser, traces de vie admises"),
        (-2440, "Grande Oxydation"),
        (-538.8, "Début du Cambrien"),
        (-231.4, "Premiers dinosaures connus"),
        (-66, "Impact de Chicxulub"),
        (-3.2, "Lucy"),
        (-0.3, "Premiers Homo sapiens connus"),
        (-0.036, "Grotte Chauvet"),
        (-0.0115, "Débuts de l'agriculture"),
        (0, "Aujourd'hui"),
        (15, "Los Angeles à la hauteur de San Francisco"),
    ]
    rows = "".join("<tr><td>%s</td><td>%s</td><td>%s</td></tr>\n"
                   % (html.escape(what, quote=False), ("%g" % ma).replace(".", ",").replace("-", "−"),
                      calendar_text(ma)) for ma, what in examples)
    return head("La date ramenée à une année") + """<h1>La date ramenée à une année</h1>
<p>Les durées géologiques sont difficiles à imaginer. Quelmar les ramène à une échelle
familière : toute l'histoire de la Terre, de sa formation il y a 4&nbsp;569 millions d'années
jusqu'à aujourd'hui, est étalée sur <b>une seule année</b> du calendrier.</p>
<ul>
<li>La Terre se forme le <b>1<sup>er</sup> janvier à minuit</b>.</li>
<li>Le présent tombe le <b>31 décembre à 23h59:59</b>, la dernière seconde de l'année.</li>
<li>Le temps s'écoule régulièrement entre les deux.</li>
</ul>
<h2>Les équivalences</h2>
<table>
<tr><th>Durée géologique</th><th>Durée sur l'année</th></tr>
<tr><td>1 million d'années (1 Ma)</td><td>environ 1 h 55 min</td></tr>
<tr><td>environ 12,5 millions d'années</td><td>1 jour</td></tr>
<tr><td>environ 380 millions d'années</td><td>1 mois</td></tr>
<tr><td>0,001 Ma, soit 1&nbsp;000 ans</td><td>environ 7 secondes</td></tr>
</table>
<p>Toute l'histoire humaine tient donc dans les dernières heures du 31 décembre : les premiers
Homo sapiens apparaissent vers 23h25, et l'agriculture a moins d'une minute et demie.</p>
<p>Les dates du futur continuent dans l'année suivante : elles tombent dans les premiers jours
de janvier et sont suivies de « FUTUR ». La limite de +30 Ma correspond au 3 janvier vers
9h31.</p>
<h2>Quelques exemples</h2>
<table>
<tr><th>Événement</th><th>Date (Ma)</th><th>Date ramenée à une année</th></tr>
""" + rows + """</table>
<p class="note">Les noms des mois sont écrits sans accents, comme sur l'afficheur. Le calcul
compte 365 jours dans l'année ; les secondes sont tronquées.</p>
<p class="note"><a href="Quelmar.html">Aide de Quelmar</a></p>
""" + FOOT


def rtf_escape(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif code < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                # Beyond Windows-1252: the character's number, then "?" for
                # readers that do not know it.
                out.append("\\u%d?" % (code if code < 32768 else code - 65536))
    return "".join(out)


# The plate model of the palaeogeographic maps, bundled in data/Plaques/ under
# CC BY-SA 4.0, which asks for this credit.
PLATE_MODEL_CITATION = (
    "Müller, R.D., Zahirovic, S., Williams, S.E., Cannon, J., Seton, M., Bower, D.J., "
    "Tetley, M.G., Heine, C., Le Breton, E., Liu, S., Russell, S.H.J., Yang, T., "
    "Leonard, J. & Gurnis, M. (2019), ")
PLATE_MODEL_TITLE = ("A global plate model including lithospheric deformation along major "
                     "rifts and orogens since the Triassic")
PLATE_MODEL_SOURCE = ", Tectonics 38 : 1884\u20131907, doi:10.1029/2018TC005462."
PLATE_MODEL_LICENCE = ("Mod\u00e8le de plaques EarthByte, licence Creative Commons Attribution - "
                       "Partage dans les m\u00eames conditions 4.0 (CC BY-SA 4.0).")


# The second plate model, reaching 1,000 Ma (data/Plaques/Merdith2021/).
DEEP_MODEL_CITATION = ("Merdith, A.S., Williams, S.E., Collins, A.S., Tetley, M.G., Mulder, J.A., "
                       "Blades, M.L., Young, A., Armistead, S.E., Cannon, J., Zahirovic, S. & "
                       "M\u00fcller, R.D. (2021), ")
DEEP_MODEL_TITLE = ("Extending full-plate tectonic models into deep time: Linking the Neoproterozoic "
                    "and the Phanerozoic")
DEEP_MODEL_SOURCE = ", Earth-Science Reviews 214 : 103477, doi:10.1016/j.earscirev.2020.103477."
DEEP_MODEL_LICENCE = ("Mod\u00e8le de plaques jusqu'\u00e0 1 000 millions d'ann\u00e9es, dans un "
                      "rep\u00e8re pal\u00e9omagn\u00e9tique, licence Creative Commons Attribution 4.0 "
                      "(CC BY 4.0). Ses fichiers sont livr\u00e9s tels que leurs auteurs les distribuent, "
                      "dans le dossier Plaques\\Merdith2021, avec le texte de cette licence.")

# The fossil finds of data/Fossiles/, from the Paleobiology Database under
# CC BY 4.0, with this credit line; their plates come from both plate models,
# so the files are shipped under the share-alike licence of the first model.
FOSSIL_CREDIT = ("Donn\u00e9es de fossiles : Paleobiology Database (paleobiodb.org), CC BY 4.0, "
                 "d'apr\u00e8s le paquet evolved 1.0.0.")
FOSSIL_DETAILS = ("168 066 trouvailles de quatre groupes (dinosaures et oiseaux, trilobites, ammonites, "
                  "mammif\u00e8res), t\u00e9l\u00e9charg\u00e9es de la Paleobiology Database le 11 mars 2022 "
                  "et r\u00e9unies par Januario, Auler, Viol et Rabosky dans le paquet p\u00e9dagogique "
                  "evolved 1.0.0. Quelmar y a ajout\u00e9, pour chaque lieu, la plaque qui le porte "
                  "dans chacun de ses mod\u00e8les de plaques ; les fichiers ainsi faits (dossier "
                  "Fossiles) sont sous licence CC BY-SA 4.0.")


def credits_rtf():
    def par(text, style=""):
        return "{\\pard\\sa120%s %s\\par}\n" % (style, text)

    def heading(text):
        return "{\\pard\\sb200\\sa80\\cf1\\b\\fs24 %s\\par}\n" % rtf_escape(text)

    e = rtf_escape
    body = [
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\n",
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\n",
        "{\\colortbl;\\red0\\green96\\blue96;\\red64\\green64\\blue64;}\n",
        "\\viewkind4\\uc1\\f0\\fs20\n",
        "{\\pard\\qc\\sa120\\cf1\\b\\fs32 Quelmar\\par}\n",
        "{\\pard\\qc\\sa200\\i %s\\par}\n" % e("L'histoire de la Terre sur une spirale du temps"),
        heading("Le programme"),
        par(e("Quelmar et son éditeur de données Tessaron ont été écrits par l'équipe de "
              "développement de Quelmar. Les textes, les pages d'information et les images "
              "livrés avec le programme ont été écrits et dessinés par la même équipe ; les "
              "images sont des illustrations schématiques.")),
        heading("L'échelle des temps géologiques"),
        par(e("Âges, noms français et couleurs des périodes : ") + "{\\b "
            + e("Charte chronostratigraphique internationale de l'ICS, version 2024/12") + "}"
            + e(", lue dans les données de la charte publiées par la Commission internationale "
                "de stratigraphie.")),
        par(e("Cohen, K.M., Harper, D.A.T., Gibbard, P.L. & Car, N. (2025), ") + "{\\i "
            + e("The ICS International Chronostratigraphic Chart this decade") + "}"
            + e(", Episodes 48 : 105\u2013115, modifiée en 2024-12.")),
        par(e("\u00a9 International Commission on Stratigraphy, licence Creative Commons "
              "Attribution 4.0 (CC BY 4.0). Quelmar fait commencer l'Hadéen à 4 569 millions "
              "d'années, âge qu'il donne à la Terre, au lieu de 4 567 sur la charte.")),
        heading("Les cartes des continents"),
        par(e(PLATE_MODEL_CITATION) + "{\\i " + e(PLATE_MODEL_TITLE) + "}" + e(PLATE_MODEL_SOURCE)),
        par(e(PLATE_MODEL_LICENCE + " Les fichiers du mod\u00e8le sont livr\u00e9s tels que "
              "leurs auteurs les distribuent, dans le dossier Plaques, avec le texte de cette "
              "licence.")),
        par(e(DEEP_MODEL_CITATION) + "{\\i " + e(DEEP_MODEL_TITLE) + "}" + e(DEEP_MODEL_SOURCE)),
        par(e(DEEP_MODEL_LICENCE)),
        heading("Les fossiles"),
        par("{\\b " + e(FOSSIL_CREDIT) + "}"),
        par(e(FOSSIL_DETAILS)),
        heading("Les événements"),
        par(e("Les textes des événements ont été écrits pour Quelmar. Leurs dates viennent "
              "d'articles et d'ouvrages publiés, notamment : Science, Nature, Science Advances, "
              "PNAS, PLOS Biology, Geology, Episodes (Walker et al. 2018), New Phytologist, "
              "Geological Magazine, Journal of Ecology, Paleontological Research ; des "
              "encyclopédies (Wikipédia en anglais, Encyclopædia Britannica, Encyclopædia "
              "Universalis Junior) ; et des institutions : ICS, UNESCO, USGS, IUGS, Smithsonian "
              "Magazine, Royal Society, Joggins Fossil Centre, Vulcania, Bradshaw Foundation, "
              "PBS NOVA, National Geographic Education. Plusieurs âges sont des valeurs moyennes "
              "de fourchettes publiées.")),
        par(e("Les lieux des événements viennent des mêmes articles et de l'Earth Impact "
              "Database (Planetary and Space Science Centre, université du Nouveau-Brunswick) "
              "pour les cratères d'impact, de l'UNESCO pour les sites du patrimoine mondial, du "
              "Global Volcanism Program de la Smithsonian Institution pour les volcans et de "
              "l'USGS ; ils sont arrondis au centième de degré.")),
        heading("Les bibliothèques utilisées"),
        par("{\\b Qt 6} " + e("\u2014 The Qt Company et contributeurs ; licence GNU LGPL "
                                   "version 3.")),
        par("{\\b libjpeg-turbo} " + e("\u2014 lecture et écriture des images JPEG ; "
                                            "licences IJG et BSD modifiée. Ce logiciel est en "
                                            "partie fondé sur le travail de l'Independent JPEG "
                                            "Group.")),
        par("{\\b zlib} " + e("\u2014 Jean-loup Gailly et Mark Adler ; licence zlib.")),
        par("{\\b giflib} " + e("\u2014 images GIF ; licence MIT.")),
        par("{\\b shapelib} " + e("\u2014 Frank Warmerdam et contributeurs ; lecture des "
                                      "contours des continents (fichiers shapefile) ; "
                                      "licence MIT ou GNU LGPL version 2 ou ult\u00e9rieure, "
                                      "au choix.")),
        par("{\\b ImageMagick} " + e("\u2014 ImageMagick Studio LLC ; MagickCore 6, lecture "
                                         "des images des anciens formats ; licence "
                                         "ImageMagick.")),
        par("{\\b libsodium} " + e("\u2014 Frank Denis ; empreintes Argon2id des mots de passe "
                                       "de l'interface ; licence ISC.")),
        par("{\\b libimagequant} " + e("\u2014 Kornel Lesi\u0144ski ; r\u00e9duction des "
                                           "couleurs des images GIF export\u00e9es ; licence "
                                           "GNU GPL version 3 ou ult\u00e9rieure.")),
        heading("Licence"),
        par(e("Quelmar et Tessaron sont des logiciels libres : vous pouvez les redistribuer et "
              "les modifier selon les termes de la licence publique g\u00e9n\u00e9rale GNU "
              "(GNU GPL), version 3 ou toute version ult\u00e9rieure, qui les r\u00e9git parce "
              "qu'ils utilisent libimagequant. Ils sont fournis sans aucune garantie. Le texte "
              "de la licence est livr\u00e9 avec le programme (fichier LICENSE) et se lit \u00e0 "
              "l'adresse https://www.gnu.org/licenses/gpl-3.0.html.")),
        "{\\pard\\sb200\\qc\\cf2\\fs16 %s\\par}\n" % e("Merci à toutes celles et tous ceux "
                                                       "qui partagent leurs données et leurs "
                                                       "logiciels."),
        "}\n",
    ]
    return "".join(body)
