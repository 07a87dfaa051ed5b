#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Writes the fossil finds of the bundled data set (data/Fossiles/*.fos) and
the cities of today (data/Villes.ini), each place given the plate that holds
it in every bundled plate model.

    /usr/bin/python3 tools/make_fossils.py [FOSSILS_FOLDER [PLATES_FOLDER]]

The folders default to the reference data beside the repository
(../shared/data/fossils and ../shared/data/plates). The outputs are committed:
the reference data are not part of the repository and the run takes minutes.

A place takes the plate of the model's static polygon that holds it, or for a
model without static polygons the plate of the outline that holds it; a place
in none takes the nearest one within 200 km, else it has no plate in that
model. A find with no plate in any model is left out. The counts are printed.

Standard library only. The format of the .fos files is described in
data/Fossiles/README.md and read by viewer/palaeo/FossilFinds.cpp.
"""

import csv
import math
import os
import random
import struct
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

from plate_polygons import PlateFinder, read_gpml, read_shapefile  # noqa: E402

OUT = os.path.join(ROOT, "data")
DEFAULT_FOSSILS = os.path.join(ROOT, "..", "shared", "data", "fossils")
DEFAULT_PLATES = os.path.join(ROOT, "..", "shared", "data", "plates")

REACH_KM = 200.0
MAGIC = b"QFOS"
VERSION = 1

# (reference file, bundled file, name for the counts)
GROUPS = [
    ("dinos_fossil.csv", "Fossiles/Dinosaures.fos", "dinosaures et oiseaux"),
    ("trilob_fossil.csv", "Fossiles/Trilobites.fos", "trilobites"),
    ("ammonoidea_fossil.csv", "Fossiles/Ammonites.fos", "ammonites"),
    ("mammals_fossil.csv", "Fossiles/Mammiferes.fos", "mammifères"),
]

# (key written in the files, polygons that give a place its plate, whether
# they are static polygons that tile the Earth)
MODELS = [
    ("Merdith2021", "merdith2021/shapes_static_polygons_Merdith_et_al.gpmlz", True),
    ("Muller2019", "Global_coastlines_2019_v1_low_res.shp", False),
]


def plate_finder(plates, polygons):
    path = os.path.join(plates, polygons)
    return PlateFinder(read_gpml(path) if path.endswith((".gpml", ".gpmlz")) else read_shapefile(path), REACH_KM)

# Cities of every continent, today's place (decimal degrees).
CITIES = [
    ("Paris", 48.8566, 2.3522),
    ("Londres", 51.5074, -0.1278),
    ("Moscou", 55.7558, 37.6173),
    ("Reykjavik", 64.1466, -21.9426),
    ("Le Caire", 30.0444, 31.2357),
    ("Lagos", 6.5244, 3.3792),
    ("Nairobi", -1.2921, 36.8219),
    ("Le Cap", -33.9249, 18.4241),
    ("Bombay", 19.0760, 72.8777),
    ("Pékin", 39.9042, 116.4074),
    ("Tokyo", 35.6762, 139.6503),
    ("Singapour", 1.3521, 103.8198),
    ("Sydney", -33.8688, 151.2093),
    ("Auckland", -36.8485, 174.7633),
    ("Honolulu", 21.3069, -157.8583),
    ("New York", 40.7128, -74.0060),
    ("Los Angeles", 34.0522, -118.2437),
    ("Mexico", 19.4326, -99.1332),
    ("Lima", -12.0464, -77.0428),
    ("São Paulo", -23.5505, -46.6333),
    ("Buenos Aires", -34.6037, -58.3816),
    ("Base Dumont-d'Urville", -66.6628, 140.0014),
]

# The English names of the cities whose name differs in English (key Nom.en).
CITY_NAMES_EN = {
    "Londres": "London",
    "Moscou": "Moscow",
    "Le Caire": "Cairo",
    "Le Cap": "Cape Town",
    "Bombay": "Mumbai",
    "P\u00e9kin": "Beijing",
    "Singapour": "Singapore",
    "Mexico": "Mexico City",
    "Base Dumont-d'Urville": "Dumont d'Urville Station",
}

# Taxonomy values that stand for "not given" in the reference files.
NOT_GIVEN = {"NO_ORDER_SPECIFIED", "NO_FAMILY_SPECIFIED", "NO_GENUS_SPECIFIED",
             "NO_CLASS_SPECIFIED", "NO_SPECIES_SPECIFIED"}


def taxon_text(value):
    return "" if value in NOT_GIVEN else value


class Strings:
    """The string table of a file: each distinct text once, "" first."""

    def __init__(self):
        self.index = {"": 0}
        self.texts = [""]

    def add(self, text):
        if text not in self.index:
            self.index[text] = len(self.texts)
            self.texts.append(text)
        return self.index[text]


class Table:
    """Distinct rows, numbered in order of first use."""

    def __init__(self):
        self.index = {}
        self.rows = []

    def add(self, row):
        if row not in self.index:
            self.index[row] = len(self.rows)
            self.rows.append(row)
        return self.index[row]


def read_finds(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    finds = []
    for row in rows:
        max_ma, min_ma = float(row["max_ma"]), float(row["min_ma"])
        lat, lon = float(row["lat"]), float(row["lng"])
        if not (max_ma >= min_ma >= 0 and -90 <= lat <= 90 and -180 <= lon <= 180):
            raise SystemExit("%s: find out of range: %r" % (path, row))
        late = row["late_interval"]
        finds.append(dict(max_ma=max_ma, min_ma=min_ma, lat=lat, lon=lon,
                          taxon=tuple(taxon_text(row[k]) for k in ("class", "order", "family", "genus", "species")),
                          intervals=(row["early_interval"], "" if late == row["early_interval"] else late)))
    return finds


def fos_bytes(finds, plates_of_place, model_keys):
    """The file of one group. finds: the finds kept; plates_of_place:
    (lat, lon) -> plate per model (-1: none)."""
    strings = Strings()
    models = [strings.add(key) for key in model_keys]
    # Finds of one age range together, oldest ranges first; within a range by
    # place, so that finds of one site are neighbours.
    finds = sorted(finds, key=lambda f: (-f["max_ma"], -f["min_ma"], f["lat"], f["lon"], f["taxon"]))
    places, taxa, intervals = Table(), Table(), Table()
    records, ranges = [], []
    for f in finds:
        place = places.add((f["lat"], f["lon"]))
        taxon = taxa.add(tuple(strings.add(t) for t in f["taxon"]))
        interval = intervals.add(tuple(strings.add(t) for t in f["intervals"]))
        if not ranges or ranges[-1][:2] != [f["max_ma"], f["min_ma"]]:
            ranges.append([f["max_ma"], f["min_ma"], len(records), 0])
        ranges[-1][3] += 1
        records.append((place, taxon, interval))

    encoded = [t.encode("utf-8") for t in strings.texts]
    offsets, total = [0], 0
    for e in encoded:
        total += len(e)
        offsets.append(total)
    text = b"".join(encoded)
    text += b"\0" * (-len(text) % 8)

    out = [MAGIC, struct.pack("<9I", VERSION, len(models), len(strings.texts), total, len(ranges),
                              len(places.rows), len(taxa.rows), len(intervals.rows), len(records))]
    out.append(struct.pack("<%dI" % len(models), *models))
    out.append(struct.pack("<%dI" % len(offsets), *offsets))
    out.append(text)
    for r in ranges:
        out.append(struct.pack("<ddII", *r))
    for lat, lon in places.rows:
        out.append(struct.pack("<dd", lat, lon))
    for place in places.rows:
        out.append(struct.pack("<%di" % len(model_keys), *plates_of_place[place]))
    for row in taxa.rows:
        out.append(struct.pack("<5I", *row))
    for row in intervals.rows:
        out.append(struct.pack("<2I", *row))
    for row in records:
        out.append(struct.pack("<3I", *row))
    return b"".join(out)


def decimal_comma(value):
    return ("%.4f" % value).rstrip("0").rstrip(".").replace(".", ",")


def cities_ini(plates_of_city, model_keys):
    lines = ["; Villes d'aujourd'hui de la fen\u00eatre Pal\u00e9og\u00e9ographie : lieu actuel "
             "(degr\u00e9s d\u00e9cimaux)",
             "; et plaque qui le porte dans chaque mod\u00e8le (cl\u00e9s Plaque.<mod\u00e8le>, "
             "-1 : aucune).",
             "; \u00c9crit par tools/make_fossils.py.", ""]
    for name, lat, lon in CITIES:
        lines.append("[%s]" % name)
        if name in CITY_NAMES_EN:
            lines.append("Nom.en=%s" % CITY_NAMES_EN[name])
        lines.append("Latitude=%s" % decimal_comma(lat))
        lines.append("Longitude=%s" % decimal_comma(lon))
        for key, plate in zip(model_keys, plates_of_city[name]):
            lines.append("Plaque.%s=%d" % (key, plate))
        lines.append("")
    return "\r\n".join(lines).encode("cp1252")


def check_tiling(finder, key):
    """Static polygons tile the Earth: points spread over the sphere, round
    the poles and along the antimeridian included, must each fall in exactly
    one. A fault of the point-in-polygon test shows here first."""
    rng = random.Random(27)
    points = [(math.degrees(math.asin(rng.uniform(-1, 1))), rng.uniform(-180, 180)) for _ in range(1500)]
    points += [(lat, lon) for lat in (-89.9, -85.0, 85.0, 89.9) for lon in range(-180, 180, 30)]
    points += [(lat, lon) for lat in range(-80, 81, 10) for lon in (-180.0, -179.99, 179.99)]
    counts = [len(finder.holders(lat, lon)) for lat, lon in points]
    wrong = [p for p, n in zip(points, counts) if n != 1]
    # A point may lie on an edge shared by two polygons; a handful at most.
    if len(wrong) > len(points) // 200:
        raise SystemExit("%s: %d of %d points not in exactly one static polygon: %s"
                         % (key, len(wrong), len(points), wrong[:5]))
    print("%s: %d of %d test points in exactly one static polygon" % (key, len(points) - len(wrong), len(points)))


def main():
    fossils = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FOSSILS
    plates = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_PLATES
    groups = [(name, out, read_finds(os.path.join(fossils, csv_name))) for csv_name, out, name in GROUPS]

    every_place = sorted({(f["lat"], f["lon"]) for _, _, finds in groups for f in finds}
                         | {(lat, lon) for _, lat, lon in CITIES})
    model_keys = [key for key, _, _ in MODELS]
    plate_of = {p: [] for p in every_place}
    how_of = {p: [] for p in every_place}
    for key, polygons, tiles in MODELS:
        finder = plate_finder(plates, polygons)
        if tiles:
            check_tiling(finder, key)
        for p in every_place:
            plate, how = finder.plate(*p)
            plate_of[p].append(-1 if plate is None else plate)
            how_of[p].append(how)
        print("%s: %d places, %d held by pieces of two plates (the smaller piece taken)"
              % (key, len(every_place), finder.overlaps))

    print("%-22s %-12s %8s %8s %8s %8s" % ("group", "model", "finds", "inside", "near", "left out"))
    for name, out, finds in groups:
        for m, key in enumerate(model_keys):
            hows = [how_of[(f["lat"], f["lon"])][m] for f in finds]
            print("%-22s %-12s %8d %8d %8d %8d" % (name, key, len(finds), hows.count("inside"),
                                                   hows.count("near"), hows.count(None)))
        kept = [f for f in finds if any(p >= 0 for p in plate_of[(f["lat"], f["lon"])])]
        print("%-22s %-12s %8d kept, %d without a plate in any model" % (name, "", len(kept), len(finds) - len(kept)))
        path = os.path.join(OUT, out)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(fos_bytes(kept, plate_of, model_keys))

    plates_of_city = {name: plate_of[(lat, lon)] for name, lat, lon in CITIES}
    for name, lat, lon in CITIES:
        if min(plates_of_city[name]) < 0:
            raise SystemExit("city without a plate: %s" % name)
    with open(os.path.join(OUT, "Villes.ini"), "wb") as f:
        f.write(cities_ini(plates_of_city, model_keys))
    print("fossil finds and cities written to", OUT)


if __name__ == "__main__":
    main()
