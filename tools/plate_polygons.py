"""Plate polygons read from a plate model's files, and the plate that holds a
point of today's Earth.

Standard library only. Two sources of polygons:

- GPML, plain or gzip-compressed (".gpmlz"): every feature's polygons
  (exterior and interior rings, coordinates latitude first), its plate id
  and its time window (begin older, end younger; "distantPast" and
  "distantFuture" mean no bound);
- an ESRI polygon shapefile (".shp" with its ".dbf"), longitude first, with
  the attributes PLATEID1, FROMAGE and TOAGE.

A point belongs to a feature when it lies inside an odd number of its rings.
On the sphere a ring has two sides; the inside is the smaller one. The test
walks the meridian from the point to a pole and counts the ring's
great-circle edges that cross it: an odd count puts the point on the other
side from the pole. No longitude is ever compared with another, so rings
across the antimeridian and round a pole need no special case.
"""

import gzip
import math
import struct
import xml.etree.ElementTree as ET

EARTH_RADIUS_KM = 6371.0
LON_BINS = 360
EDGE_RUN = 16
GML = "{http://www.opengis.net/gml}"
GPML = "{http://www.gplates.org/gplates}"


# --- Vectors -----------------------------------------------------------------

def unit(lat, lon):
    la, lo = math.radians(lat), math.radians(lon)
    return (math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la))


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalised(v):
    n = math.sqrt(dot(v, v))
    return (v[0] / n, v[1] / n, v[2] / n) if n > 0 else None


def angle(a, b):
    """Great-circle angle between two unit vectors, radians (stable for small angles)."""
    return math.atan2(math.sqrt(dot(cross(a, b), cross(a, b))), dot(a, b))


def arc_distance(p, a, b):
    """Angle from p to the shorter great-circle arc a-b, radians."""
    n = normalised(cross(a, b))
    if n is not None:
        # The foot of p on the arc's great circle lies on the arc when it is
        # on the inner side of both end planes.
        foot = (p[0] - dot(p, n) * n[0], p[1] - dot(p, n) * n[1], p[2] - dot(p, n) * n[2])
        if dot(cross(a, foot), n) >= 0 and dot(cross(foot, b), n) >= 0 and dot(foot, a) + dot(foot, b) > 0:
            return abs(math.asin(max(-1.0, min(1.0, dot(p, n)))))
    return min(angle(p, a), angle(p, b))


# --- Rings -------------------------------------------------------------------

class Ring:
    """A closed ring of unit vectors, the first point not repeated at the end."""

    def __init__(self, points):
        pts = [p for i, p in enumerate(points) if i == 0 or p != points[i - 1]]
        if len(pts) > 1 and pts[0] == pts[-1]:
            pts.pop()
        self.points = pts
        self.xs = [p[0] for p in pts]
        self.ys = [p[1] for p in pts]
        self.zs = [p[2] for p in pts]
        total = (sum(self.xs), sum(self.ys), sum(self.zs))
        self.centre = normalised(total) or (0.0, 0.0, 1.0)
        # Every edge lies within this cap when its radius stays under 90°;
        # a wider ring is tested whatever the point.
        self.radius = max(angle(self.centre, p) for p in pts) if pts else 0.0
        # The test walks towards the pole farther from the ring: a ring may
        # pass through one pole, never through both.
        self.towards = 1.0 if max(self.zs) + min(self.zs) <= 0 else -1.0
        self.pole_inside, self.smaller_area = self._pole_side()
        self._index_edges()

    def _index_edges(self):
        """Edges by the meridians they may cross, in bins of one degree, so that
        a test reads only the edges round the point's meridian; and edges in
        runs of EDGE_RUN with the cap that holds each run, for distances."""
        n = len(self.points)
        self.bins = [[] for _ in range(LON_BINS)]
        for i in range(n):
            a, b = self.points[i - 1], self.points[i]
            lon_a = math.degrees(math.atan2(a[1], a[0]))
            span = math.degrees(math.remainder(math.atan2(b[1], b[0]) - math.radians(lon_a), 2 * math.pi))
            edge = (a[0], a[1], a[2], b[0], b[1], b[2])
            if abs(span) > 90 or max(abs(a[2]), abs(b[2])) > 0.9999:
                # Near a pole longitudes say little: the edge goes everywhere.
                bins = range(LON_BINS)
            else:
                lo, hi = sorted((lon_a, lon_a + span))
                bins = [k % LON_BINS for k in range(math.floor(lo) - 1, math.floor(hi) + 2)]
            for k in bins:
                self.bins[k].append(edge)
        self.runs = []
        for start in range(0, n, EDGE_RUN):
            run = [self.points[i % n] for i in range(start, min(start + EDGE_RUN, n) + 1)]
            centre = normalised(tuple(sum(c) for c in zip(*run))) or run[0]
            self.runs.append((centre, max(angle(centre, p) for p in run), run))

    def _pole_side(self):
        """Whether the pole the test walks to lies on the smaller side of the
        ring, and the area of that side (steradians)."""
        pole = (0.0, 0.0, self.towards)
        winding = 0.0
        fan = 0.0
        n = len(self.points)
        for i in range(n):
            a, b = self.points[i - 1], self.points[i]
            winding += math.remainder(math.atan2(b[1], b[0]) - math.atan2(a[1], a[0]), 2 * math.pi)
            # Signed solid angle of the triangle (pole, a, b).
            fan += 2 * math.atan2(dot(pole, cross(a, b)), 1 + dot(pole, a) + dot(a, b) + dot(b, pole))
        # A ring round the polar axis puts the two poles on its two sides, and
        # the fan of triangles from the pole covers the pole's side; otherwise
        # both poles are on one side and the fan covers the other.
        winds = abs(winding) > math.pi
        pole_side = abs(fan) if winds else 4 * math.pi - abs(fan)
        return pole_side < 2 * math.pi, min(pole_side, 4 * math.pi - pole_side)

    def may_hold(self, p, margin=0.0):
        return self.radius + margin >= math.pi / 2 or angle(self.centre, p) <= self.radius + margin

    def holds(self, p):
        lon = math.atan2(p[1], p[0])
        nx, ny = -math.sin(lon), math.cos(lon)   # normal of the point's meridian plane
        mx, my = math.cos(lon), math.sin(lon)    # towards the point's half of it
        pz = p[2]
        towards = self.towards
        crossings = 0
        for ax, ay, az, bx, by, bz in self.bins[math.floor(math.degrees(lon)) % LON_BINS]:
            da = ax * nx + ay * ny
            db = bx * nx + by * ny
            if (da > 0) != (db > 0):
                # Where the arc meets the meridian plane: a positive mix of
                # a and b, so on the arc itself.
                if da > 0:
                    qx, qy, qz = da * bx - db * ax, da * by - db * ay, da * bz - db * az
                else:
                    qx, qy, qz = db * ax - da * bx, db * ay - da * by, db * az - da * bz
                if qx * mx + qy * my > 0 and (qz - pz * math.sqrt(qx * qx + qy * qy + qz * qz)) * towards > 0:
                    crossings += 1
        return (crossings % 2 == 1) != self.pole_inside

    def distance(self, p, limit=math.inf):
        """Angle from p to the ring's nearest edge, radians; `limit` when none is nearer."""
        best = limit
        for centre, radius, run in self.runs:
            if angle(centre, p) - radius < best:
                for a, b in zip(run, run[1:]):
                    best = min(best, arc_distance(p, a, b))
        return best


class Feature:
    def __init__(self, plate, begin, end, rings, name=""):
        self.plate = plate
        self.begin = begin   # appears at this age (Ma); math.inf: always there
        self.end = end       # disappears at this age; -math.inf or -999: still there
        self.rings = rings
        self.name = name

    def present_today(self):
        return self.end <= 0 <= self.begin

    def may_hold(self, p, margin=0.0):
        return any(r.may_hold(p, margin) for r in self.rings)

    def holds(self, p):
        return sum(1 for r in self.rings if r.may_hold(p) and r.holds(p)) % 2 == 1

    def distance(self, p, limit):
        best = limit
        for r in self.rings:
            if r.may_hold(p, best):
                best = r.distance(p, best)
        return best


# --- Reading -----------------------------------------------------------------

def _time(text):
    text = text.strip()
    if text.endswith("distantPast"):
        return math.inf
    if text.endswith("distantFuture"):
        return -math.inf
    return float(text)


def _ring_from_pos_list(text):
    values = [float(x) for x in text.split()]
    return Ring([unit(lat, lon) for lat, lon in zip(values[0::2], values[1::2])])


def read_gpml(path):
    """The polygon features of a GPML file (".gpmlz": gzip-compressed)."""
    opener = gzip.open if path.endswith(".gpmlz") else open
    features = []
    with opener(path, "rb") as f:
        for _, element in ET.iterparse(f, events=("end",)):
            if element.tag != GML + "featureMember":
                continue
            for feature in element:
                plate, begin, end, rings = 0, math.inf, -math.inf, []
                for prop in feature:
                    if prop.tag == GPML + "reconstructionPlateId":
                        value = prop.find(".//" + GPML + "value")
                        plate = int(value.text) if value is not None else 0
                    elif prop.tag == GML + "validTime":
                        times = prop.findall(".//" + GML + "timePosition")
                        if len(times) == 2:
                            begin, end = _time(times[0].text), _time(times[1].text)
                    else:
                        for polygon in prop.iter(GML + "Polygon"):
                            for part in polygon:
                                pos = part.find(".//" + GML + "posList")
                                if pos is not None and pos.text:
                                    ring = _ring_from_pos_list(pos.text)
                                    if len(ring.points) >= 3:
                                        rings.append(ring)
                if rings:
                    features.append(Feature(plate, begin, end, rings))
            element.clear()
    return features


def _dbf_records(path):
    with open(path, "rb") as f:
        data = f.read()
    count, header_len, record_len = struct.unpack_from("<IHH", data, 4)
    fields, offset, pos = [], 1, 32
    while data[pos] != 0x0D:
        name = data[pos:pos + 11].split(b"\0")[0].decode("ascii")
        length = data[pos + 16]
        fields.append((name, offset, length))
        offset += length
        pos += 32
    for i in range(count):
        start = header_len + i * record_len
        yield {name: data[start + o:start + o + n].decode("latin-1").strip() for name, o, n in fields}


def read_shapefile(shp_path):
    """The polygon records of a shapefile, with PLATEID1, FROMAGE and TOAGE."""
    attributes = list(_dbf_records(shp_path[:-4] + ".dbf"))
    with open(shp_path, "rb") as f:
        data = f.read()
    features, pos, index = [], 100, 0
    while pos + 8 <= len(data):
        _, words = struct.unpack_from(">ii", data, pos)
        content = pos + 8
        pos = content + 2 * words
        shape_type = struct.unpack_from("<i", data, content)[0]
        record = attributes[index]
        index += 1
        if shape_type != 5:
            continue
        parts, points = struct.unpack_from("<ii", data, content + 36)
        starts = list(struct.unpack_from("<%di" % parts, data, content + 44)) + [points]
        xy = struct.unpack_from("<%dd" % (2 * points), data, content + 44 + 4 * parts)
        rings = []
        for k in range(parts):
            ring = Ring([unit(xy[2 * j + 1], xy[2 * j]) for j in range(starts[k], starts[k + 1])])
            if len(ring.points) >= 3:
                rings.append(ring)
        if rings:
            to_age = float(record["TOAGE"])
            features.append(Feature(int(float(record["PLATEID1"])), float(record["FROMAGE"]),
                                    -math.inf if to_age == -999 else to_age, rings,
                                    record.get("NAME", "")))
    return features


# --- The plate of a point ----------------------------------------------------

class PlateFinder:
    """Gives points of today's Earth the plate of the feature that holds them,
    among the features present today. A point in none takes the nearest
    feature within `reach_km`."""

    CELL = 2.0  # degrees: the grid that lists the features near each place

    def __init__(self, features, reach_km=200.0):
        self.features = [f for f in features if f.present_today()]
        self.reach = reach_km / EARTH_RADIUS_KM
        self.overlaps = 0  # points held by features of different plates
        rows, columns = int(180 / self.CELL), int(360 / self.CELL)
        self.grid = [[set() for _ in range(columns)] for _ in range(rows)]
        for index, feature in enumerate(self.features):
            for ring in feature.rings:
                for row, column in self._cells(ring.centre, ring.radius + self.reach):
                    self.grid[row][column].add(index)

    def _cells(self, centre, radius):
        rows, columns = len(self.grid), len(self.grid[0])
        lat = math.degrees(math.asin(centre[2]))
        lon = math.degrees(math.atan2(centre[1], centre[0]))
        r = math.degrees(radius) + self.CELL
        lat_lo, lat_hi = max(-90.0, lat - r), min(90.0, lat + r)
        row_range = range(self._row(lat_lo), self._row(lat_hi) + 1)
        if lat_hi >= 90 or lat_lo <= -90 or r >= 90:
            column_range = range(columns)
        else:
            half = math.degrees(math.asin(min(1.0, math.sin(math.radians(r)) / math.cos(math.radians(lat))))) \
                if r < 90 - abs(lat) else 180.0
            if half >= 180:
                column_range = range(columns)
            else:
                column_range = [c % columns for c in range(self._column(lon - half) - 1, self._column(lon + half) + 2)]
        return [(row, column) for row in row_range for column in column_range]

    def _row(self, lat):
        return min(len(self.grid) - 1, int((lat + 90) // self.CELL))

    def _column(self, lon):
        return int((lon + 180) // self.CELL)

    def _near(self, lat, lon):
        return [self.features[i] for i in sorted(self.grid[self._row(lat)][self._column(lon) % len(self.grid[0])])]

    def holders(self, lat, lon):
        """The features that hold the point."""
        p = unit(lat, lon)
        return [f for f in self._near(lat, lon) if f.may_hold(p) and f.holds(p)]

    def plate(self, lat, lon):
        """(plate, how): how is "inside", "near" or None when no plate."""
        p = unit(lat, lon)
        near = self._near(lat, lon)
        holders = self.holders(lat, lon)
        if holders:
            if len({f.plate for f in holders}) > 1:
                self.overlaps += 1
                # The smallest piece is the most particular one.
                holders.sort(key=lambda f: sum(r.smaller_area for r in f.rings))
            return holders[0].plate, "inside"
        best, plate = self.reach, None
        for f in near:
            if f.may_hold(p, best):
                d = f.distance(p, best)
                if d < best:
                    best, plate = d, f.plate
        return plate, ("near" if plate is not None else None)
