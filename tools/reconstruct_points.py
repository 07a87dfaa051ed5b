#!/usr/bin/env python3
"""Reconstructs points to a past time from plate rotation files.

An independent second reading of the rotation model, written with Python's
standard library alone, so that the expected values of the palaeogeography
tests do not come from the code they test.

    reconstruct_points.py ROTFILE... [--cpp] < points

Each input line is "plate lat lon age" (degrees, age in Ma before present);
each output line is the point carried to that age, or "absent" when the plate
has no rotation to plate 0 at that age. With --cpp the output is written as
rows of a Qt Test table.

The model: every line is "moving time lat lon angle fixed ! comment"; moving
plate 999 marks a comment line. The files are read one after another as one
model. A plate's lines, in the order read, fall into runs of one fixed plate;
at an age, the first run whose times span that age gives the plate's rotation
relative to its fixed plate, interpolated between the two lines around the age
(a line exactly at the age is taken as it is). Chains of fixed plates end at
plate 0, which never moves.
"""

import math
import sys


def pole_quaternion(lat, lon, angle):
    """Unit quaternion (w, x, y, z) of a rotation by angle degrees about the pole."""
    la, lo, half = math.radians(lat), math.radians(lon), math.radians(angle) / 2
    s = math.sin(half)
    return (math.cos(half),
            s * math.cos(la) * math.cos(lo),
            s * math.cos(la) * math.sin(lo),
            s * math.sin(la))


def multiply(a, b):
    """Quaternion product a*b: the rotation b followed by the rotation a."""
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def slerp(a, b, f):
    """Spherical linear interpolation along the shorter of the two arcs."""
    dot = sum(p * q for p, q in zip(a, b))
    if dot < 0:
        b, dot = tuple(-q for q in b), -dot
    if dot > 0.9999999:
        mixed = tuple(p + f * (q - p) for p, q in zip(a, b))
    else:
        theta = math.acos(dot)
        wa = math.sin((1 - f) * theta) / math.sin(theta)
        wb = math.sin(f * theta) / math.sin(theta)
        mixed = tuple(wa * p + wb * q for p, q in zip(a, b))
    norm = math.sqrt(sum(p * p for p in mixed))
    return tuple(p / norm for p in mixed)


def rotate(q, v):
    """v rotated by q, computed as q v q*."""
    w, x, y, z = q
    conj = (w, -x, -y, -z)
    return multiply(multiply(q, (0.0,) + tuple(v)), conj)[1:]


def read_model(paths):
    """Moving plate -> list of runs [fixed, [(time, quaternion), ...]]."""
    runs = {}
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                data = line.split("!", 1)[0].split()
                if not data:
                    continue
                moving = int(data[0])
                if moving == 999:
                    continue
                time, lat, lon, angle = (float(x) for x in data[1:5])
                fixed = int(data[5])
                plate_runs = runs.setdefault(moving, [])
                last = plate_runs[-1] if plate_runs else None
                if last and last[0] == fixed and time >= last[1][-1][0]:
                    last[1].append((time, pole_quaternion(lat, lon, angle)))
                else:
                    plate_runs.append([fixed, [(time, pole_quaternion(lat, lon, angle))]])
    return runs


def relative_rotation(runs, plate, age):
    for fixed, poles in runs.get(plate, []):
        if not poles[0][0] <= age <= poles[-1][0]:
            continue
        for (t0, q0), (t1, q1) in zip(poles, poles[1:] + poles[-1:]):
            if age == t0:
                return fixed, q0
            if t0 < age < t1:
                return fixed, slerp(q0, q1, (age - t0) / (t1 - t0))
    return None


def total_rotation(runs, plate, age, seen=()):
    if plate == 0:
        return (1.0, 0.0, 0.0, 0.0)
    if plate in seen:
        return None
    found = relative_rotation(runs, plate, age)
    if found is None:
        return None
    fixed, q = found
    below = total_rotation(runs, fixed, age, seen + (plate,))
    return None if below is None else multiply(below, q)


def to_vector(lat, lon):
    la, lo = math.radians(lat), math.radians(lon)
    return (math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la))


def to_lat_lon(v):
    x, y, z = v
    return math.degrees(math.atan2(z, math.hypot(x, y))), math.degrees(math.atan2(y, x))


def main():
    args = sys.argv[1:]
    cpp = "--cpp" in args
    paths = [a for a in args if a != "--cpp"]
    if not paths:
        sys.exit(__doc__)
    runs = read_model(paths)
    for line in sys.stdin:
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        plate, lat, lon, age = line.split()[:4]
        plate, lat, lon, age = int(plate), float(lat), float(lon), float(age)
        q = total_rotation(runs, plate, age)
        name = f"{plate} ({lat:g}, {lon:g}) at {age:g} Ma"
        if q is None:
            print(f'QTest::newRow("{name}") << {plate} << {lat!r} << {lon!r} << {age!r}'
                  ' << false << 0.0 << 0.0;' if cpp else f"{name}: absent")
            continue
        rlat, rlon = to_lat_lon(rotate(q, to_vector(lat, lon)))
        if cpp:
            print(f'QTest::newRow("{name}") << {plate} << {lat!r} << {lon!r} << {age!r}'
                  f' << true << {rlat:.10f} << {rlon:.10f};')
        else:
            print(f"{name}: {rlat:.10f} {rlon:.10f}")


if __name__ == "__main__":
    main()
