#!/usr/bin/env python3
"""Makes the world map table (WorldMapTable) from public coastline data and
writes it as a C++ source:

    tools/make_world_map.py tools/maps src/data/world_map.cpp

The sources, committed in tools/maps (see tools/maps/README.md):
  - land-110m.json of the npm package world-atlas 2.0.2: the land of Natural
    Earth 4.1.0 at 1:110m (public domain) as TopoJSON. Its polygons give every
    coast but Antarctica's, and its one hole is the Caspian Sea.
  - gshhg-crude-antarctica.txt, gshhg-crude-lakes.txt and
    gshhg-crude-galapagos.txt: the crude shorelines of GSHHG 2.3.7 (LGPL),
    Debian package gmt-gshhg-low, dumped to text by the Debian package gmt
    (commands in tools/maps/README.md). They give Antarctica along its ice
    front (the Natural Earth land follows the grounding line, 85 degrees south
    at the Ross Sea), the lakes but the Caspian, and the Galapagos, which the
    1:110m land leaves out. The dump cuts each shoreline at the edges of
    GSHHG's bins; the pieces are joined here by their end points.

How the table is made:
  1. Regions. The 60 regions, their order, names, colour digits and origins
     are fixed (REGIONS below). Each is walked from its origin over "legs":
     stretches of one source shoreline between its points nearest two given
     points (the whole ring when only one is given), taken in the ring's
     order or against it, joined by straight lines. The long coasts are cut at the origins of their regions:
     Eurasia and Africa into EUROPE (Kola westward round Scandinavia, the
     Baltic and the Mediterranean to Istria), MIDDLE EAST (Istria to the Nile
     delta, then over the isthmus of Suez along Arabia to the Indus), AFRICA
     (the Nile delta round Africa to Suez), ASIA S (the Indus to Vladivostok),
     SIBERIA (Vladivostok round Kamchatka and Chukotka to 145 E on the Arctic
     coast) and RUSSIA (westward from there to Kola); the Americas into NORTH
     AMERICA S (Vancouver down the Pacific, over the isthmus of Panama and up
     the Atlantic to the Bay of Fundy), CANADA (the Bay of Fundy round Labrador
     and Hudson Bay to the Alaskan border), ALASKA (the border round Alaska to
     Vancouver) and SOUTH AMERICA (Panama round South America); Antarctica's
     ice front into ANTARCTICA W (0 degrees westward to the date line) and
     ANTARCTICA E (the Ross ice front at the date line westward to 0).
  2. Islands. The format has no pen-up move, so a few islands within about a
     degree of a region's coast are walked as part of it: from the point of
     the region's walk nearest the island, out to the island, once round it
     and back. Other islands are left out.
  3. Grid. A point of longitude lon (degrees east) and latitude lat lies at
     x = 181 + lon, y = 90 - lat, the position the map gives a region's
     origin. Longitudes are unwrapped along each walk, so that a region that
     crosses the date line stays continuous; the map wraps x when drawing.
  4. Steps. The walk is sampled every 0.05 degree and each sample is rounded to
     the nearest grid point, and a corner between two points that touch each
     other is cut (so a step right and a step up become one step up-right). The letters are L R U D
     for left, right, up and down, H E G F for up-left, up-right, down-left
     and down-right. Every region starts at its listed origin.
"""

import json
import math
import os
import sys

SAMPLE_STEP = 0.05  # degrees between the samples of a walk

# ------------------------------------------------------------------ sources


def read_topojson_land(path):
    """The polygons of the land object, each a list of rings of (lon, lat)."""
    with open(path, encoding="utf-8") as f:
        topology = json.load(f)
    sx, sy = topology["transform"]["scale"]
    tx, ty = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)

    def ring(indexes):
        points = []
        for i in indexes:
            part = arcs[i] if i >= 0 else arcs[~i][::-1]
            points.extend(part if not points else part[1:])
        return points

    polygons = []
    for geometry in topology["objects"]["land"]["geometries"]:
        parts = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for part in parts:
            polygons.append([ring(r) for r in part])
    return polygons


def read_gmt_dump(path):
    """The shorelines of a gmt coast -M dump, the bin pieces joined end to end."""
    pieces = []
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith(">"):
                pieces.append([])
            elif line.strip():
                lon, lat = map(float, line.split()[:2])
                pieces[-1].append((lon, lat))
    pieces = [p for p in pieces if len(p) >= 2]

    def key(p):
        return (round(p[0], 6), round(p[1], 6))

    used = [False] * len(pieces)
    lines = []
    for i, piece in enumerate(pieces):
        if used[i]:
            continue
        used[i] = True
        line = list(piece)
        grown = True
        while grown and key(line[0]) != key(line[-1]):
            grown = False
            for j, other in enumerate(pieces):
                if used[j]:
                    continue
                if key(other[0]) == key(line[-1]):
                    line.extend(other[1:])
                elif key(other[-1]) == key(line[0]):
                    line[:0] = other[:-1]
                else:
                    continue
                used[j] = True
                grown = True
                break
        lines.append(line)
    return lines


class Sources:
    def __init__(self, folder):
        land = read_topojson_land(os.path.join(folder, "land-110m.json"))
        # Natural Earth: every outer ring, and the Caspian Sea, the one hole.
        self.land = [polygon[0] for polygon in land]
        self.holes = [r for polygon in land for r in polygon[1:]]
        self.antarctica = read_gmt_dump(os.path.join(folder, "gshhg-crude-antarctica.txt"))
        self.lakes = read_gmt_dump(os.path.join(folder, "gshhg-crude-lakes.txt"))
        self.galapagos = read_gmt_dump(os.path.join(folder, "gshhg-crude-galapagos.txt"))

    def shorelines(self, kind):
        return {"land": self.land, "hole": self.holes, "antarctica": self.antarctica,
                "lake": self.lakes, "galapagos": self.galapagos}[kind]


def lon_distance(a, b):
    d = abs(a - b) % 360.0
    return min(d, 360.0 - d)


def point_distance(p, q):
    return math.hypot(lon_distance(p[0], q[0]), p[1] - q[1])


def nearest_vertex(line, point):
    """The vertex nearest the point; along an open shoreline, whose ends may
    meet across the date line, longitudes are not wrapped."""
    if is_closed(line):
        return min(range(len(line)), key=lambda i: point_distance(line[i], point))
    return min(range(len(line)), key=lambda i: math.hypot(line[i][0] - point[0], line[i][1] - point[1]))


def line_near(lines, point):
    """The shoreline with the vertex nearest the point."""
    return min(lines, key=lambda line: point_distance(line[nearest_vertex(line, point)], point))


def is_closed(line):
    return point_distance(line[0], line[-1]) < 1e-9


def drop_meridian_edges(line):
    """Open stretches of a ring without its edges along the date line, which
    only cut a shoreline that crosses it."""
    def on_meridian(p):
        return abs(abs(p[0]) - 180.0) < 1e-9

    stretches = [[line[0]]]
    for p, q in zip(line, line[1:]):
        if on_meridian(p) and on_meridian(q) and abs(p[1] - q[1]) > 1e-9:
            stretches.append([q])
        else:
            stretches[-1].append(q)
    # The ring closes: its last stretch runs on into its first.
    if len(stretches) > 1 and is_closed(line):
        stretches[0] = stretches.pop()[:-1] + stretches[0]
    return [s for s in stretches if len(s) >= 2]


# ------------------------------------------------------------------ regions


def project_on_segment(p, a, b, wrap):
    """Distance from p to the segment a-b, the share of the way along it and
    the nearest point; with wrap, longitudes are taken round the globe."""
    if wrap:
        a = (a[0] + 360.0 * round((p[0] - a[0]) / 360.0), a[1])
        b = (b[0] + 360.0 * round((a[0] - b[0]) / 360.0), b[1])
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else min(1.0, max(0.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length))
    q = (a[0] + t * dx, a[1] + t * dy)
    return math.hypot(q[0] - p[0], q[1] - p[1]), t, q


def split_nearest(points, point, cyclic, wrap):
    """The points with the point of the shoreline nearest the given one put
    in (unless it is a vertex), and its index."""
    n = len(points)
    best = None
    for i in range(n if cyclic else n - 1):
        d, t, q = project_on_segment(point, points[i], points[(i + 1) % n], wrap)
        if best is None or d < best[0]:
            best = (d, t, q, i)
    _, t, q, i = best
    if t <= 1e-9:
        return points, i
    if t >= 1.0 - 1e-9:
        return points, (i + 1) % n
    q = (q[0] + 360.0 * round((points[i][0] - q[0]) / 360.0), q[1])
    return points[:i + 1] + [q] + points[i + 1:], i + 1


class Leg:
    """A stretch of one shoreline, from its point nearest start to its point
    nearest end, in the ring's order or against it; the whole ring, closed,
    when end is None, and only the point nearest start when end is start."""

    def __init__(self, kind, near, start, end=None, backward=False):
        self.kind = kind
        self.near = near
        self.start = start
        self.end = end
        self.backward = backward

    def points(self, sources):
        line = line_near(sources.shorelines(self.kind), self.near)
        if not is_closed(line):
            # An open shoreline is walked as it runs, from start to end; its
            # ends may meet across the date line, so longitudes are not wrapped.
            line, i = split_nearest(line, self.start, False, False)
            j = len(line) - 1
            if self.end:
                line, j = split_nearest(line, self.end, False, False)
                if j <= i:
                    i += 1
            return line[i:j + 1] if i <= j else line[j:i + 1][::-1]
        ring = line[:-1]
        if self.backward:
            ring = ring[::-1]
        ring, i = split_nearest(ring, self.start, True, True)
        ring = ring[i:] + ring[:i]
        if self.end is None:
            return ring + [ring[0]]
        ring, j = split_nearest(ring, self.end, True, True)
        return ring[:j + 1]


class Merged:
    """An island made of two polygons cut apart along the date line, walked
    as one closed shoreline."""

    def __init__(self, kind, near_points):
        self.kind = kind
        self.near_points = near_points

    def ring(self, sources):
        stretches = []
        for near in self.near_points:
            stretches.extend(drop_meridian_edges(line_near(sources.shorelines(self.kind), near)))

        def same(p, q):
            return abs(p[1] - q[1]) < 1e-9 and lon_distance(p[0], q[0]) < 1e-9

        ring = stretches.pop(0)
        while stretches:
            nxt = next(s for s in stretches if same(s[0], ring[-1]))
            stretches.remove(nxt)
            ring.extend(nxt[1:])
        return ring


class Island:
    """A closed shoreline walked as part of a region, from the region's
    nearest point."""

    def __init__(self, kind, near):
        self.kind = kind
        self.near = near

    def ring(self, sources):
        line = line_near(sources.shorelines(self.kind), self.near)
        if is_closed(line):
            return line
        raise SystemExit("island near %s is not closed" % (self.near,))


class Region:
    def __init__(self, name, digit, origin, legs, islands=()):
        self.name = name
        self.digit = digit
        self.origin = origin
        self.legs = legs
        self.islands = islands

    def origin_point(self):
        """The origin as (lon east, lat): "-031+70" is 31 east, 70 north."""
        west = int(self.origin[0:4])
        north = int(self.origin[4:7])
        return (-float(west), float(north))


def land(start, end=None, near=None, backward=False):
    return Leg("land", near or start, start, end, backward)


# Points (lon east, lat) that pick the shoreline and the ends of each stretch.
EURASIA = (31.0, 70.0)
AMERICAS = (-123.0, 49.0)
KOLA = (31.0, 70.0)
ISTRIA = (13.7, 45.1)
NILE_DELTA = (32.3, 31.3)
SUEZ = (32.6, 29.9)
INDUS = (67.5, 24.0)
VLADIVOSTOK = (131.0, 43.0)
EAST_SIBERIAN_SEA = (145.0, 71.0)
VANCOUVER = (-123.0, 49.0)
PANAMA_PACIFIC = (-79.5, 8.6)
PANAMA_CARIBBEAN = (-79.8, 9.4)
FUNDY = (-67.0, 45.0)
YUKON_BORDER = (-141.0, 69.7)

REGIONS = [
    Region("EUROPE", 5, "-031+70", [land(KOLA, ISTRIA, backward=True)],
           [Island("land", (14.0, 37.5)), Island("land", (12.0, 55.5))]),  # Sicily, Zealand
    Region("ENGLAND", 5, "+006+50", [land((-5.7, 50.1))]),
    Region("IRELAND", 5, "+008+55", [land((-7.5, 55.2))]),
    Region("ICELAND", 5, "+023+64", [land((-22.7, 63.9))]),
    Region("SVALBARD", 5, "-011+80", [land((11.0, 79.5))],
           [Island("land", (22.0, 80.2)), Island("land", (22.5, 77.8))]),
    Region("MIDDLE EAST", 5, "-014+45",
           [land(ISTRIA, NILE_DELTA, near=EURASIA, backward=True),
            land(SUEZ, INDUS, near=EURASIA, backward=True)]),
    Region("SARDINIA", 5, "-009+41", [land((9.2, 41.2))], [Island("land", (9.2, 42.5))]),  # Corsica
    Region("CRETE", 5, "-024+35", [land((24.0, 35.5))]),
    Region("CYPRUS", 5, "-032+35", [land((32.3, 35.1))]),
    Region("CASPAIN SEA", 0, "-052+37", [Leg("hole", (52.0, 37.0), (52.0, 37.0))]),
    Region("ARAL SEA", 0, "-060+44", [Leg("lake", (60.0, 44.0), (60.0, 44.0))]),
    Region("ASIA S", 6, "-068+24", [land(INDUS, VLADIVOSTOK, near=EURASIA, backward=True)],
           [Island("land", (110.0, 19.5))]),  # Hainan
    Region("JAPAN", 6, "-140+36", [land((140.8, 35.8))],
           [Island("land", (133.5, 33.5)), Island("land", (142.5, 43.5))]),  # Shikoku, Hokkaido
    Region("TAIWAN", 6, "-121+25", [land((121.5, 25.2))]),
    Region("SRI LANKA", 6, "-080+10", [land((80.0, 9.8))]),
    Region("PHILIPPINES", 2, "-121+18", [land((120.9, 18.5))],
           [Island("land", (121.0, 13.0)), Island("land", (125.0, 11.5)),
            Island("land", (122.5, 11.0)), Island("land", (123.0, 10.0)),
            Island("land", (125.0, 7.5)), Island("land", (118.5, 9.5))]),
    Region("SIBERIA", 6, "-131+43", [land(VLADIVOSTOK, EAST_SIBERIAN_SEA, near=EURASIA, backward=True)]),
    Region("RUSSIA", 6, "-145+71", [land(EAST_SIBERIAN_SEA, KOLA, near=EURASIA, backward=True)]),
    Region("SAKHALIN", 6, "-143+54", [land((142.7, 54.3))]),
    Region("WRANGEL I.", 6, "-180+72", [], [Merged("land", [(-179.0, 71.5), (179.0, 71.0)])]),
    Region("SIBERIAN I.", 6, "-137+76", [land((137.5, 75.8))],
           [Island("land", (148.0, 75.0)), Island("land", (142.0, 73.5))]),
    Region("SEVERNAYA", 6, "-091+80", [land((91.5, 80.0))]),
    Region("ZEMLYA", 6, "-101+79", [land((101.5, 79.0))]),
    Region("NOVAYA", 6, "-068+77", [land((68.5, 76.9))]),
    Region("NORTH AMERICA S", 4, "+123+49",
           [land(VANCOUVER, PANAMA_PACIFIC, near=AMERICAS, backward=True),
            land(PANAMA_CARIBBEAN, FUNDY, near=AMERICAS, backward=True)],
           [Island("land", (-125.5, 49.5))]),  # Vancouver Island
    Region("SALT LAKE", 0, "+113+42", [Leg("lake", (-112.5, 41.2), (-112.5, 41.7))]),
    Region("HAWAII", 4, "+156+20", [land((-155.9, 20.2))],
           [Island("land", (-156.3, 20.8)), Island("land", (-157.0, 21.1)),
            Island("land", (-158.0, 21.5)), Island("land", (-159.5, 22.0))]),
    Region("CUBA", 4, "+085+22", [land((-84.9, 21.9))]),
    Region("HAITI", 4, "+070+18", [land((-70.0, 18.2))]),
    Region("JAMAICA", 4, "+078+18", [land((-78.0, 18.3))]),
    Region("PUERTO RICO", 4, "+066+18", [land((-66.0, 18.4))]),
    Region("NASSAU", 4, "+078+24", [land((-78.0, 24.2))]),
    Region("CANADA", 4, "+067+45", [land(FUNDY, YUKON_BORDER, near=AMERICAS, backward=True)],
           [Island("land", (-56.0, 49.0)), Island("land", (-63.0, 46.5)),
            Island("land", (-63.0, 49.5)), Island("land", (-84.0, 64.0))]),
    # Newfoundland, Prince Edward I., Anticosti, Southampton
    Region("GREAT LAKES", 0, "+088+49", [Leg("lake", (-88.0, 49.0), (-88.0, 49.0))],
           [Island("lake", (-81.0, 42.5)), Island("lake", (-78.0, 43.7))]),  # Erie, Ontario
    Region("SLAVE LAKE", 0, "+117+61", [Leg("lake", (-117.0, 61.2), (-117.0, 61.2))]),
    Region("BEAR LAKE", 0, "+125+66", [Leg("lake", (-124.5, 65.5), (-124.5, 65.5))]),
    Region("LAKE WINNIPEG", 0, "+097+50", [Leg("lake", (-96.8, 50.4), (-96.8, 50.4))]),
    Region("BAFFIN I.", 4, "+090+72", [land((-89.5, 72.0))],
           [Island("land", (-88.0, 75.5)), Island("land", (-80.0, 80.0)),
            Island("land", (-91.0, 80.0))]),  # Devon, Ellesmere, Axel Heiberg
    Region("VICTORIA I.", 4, "+125+72", [land((-125.0, 72.0))],
           [Island("land", (-110.0, 71.0)), Island("land", (-110.0, 75.5))]),  # Victoria, Melville
    Region("ALASKA", 4, "+141+70", [land(YUKON_BORDER, VANCOUVER, near=AMERICAS, backward=True)],
           [Island("land", (-153.5, 57.3))]),  # Kodiak
    Region("GREENLAND", 4, "+045+60", [land((-44.5, 60.0))]),
    Region("SOUTH AMERICA", 3, "+080+10",
           [land(PANAMA_CARIBBEAN, PANAMA_CARIBBEAN, near=AMERICAS),
            land(PANAMA_PACIFIC, PANAMA_CARIBBEAN, near=AMERICAS, backward=True)],
           [Island("land", (-68.0, -54.0)), Island("land", (-61.3, 10.5))]),  # Tierra del Fuego, Trinidad
    Region("FALKLAND ISLANDS", 3, "+060-51", [land((-60.0, -51.3))]),
    Region("GALAPAGOS I.", 3, "+092+00", [Leg("galapagos", (-91.3, 0.0), (-91.3, 0.0))]),
    Region("AFRICA", 1, "-032+32", [land(NILE_DELTA, SUEZ, near=EURASIA, backward=True)]),
    Region("MADAGASCAR", 1, "-049-12", [land((49.3, -12.0))]),
    Region("LAKE VICTORIA", 0, "-032+00", [Leg("lake", (32.0, 0.2), (32.0, 0.2))]),
    Region("LAKE CHAD", 0, "-014+14", [Leg("lake", (14.0, 13.8), (14.0, 13.8))]),
    Region("AUSTRALIA", 2, "-124-16", [land((124.0, -16.3))]),
    Region("NEW ZEALAND N", 2, "-173-35", [land((173.0, -34.5))]),
    Region("NEW ZEALAND S", 2, "-174-41", [land((174.0, -41.0))]),
    Region("TASMANIA", 2, "-145-41", [land((145.0, -40.8))]),
    Region("FIJI", 2, "-178-17", [land((177.5, -17.5))], [Island("land", (179.0, -16.5))]),
    Region("NEW GUINEA", 2, "-130+00", [land((131.0, -1.0))],
           [Island("land", (150.5, -5.5)), Island("land", (152.0, -3.5))]),  # New Britain, New Ireland
    Region("BORNEO", 2, "-115-04", [land((114.8, -3.8))]),
    Region("SUMATRA", 2, "-095+06", [land((95.3, 5.6))]),
    Region("JAVA", 2, "-106-06", [land((105.9, -6.3))]),
    Region("CELEBES", 2, "-120+00", [land((120.0, 0.2))]),
    Region("ANTARCTICA W", 7, "+000-70",
           [Leg("antarctica", (0.0, -70.0), (0.0, -70.0), (-180.0, -77.8))]),
    Region("ANTARCTICA E", 7, "+180-78",
           [Leg("antarctica", (0.0, -70.0), (180.0, -77.8), (0.0, -70.0))]),
]

# ------------------------------------------------------------------ walking


def unwrap(points, reference):
    """The longitudes made continuous along the walk, the first within 180
    degrees of the reference."""
    out = []
    previous = reference
    for lon, lat in points:
        lon += 360.0 * round((previous - lon) / 360.0)
        out.append((lon, lat))
        previous = lon
    return out


def attach(walk, ring):
    """The walk with a tour of the island ring inserted at the walk's point
    nearest the island: out, once round, and back."""
    best = None
    for i, p in enumerate(walk):
        for j, q in enumerate(ring):
            d = point_distance(p, q)
            if best is None or d < best[0]:
                best = (d, i, j)
    _, i, j = best
    body = ring[:-1] if is_closed(ring) else ring
    tour = body[j:] + body[:j] + [body[j]]
    tour = unwrap(tour, walk[i][0])
    return walk[:i + 1] + tour + walk[i:]


def region_walk(region, sources):
    origin = region.origin_point()
    walk = [origin]
    for leg in region.legs:
        walk.extend(unwrap(leg.points(sources), walk[-1][0]))
    for island in region.islands:
        ring = island.ring(sources)
        if len(walk) == 1:
            # A region that is an island made of pieces: start at its point
            # nearest the origin.
            body = ring[:-1] if is_closed(ring) else ring
            j = nearest_vertex(body, origin)
            walk.extend(unwrap(body[j:] + body[:j] + [body[j]], origin[0]))
        else:
            walk = attach(walk, ring)
    return walk


def grid_point(lon, lat):
    return (math.floor(181.0 + lon + 0.5), math.floor(90.0 - lat + 0.5))


def grid_chain(walk):
    """The grid points along the walk, each one step from the one before."""
    chain = [grid_point(*walk[0])]
    for (x1, y1), (x2, y2) in zip(walk, walk[1:]):
        n = max(1, math.ceil(math.hypot(x2 - x1, y2 - y1) / SAMPLE_STEP))
        for k in range(1, n + 1):
            p = grid_point(x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n)
            last = chain[-1]
            if p == last:
                continue
            # Rounding can skip a corner: fill it in one step at a time.
            while max(abs(p[0] - last[0]), abs(p[1] - last[1])) > 1:
                last = (last[0] + (p[0] > last[0]) - (p[0] < last[0]),
                        last[1] + (p[1] > last[1]) - (p[1] < last[1]))
                chain.append(last)
            chain.append(p)
    return chain


def simplify(chain):
    """Cuts each corner between two points that touch each other."""
    out = [chain[0]]
    for p in chain[1:]:
        if len(out) >= 2 and p != out[-2] and max(abs(p[0] - out[-2][0]), abs(p[1] - out[-2][1])) <= 1:
            out.pop()
        out.append(p)
    return out


STEP_LETTERS = {(-1, 0): "L", (1, 0): "R", (0, -1): "U", (0, 1): "D",
                (-1, -1): "H", (1, -1): "E", (-1, 1): "G", (1, 1): "F"}


def path_letters(chain):
    return "".join(STEP_LETTERS[(q[0] - p[0], q[1] - p[1])] for p, q in zip(chain, chain[1:]))


def region_path(region, sources):
    chain = simplify(grid_chain(region_walk(region, sources)))
    origin = region.origin_point()
    assert chain[0] == grid_point(*origin), region.name
    return path_letters(chain)


# ------------------------------------------------------------------ output

HEADER = """\
// The world map: 60 regions, each walked in one-degree steps from its origin.
// Generated by tools/make_world_map.py from the coastlines in tools/maps
// (Natural Earth 1:110m land of the npm package world-atlas 2.0.2, public
// domain; Antarctica's ice front, the lakes and the Galapagos from the crude
// GSHHG 2.3.7 shorelines of Debian's gmt-gshhg-low, LGPL); do not edit.
#include "data/map_tables.h"

const WorldMapRegion WorldMapTable[WorldMapRegionCount + 1] = {
"""

LINE_WIDTH = 76


def cpp_string_lines(text, indent):
    """The text as C++ string literals of at most LINE_WIDTH characters a line."""
    width = LINE_WIDTH - indent - 2
    parts = [text[i:i + width] for i in range(0, len(text), width)] or [""]
    return [" " * indent + '"' + part + '"' for part in parts]


def write_table(regions, sources, out):
    out.write(HEADER)
    for region in regions:
        path = region_path(region, sources)
        out.write('    {"%s",  // %s, %d steps\n' % (region.origin, region.name, len(path)))
        out.write("\n".join(cpp_string_lines(path, 5)) + ",\n")
        out.write('     "%d%s"},\n' % (region.digit, region.name))
    out.write('    {"", "", ""},\n};\n')


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_world_map.py SOURCE_FOLDER OUTPUT.cpp\n")
        return 2
    sources = Sources(argv[1])
    with open(argv[2], "w", encoding="ascii", newline="\n") as out:
        write_table(REGIONS, sources, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
