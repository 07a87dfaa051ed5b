#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Writes the expected palaeo positions of a few well-known fossil finds, with
each bundled plate model, for the tests of the finds carried back on the
globe: tests/palaeo/FossilPositions.tsv.

    /usr/bin/python3 tools/fossil_positions.py [FOSSILS_FOLDER [PLATES_FOLDER]]

Each find is looked up in the reference files (../shared/data/fossils by
default), given its plate as tools/make_fossils.py gives it, and carried back
by tools/reconstruct_points.py's own reading of the model's rotation files
(../shared/data/plates by default): a computation apart from the program's.

Lines of the table, tab-separated: group file, species, latitude and
longitude as the reference file writes them, model key, plate, age (Ma),
then the palaeo latitude and longitude (degrees, 10 decimals) or "absent"
when the plate has no rotation at that age. A model has no row for an age
older than the model is meant for.
"""

import csv
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

from make_fossils import DEFAULT_FOSSILS, DEFAULT_PLATES, MODELS, plate_finder  # noqa: E402
import reconstruct_points as rp  # noqa: E402

OUT = os.path.join(ROOT, "tests", "palaeo", "FossilPositions.tsv")

# The oldest age each model is meant for: no row beyond it.
OLDEST = {"Merdith2021": 1000.0, "Muller2019": 410.0}

ROTATIONS = {
    "Merdith2021": ["merdith2021/1000_0_rotfile_Merdith_et_al.rot"],
    "Muller2019": ["Global_250-0Ma_Rotations_2019_v2.rot", "Global_410-250Ma_Rotations_2019_v2.rot"],
}

# (reference file, species, latitude and longitude as written there, age):
# Hell Creek at the end of the Cretaceous, Solnhofen in the Tithonian, the
# Burgess Shale in the Cambrian.
FINDS = [
    ("dinos_fossil.csv", "Tyrannosaurus rex", "47.536201", "-107.083", 66.0),
    ("dinos_fossil.csv", "Triceratops horridus", "47.546665", "-107.115555", 66.0),
    ("dinos_fossil.csv", "Ankylosaurus magniventris", "47.637699", "-106.569901", 66.0),
    ("dinos_fossil.csv", "Archaeopteryx lithographica", "48.893055", "10.961667", 150.0),
    ("ammonoidea_fossil.csv", "Gravesia gigas", "48.75", "11.25", 150.0),
    ("trilob_fossil.csv", "Olenopsis cleora", "51.5", "-116.5", 508.0),
    ("trilob_fossil.csv", "Elrathia permulta", "51.400002", "-116.48333", 508.0),
]


def check_listed(fossils, group, species, lat, lon, age):
    with open(os.path.join(fossils, group), encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            if (row["species"], row["lat"], row["lng"]) == (species, lat, lon) \
                    and float(row["max_ma"]) >= age >= float(row["min_ma"]):
                return
    raise SystemExit("%s: no find of %s at (%s, %s) at %g Ma" % (group, species, lat, lon, age))


def main():
    fossils = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FOSSILS
    plates = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_PLATES
    for group, species, lat, lon, age in FINDS:
        check_listed(fossils, group, species, lat, lon, age)
    lines = ["# Made by tools/fossil_positions.py: group\tspecies\tlat\tlon\tmodel\tplate\tage\t"
             "palaeo lat\tpalaeo lon"]
    for key, polygons, _ in MODELS:
        finder = plate_finder(plates, polygons)
        runs = rp.read_model([os.path.join(plates, name) for name in ROTATIONS[key]])
        for group, species, lat, lon, age in FINDS:
            if age > OLDEST[key]:
                continue
            plate, _ = finder.plate(float(lat), float(lon))
            q = rp.total_rotation(runs, plate, age)
            if q is None:
                where = "absent\tabsent"
            else:
                rlat, rlon = rp.to_lat_lon(rp.rotate(q, rp.to_vector(float(lat), float(lon))))
                where = "%.10f\t%.10f" % (rlat, rlon)
            lines.append("\t".join([group, species, lat, lon, key, str(plate), "%g" % age, where]))
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
