# -*- coding: utf-8 -*-
"""Texts and picture plans of the bundled data set, one entry per unit that
carries pictures and a page: the Hadean eon, the seven Precambrian eras and the
twelve Phanerozoic systems, then the three Phanerozoic eras of the coarse
scale. Everything here was written for Quelmar; the facts come from the
reference files in tools/reference (chart and dated events).

Picture plans are read by the drawing tool (tools/draw/DrawData.cpp):
  bio:   setting (sea, shore, land, desert, snow, lava) and life forms with counts
  paleo: map of ellipses [cx, cy, rx, ry] in map units (0..1 from west to east,
         from north to south), ice patches, names written on the map.
"""

# match: (column of ics_chart.csv, French name) selecting the unit's rows.
UNITS = [
    dict(
        stem="hadeen", name="Hadéen", match=("eon_fr", "Hadéen"),
        labelbio="Aucune vie : la Terre en fusion",
        labelpaleo="Magma et naissance de la Lune",
        bio=dict(file="Images/hadeen_bio.bmp", size=(320, 180), setting="lava",
                 forms=[["meteor", 4]], note="Pas encore de vie connue"),
        paleo=dict(file="Images/hadeen_paleo.bmp", size=(320, 180), kind="hadean",
                   note="La Terre et la jeune Lune (vue d'artiste)"),
        vie=("Aucune trace de vie n'est connue pour l'Hadéen. La surface, "
             "d'abord fondue, se refroidit peu à peu ; l'eau liquide apparaît "
             "tôt, mais les roches de cette époque ont presque toutes disparu, "
             "et avec elles les indices d'une éventuelle chimie du vivant."),
        terre=("La Terre se forme par accrétion de poussières et de blocs "
               "dans le disque qui entoure le jeune Soleil. Une collision avec "
               "un corps de la taille de Mars, Théia, arrache la matière qui "
               "forme la Lune. Un océan de magma couvre la planète, puis une "
               "première croûte et des océans apparaissent : des zircons "
               "d'Australie vieux de 4,4 milliards d'années en gardent la "
               "trace. Les météorites tombent encore en grand nombre."),
    ),
    dict(
        stem="eoarcheen", name="Éoarchéen", match=("era_fr", "Éoarchéen"),
        labelbio="Premières cellules ? (discuté)",
        labelpaleo="Un océan mondial, de rares îles",
        bio=dict(file="Images/eoarcheen_bio.gif", size=(320, 180), setting="sea",
                 forms=[["cell", 14]], note="Microbes possibles, traces discutées"),
        paleo=dict(file="Images/eoarcheen_paleo.gif", size=(320, 180), sea="#1d4f7a",
                   land="#8a6d55", continents=[[0.30, 0.40, 0.030, 0.020], [0.62, 0.56, 0.026, 0.020],
                                               [0.80, 0.34, 0.020, 0.016], [0.45, 0.66, 0.018, 0.014]],
                   volcanoes=5, names=[[0.50, 0.22, "Océan mondial", "sea"]]),
        vie=("Des roches d'Isua, au Groenland, datées de 3,7 milliards "
             "d'années, portent peut-être les plus anciennes traces de vie "
             "(des structures en couches semblables à des stromatolithes), "
             "mais leur origine biologique reste discutée. Si la vie existe, "
             "elle est microscopique, faite de cellules sans noyau qui vivent "
             "sans oxygène."),
        terre=("Les gneiss d'Acasta, au Canada, sont les plus anciennes "
               "roches connues. Un océan couvre presque toute la planète ; "
               "de petites îles volcaniques émergent. L'air ne contient pas "
               "d'oxygène libre et le Soleil brille moins qu'aujourd'hui. "
               "Selon une hypothèse discutée, un « grand bombardement "
               "tardif » d'astéroïdes frappe la Terre et la Lune."),
    ),
    dict(
        stem="paleoarcheen", name="Paléoarchéen", match=("era_fr", "Paléoarchéen"),
        labelbio="Stromatolithes microbiens",
        labelpaleo="Premiers noyaux de continents",
        bio=dict(file="Images/paleoarcheen_bio.gif", size=(320, 180), setting="sea",
                 forms=[["stromatolite", 4], ["cell", 8]], note="Tapis de microbes en couches"),
        paleo=dict(file="Images/paleoarcheen_paleo.gif", size=(320, 180), sea="#1f5680",
                   land="#8f7256", continents=[[0.40, 0.50, 0.050, 0.035], [0.47, 0.56, 0.040, 0.030],
                                               [0.70, 0.40, 0.030, 0.020], [0.22, 0.62, 0.025, 0.018]],
                   volcanoes=4, names=[[0.40, 0.40, "Pilbara", "land"], [0.50, 0.66, "Kaapvaal", "land"]]),
        vie=("Les stromatolithes de la formation de Dresser, dans le Pilbara "
             "australien (3,48 milliards d'années), sont des traces de vie "
             "largement admises : des tapis de microbes piègent les grains de "
             "sable et bâtissent des dômes en couches. Ces microbes tirent "
             "leur énergie de la lumière ou de la chimie des roches, sans "
             "produire d'oxygène."),
        terre=("Les premiers noyaux durables de continents, les cratons, "
               "se forment : le Pilbara en Australie et le Kaapvaal en "
               "Afrique du Sud datent de cette ère. Le volcanisme est intense "
               "et le manteau plus chaud qu'aujourd'hui. L'océan couvre "
               "toujours la plus grande partie de la surface."),
    ),
    dict(
        stem="mesoarcheen", name="Mésoarchéen", match=("era_fr", "Mésoarchéen"),
        labelbio="Tapis microbiens sur les côtes",
        labelpaleo="Les cratons grandissent",
        bio=dict(file="Images/mesoarcheen_bio.gif", size=(320, 180), setting="shore",
                 forms=[["stromatolite", 5], ["cell", 6]], note="Stromatolithes en eau peu profonde"),
        paleo=dict(file="Images/mesoarcheen_paleo.gif", size=(320, 180), sea="#22597f",
                   land="#94785a", continents=[[0.42, 0.50, 0.070, 0.050], [0.50, 0.55, 0.050, 0.040],
                                               [0.72, 0.38, 0.040, 0.030], [0.20, 0.60, 0.035, 0.025]],
                   volcanoes=3,
                   names=[[0.45, 0.40, "Vaalbara ?", "land"]]),
        vie=("Les communautés de microbes se répandent dans les mers peu "
             "profondes et bâtissent des stromatolithes. La photosynthèse "
             "qui libère de l'oxygène est peut-être déjà apparue chez des "
             "ancêtres des cyanobactéries, mais l'oxygène produit est aussitôt "
             "consommé par le fer dissous et les gaz volcaniques."),
        terre=("Les cratons s'agrandissent ; certains géologues pensent que "
               "le Pilbara et le Kaapvaal formaient alors un même bloc, "
               "« Vaalbara », hypothèse encore débattue. Vers 2,9 milliards "
               "d'années, la glaciation de Pongola, en Afrique du Sud, est la "
               "plus ancienne glaciation connue."),
    ),
    dict(
        stem="neoarcheen", name="Néoarchéen", match=("era_fr", "Néoarchéen"),
        labelbio="Cyanobactéries et oxygène",
        labelpaleo="Des continents plus vastes",
        bio=dict(file="Images/neoarcheen_bio.gif", size=(320, 180), setting="sea",
                 forms=[["stromatolite", 4], ["bubbles", 6], ["cell", 6]],
                 note="Les bulles figurent l'oxygène produit"),
        paleo=dict(file="Images/neoarcheen_paleo.gif", size=(320, 180), sea="#245d85",
                   land="#9a7c5c", continents=[[0.45, 0.35, 0.120, 0.080], [0.55, 0.43, 0.080, 0.060],
                                               [0.25, 0.60, 0.050, 0.040], [0.78, 0.62, 0.040, 0.030]],
                   volcanoes=3, names=[[0.48, 0.25, "Kenorland ?", "land"]]),
        vie=("Les cyanobactéries, qui produisent de l'oxygène par "
             "photosynthèse, sont actives : de premiers « souffles » "
             "d'oxygène apparaissent dans l'océan. Les stromatolithes sont "
             "abondants. La vie reste entièrement microbienne."),
        terre=("La croûte continentale croît rapidement et des blocs plus "
               "vastes s'assemblent (un supercontinent « Kenorland » est "
               "proposé, sans certitude). De grandes couches de fer rubané se "
               "déposent au fond des mers, là où le fer dissous rencontre "
               "l'oxygène."),
    ),
    dict(
        stem="paleoproterozoique", name="Paléoprotérozoïque", match=("era_fr", "Paléoprotérozoïque"),
        labelbio="Oxygène, cellules à noyau",
        labelpaleo="Glaciations et supercontinent",
        bio=dict(file="Images/paleoproterozoique_bio.png", size=(320, 180), setting="sea",
                 forms=[["cell", 8], ["eukaryote", 3], ["bubbles", 5]],
                 note="Bactéries et premières cellules à noyau"),
        paleo=dict(file="Images/paleoproterozoique_paleo.jpg", size=(320, 180), sea="#28628a",
                   land="#9c8060", continents=[[0.50, 0.45, 0.160, 0.120], [0.60, 0.55, 0.100, 0.100],
                                               [0.40, 0.38, 0.080, 0.080], [0.20, 0.70, 0.040, 0.030]],
                   ice=[[0.50, 0.03, 0.40, 0.06], [0.50, 0.97, 0.40, 0.06]],
                   names=[[0.50, 0.45, "Columbia (Nuna)", "land"]]),
        vie=("Vers 2,44 milliards d'années, l'oxygène produit par les "
             "cyanobactéries s'accumule enfin dans l'air : c'est la Grande "
             "Oxydation, qui empoisonne bien des microbes anaérobies. Les "
             "premières cellules à noyau (eucaryotes) apparaissent "
             "probablement à cette ère. Au Gabon, le biote francevillien "
             "(2,1 milliards d'années) montre peut-être les premiers êtres "
             "pluricellulaires, interprétation discutée."),
        terre=("La glaciation huronienne (de 2,4 à 2,1 milliards d'années) "
               "a peut-être couvert la Terre entière de glace. Les impacts de "
               "Vredefort (Afrique du Sud) et de Sudbury (Canada) laissent "
               "les plus grandes structures d'impact connues. Vers 1,8 "
               "milliard d'années, les continents se réunissent dans le "
               "supercontinent Columbia, ou Nuna."),
    ),
    dict(
        stem="mesoproterozoique", name="Mésoprotérozoïque", match=("era_fr", "Mésoprotérozoïque"),
        labelbio="Algues et reproduction sexuée",
        labelpaleo="Rodinia se rassemble",
        bio=dict(file="Images/mesoproterozoique_bio.png", size=(320, 180), setting="sea",
                 forms=[["alga", 5], ["eukaryote", 4], ["cell", 5]],
                 note="Algues et cellules à noyau"),
        paleo=dict(file="Images/mesoproterozoique_paleo.jpg", size=(320, 180), sea="#2a6690",
                   land="#a08462", continents=[[0.50, 0.55, 0.180, 0.140], [0.36, 0.50, 0.080, 0.100],
                                               [0.64, 0.62, 0.100, 0.080], [0.82, 0.30, 0.040, 0.030]],
                   names=[[0.50, 0.55, "Rodinia", "land"], [0.15, 0.30, "Mirovia", "sea"]]),
        vie=("Les eucaryotes se diversifient. Des algues rouges probables, "
             "trouvées à Chitrakoot en Inde (1,6 milliard d'années), et "
             "Bangiomorpha, au Canada arctique (1,05 milliard d'années), "
             "plus ancien exemple connu de reproduction sexuée, sont parmi "
             "les premiers êtres pluricellulaires."),
        terre=("On parle du « milliard d'années ennuyeux » : le climat est "
               "stable et l'oxygène reste rare dans l'océan profond. À la fin "
               "de l'ère, les continents se rassemblent en un nouveau "
               "supercontinent, Rodinia, entouré de l'océan Mirovia."),
    ),
    dict(
        stem="neoproterozoique", name="Néoprotérozoïque", match=("era_fr", "Néoprotérozoïque"),
        labelbio="Faune d'Édiacara",
        labelpaleo="Terre boule de neige",
        bio=dict(file="Images/neoproterozoique_bio.png", size=(320, 180), setting="sea",
                 forms=[["frond", 4], ["disc", 3], ["sponge", 2]],
                 note="Frondes et disques de l'Édiacarien"),
        paleo=dict(file="Images/neoproterozoique_paleo.jpg", size=(480, 270), sea="#3a6f95",
                   land="#a48865", continents=[[0.40, 0.50, 0.100, 0.080], [0.55, 0.47, 0.090, 0.070],
                                               [0.70, 0.55, 0.070, 0.060], [0.25, 0.45, 0.050, 0.050]],
                   ice=[[0.50, 0.10, 0.60, 0.28], [0.50, 0.90, 0.60, 0.28], [0.40, 0.50, 0.08, 0.05]],
                   names=[[0.50, 0.50, "Rodinia se fracture", "land"], [0.62, 0.86, "glace", "ice"]]),
        vie=("Après les glaciations du Cryogénien apparaissent, à "
             "l'Édiacarien, les premiers grands organismes : frondes, disques "
             "et êtres matelassés de la faune d'Édiacara, comme à Mistaken "
             "Point (Terre-Neuve, vers 565 millions d'années). Les éponges "
             "et les premiers animaux mobiles laissent leurs traces sur les "
             "fonds marins."),
        terre=("Rodinia se fracture à partir de 800 millions d'années. Deux "
               "glaciations, la sturtienne (717 millions d'années) et la "
               "marinoenne (650 millions d'années), couvrent la Terre de glace "
               "jusqu'à l'équateur : c'est la « Terre boule de neige ». Une "
               "glaciation plus brève, celle de Gaskiers, suit vers 580 "
               "millions d'années."),
    ),
    dict(
        stem="cambrien", name="Cambrien", match=("system_fr", "Cambrien"),
        labelbio="Trilobites et éponges",
        labelpaleo="Gondwana et mers chaudes",
        bio=dict(file="Images/cambrien_bio.png", size=(320, 180), setting="sea",
                 forms=[["trilobite", 4], ["sponge", 3], ["fish", 1]],
                 note="Explosion cambrienne"),
        paleo=dict(file="Images/cambrien_paleo.jpg", size=(640, 180), sea="#2f7fb0",
                   land="#b49468", continents=[[0.55, 0.74, 0.200, 0.120], [0.42, 0.80, 0.100, 0.100],
                                               [0.25, 0.50, 0.080, 0.070], [0.40, 0.64, 0.050, 0.050],
                                               [0.72, 0.46, 0.050, 0.050]],
                   names=[[0.55, 0.76, "Gondwana", "land"], [0.25, 0.50, "Laurentia", "land"],
                          [0.40, 0.64, "Baltica", "land"], [0.72, 0.46, "Sibérie", "land"],
                          [0.12, 0.25, "Panthalassa", "sea"]]),
        vie=("En quelques dizaines de millions d'années, la plupart des "
             "grands groupes d'animaux apparaissent : c'est l'explosion "
             "cambrienne. Trilobites, éponges, mollusques, grands prédateurs "
             "comme Anomalocaris et premiers vertébrés peuplent les mers. Les "
             "gisements de Chengjiang (Chine, 518 millions d'années) et des "
             "schistes de Burgess (Canada, 508 millions d'années) ont gardé "
             "même leurs parties molles. Les terres restent nues."),
        terre=("Le grand continent Gondwana occupe l'hémisphère Sud ; "
               "Laurentia (l'Amérique du Nord), Baltica et la Sibérie sont "
               "des continents séparés. Le niveau de la mer monte et des mers "
               "chaudes et peu profondes envahissent les continents. Le "
               "climat est chaud."),
    ),
    dict(
        stem="ordovicien", name="Ordovicien", match=("system_fr", "Ordovicien"),
        labelbio="Nautiloïdes, coraux, trilobites",
        labelpaleo="Gondwana sur le pôle Sud",
        bio=dict(file="Images/ordovicien_bio.png", size=(320, 180), setting="sea",
                 forms=[["nautiloid", 2], ["coral", 3], ["trilobite", 2]],
                 note="Récifs et grands céphalopodes"),
        paleo=dict(file="Images/ordovicien_paleo.jpg", size=(320, 180), sea="#2d7aab",
                   land="#b09066", continents=[[0.50, 0.82, 0.220, 0.120], [0.25, 0.50, 0.080, 0.070],
                                               [0.40, 0.62, 0.050, 0.050], [0.72, 0.48, 0.050, 0.050]],
                   ice=[[0.50, 0.95, 0.120, 0.050]],
                   names=[[0.50, 0.80, "Gondwana", "land"], [0.25, 0.50, "Laurentia", "land"],
                          [0.33, 0.36, "Iapetus", "sea"], [0.72, 0.48, "Sibérie", "land"]]),
        vie=("La grande biodiversification ordovicienne multiplie les "
             "espèces marines : brachiopodes, bryozoaires, graptolites, "
             "nautiloïdes aux coquilles droites longues de plusieurs mètres, "
             "premiers récifs de coraux. Des poissons sans mâchoires "
             "apparaissent et, vers 470 millions d'années, les premières "
             "plantes terrestres, proches des mousses, laissent leurs spores."),
        terre=("Le Gondwana dérive jusqu'au pôle Sud ; l'océan Iapetus, "
               "entre Laurentia et Baltica, commence à se refermer. À la fin "
               "de la période, une glaciation sur le Gondwana fait baisser la "
               "mer et provoque l'une des cinq grandes extinctions "
               "(445 millions d'années) : 85 % des espèces marines "
               "disparaissent."),
    ),
    dict(
        stem="silurien", name="Silurien", match=("system_fr", "Silurien"),
        labelbio="Euryptérides, premières plantes",
        labelpaleo="Laurentia et Baltica se soudent",
        bio=dict(file="Images/silurien_bio.png", size=(320, 180), setting="shore",
                 forms=[["eurypterid", 2], ["fish", 2], ["plant", 5]],
                 note="Scorpions de mer et Cooksonia"),
        paleo=dict(file="Images/silurien_paleo.jpg", size=(320, 180), sea="#2f82b3",
                   land="#b59569", continents=[[0.30, 0.52, 0.090, 0.070], [0.38, 0.56, 0.060, 0.050],
                                               [0.55, 0.80, 0.220, 0.120], [0.72, 0.42, 0.050, 0.050]],
                   names=[[0.33, 0.50, "Laurussia", "land"], [0.55, 0.82, "Gondwana", "land"],
                          [0.70, 0.62, "Paléo-Téthys", "sea"]]),
        vie=("Les récifs prospèrent, les euryptérides (« scorpions de "
             "mer ») chassent dans les eaux côtières et les premiers poissons "
             "à mâchoires se répandent. Sur les rivages, Cooksonia "
             "(vers 433 millions d'années) est l'une des premières plantes à "
             "tige vasculaire, hautes de quelques centimètres ; de petits "
             "arthropodes, comme les mille-pattes, sortent de l'eau."),
        terre=("Laurentia et Baltica entrent en collision : elles forment "
               "Laurussia et élèvent la chaîne calédonienne (Écosse, "
               "Scandinavie). Les glaces fondent, le climat est chaud et la "
               "mer haute."),
    ),
    dict(
        stem="devonien", name="Dévonien", match=("system_fr", "Dévonien"),
        labelbio="Poissons et premiers tétrapodes",
        labelpaleo="Continent des Vieux Grès rouges",
        bio=dict(file="Images/devonien_bio.png", size=(400, 225), setting="shore",
                 forms=[["fish", 3], ["tetrapod", 1], ["tree", 3], ["plant", 3]],
                 note="Âge des poissons, premières forêts"),
        paleo=dict(file="Images/devonien_paleo.jpg", size=(320, 180), sea="#3185b5",
                   land="#b8976a", continents=[[0.35, 0.52, 0.120, 0.080], [0.50, 0.75, 0.220, 0.130],
                                               [0.70, 0.40, 0.060, 0.050]],
                   names=[[0.35, 0.50, "Laurussia", "land"], [0.50, 0.78, "Gondwana", "land"],
                          [0.70, 0.40, "Sibérie", "land"]]),
        vie=("C'est l'« âge des poissons » : placodermes cuirassés, comme "
             "Dunkleosteus, requins et poissons à nageoires charnues. Des "
             "poissons à pattes comme Tiktaalik (375 millions d'années) "
             "annoncent les tétrapodes, dont les traces de pas de Zachelmie "
             "(Pologne, 391 millions d'années) sont les plus anciennes. Les "
             "premières forêts poussent, comme celle de Cairo (New York), et "
             "le chert de Rhynie (Écosse) a figé un écosystème terrestre."),
        terre=("Laurussia, le « continent des Vieux Grès rouges », se "
               "rapproche du Gondwana. Le climat est chaud. À la fin du "
               "Dévonien, la crise de Kellwasser (372 millions d'années) "
               "anéantit les grands récifs : c'est l'une des cinq grandes "
               "extinctions."),
    ),
    dict(
        stem="carbonifere", name="Carbonifère", match=("system_fr", "Carbonifère"),
        labelbio="Forêts houillères, libellules",
        labelpaleo="La Pangée se forme",
        bio=dict(file="Images/carbonifere_bio.png", size=(320, 180), setting="land",
                 forms=[["tree", 5], ["fern", 3], ["insect", 2], ["tetrapod", 1]],
                 note="Lépidodendrons, fougères, libellules"),
        paleo=dict(file="Images/carbonifere_paleo.jpg", size=(320, 180), sea="#3388b8",
                   land="#7f9a5c", continents=[[0.45, 0.45, 0.140, 0.100], [0.50, 0.66, 0.200, 0.140],
                                               [0.68, 0.33, 0.060, 0.050]],
                   ice=[[0.50, 0.86, 0.130, 0.070]],
                   names=[[0.45, 0.43, "Laurussia", "land"], [0.52, 0.66, "Gondwana", "land"],
                          [0.50, 0.88, "glace", "ice"]]),
        vie=("D'immenses forêts marécageuses de lépidodendrons, de "
             "sigillaires, de prêles et de fougères arborescentes couvrent "
             "les régions tropicales ; leurs restes enfouis forment le "
             "charbon. L'air, plus riche en oxygène qu'aujourd'hui, permet des "
             "insectes géants comme la libellule Meganeura. Les premiers "
             "amniotes, comme Hylonomus (vers 312 millions d'années), pondent "
             "des œufs à l'abri de l'eau."),
        terre=("Laurussia et le Gondwana se soudent et forment la Pangée ; "
               "la chaîne varisque se soulève (Massif central, Armorique, "
               "Vosges). Une calotte de glace couvre le sud du Gondwana. Vers "
               "305 millions d'années, le climat s'assèche et les forêts "
               "houillères s'effondrent."),
    ),
    dict(
        stem="permien", name="Permien", match=("system_fr", "Permien"),
        labelbio="Reptiles à voile, conifères",
        labelpaleo="La Pangée, un seul continent",
        bio=dict(file="Images/permien_bio.png", size=(320, 180), setting="desert",
                 forms=[["sailreptile", 2], ["conifer", 3]],
                 note="Synapsides et conifères"),
        paleo=dict(file="Images/permien_paleo.bmp", size=(320, 180), sea="#3489ba",
                   land="#c2a26d", continents=[[0.45, 0.33, 0.150, 0.120], [0.48, 0.53, 0.100, 0.140],
                                               [0.44, 0.74, 0.180, 0.120]],
                   names=[[0.46, 0.55, "Pangée", "land"], [0.70, 0.52, "Téthys", "sea"],
                          [0.14, 0.50, "Panthalassa", "sea"]]),
        vie=("Les reptiles et les synapsides, ancêtres des mammifères, "
             "dominent les terres : Dimetrodon et sa voile dorsale, puis les "
             "thérapsides. Les conifères et la flore à Glossopteris "
             "remplacent les forêts houillères. À la fin du Permien "
             "(251,9 millions d'années), la pire extinction de l'histoire, "
             "liée aux immenses coulées de lave des trapps de Sibérie, fait "
             "disparaître la plupart des espèces."),
        terre=("Presque toutes les terres forment un seul continent, la "
               "Pangée, entouré de l'océan Panthalassa ; la mer Téthys "
               "s'ouvre à l'est. L'intérieur du continent, loin de la mer, est "
               "couvert de déserts."),
    ),
    dict(
        stem="trias", name="Trias", match=("system_fr", "Trias"),
        labelbio="Premiers dinosaures",
        labelpaleo="Pangée chaude et sèche",
        bio=dict(file="Images/trias_bio.png", size=(320, 180), setting="desert",
                 forms=[["dinosaur", 2], ["conifer", 2], ["fern", 3]],
                 note="Petits dinosaures bipèdes"),
        paleo=dict(file="Images/trias_paleo.jpg", size=(320, 180), sea="#368bbc",
                   land="#c4a46f", continents=[[0.45, 0.32, 0.150, 0.120], [0.48, 0.53, 0.100, 0.140],
                                               [0.45, 0.74, 0.180, 0.120]],
                   names=[[0.46, 0.55, "Pangée", "land"], [0.70, 0.50, "Téthys", "sea"],
                          [0.14, 0.50, "Panthalassa", "sea"]]),
        vie=("La vie se reconstruit après la crise du Permien. Les premiers "
             "dinosaures connus apparaissent vers 231 millions d'années "
             "(Ischigualasto, Argentine), après l'épisode pluvial du Carnien. "
             "Les premiers mammifères, comme Morganucodon, sont petits et "
             "nocturnes ; ichtyosaures et ammonites peuplent les mers. La "
             "période se termine par une grande extinction (201,4 millions "
             "d'années), liée aux laves de l'Atlantique central."),
        terre=("La Pangée est encore entière, au climat chaud et souvent "
               "aride. Vers 214 millions d'années, la météorite de "
               "Manicouagan creuse au Québec un cratère d'environ 100 km."),
    ),
    dict(
        stem="jurassique", name="Jurassique", match=("system_fr", "Jurassique"),
        labelbio="Sauropodes et premiers oiseaux",
        labelpaleo="La Pangée se disloque",
        bio=dict(file="Images/jurassique_bio.jpg", size=(480, 270), setting="land",
                 forms=[["sauropod", 2], ["conifer", 3], ["fern", 2], ["bird", 1]],
                 note="Sauropodes et Archaeopteryx"),
        paleo=dict(file="Images/jurassique_paleo.jpg", size=(320, 180), sea="#388ebf",
                   land="#a7a266", continents=[[0.45, 0.32, 0.160, 0.100], [0.48, 0.66, 0.160, 0.120],
                                               [0.70, 0.78, 0.080, 0.060]],
                   names=[[0.45, 0.30, "Laurasia", "land"], [0.48, 0.66, "Gondwana", "land"],
                          [0.72, 0.48, "Téthys", "sea"]]),
        vie=("Les dinosaures dominent les terres : sauropodes géants au long "
             "cou, stégosaures, grands prédateurs. Archaeopteryx "
             "(Solnhofen, Allemagne, 150 millions d'années) a des plumes, des "
             "dents et une longue queue. Dans les mers vivent ammonites, "
             "ichtyosaures et plésiosaures. Conifères, cycas et fougères "
             "forment la végétation."),
        terre=("Vers 175 millions d'années, la Pangée se disloque : "
               "l'Atlantique central commence à s'ouvrir et sépare la Laurasia "
               "au nord du Gondwana au sud. Des mers chaudes couvrent une "
               "grande partie de l'Europe, où se déposent les calcaires du "
               "Jura."),
    ),
    dict(
        stem="cretace", name="Crétacé", match=("system_fr", "Crétacé"),
        labelbio="Dinosaures et plantes à fleurs",
        labelpaleo="Continents séparés, mer haute",
        bio=dict(file="Images/cretace_bio.gif", size=(320, 180), setting="land",
                 forms=[["dinosaur", 1], ["flower", 5], ["pterosaur", 1], ["conifer", 2]],
                 note="Tyrannosaures, ptérosaures, fleurs"),
        paleo=dict(file="Images/cretace_paleo.jpg", size=(320, 180), sea="#3a91c2",
                   land="#8fae62", continents=[[0.28, 0.30, 0.100, 0.090], [0.35, 0.63, 0.060, 0.100],
                                               [0.50, 0.56, 0.080, 0.120], [0.62, 0.28, 0.180, 0.080],
                                               [0.63, 0.66, 0.030, 0.050], [0.60, 0.90, 0.160, 0.060]],
                   names=[[0.41, 0.40, "Atlantique", "sea"], [0.62, 0.26, "Eurasie", "land"],
                          [0.50, 0.56, "Afrique", "land"]]),
        vie=("Les plantes à fleurs apparaissent (Montsechia, Espagne, vers "
             "130 millions d'années) puis se répandent avec les insectes "
             "pollinisateurs. Tyrannosaures, tricératops et ptérosaures "
             "géants vivent à la fin de la période. Dans les mers, les "
             "coccolithes forment la craie. L'impact de Chicxulub "
             "(66 millions d'années) provoque l'extinction des dinosaures non "
             "aviens."),
        terre=("Les continents se séparent : l'Atlantique Sud s'ouvre entre "
               "l'Afrique et l'Amérique du Sud, l'Inde part vers le nord. Le "
               "climat est chaud et la mer très haute recouvre une partie des "
               "continents. Vers 94 millions d'années, les océans manquent "
               "d'oxygène (événement anoxique OAE2)."),
    ),
    dict(
        stem="paleogene", name="Paléogène", match=("system_fr", "Paléogène"),
        labelbio="L'essor des mammifères",
        labelpaleo="L'Inde percute l'Asie",
        bio=dict(file="Images/paleogene_bio.png", size=(320, 180), setting="land",
                 forms=[["broadleaf", 3], ["mammal", 3], ["bird", 2]],
                 note="Forêts chaudes, mammifères, oiseaux"),
        paleo=dict(file="Images/paleogene_paleo.jpg", size=(320, 180), sea="#3b93c4",
                   land="#7eaa5e", continents=[[0.22, 0.28, 0.100, 0.100], [0.32, 0.65, 0.060, 0.120],
                                               [0.52, 0.55, 0.080, 0.120], [0.65, 0.25, 0.200, 0.090],
                                               [0.69, 0.48, 0.030, 0.050], [0.83, 0.72, 0.050, 0.040],
                                               [0.50, 0.94, 0.250, 0.050]],
                   ice=[[0.50, 0.95, 0.180, 0.035]],
                   names=[[0.69, 0.47, "Inde", "land"], [0.52, 0.55, "Afrique", "land"],
                          [0.40, 0.45, "Atlantique", "sea"]]),
        vie=("Après la disparition des grands dinosaures, les mammifères se "
             "diversifient : primates, chevaux primitifs, premières baleines. "
             "Les oiseaux aussi se multiplient. Le site de Messel (Allemagne, "
             "47 millions d'années) a conservé des mammifères avec leurs poils "
             "et le contenu de leur estomac."),
        terre=("Le maximum thermique du Paléocène-Éocène (56 millions "
               "d'années) réchauffe la Terre de 5 à 8 °C. L'Inde percute "
               "l'Asie vers 50 millions d'années et l'Himalaya commence à "
               "s'élever ; les Pyrénées puis les Alpes se soulèvent. Vers "
               "33,9 millions d'années, une calotte de glace couvre "
               "l'Antarctique et le climat se refroidit."),
    ),
    dict(
        stem="neogene", name="Néogène", match=("system_fr", "Néogène"),
        labelbio="Prairies, savanes, hominines",
        labelpaleo="Des continents presque actuels",
        bio=dict(file="Images/neogene_bio.png", size=(320, 180), setting="land",
                 forms=[["grass", 9], ["mammal", 3], ["human", 1], ["broadleaf", 1]],
                 note="Savane, grands herbivores, hominine"),
        paleo=dict(file="Images/neogene_paleo.jpg", size=(320, 180), sea="#3d96c7",
                   land="#86ad60", continents=[[0.22, 0.27, 0.110, 0.100], [0.31, 0.66, 0.060, 0.120],
                                               [0.53, 0.55, 0.080, 0.120], [0.66, 0.24, 0.210, 0.090],
                                               [0.69, 0.41, 0.030, 0.050], [0.85, 0.70, 0.050, 0.040],
                                               [0.50, 0.94, 0.250, 0.050]],
                   ice=[[0.50, 0.95, 0.250, 0.050], [0.38, 0.06, 0.050, 0.030]],
                   names=[[0.53, 0.55, "Afrique", "land"], [0.22, 0.27, "Amérique", "land"],
                          [0.66, 0.22, "Eurasie", "land"]]),
        vie=("Les prairies puis les savanes à graminées s'étendent, et avec "
             "elles les grands herbivores. En Afrique apparaissent les "
             "premiers hominines : Toumaï (Tchad, 7 millions d'années), puis "
             "les australopithèques comme Lucy (3,2 millions d'années). Les "
             "plus anciens outils de pierre taillée (Lomekwi, Kenya) ont "
             "3,3 millions d'années."),
        terre=("Les continents occupent presque leur place actuelle. La "
               "Méditerranée s'assèche en partie lors de la crise messinienne "
               "(5,96 millions d'années) puis l'Atlantique la remplit de "
               "nouveau. L'isthme de Panama relie les deux Amériques vers "
               "2,8 millions d'années et les glaciations de l'hémisphère Nord "
               "s'intensifient."),
    ),
    dict(
        stem="quaternaire", name="Quaternaire", match=("system_fr", "Quaternaire"),
        labelbio="Mammouths et humains",
        labelpaleo="Glaciations, calottes de glace",
        bio=dict(file="Images/quaternaire_bio.png", size=(320, 180), setting="snow",
                 forms=[["mammoth", 2], ["human", 2], ["conifer", 3]],
                 note="Steppe glaciaire"),
        paleo=dict(file="Images/quaternaire_paleo.jpg", size=(640, 360), sea="#3f98ca",
                   land="#8aae66", continents=[[0.22, 0.27, 0.110, 0.100], [0.31, 0.66, 0.060, 0.120],
                                               [0.53, 0.55, 0.080, 0.120], [0.66, 0.24, 0.210, 0.090],
                                               [0.69, 0.41, 0.030, 0.050], [0.85, 0.70, 0.050, 0.040],
                                               [0.50, 0.94, 0.250, 0.050]],
                   ice=[[0.50, 0.95, 0.250, 0.050], [0.26, 0.19, 0.090, 0.060], [0.52, 0.12, 0.060, 0.040],
                        [0.38, 0.08, 0.050, 0.030]],
                   names=[[0.30, 0.30, "inlandsis", "ice"], [0.53, 0.55, "Afrique", "land"],
                          [0.66, 0.24, "Eurasie", "land"]]),
        vie=("Le genre Homo se répand : Homo erectus apparaît en Afrique "
             "vers 1,9 million d'années et atteint la Géorgie (Dmanisi) vers "
             "1,8 million d'années. Les plus anciens Homo sapiens connus "
             "(Jebel Irhoud, Maroc) ont 300 000 ans. Mammouths et grands "
             "mammifères de la steppe vivent près des glaciers ; les "
             "Néandertaliens disparaissent d'Europe vers 40 000 ans et la "
             "grotte Chauvet est peinte vers 36 000 ans. L'agriculture naît au "
             "Croissant fertile il y a 11 500 ans."),
        terre=("Des périodes glaciaires et des périodes plus chaudes "
               "alternent au rythme de l'orbite terrestre. Au dernier maximum "
               "glaciaire (21 000 ans), le niveau de la mer est 120 m plus bas et les "
               "glaces couvrent le nord de l'Europe et de l'Amérique. "
               "L'Holocène, notre époque, commence il y a 11 700 ans, à la "
               "fin de la dernière glaciation."),
    ),
]

# The Phanerozoic eras of the coarse scale: a page each, and the pictures of
# one of their systems (the caption names that system).
ERAS = [
    dict(stem="paleozoique", name="Paléozoïque", match=("era_fr", "Paléozoïque"),
         pictures="carbonifere",
         labelbio="Paléozoïque : forêt houillère",
         labelpaleo="Paléozoïque : Pangée naissante",
         texte=("L'ère primaire voit la vie animale se diversifier dans les "
                "mers (explosion cambrienne), puis conquérir les terres : "
                "plantes, arthropodes, tétrapodes, reptiles. Les continents "
                "dispersés finissent par se réunir dans la Pangée. Elle se "
                "termine par la plus grande extinction de l'histoire.")),
    dict(stem="mesozoique", name="Mésozoïque", match=("era_fr", "Mésozoïque"),
         pictures="jurassique",
         labelbio="Mésozoïque : sauropodes",
         labelpaleo="Mésozoïque : Pangée disloquée",
         texte=("L'ère secondaire est celle des dinosaures, des ammonites et "
                "des grands reptiles marins ; les mammifères, les oiseaux et "
                "les plantes à fleurs y apparaissent. La Pangée se disloque "
                "et l'Atlantique s'ouvre. Elle se termine par l'impact de "
                "Chicxulub.")),
    dict(stem="cenozoique", name="Cénozoïque", match=("era_fr", "Cénozoïque"),
         pictures="neogene",
         labelbio="Cénozoïque : savanes",
         labelpaleo="Cénozoïque : continents actuels",
         texte=("L'ère des mammifères : ils se diversifient après la "
                "disparition des dinosaures non aviens. Les continents "
                "prennent leur place actuelle, les Alpes et l'Himalaya se "
                "soulèvent, le climat se refroidit jusqu'aux glaciations du "
                "Quaternaire, pendant lesquelles l'être humain apparaît.")),
]
