# -*- coding: utf-8 -*-
"""The English texts of the bundled data set, unit by unit (the keys are the
stems of data_texts.py). The names of the units are not here: they are the
chart's English names, read from tools/reference. Everything else was written
for Quelmar, from the same facts as the French texts.

For each unit:
  labelbio, labelpaleo: the captions of the two pictures (31 characters at most)
  bionote, paleonote:   the note written on each picture
  mapnames:             the names written on the map, in the order of the
                        French plan's "names" (same places, same kinds)
  life, earth:          the two paragraphs of the unit's page
For each era of the coarse scale: its captions and the text of its page.
"""

# The note of a map that names no note of its own.
MAP_NOTE = "Schematic map, approximate positions"

UNITS = {
    "hadeen": dict(
        labelbio="No life: a molten Earth",
        labelpaleo="Magma and the birth of the Moon",
        bionote="No known life yet",
        paleonote="The Earth and the young Moon (artist's view)",
        mapnames=[],
        life=("No trace of life is known from the Hadean. The surface, molten "
              "at first, slowly cools; liquid water appears early, but the "
              "rocks of this time have almost all vanished, and with them any "
              "clue to an early chemistry of life."),
        earth=("The Earth forms by the accretion of dust and boulders in the "
               "disk around the young Sun. A collision with a body the size of "
               "Mars, Theia, throws off the material that forms the Moon. An "
               "ocean of magma covers the planet, then a first crust and oceans "
               "appear: zircons from Australia 4.4 billion years old still bear "
               "their mark. Meteorites still fall in great numbers."),
    ),
    "eoarcheen": dict(
        labelbio="First cells? (debated)",
        labelpaleo="A global ocean, a few islands",
        bionote="Possible microbes, debated traces",
        mapnames=["Global ocean"],
        life=("Rocks from Isua, in Greenland, dated to 3.7 billion years, may "
              "hold the oldest traces of life (layered structures like "
              "stromatolites), but their biological origin is still debated. "
              "If life exists, it is microscopic: cells without a nucleus that "
              "live without oxygen."),
        earth=("The Acasta Gneiss, in Canada, is the oldest known rock. An ocean "
               "covers almost the whole planet; small volcanic islands rise "
               "above it. The air holds no free oxygen and the Sun shines more "
               "faintly than today. According to a debated hypothesis, a "
               "\u201cLate Heavy Bombardment\u201d of asteroids strikes the "
               "Earth and the Moon."),
    ),
    "paleoarcheen": dict(
        labelbio="Microbial stromatolites",
        labelpaleo="First cores of continents",
        bionote="Layered mats of microbes",
        mapnames=["Pilbara", "Kaapvaal"],
        life=("The stromatolites of the Dresser Formation, in the Pilbara of "
              "Australia (3.48 billion years), are widely accepted traces of "
              "life: mats of microbes trap grains of sand and build layered "
              "domes. These microbes draw their energy from light or from the "
              "chemistry of rocks, without producing oxygen."),
        earth=("The first lasting cores of continents, the cratons, form: the "
               "Pilbara in Australia and the Kaapvaal in South Africa date from "
               "this era. Volcanism is intense and the mantle hotter than "
               "today. The ocean still covers most of the surface."),
    ),
    "mesoarcheen": dict(
        labelbio="Microbial mats along the coasts",
        labelpaleo="The cratons grow",
        bionote="Stromatolites in shallow water",
        mapnames=["Vaalbara?"],
        life=("Communities of microbes spread through the shallow seas and build "
              "stromatolites. The photosynthesis that releases oxygen may "
              "already have appeared in ancestors of the cyanobacteria, but the "
              "oxygen they produce is at once used up by dissolved iron and "
              "volcanic gases."),
        earth=("The cratons grow; some geologists think that the Pilbara and the "
               "Kaapvaal then formed a single block, \u201cVaalbara\u201d, a "
               "hypothesis still debated. About 2.9 billion years ago, the "
               "Pongola glaciation, in South Africa, is the oldest known "
               "glaciation."),
    ),
    "neoarcheen": dict(
        labelbio="Cyanobacteria and oxygen",
        labelpaleo="Larger continents",
        bionote="The bubbles stand for the oxygen produced",
        mapnames=["Kenorland?"],
        life=("Cyanobacteria, which produce oxygen by photosynthesis, are "
              "active: the first \u201cwhiffs\u201d of oxygen appear in the "
              "ocean. Stromatolites are abundant. Life is still entirely "
              "microbial."),
        earth=("The continental crust grows quickly and larger blocks come "
               "together (a supercontinent \u201cKenorland\u201d has been "
               "proposed, without certainty). Great banded iron formations are "
               "laid down on the sea floor, where dissolved iron meets "
               "oxygen."),
    ),
    "paleoproterozoique": dict(
        labelbio="Oxygen, cells with a nucleus",
        labelpaleo="Ice ages and a supercontinent",
        bionote="Bacteria and the first cells with a nucleus",
        mapnames=["Columbia (Nuna)"],
        life=("About 2.44 billion years ago, the oxygen produced by "
              "cyanobacteria at last builds up in the air: this is the Great "
              "Oxidation Event, which poisons many anaerobic microbes. The "
              "first cells with a nucleus (eukaryotes) probably appear in this "
              "era. In Gabon, the Francevillian biota (2.1 billion years) may "
              "show the first multicellular organisms, a debated "
              "interpretation."),
        earth=("The Huronian glaciation (2.4 to 2.1 billion years ago) may have "
               "covered the whole Earth with ice. The Vredefort (South Africa) "
               "and Sudbury (Canada) impacts leave the largest known impact "
               "structures. About 1.8 billion years ago, the continents come "
               "together in the supercontinent Columbia, or Nuna."),
    ),
    "mesoproterozoique": dict(
        labelbio="Algae and sexual reproduction",
        labelpaleo="Rodinia comes together",
        bionote="Algae and cells with a nucleus",
        mapnames=["Rodinia", "Mirovia"],
        life=("Eukaryotes diversify. Probable red algae found at Chitrakoot in "
              "India (1.6 billion years) and Bangiomorpha, in Arctic Canada "
              "(1.05 billion years), the oldest known example of sexual "
              "reproduction, are among the first multicellular organisms."),
        earth=("This is the \u201cboring billion\u201d: the climate is stable "
               "and oxygen remains scarce in the deep ocean. At the end of the "
               "era, the continents gather into a new supercontinent, Rodinia, "
               "surrounded by the Mirovia ocean."),
    ),
    "neoproterozoique": dict(
        labelbio="Ediacaran biota",
        labelpaleo="Snowball Earth",
        bionote="Fronds and disks of the Ediacaran",
        mapnames=["Rodinia breaks up", "ice"],
        life=("After the glaciations of the Cryogenian, the first large "
              "organisms appear in the Ediacaran: the fronds, disks and quilted "
              "forms of the Ediacaran biota, as at Mistaken Point "
              "(Newfoundland, about 565 million years ago). Sponges and the "
              "first mobile animals leave their traces on the sea floor."),
        earth=("Rodinia breaks apart from 800 million years ago. Two "
               "glaciations, the Sturtian (717 million years ago) and the "
               "Marinoan (650 million years ago), cover the Earth with ice as "
               "far as the equator: this is \u201cSnowball Earth\u201d. A "
               "shorter glaciation, the Gaskiers, follows about 580 million "
               "years ago."),
    ),
    "cambrien": dict(
        labelbio="Trilobites and sponges",
        labelpaleo="Gondwana and warm seas",
        bionote="The Cambrian explosion",
        mapnames=["Gondwana", "Laurentia", "Baltica", "Siberia", "Panthalassa"],
        life=("Within a few tens of millions of years, most of the major groups "
              "of animals appear: this is the Cambrian explosion. Trilobites, "
              "sponges, mollusks, large predators such as Anomalocaris and the "
              "first vertebrates fill the seas. The fossil beds of Chengjiang "
              "(China, 518 million years) and of the Burgess Shale (Canada, "
              "508 million years) have kept even their soft parts. The land is "
              "still bare."),
        earth=("The great continent of Gondwana lies in the Southern "
               "Hemisphere; Laurentia (North America), Baltica and Siberia are "
               "separate continents. The sea rises and warm, shallow seas flood "
               "the continents. The climate is warm."),
    ),
    "ordovicien": dict(
        labelbio="Nautiloids, corals, trilobites",
        labelpaleo="Gondwana over the South Pole",
        bionote="Reefs and large cephalopods",
        mapnames=["Gondwana", "Laurentia", "Iapetus", "Siberia"],
        life=("The Great Ordovician Biodiversification Event multiplies the "
              "species of the sea: brachiopods, bryozoans, graptolites, "
              "nautiloids with straight shells several metres long, the first "
              "coral reefs. Jawless fish appear and, about 470 million years "
              "ago, the first land plants, close to mosses, leave their "
              "spores."),
        earth=("Gondwana drifts over the South Pole; the Iapetus Ocean, between "
               "Laurentia and Baltica, begins to close. At the end of the "
               "period, a glaciation on Gondwana lowers the sea and causes one "
               "of the five great mass extinctions (445 million years ago): 85% "
               "of marine species disappear."),
    ),
    "silurien": dict(
        labelbio="Eurypterids, first plants",
        labelpaleo="Laurentia and Baltica collide",
        bionote="Sea scorpions and Cooksonia",
        mapnames=["Laurussia", "Gondwana", "Paleo-Tethys"],
        life=("Reefs flourish, eurypterids (\u201csea scorpions\u201d) hunt in "
              "coastal waters and the first jawed fish spread. On the shores, "
              "Cooksonia (about 433 million years ago) is one of the first "
              "plants with a vascular stem, a few centimeters tall; small "
              "arthropods, such as millipedes, come out of the water."),
        earth=("Laurentia and Baltica collide: they form Laurussia and raise "
               "the Caledonian mountains (Scotland, Scandinavia). The ice "
               "melts, the climate is warm and the sea high."),
    ),
    "devonien": dict(
        labelbio="Fish and the first tetrapods",
        labelpaleo="The Old Red Sandstone continent",
        bionote="The Age of Fishes, first forests",
        mapnames=["Laurussia", "Gondwana", "Siberia"],
        life=("This is the \u201cAge of Fishes\u201d: armored placoderms such "
              "as Dunkleosteus, sharks and lobe-finned fish. Fish with legs "
              "such as Tiktaalik (375 million years) herald the tetrapods, "
              "whose footprints at Zachelmie (Poland, 391 million years) are "
              "the oldest known. The first forests grow, such as the one at "
              "Cairo (New York), and the Rhynie chert (Scotland) has frozen a "
              "land ecosystem in stone."),
        earth=("Laurussia, the \u201cOld Red Sandstone continent\u201d, draws "
               "closer to Gondwana. The climate is warm. At the end of the "
               "Devonian, the Kellwasser crisis (372 million years ago) wipes "
               "out the great reefs: it is one of the five great mass "
               "extinctions."),
    ),
    "carbonifere": dict(
        labelbio="Coal forests, dragonflies",
        labelpaleo="Pangaea takes shape",
        bionote="Lepidodendrons, ferns, dragonflies",
        mapnames=["Laurussia", "Gondwana", "ice"],
        life=("Vast swamp forests of lepidodendrons, sigillarias, horsetails "
              "and tree ferns cover the tropics; their buried remains form "
              "coal. The air, richer in oxygen than today, allows giant "
              "insects such as the dragonfly-like Meganeura. The first "
              "amniotes, such as Hylonomus (about 312 million years ago), lay "
              "eggs that no longer need water."),
        earth=("Laurussia and Gondwana weld together and form Pangaea; the "
               "Variscan mountains rise (Massif Central, Armorica, Vosges). An "
               "ice cap covers southern Gondwana. About 305 million years ago, "
               "the climate dries and the coal forests collapse."),
    ),
    "permien": dict(
        labelbio="Sail-backed reptiles, conifers",
        labelpaleo="Pangaea, a single continent",
        bionote="Synapsids and conifers",
        mapnames=["Pangaea", "Tethys", "Panthalassa"],
        life=("Reptiles and synapsids, the ancestors of mammals, rule the land: "
              "Dimetrodon and its dorsal sail, then the therapsids. Conifers "
              "and the Glossopteris flora replace the coal forests. At the end "
              "of the Permian (251.9 million years ago), the worst extinction "
              "in history, linked to the immense lava flows of the Siberian "
              "Traps, wipes out most species."),
        earth=("Almost all the land forms a single continent, Pangaea, "
               "surrounded by the Panthalassa ocean; the Tethys Sea opens to "
               "the east. The interior of the continent, far from the sea, is "
               "covered with deserts."),
    ),
    "trias": dict(
        labelbio="First dinosaurs",
        labelpaleo="A hot and dry Pangaea",
        bionote="Small two-legged dinosaurs",
        mapnames=["Pangaea", "Tethys", "Panthalassa"],
        life=("Life recovers from the Permian crisis. The first known dinosaurs "
              "appear about 231 million years ago (Ischigualasto, Argentina), "
              "after the Carnian Pluvial Episode. The first mammals, such as "
              "Morganucodon, are small and nocturnal; ichthyosaurs and "
              "ammonites fill the seas. The period ends with a great "
              "extinction (201.4 million years ago), linked to the lavas of "
              "the Central Atlantic."),
        earth=("Pangaea is still whole, with a hot and often arid climate. "
               "About 214 million years ago, the Manicouagan meteorite digs a "
               "crater some 100 km across in Quebec."),
    ),
    "jurassique": dict(
        labelbio="Sauropods and the first birds",
        labelpaleo="Pangaea breaks apart",
        bionote="Sauropods and Archaeopteryx",
        mapnames=["Laurasia", "Gondwana", "Tethys"],
        life=("Dinosaurs rule the land: giant long-necked sauropods, "
              "stegosaurs, large predators. Archaeopteryx (Solnhofen, Germany, "
              "150 million years) has feathers, teeth and a long tail. "
              "Ammonites, ichthyosaurs and plesiosaurs live in the seas. "
              "Conifers, cycads and ferns make up the vegetation."),
        earth=("About 175 million years ago, Pangaea breaks apart: the central "
               "Atlantic begins to open and separates Laurasia in the north "
               "from Gondwana in the south. Warm seas cover much of Europe, "
               "where the limestones of the Jura are laid down."),
    ),
    "cretace": dict(
        labelbio="Dinosaurs and flowering plants",
        labelpaleo="Separate continents, high seas",
        bionote="Tyrannosaurs, pterosaurs, flowers",
        mapnames=["Atlantic", "Eurasia", "Africa"],
        life=("Flowering plants appear (Montsechia, Spain, about 130 million "
              "years ago), then spread along with the insects that pollinate "
              "them. Tyrannosaurs, triceratops and giant pterosaurs live at the "
              "end of the period. In the seas, coccoliths build up the chalk. "
              "The Chicxulub impact (66 million years ago) causes the "
              "extinction of the non-avian dinosaurs."),
        earth=("The continents drift apart: the South Atlantic opens between "
               "Africa and South America, and India heads north. The climate "
               "is warm and the very high sea floods part of the continents. "
               "About 94 million years ago, the oceans run short of oxygen "
               "(Oceanic Anoxic Event 2, OAE2)."),
    ),
    "paleogene": dict(
        labelbio="The rise of the mammals",
        labelpaleo="India collides with Asia",
        bionote="Warm forests, mammals, birds",
        mapnames=["India", "Africa", "Atlantic"],
        life=("Once the great dinosaurs are gone, mammals diversify: primates, "
              "early horses, the first whales. Birds multiply too. The Messel "
              "pit (Germany, 47 million years) has preserved mammals with their "
              "fur and the contents of their stomachs."),
        earth=("The Paleocene\u2013Eocene Thermal Maximum (56 million years "
               "ago) warms the Earth by 5 to 8 \u00b0C. India collides with "
               "Asia about 50 million years ago and the Himalaya begins to "
               "rise; the Pyrenees, then the Alps, are uplifted. About 33.9 "
               "million years ago, an ice sheet covers Antarctica and the "
               "climate cools."),
    ),
    "neogene": dict(
        labelbio="Grasslands, savannas, hominins",
        labelpaleo="Continents almost as today",
        bionote="Savanna, large herbivores, a hominin",
        mapnames=["Africa", "America", "Eurasia"],
        life=("Grasslands, then grassy savannas, spread, and with them the "
              "large herbivores. In Africa the first hominins appear: Toumaï "
              "(Chad, 7 million years), then australopiths such as Lucy "
              "(3.2 million years). The oldest knapped stone tools (Lomekwi, "
              "Kenya) are 3.3 million years old."),
        earth=("The continents are almost where they are today. The "
               "Mediterranean partly dries up in the Messinian salinity crisis "
               "(5.96 million years ago), then the Atlantic fills it again. The "
               "Isthmus of Panama joins the two Americas about 2.8 million "
               "years ago and the glaciations of the Northern Hemisphere "
               "intensify."),
    ),
    "quaternaire": dict(
        labelbio="Mammoths and humans",
        labelpaleo="Ice ages and ice sheets",
        bionote="Glacial steppe",
        mapnames=["ice sheet", "Africa", "Eurasia"],
        life=("The genus Homo spreads: Homo erectus appears in Africa about 1.9 "
              "million years ago and reaches Georgia (Dmanisi) about 1.8 "
              "million years ago. The oldest known Homo sapiens (Jebel Irhoud, "
              "Morocco) are 300,000 years old. Mammoths and the large mammals "
              "of the steppe live near the glaciers; the Neanderthals vanish "
              "from Europe about 40,000 years ago and the Chauvet Cave is "
              "painted about 36,000 years ago. Farming begins in the Fertile "
              "Crescent 11,500 years ago."),
        earth=("Glacial and warmer periods alternate with the rhythm of the "
               "Earth's orbit. At the Last Glacial Maximum (21,000 years ago), "
               "the sea is 120 m lower than today and ice covers the north of "
               "Europe and of America. The Holocene, our epoch, began 11,700 "
               "years ago, at the end of the last glaciation."),
    ),
}

ERAS = {
    "paleozoique": dict(
        labelbio="Paleozoic: coal forest",
        labelpaleo="Paleozoic: Pangaea takes shape",
        text=("In the Paleozoic, animal life diversifies in the seas (the "
              "Cambrian explosion), then conquers the land: plants, arthropods, "
              "tetrapods, reptiles. The scattered continents end up joined in "
              "Pangaea. The era ends with the greatest extinction in "
              "history."),
    ),
    "mesozoique": dict(
        labelbio="Mesozoic: sauropods",
        labelpaleo="Mesozoic: Pangaea breaks apart",
        text=("The Mesozoic is the era of the dinosaurs, the ammonites and the "
              "great marine reptiles; mammals, birds and flowering plants "
              "appear in it. Pangaea breaks apart and the Atlantic opens. The "
              "era ends with the Chicxulub impact."),
    ),
    "cenozoique": dict(
        labelbio="Cenozoic: savannas",
        labelpaleo="Cenozoic: today's continents",
        text=("The era of the mammals: they diversify after the non-avian "
              "dinosaurs vanish. The continents move to their present places, "
              "the Alps and the Himalaya rise, and the climate cools down to "
              "the glaciations of the Quaternary, during which human beings "
              "appear."),
    ),
}
