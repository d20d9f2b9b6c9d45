#!/usr/bin/env python3
"""Makes the constellation outline table (ConstellationOutlineTable) from the
IAU constellation boundaries and writes it as a C++ source:

    tools/make_constellation_outlines.py tools/maps src/data/constellation_outlines.cpp

The sources, committed in tools/maps (see tools/maps/README.md), come from the
npm package d3-celestial 0.7.35 (BSD-3-Clause, Copyright (c) 2015, Olaf
Frohn): constellations.bounds.json, the IAU boundaries in J2000 coordinates
(longitude = right ascension in degrees, -180 to 180; latitude =
declination), one polygon a constellation and two for Serpens; and
constellations.json, whose point geometry is the place of each
constellation's name.

How the table is made:
  1. Order. Entries 1 to 88 follow the constellation abbreviations of the
     program (ABBREVIATIONS below, those of ConstellationAbbrevTable); each is
     looked up by its IAU abbreviation, which differs only for Aquarius
     ("Aqu" here, "Aqr" in the IAU list).
  2. Grid. A boundary point of right ascension ra and declination dec lies at
     x = 360 - ra, y = 90 - dec, the position the map gives a figure's start.
     Declinations beyond +-88 are clamped to +-88 (grid rows 2 to 178), which
     cuts the edges of Ursa Minor and Cepheus near the north pole. x is
     unwrapped along each boundary; the map wraps it when drawing.
  3. Steps. Each edge is sampled every 0.05 degree and each sample rounded to
     the nearest grid point; where two points meet only at a corner, the
     corner point nearer the edge is put between them, so that the outline
     moves in the four directions of the command language; a step straight
     back is dropped. The J2000 edges are slightly tilted, so the outline
     keeps one-step stairs where a boundary crosses half a degree.
  4. Start. Each outline starts at its first boundary point that does not lie
     on the 0h line (x = 360 would be one column off the map), written as
     whole hours, further degrees and signed declination.
  5. Commands. Each straight run is written in the fewest characters: "u",
     "d", "l" or "r" with a count (none for one step), or "U", "D", "L", "R",
     which run on to the next declination line of ten degrees or right
     ascension line of fifteen degrees; a run may use several. Serpens is one
     outline: Caput, then a pen-up move ("b" before each of its one or two
     commands) to the start of Cauda, then Cauda.
  6. Label. The two leading digits place the abbreviation at (digit - 1)
     eighths across the extent of the drawn points (integer arithmetic, as
     the map does). Of the 81 places, the one nearest the source's name point
     is taken among those on the figure (inside it or within 1.5 degrees of
     its outline; every place counts for the figures round a pole), so that a
     figure that crosses 0h, whose extent spans the whole map, keeps its label
     on itself (judged by the middle of the label's letters as drawn at each
     glyph scale); among those, a place where the whole label lies on the
     rectangular map at rotation 0 for every glyph scale comes first. A
     figure that crosses 0h has its places at eighths of the whole map, and
     where it lies between the seventh and the second (Andromeda, Pegasus,
     Phoenix, Pisces, Sculptor, Tucana) only a place at an edge is on it: the
     map moves such a label in from the edge until it is whole, and the place
     is taken whose moved label is on the figure at every scale. Distances in
     x are taken round the map.
"""

import json
import math
import os
import sys

SAMPLE_STEP = 0.05
LOWEST_ROW = 2
HIGHEST_ROW = 178
ON_FIGURE = 1.5  # degrees from the outline that still count as on the figure
GLYPH_SCALES = (1, 2, 3, 4)  # of -Xs 100 to 400: one grid degree is this many pixels
LABEL_LETTERS = 3

ABBREVIATIONS = [
    "And", "Ant", "Aps", "Aqu", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae", "Cam", "Cnc", "CVn",
    "CMa", "CMi", "Cap", "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "Col", "Com", "CrA",
    "CrB", "Crv", "Crt", "Cru", "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru",
    "Her", "Hor", "Hya", "Hyi", "Ind", "Lac", "Leo", "LMi", "Lep", "Lib", "Lup", "Lyn", "Lyr",
    "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori", "Pav", "Peg", "Per", "Phe", "Pic",
    "Psc", "PsA", "Pup", "Pyx", "Ret", "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Sex", "Tau",
    "Tel", "Tri", "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul",
]
IAU_NAME = {"Aqu": "Aqr"}


def load_sources(folder):
    with open(os.path.join(folder, "constellations.bounds.json"), encoding="utf-8") as f:
        bounds = json.load(f)
    with open(os.path.join(folder, "constellations.json"), encoding="utf-8") as f:
        names = json.load(f)
    rings = {}
    for feature in bounds["features"]:
        rings.setdefault(feature["id"], []).append(feature["geometry"]["coordinates"][0])
    labels = {f["id"]: tuple(f["geometry"]["coordinates"]) for f in names["features"]}
    return rings, labels


def grid_xy(ra, dec):
    """Unclamped grid position of a sky point, x in (0, 360]."""
    x = 360.0 - ra % 360.0
    return (x, 90.0 - dec)


def clamp_row(y):
    return min(max(y, LOWEST_ROW), HIGHEST_ROW)


def unwrapped_ring(ring):
    """The boundary as grid points with x continuous along it."""
    out = []
    for ra, dec in ring:
        x, y = grid_xy(ra, dec)
        if out:
            x += 360.0 * round((out[-1][0] - x) / 360.0)
        out.append((x, clamp_row(y)))
    return out


def round_half_up(v):
    return math.floor(v + 0.5)


def segment_distance(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / length))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def four_step_chain(points):
    """The grid points along the polyline, each one step from the one before
    in one of the four directions."""
    chain = [(round_half_up(points[0][0]), round_half_up(points[0][1]))]
    for a, b in zip(points, points[1:]):
        n = max(1, math.ceil(math.hypot(b[0] - a[0], b[1] - a[1]) / SAMPLE_STEP))
        for k in range(1, n + 1):
            p = (round_half_up(a[0] + (b[0] - a[0]) * k / n), round_half_up(a[1] + (b[1] - a[1]) * k / n))
            while p != chain[-1]:
                last = chain[-1]
                sx = (p[0] > last[0]) - (p[0] < last[0])
                sy = (p[1] > last[1]) - (p[1] < last[1])
                if sx and sy:
                    # Two ways round the corner: take the one nearer the edge.
                    c1 = (last[0] + sx, last[1])
                    c2 = (last[0], last[1] + sy)
                    step = c1 if segment_distance(c1, a, b) <= segment_distance(c2, a, b) else c2
                else:
                    step = (last[0] + sx, last[1] + sy)
                chain.append(step)
    return chain


def drop_back_steps(chain):
    out = []
    for p in chain:
        if len(out) >= 2 and out[-2] == p:
            out.pop()
            continue
        if out and out[-1] == p:
            continue
        out.append(p)
    return out


def start_rotation(chain):
    """A closed chain turned to start at its first point off the 0h line. A
    chain round a pole ends one turn of the map (360 in x) from its start;
    the points moved to its end move by that turn."""
    turn = chain[-1][0] - chain[0][0]
    body = chain[:-1]
    k = next(i for i, p in enumerate(body) if p[0] % 360 != 0)
    body = body[k:] + [(p[0] + turn, p[1]) for p in body[:k]]
    return body + [(body[0][0] + turn, body[0][1])]


# The run lengths of U, D, L and R from a grid position.
def capital_count(letter, x, y):
    if letter == "U":
        return (y - 1) % 10 + 1
    if letter == "D":
        return 10 - y % 10
    if letter == "L":
        return (x + 599) % 15 + 1
    return 15 - (x + 600) % 15


DIRECTIONS = {"u": (0, -1), "d": (0, 1), "l": (-1, 0), "r": (1, 0)}


def encode_run(letter, n, x, y):
    """The shortest commands that move n steps in one direction from (x, y);
    each command is one string, so that a pen-up prefix can go before each."""
    dx, dy = DIRECTIONS[letter]
    best = [None] * (n + 1)  # best[k]: commands for the first k steps
    best[0] = []
    for k in range(n):
        if best[k] is None:
            continue
        px, py = x + dx * k, y + dy * k
        options = []
        c = capital_count(letter.upper(), px, py)
        if k + c <= n:
            options.append((k + c, letter.upper()))
        for m in range(1, n - k + 1):
            options.append((k + m, letter + ("" if m == 1 else str(m))))
        for target, command in options:
            candidate = best[k] + [command]
            if best[target] is None or len("".join(candidate)) < len("".join(best[target])):
                best[target] = candidate
    return best[n]


def chain_commands(chain, pen_up=False):
    commands = []
    i = 0
    while i < len(chain) - 1:
        step = (chain[i + 1][0] - chain[i][0], chain[i + 1][1] - chain[i][1])
        letter = next(k for k, v in DIRECTIONS.items() if v == step)
        j = i + 1
        while j < len(chain) - 1 and (chain[j + 1][0] - chain[j][0], chain[j + 1][1] - chain[j][1]) == step:
            j += 1
        x, y = chain[i]
        run = encode_run(letter, j - i, x % 360, y)
        commands.extend(("b" if pen_up else "") + c for c in run)
        i = j
    return "".join(commands)


def pen_up_move(a, b):
    """A pen-up path from a to b: across, then up or down."""
    path = [a]
    x, y = a
    while x != b[0]:
        x += 1 if b[0] > x else -1
        path.append((x, y))
    while y != b[1]:
        y += 1 if b[1] > y else -1
        path.append((x, y))
    return path


def walk_commands(commands, x, y):
    """Replays the commands as the map does; returns the drawn points and the
    end point, x brought into 0..359 after each step."""
    drawn = [(x, y)]
    i = 0
    while i < len(commands):
        pen_up = commands[i] == "b"
        if pen_up:
            i += 1
        letter = commands[i]
        i += 1
        digits = ""
        while i < len(commands) and commands[i].isdigit():
            digits += commands[i]
            i += 1
        if letter.isupper():
            n = capital_count(letter, x, y)
        else:
            n = int(digits) if digits and int(digits) > 0 else 1
        dx, dy = DIRECTIONS[letter.lower()]
        for _ in range(n):
            x = (x + dx) % 360
            y += dy
            if not pen_up:
                drawn.append((x, y))
    return drawn, (x, y)


def point_in_ring(p, ring):
    inside = False
    for (x1, y1), (x2, y2) in zip(ring, ring[1:]):
        if (y1 > p[1]) != (y2 > p[1]):
            xc = x1 + (p[1] - y1) * (x2 - x1) / (y2 - y1)
            if xc > p[0]:
                inside = not inside
    return inside


def on_figure(p, rings):
    for ring in rings:
        for shift in (-360.0, 0.0, 360.0):
            q = (p[0] + shift, p[1])
            if point_in_ring(q, ring):
                return True
            if any(segment_distance(q, a, b) <= ON_FIGURE for a, b in zip(ring, ring[1:])):
                return True
    return False


def shift_onto_page(start, size, page):
    """How far a span from start for size pixels moves to lie on the page."""
    return -start if start < 0 else min(0, page - (start + size))


def label_centres(x, y):
    """Where the rectangular map at rotation 0 draws the label of grid point
    (x, y), for each glyph scale: the grid point of the middle of its three
    letters and whether it was moved. The map gives the label x and y times
    the scale in pixels; the letters' cells, 6 by 10 pixels each, are centred
    one pixel to the right of that, and a label that would cross an edge of
    the page moves in until it is whole."""
    centres = []
    for scale in GLYPH_SCALES:
        px, py = x * scale, y * scale
        width = LABEL_LETTERS * 6
        dx = shift_onto_page(px + 1 - width // 2, width, 360 * scale)
        dy = shift_onto_page(py - 5, 10, 180 * scale)
        centres.append((((px + dx + 1) / scale, (py + dy) / scale), dx != 0 or dy != 0))
    return centres


def label_digits(drawn, rings, label):
    xs = [p[0] for p in drawn]
    ys = [p[1] for p in drawn]
    min_x, max_x, min_y, max_y = min(xs), max(xs), min(ys), max(ys)
    lx, ly = grid_xy(*label)
    polar = any(abs(ring[-1][0] - ring[0][0]) > 180 for ring in rings)
    best = None
    for d2 in range(1, 10):
        for d1 in range(1, 10):
            x = min_x + (max_x - min_x) * (d1 - 1) // 8
            y = min_y + (max_y - min_y) * (d2 - 1) // 8
            dx = abs(x - lx) % 360
            distance = math.hypot(min(dx, 360 - dx), y - ly)
            centres = label_centres(x, y)
            fits = polar or all(on_figure(c, rings) for c, _ in centres)
            moved = any(m for _, m in centres)
            key = (not fits, moved, distance)
            if best is None or key < best[0]:
                best = (key, d1, d2)
    return best[1], best[2]


def outline(abbreviation, rings_by_name, labels):
    name = IAU_NAME.get(abbreviation, abbreviation)
    rings = [unwrapped_ring(r) for r in rings_by_name[name]]
    chains = []
    for ring in rings:
        chains.append(start_rotation(drop_back_steps(four_step_chain(ring))))
    first = chains[0]
    sx, sy = first[0][0] % 360, first[0][1]
    commands = chain_commands(first)
    for previous, chain in zip(chains, chains[1:]):
        end = previous[-1]
        start = chain[0]
        shift = 360 * round((end[0] - start[0]) / 360.0)
        chain = [(p[0] + shift, p[1]) for p in chain]
        commands += chain_commands(pen_up_move(end, chain[0]), pen_up=True)
        commands += chain_commands(chain)
    drawn, _ = walk_commands(commands, sx, sy)
    assert all(LOWEST_ROW <= y <= HIGHEST_ROW for _, y in drawn), abbreviation
    # The walk must draw exactly the chains' points.
    expected = {(p[0] % 360, p[1]) for c in chains for p in c}
    assert expected <= set(drawn), abbreviation
    d1, d2 = label_digits(drawn, rings, labels[name])
    ra = 360 - sx if sx != 0 else 0
    dec = 90 - sy
    return "%d%d%02d%02d%s%02d%s" % (d1, d2, ra // 15, ra % 15, "+" if dec >= 0 else "-", abs(dec), commands)


HEADER = """\
// The outlines of the 88 constellations in the order of
// ConstellationAbbrevTable: two label digits, the start (hours and degrees
// of right ascension, signed declination) and the drawing commands.
// Generated by tools/make_constellation_outlines.py from the IAU boundaries
// (J2000) of the npm package d3-celestial 0.7.35, Copyright (c) 2015, Olaf
// Frohn (BSD-3-Clause; tools/maps/d3-celestial-LICENSE); do not edit.
#include "data/map_tables.h"

const char* const ConstellationOutlineTable[ConstellationCount + 1] = {
    "",
"""

LINE_WIDTH = 76


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_constellation_outlines.py SOURCE_FOLDER OUTPUT.cpp\n")
        return 2
    rings, labels = load_sources(argv[1])
    with open(argv[2], "w", encoding="ascii", newline="\n") as out:
        out.write(HEADER)
        for number, abbreviation in enumerate(ABBREVIATIONS, 1):
            text = outline(abbreviation, rings, labels)
            width = LINE_WIDTH - 6
            parts = [text[i:i + width] for i in range(0, len(text), width)]
            out.write("    // %d %s\n" % (number, abbreviation))
            out.write("\n".join('    "%s"' % part for part in parts) + ",\n")
        out.write("};\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
