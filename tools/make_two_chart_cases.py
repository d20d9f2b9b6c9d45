#!/usr/bin/env python3
"""Writes the end-to-end cases of the two-chart charts, the influence and ray
summaries, the calendars and ephemerides, the Arabic parts and the Gauquelin
sectors.

Positions, speeds, cusps, angles, Julian days and the risings and settings of
the sector cases come from Debian's swetest (with the data files of
swe-basic-data); weekdays and month lengths from Python's calendar and
datetime, spans from datetime, trigonometry from math. Everything Kestavon
makes of them (composites, comparison aspects, powers, ranks, sectors, parts,
layout) is worked out here again from the rules of the charts; the weights,
rulerships and rays are the default tables. The Arabic part formulas are read
from src/data/arabic_parts.cpp, the table they define, and evaluated here.
Kestavon's own output is never read.

    tools/make_two_chart_cases.py tests/e2e/cases

The shared pieces (casting through swetest, position and date formats, the
one-chart grid and lists) come from make_text_chart_cases.py beside it.
"""

import calendar
import datetime
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_text_chart_cases as core  # noqa: E402
from make_text_chart_cases import (  # noqa: E402
    ABBREV, ANGLE, ASPECT_WEIGHT, EPHE, HOUSE_SYSTEMS, MONTHS, NAMES, NUDGE, SIGNS,
    SUFFIX, WEEKDAYS, Chart, Options, allowed_orb, arc, aspect_list_text, base60,
    bracket, chart_args, ctrunc, dec, direction, fill_grid, items, midpoint_list_text,
    norm, object_weight, seconds_of, sgn, sign_of, signed_arc, swetest, title, zodiac)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GENERATED = "Written by tools/make_two_chart_cases.py from swetest's positions and cusps.\n"

# ---------------------------------------------------------------- default tables

SIGN_RULER = [0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9]
RULED = {0: 9, 1: 5, 2: 4, 3: 3, 4: 7, 5: 1, 6: 9, 7: 10, 8: 11, 9: 12, 10: 8, 11: 12, 12: 2,
         13: 6, 14: 7, 15: 8, 16: 11, 17: 5, 18: 8, 19: 12, 20: 7, 21: 1}
RULED.update({22 + i: 1 + i for i in range(12)})
CO_RULED = {3: 6, 4: 2, 5: 8, 6: 12, 7: 11}
EXALTED = {0: 3, 1: 1, 2: 2, 3: 6, 4: 12, 5: 10, 6: 4, 7: 7, 8: 8, 9: 4, 10: 11, 11: 4, 12: 4,
           13: 10, 14: 5, 15: 11, 16: 3, 17: 9, 18: 12, 19: 9, 20: 12, 21: 10}
EXALTED.update({22 + i: s for i, s in enumerate([5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4])})
RAY = {0: 3, 1: 2, 2: 4, 3: 4, 4: 5, 5: 6, 6: 2, 7: 3, 8: 7, 9: 6, 10: 1}
ESOTERIC = {i: s for i, s in enumerate([9, 5, 6, 1, 3, 8, 11, 10, 7, 4, 12])}
ESOTERIC_CO = {9: 5}
HIERARCHICAL = {i: s for i, s in enumerate([3, 5, 11, 8, 10, 9, 6, 7, 1, 4, 12])}
HIERARCHICAL_CO = {8: 5}
SIGN_RAYS = [[], [1, 7], [4], [2], [3, 7], [1, 5], [2, 6], [3], [4], [4, 5, 6], [1, 3, 7], [5],
             [2, 6]]
HOUSE_WEIGHT = {1: 20, 4: 10, 7: 5, 10: 15}
SIGN_BONUS = {"R": 10, "X": 10, "S": 10, "H": 0, "Y": 0}
HOUSE_BONUS = {"R": 15, "X": 5, "S": 5, "H": 5, "Y": 5}
PLUS_ZONES = {1, 2, 3, 9, 10, 11, 12, 18, 19, 20, 27, 28, 29, 36}
ELEMENTS = ["Fire", "Earth", "Air", "Water"]
MODES = ["Cardinal", "Fixed", "Mutuable"]
SIGN_ABBREV = ["", "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"]
CUSP_NAMES = NAMES[22:34]

# ---------------------------------------------------------------- formats


def lat_text(v, seconds=False):
    """A signed angle: sign, whole degrees, ':' and minutes."""
    a = abs(v) + NUDGE
    text = "%c%2d:%02d'" % ("-" if v < 0 else "+", math.floor(a), int((a - math.floor(a)) * 60))
    if seconds:
        m = (a - math.floor(a)) * 60
        text += "%02d\"" % int((m - math.floor(m)) * 60)
    return text


def velocity_text(speed, wide=False):
    a = abs(speed)
    if wide:
        return ("-" if speed < 0 else "+") + ("%7.5f" if a < 10 else "%7.4f") % a
    return ("-" if speed < 0 else "+") + ("%5.3f" if a < 10 else "%5.2f") % a


def date_text(month, day, year, style, day_first=False):
    name = MONTHS[month]
    if day_first:
        return {3: "%d %s %d" % (day, name, year), -1: "%2d-%2d-%2d" % (day, month, abs(year) % 100)}[style]
    return {3: "%.3s %2d, %d" % (name, day, year), -1: "%2d/%2d/%2d" % (month, day, abs(year) % 100)}[style]


def julian_date(month, day, year, hours=12.0):
    """swetest's Julian day of a date (Julian calendar before 15 October 1582)."""
    gregorian = (year, month, day) >= (1582, 10, 15)
    lines = swetest(["-b%d.%d.%d%s" % (day, month, year, "" if gregorian else "j"),
                     "-ut%s" % hours_text(hours), "-p0", "-fJ"])
    return float(lines[0].split()[0])


def hours_text(h):
    whole = int(h)
    minutes = (h - whole) * 60
    return "%d:%02d:%02d" % (whole, int(minutes), round((minutes - int(minutes)) * 60))


def weekday(month, day, year):
    """0 Sunday .. 6 Saturday."""
    if (year, month, day) >= (1582, 10, 15):
        return (datetime.date(year, month, day).weekday() + 1) % 7
    return int(julian_date(month, day, year) + 1.5) % 7


def dignity_code(o, sign, esoteric=False):
    """The six-character dignity code of an object in a sign."""
    code = ["-", "_", "_", "_", "_", "_"]
    if o > 42:
        return "".join(code)
    opposite = (sign + 6 - 1) % 12 + 1

    def mark(position, ruled, co, here, across):
        if sign in (ruled, co):
            code[position] = here
        elif opposite in (ruled, co):
            code[position] = across
    mark(1, RULED.get(o, 0), CO_RULED.get(o, 0), "R", "d")
    mark(4, EXALTED.get(o, 0), EXALTED.get(o, 0), "X", "f")
    if esoteric:
        mark(2, ESOTERIC.get(o, 0), ESOTERIC_CO.get(o, 0), "S", "s")
        mark(3, HIERARCHICAL.get(o, 0), HIERARCHICAL_CO.get(o, 0), "H", "h")
        ray = RAY.get(o, 0)
        if ray:
            if ray in SIGN_RAYS[sign]:
                code[5] = "Y"
            elif ray in SIGN_RAYS[opposite]:
                code[5] = "z"
    for position in (1, 4, 2, 3, 5):
        if code[position] != "_":
            code[0] = code[position]
            break
    return "".join(code)


# ---------------------------------------------------------------- charts


class Moment:
    """A chart's date, time and place, not cast (for the charts that need no
    positions, and dates outside the data files' years)."""

    def __init__(self, month, day, year, time, dst, zone, lon, lat, name="", place=""):
        self.month, self.day, self.year = month, day, year
        self.time, self.dst, self.zone, self.lon, self.lat = time, dst, zone, lon, lat
        self.name, self.place = name, place


class Positions:
    """A chart made of positions worked out here (composite, overlay): the
    same fields as a cast Chart."""

    def __init__(self, base, lonof, latof, speed, cusp):
        self.__dict__.update(base.__dict__)
        self.lonof, self.latof, self.speed, self.cusp = lonof, latof, speed, cusp
        self.house = {o: self.find_house(self.lonof[o]) for o in self.shown}

    find_house = Chart.find_house


class AtJulianDay(Chart):
    """A chart cast at a Julian day (universal time) for a place."""

    def __init__(self, julian_day, lon, lat, **kw):
        self.jd = julian_day
        Chart.__init__(self, 1, 1, 2000, 0, 0, 0, lon, lat, **kw)

    def when(self):
        return ["-bj%.10f" % self.jd, "-ut"]


def universal_julian_day(c):
    ut = dec(c.time) + dec(c.zone) - dec(c.dst)
    return julian_date(c.month, c.day, c.year) - 0.5 + ut / 24


def chart_file(c):
    return "@0103  ; Kestavon chart info.\n" + chart_args(c) + "\n"


def composite(one, two, ratio, keep_ascendant=False):
    """The composite r of the way from chart 1 to chart 2 on the shorter arc."""
    lonof, latof, speed = {}, {}, {}
    for o in one.lonof:
        lonof[o] = norm(one.lonof[o] + ratio * signed_arc(one.lonof[o], two.lonof[o]))
        latof[o] = one.latof[o] + ratio * (two.latof[o] - one.latof[o])
        speed[o] = one.speed[o] + ratio * (two.speed[o] - one.speed[o])
    cusp = [0.0] + [norm(one.cusp[i] + ratio * signed_arc(one.cusp[i], two.cusp[i])) for i in range(1, 13)]
    # Each cusp on the side of the chart where its house belongs.
    ref, offset = (1, -30) if keep_ascendant else (10, 60)
    for i in range(1, 13):
        if arc(cusp[ref], norm(cusp[i] - (30 * i + offset))) > 90:
            cusp[i] = norm(cusp[i] + 180)
    for i in range(1, 13):
        if arc(cusp[i], lonof[21 + i]) > 90:
            lonof[21 + i] = norm(lonof[21 + i] + 180)
    return Positions(one, lonof, latof, speed, cusp)


# ---------------------------------------------------------------- the listing


def listing_text(chart, heading):
    L = chart.lonof
    shown = chart.shown
    out = heading
    out += "Body  Locat. Ret. Lati. Rul.      House  Rul. Veloc.    %s Houses.\n" % HOUSE_SYSTEMS[chart.system]
    if not chart.name and not chart.place:
        out += "\n"
    count = dict(objects=0, bodies=0, positive=0, first=0, south=0, east=0)
    element_mode = [[0] * 3 for _ in range(4)]
    mode = [0] * 3
    for o in shown:
        s = int(L[o]) // 30
        count["objects"] += 1
        element_mode[s & 3][s % 3] += 1
        mode[s % 3] += 1
        count["positive"] += s % 2 == 0
        count["first"] += s < 6
        if not 22 <= o <= 33:
            h = chart.house[o]
            count["bodies"] += 1
            count["south"] += h > 6
            count["east"] += h < 4 or h > 9
    negative = count["objects"] - count["positive"]
    west, north = count["bodies"] - count["east"], count["bodies"] - count["south"]

    def right(j):
        if j < 12:
            return "  -  House cusp %2d: %s" % (j + 1, zodiac(chart.cusp[j + 1]))
        if j == 13:
            return "     Car Fix Mut TOT   +:%2d" % count["positive"]
        if 14 <= j <= 17:
            e = j - 14
            label, value = [("-", negative), ("M", count["south"]), ("N", north), ("A", count["east"])][e]
            return "  %.3s%3d %3d %3d %3d   %s:%2d" % (ELEMENTS[e], element_mode[e][0], element_mode[e][1],
                                                     element_mode[e][2], sum(element_mode[e]), label, value)
        if j == 18:
            return "  TOT %2d %3d %3d %3d   D:%2d" % (mode[0], mode[1], mode[2], count["objects"], west)
        if j == 19:
            return " " * 23 + "<:%2d" % count["first"]
        return ""

    lines = []
    for o in shown:
        derived = 19 <= o <= 33
        h = chart.house[o]
        text = "%-4.4s: %s %c " % (NAMES[o], zodiac(L[o]), "R" if chart.speed[o] < 0 else " ")
        text += "_" * 7 if derived else lat_text(chart.latof[o])
        text += "    " if 22 <= o <= 33 else " (%c)" % dignity_code(o, int(L[o]) // 30 + 1)[0]
        text += " [%2d%s house] " % (h, SUFFIX[h])
        text += "    " if 22 <= o <= 33 else "[%c] " % dignity_code(o, h)[0]
        text += "_" * 6 if derived else velocity_text(chart.speed[o])
        lines.append(text)
    while len(lines) < 20:
        lines.append(" " * 51)
    return out + "".join(line + right(j) + "\n" for j, line in enumerate(lines))


def overlay_paragraphs(chart, width, person1="Person1", person2="Person2"):
    p = core.Paragraphs(chart, None, width)
    out = "\n"
    for o in chart.shown:
        if 22 <= o <= 33:
            continue
        sign, house = sign_of(chart.lonof[o]), chart.house[o]
        retro = chart.speed[o] < 0
        name = {13: "Pallas Athena", 19: "Part of Fortune"}.get(o, NAMES[o])
        phrases = ["%s%s in %s," % ("Retrograde " if retro else "", name, SIGNS[sign]),
                   "in their %d%s House:" % (house, SUFFIX[house]), "%s's" % person2,
                   core.MEANING[o], "is"]
        if int(chart.lonof[o]) % 30 < 10:
            phrases.append("very")
        phrases += ["%s, and" % core.ADJECTIVES[sign], "%s." % core.DESIRES[sign], "This"]
        if retro and o != 16:
            phrases.append("manifests in an independent, backward, introverted manner, and")
        phrases.append("affects %s in the area of life dealing with %s." % (person1, core.AREAS[house]))
        mark = dignity_code(o, sign)[0]
        phrases += {"R": ["This is a major aspect of %s's psyche!" % person2],
                    "d": ["(This bit plays only a minor part in %s's psyche.)" % person2],
                    "X": ["%s is affected harmoniously in this way." % person1],
                    "f": ["%s is affected discordantly in this way." % person1]}.get(mark, [])
        out += p.wrap(phrases)
    return out


# ---------------------------------------------------------------- comparisons


def comparison_cells(one, two, midpoints):
    """cell[(f, s)]: f an object of chart 2, s of chart 1."""
    cell = {}
    for f in one.shown:
        for s in one.shown:
            a, b = two.lonof[f], one.lonof[s]
            if midpoints:
                m = (a + b) / 2
                if abs(arc(a, m) - 90) < 1e-7:
                    raise SystemExit("%s and %s are too nearly opposite" % (NAMES[f], NAMES[s]))
                if arc(a, m) >= 90:
                    m = norm(m + 180)
                m = norm(m)
                cell[(f, s)] = (int(m) // 30 + 1, seconds_of(m) % 108000)
                continue
            d0 = arc(a, b)
            kind, value = 0, 0
            for asp in range(5, 0, -1):
                d = d0 - ANGLE[asp]
                if allowed_orb(f, s, asp) > abs(d):
                    kind, value = asp, seconds_of(d)
            cell[(f, s)] = (kind, value)
    return cell


def comparison_grid_text(one, two, cell, midpoints):
    objs = one.shown

    def label(line, o, lon):
        return ["%.3s" % NAMES[o], "%2d " % (int(lon) % 30), "%.3s" % SIGNS[sign_of(lon)]][line]
    out = []
    for line, head in enumerate([" 2>", "1  ", "V  "]):
        out.append(head + "".join("|" + label(line, c, two.lonof[c]) for c in objs))
    for r in objs:
        out.append("---" + "|---" * len(objs))
        for line in range(3):
            cells = []
            for c in objs:
                kind, value = cell[(c, r)]
                size = abs(value)
                if kind == 0:
                    cells.append("   ")
                elif line == 0:
                    cells.append("%.3s" % SIGNS[kind] if midpoints else ABBREV[kind])
                elif line == 1:
                    cells.append("%2d " % (size // 3600) if midpoints else
                                 "%c%2d" % ("-" if value < 0 else "+", size // 3600))
                else:
                    cells.append("%02d'" % (size // 60 % 60))
            out.append(label(line, r, one.lonof[r]) + "".join("|" + x for x in cells))
    return "".join(line + "\n" for line in out)


def event_pair(one, s, middle, two, f):
    return "%7.7s %s %s %s %.10s" % (NAMES[s], bracket(sign_of(one.lonof[s]), direction(one.speed[s])),
                                     middle, bracket(sign_of(two.lonof[f]), direction(two.speed[f])),
                                     NAMES[f]) + " " * max(0, 10 - len(NAMES[f]))


def comparison_aspect_list_text(one, two, cell):
    found = []
    for f in one.shown:
        for s in one.shown:
            kind, value = cell[(f, s)]
            if kind:
                w = ASPECT_WEIGHT[kind] * (object_weight(f) + object_weight(s)) / 2
                p = int(w * (1 - (abs(value) / 3600) / allowed_orb(f, s, kind)) * 1000)
                if 0 <= p <= 30000:
                    found.append((-p, f, s, kind, value, p))
    found.sort()
    out, total = [], 0.0
    asp_tally = [0] * 19
    obj_tally = {o: 0 for o in one.shown}
    for n, (_, f, s, kind, value, p) in enumerate(found, 1):
        total += p / 1000
        asp_tally[kind] += 1
        obj_tally[f] += 1
        obj_tally[s] += 1
        size = abs(value)
        out.append("%3d: %s- orb: %c%d,%02d' - power:%6.2f\n" % (
            n, event_pair(one, s, ABBREV[kind] + " with", two, f), "-" if value < 0 else "+",
            size // 3600, size // 60 % 60, p / 1000))
    if not found:
        return "No aspects in list.\n"
    out.append("\nSum power: %.2f - Average power: %.2f\n" % (total, total / len(found)))
    out.append(items(["%s:%3d" % (ABBREV[a], asp_tally[a]) for a in range(1, 6)]))
    out.append(items(["%.3s:%3d" % (NAMES[o], obj_tally[o]) for o in one.shown]))
    return "".join(out)


def comparison_midpoint_list_text(one, two, cell):
    found = []
    for n in one.shown:
        for p in one.shown:
            sign, within = cell[(p, n)]
            found.append(((sign - 1) * 108000 + within, n, p))
    found.sort()
    out, span_sum = [], 0
    sign_tally = [0] * 13
    for k, (position, n, p) in enumerate(found, 1):
        span = seconds_of(arc(one.lonof[n], two.lonof[p]))
        span_sum += span
        sign_tally[position // 108000 + 1] += 1
        out.append("%4d: %s %s-%4d:%02d' degree span.\n" % (
            k, zodiac(position / 3600), event_pair(one, n, "with", two, p), span // 3600, span // 60 % 60))
    average = span_sum // len(found)
    out.append("\nAverage span:%4d:%02d'\n" % (average // 3600, average // 60 % 60))
    signs = ""
    for s in range(1, 13):
        signs += ("\n" if s == 7 else "   " if s > 1 else "") + "%.3s:%3d" % (SIGNS[s], sign_tally[s])
    return "".join(out) + signs + "\n"


# ---------------------------------------------------------------- time span


def time_span_text(days, lon1, lat1, lon2, lat2, metric=False):
    out = "Differences between the dates in the two charts:\n"
    for label, value in (("Years  ", days / 365.25), ("Months ", days / 30.4375), ("Weeks  ", days / 7),
                         ("Days   ", days), ("Hours  ", 24 * days), ("Minutes", 1440 * days),
                         ("Seconds", 86400 * days)):
        out += "%s: %.2f\n" % (label, value)
    g1, g2, b1, b2 = dec(lon1), dec(lon2), dec(lat1), dec(lat2)
    dl = abs(g2 - g1)
    c = (math.sin(math.radians(b1)) * math.sin(math.radians(b2)) +
         math.cos(math.radians(b1)) * math.cos(math.radians(b2)) * math.cos(math.radians(dl)))
    a = math.degrees(math.acos(max(-1.0, min(1.0, c))))
    out += "Longitude: %.2f\nLatitude : %.2f\n" % (dl, abs(b2 - b1))
    out += "Distance : %.2f (%.2f %s)\n" % (a, a / 360 * (40075 if metric else 24901), "km" if metric else "miles")
    return out


def biorhythm_text(days, span):
    d = math.floor(days + 0.5)
    out = ""
    for i in range(-(span // 2), span // 2 + 1):
        text = "T%c%d%sDay%c:" % ("+" if i >= 0 else "-", abs(i), " " if abs(i) < 10 else "",
                                  " " if abs(i) == 1 else "s")
        parts = []
        for name, period in (("Physical", 23), ("Emotional", 28), ("Intellectual", 33)):
            v = 100 * math.sin(2 * math.pi * (d + i) / period)
            parts.append(" %s at %c%3.0f%% :%c" % (name, "-" if v < 0 else "+", abs(v),
                                                   ")" if v > 50 else "(" if v < -50 else "|"))
        out += text + ",".join(parts) + "\n"
    return out


# ---------------------------------------------------------------- influence


class Weights:
    """The influence weights: the defaults, or those some -Yj switches set."""

    def __init__(self, objects=None, houses=None, aspects=None, sign_bonus=None, house_bonus=None):
        self.objects = objects or {}
        self.houses = {**HOUSE_WEIGHT, **(houses or {})}
        self.aspects = {**dict(enumerate(ASPECT_WEIGHT)), **(aspects or {})}
        self.sign_bonus = {**SIGN_BONUS, **(sign_bonus or {})}
        self.house_bonus = {**HOUSE_BONUS, **(house_bonus or {})}

    def object(self, o):
        return self.objects.get(o, object_weight(o))


def influence(chart, esoteric=False, w=Weights()):
    """Position and aspect power of each object: the weights, houses, dignities
    and ruler shares, then every aspect weighted by its partner and closeness."""
    L = chart.lonof
    position = {o: 0.0 for o in range(43)}
    aspect = {o: 0.0 for o in range(43)}

    def bonus(code, table):
        return sum(table[m] for m, at in (("R", 1), ("X", 4), ("S", 2), ("H", 3), ("Y", 5)) if code[at] == m)
    for o in chart.shown:
        weight = w.object(o)
        sign, house = sign_of(L[o]), chart.house[o]
        position[o] += weight + w.houses.get(house, 0)
        position[o] += bonus(dignity_code(o, sign, esoteric), w.sign_bonus)
        position[o] += bonus(dignity_code(o, house, esoteric), w.house_bonus)
        for ruled in (sign, house):
            if SIGN_RULER[ruled] != o:
                position[SIGN_RULER[ruled]] += weight / 2
    for h in range(1, 13):
        position[SIGN_RULER[sign_of(chart.cusp[h])]] += w.houses.get(h, 0)
    cell = fill_grid(chart, Options(), False)
    for i in chart.shown:
        for j in chart.shown:
            if i == j:
                continue
            kind, value = cell[(min(i, j), max(i, j))]
            if kind:
                aspect[i] += w.aspects[kind] * w.object(j) * (1 - abs(value) / 3600 / allowed_orb(j, i, kind))
    return position, aspect


def ranks(values, keys):
    order = sorted(keys, key=lambda k: (-values[k], k))
    return {k: order.index(k) + 1 for k in keys}


def percent(part, whole):
    return part / whole * 100 if whole > 0 else 0.0


def influence_text(chart, signs=True, esoteric=False, w=Weights()):
    position, aspect = influence(chart, esoteric, w)
    shown = chart.shown
    total = {o: position[o] + aspect[o] for o in shown}
    ps, as_, grand = sum(position[o] for o in shown), sum(aspect[o] for o in shown), sum(total.values())
    rp, ra, rt = ranks(position, shown), ranks(aspect, shown), ranks(total, shown)
    out = "  Planet:    Position      Aspects    Total Rank  Percent\n"
    for o in shown:
        out += "%8.8s: %6.1f (%2d) +%6.1f (%2d) =%7.1f (%2d) /%6.1f%%\n" % (
            NAMES[o], position[o], rp[o], aspect[o], ra[o], total[o], rt[o], percent(total[o], grand))
    out += "   Total: %6.1f      +%6.1f      =%7.1f      / 100.0%%\n" % (ps, as_, grand)
    if not signs:
        return out
    power = {s: 0.0 for s in range(1, 13)}
    for o in shown:
        t = total[o]
        power[sign_of(chart.lonof[o])] += t / 2
        power[chart.house[o]] += t / 4
        if RULED.get(o):
            power[RULED[o]] += t / 3
        if CO_RULED.get(o):
            power[CO_RULED[o]] += t / 4
    for o in (19, 20, 21):
        if o in shown:
            power[sign_of(chart.lonof[o])] += w.object(o)
    sum_ = sum(power.values())
    if sum_ > 0:
        power = {s: v * grand / sum_ for s, v in power.items()}
    rs = ranks(power, range(1, 13))
    out += "\n       Sign:  Power Rank  Percent  -   Element  Power  Percent\n"
    for s in range(1, 13):
        out += "%11.11s: %6.1f (%2d) /%6.1f%%" % (SIGNS[s], power[s], rs[s], percent(power[s], grand))
        if s <= 4:
            e = power[s] + power[s + 4] + power[s + 8]
            out += "  -%9.7s:%7.1f /%6.1f%%" % (ELEMENTS[s - 1], e, percent(e, grand))
        elif s == 6:
            out += "  -      Mode  Power  Percent"
        elif 7 <= s <= 9:
            m = power[s - 6] + power[s - 3] + power[s] + power[s + 3]
            out += "  -%9.8s:%7.1f /%6.1f%%" % (MODES[s - 7], m, percent(m, grand))
        out += "\n"
    return out + "      Total:%7.1f      / 100.0%%\n" % grand


def ray_summary_text(chart, w=Weights()):
    position, aspect = influence(chart, esoteric=True, w=w)
    shown = chart.shown
    total = {o: position[o] + aspect[o] for o in shown}
    grand = sum(total.values())
    rt = ranks(total, shown)
    out = "Body    Location Rulers House Rulers Power Rank Percent\n"
    count, slices, power, slice_power = [0] * 8, [0] * 8, [0.0] * 8, [0.0] * 8
    for o in shown:
        sign, house = sign_of(chart.lonof[o]), chart.house[o]
        rays = SIGN_RAYS[sign]
        out += "%-4.4s%s  %.3s %s%s %s%5d%s %s%7.1f (%2d) /%5.1f%%\n" % (
            NAMES[o], "%2d" % RAY[o] if RAY.get(o) else "  ", SIGNS[sign], "".join(map(str, rays)),
            " " * max(0, 4 - len(rays)), dignity_code(o, sign, True)[1:], house, SUFFIX[house],
            dignity_code(o, house, True)[1:], total[o], rt[o], percent(total[o], grand))
        for r in rays:
            q = 420 // len(rays)
            count[r] += 1
            slices[r] += q
            power[r] += total[o]
            slice_power[r] += total[o] / (420 // q)
    out += "Total%37.1f       100.0%%\n\n" % grand
    rp, rsl = ranks(power, range(1, 8)), ranks(slice_power, range(1, 8))
    out += "Ray Count  Power Rank Prcnt. | Slice  Power Rank Prcnt.\n"
    for r in range(1, 8):
        out += "%d:%7d%7.1f (%d) /%5.1f%% |%6.2f%7.1f (%d) /%5.1f%%\n" % (
            r, count[r], power[r], rp[r], percent(power[r], sum(power)), slices[r] / 420, slice_power[r],
            rsl[r], percent(slice_power[r], sum(slice_power)))
    out += "Tot:%5d%7.1f      100.0%% |%6.2f%7.1f      100.0%%\n" % (
        sum(count), sum(power), sum(slices) / 420, sum(slice_power))
    return out


# ---------------------------------------------------------------- sectors


def crossings(chart, body, start_jd):
    """swetest's risings and settings of a body (geocentric disc centre, no
    refraction) from a Julian day on, in Julian days."""
    y, m, d, h = jd_to_date(start_jd)
    lines = swetest(["-b%d.%d.%d" % (d, m, y), "-ut%s" % hours_text(h), "-p" + body, "-rise", "-norefrac",
                     "-disccenter", "-geopos%.10f,%.10f,0" % (-dec(chart.lon), dec(chart.lat)), "-n4"])
    events = []
    for line in lines:
        for label, rising in (("rise", True), ("set ", False)):
            match = re.search(label + r"\s+(\d+)\.(\d+)\.(\d+)\s+(\d+):(\d+):([\d.]+)", line)
            if match:
                dd, mm, yy, hh, mi, ss = match.groups()
                jd = (datetime.datetime(int(yy), int(mm), int(dd)) - datetime.datetime(2000, 1, 1)).days + 2451544.5
                events.append((jd + (int(hh) + int(mi) / 60 + float(ss) / 3600) / 24, rising))
    return sorted(events)


def jd_to_date(jd):
    t = datetime.datetime(2000, 1, 1) + datetime.timedelta(days=jd - 2451544.5)
    return t.year, t.month, t.day, t.hour + t.minute / 60 + t.second / 3600


def sector_place(events, jd):
    for (a, rising_a), (b, rising_b) in zip(events, events[1:]):
        if a <= jd < b and rising_a != rising_b:
            if not (jd - a < 0.75 and b - jd < 0.75):
                raise SystemExit("the bracketing crossings lie outside the 36 hours")
            return (jd - a) / (b - a) * 180 + (0 if rising_a else 180)
    raise SystemExit("no crossings bracket the chart")


def sector_place_or_none(events, jd):
    """P between the crossings that bracket jd among those of the 36 hours
    searched, or None when no pair of them does: the body never rises or never
    sets there, and the listing leaves it out."""
    inside = [(t, rising) for t, rising in events if jd - 0.75 <= t <= jd + 0.75]
    if any(min(abs(t - (jd - 0.75)), abs(t - (jd + 0.75))) < 0.02 for t, _ in events):
        raise SystemExit("a crossing lies too near an end of the 36 hours")
    for (a, rising_a), (b, rising_b) in zip(inside, inside[1:]):
        if a <= jd < b and rising_a != rising_b:
            return (jd - a) / (b - a) * 180 + (0 if rising_a else 180)
    return None


def sector_fraction(a):
    """The fraction of a sector to three places, from its decimal point on."""
    f = a - math.floor(a)
    if abs(f * 1000 - math.floor(f * 1000) - 0.5) < 1e-5:
        raise SystemExit("a sector fraction lies on a rounding edge")
    text = "%.3f" % f
    return text[text.index("."):]


def sector_text(chart, places, seconds=False, plus=PLUS_ZONES):
    """The -l listing from each object's place P in its daily circle."""
    if seconds:
        out = "Body  Sector   Plus      House   Sign Loc. Ret. Latitude Velocity Sec.18 Sec.12\n"
    else:
        out = "Body  Sector Plus    House   Sign Ret. Latit. Veloc. 18 12\n"
    counts = [0] * 37
    listed = in_plus = 0
    for o in chart.shown:
        if 19 <= o <= 33 or o not in places:
            continue
        p = places[o]
        s = int(p / 10) + 1
        counts[s] += 1
        listed += 1
        in_plus += s in plus
        h = chart.house[o]
        a = p / 10
        f1, f2, f3 = (sector_fraction(a), sector_fraction(a / 2), sector_fraction(a / 3)) if seconds else ("",) * 3
        out += "%-4.4s: Sec %2d%s %c [%2d%s house] %s %c %s %s %2d%s %2d%s\n" % (
            NAMES[o], s, f1, "+" if s in plus else "-", h, SUFFIX[h], zodiac(chart.lonof[o], seconds),
            "R" if chart.speed[o] < 0 else " ", lat_text(chart.latof[o], seconds),
            velocity_text(chart.speed[o], seconds), (s - 1) // 2 + 1, f2, (s - 1) // 3 + 1, f3)
    z = len(plus)
    out += "\nPlus zones: %d/36 = %.2f%% - Planets in plus zones: %d/%d = %.2f%%\n" % (
        z, z / 36 * 100, in_plus, listed, in_plus / listed * 100 if listed else 0.0)
    for row in (range(1, 19), range(36, 18, -1)):
        out += "\nZone:" + "".join(" %2d%c" % (s, "+" if s in plus else "-") for s in row)
        out += "\nNum :" + "".join(" %2d " % counts[s] if counts[s] else "  . " for s in row)
    return out + "\n"


def seconds_title(c):
    """The title line with seconds shown: an unnamed chart is titled short."""
    weekday_name = WEEKDAYS[(datetime.date(c.year, c.month, c.day).weekday() + 1) % 7]
    return "Kestavon 6.10: %.3s %.3s %2d, %d %s (%sT %s GMT) %s\n" % (
        weekday_name, MONTHS[c.month], c.day, c.year, core.chart_time(c.time, seconds=True),
        core.zone_letter(c.dst), core.zone_text(c.zone), core.place_text(c.lon, c.lat, seconds=True))


def house_position(chart, lon):
    """The Placidus house position: 30 (house - 1) plus the share of the house."""
    h = chart.find_house(lon)
    a, b = chart.cusp[h], chart.cusp[h % 12 + 1]
    return (h - 1) * 30 + 30 * arc(a, lon) / arc(a, b)


# ---------------------------------------------------------------- calendars


def month_calendar_text(month, year, first_weekday, days):
    name = MONTHS[month]
    out = " " * ((16 - len(name)) // 2) + "%s%5d\n" % (name, year)
    out += "".join("%.2s " % w for w in WEEKDAYS) + "\n"
    cells = ["--"] * first_weekday + ["%2d" % d for d in days]
    cells += ["--"] * (-len(cells) % 7)
    for i in range(0, len(cells), 7):
        out += " ".join(cells[i:i + 7]) + "\n"
    return out


def month_days(month, year):
    if (year, month) == (1582, 10):
        return [1, 2, 3, 4] + list(range(15, 32))
    if year > 1582 or (year == 1582 and month > 10):
        return list(range(1, calendar.monthrange(year, month)[1] + 1))
    # The Julian calendar: a leap year every fourth year.
    length = [0, 31, 29 if year % 4 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month]
    return list(range(1, length + 1))


def year_calendar_text(year):
    out = ""
    for first in (1, 4, 7, 10):
        blocks = []
        for month in range(first, first + 3):
            name = MONTHS[month]
            lead = (16 - len(name)) // 2
            title = " " * lead + "%s%5d" % (name, year)
            days = month_days(month, year)
            cells = ["--"] * weekday(month, 1, year) + ["%2d" % d for d in days]
            cells += ["--"] * (42 - len(cells))
            weeks = [" ".join(cells[i:i + 7]) for i in range(0, 42, 7)]
            blocks.append((title, weeks))
        out += "".join(t + " " * (23 - len(t)) for t, _ in blocks[:2]) + blocks[2][0] + "\n"
        out += "   ".join(" ".join("%.2s" % w for w in WEEKDAYS) for _ in range(3)) + "\n"
        for k in range(6):
            out += "   ".join(weeks[k] for _, weeks in blocks) + "\n"
        if first < 10:
            out += "\n"
    return out


# ---------------------------------------------------------------- ephemeris


def ephemeris_text(base, months, shown, form="z", day_first=False, parallel=False, seconds=False):
    """One table per (month, year): a line a day at the chart's time and place."""
    out = []
    for month, year in months:
        head = "Dy/Mo/Yr" if day_first else "Mo/Dy/Yr"
        blanks = (int(seconds) + 2) if parallel else 3 * int(seconds) + 1
        for o in shown:
            head += "  %s%-4.4s" % ("  " if seconds else "", NAMES[o]) + " " * blanks
        lines = [head]
        for day in month_days(month, year):
            c = Chart(month, day, year, base.time, base.dst, base.zone, base.lon, base.lat)
            text = date_text(month, day, year, -1, day_first) + " "
            for o in shown:
                lon = c.lonof[o]
                if o in c.missing:
                    # A day the library cannot compute the body: its column is blank.
                    width = len(lat_text(0.0)) if parallel else len(zodiac(0.0, True)) if seconds else 6
                    text += " " * (width + 1)
                    continue
                if parallel:
                    text += lat_text(c.latof[o])
                elif seconds:
                    text += zodiac(lon, True)
                elif form == "z":
                    x = lon + NUDGE
                    text += "%2d%s%02d" % (int(x) % 30, SIGN_ABBREV[int(x) // 30 + 1], int((x - int(x)) * 60))
                elif form == "h":
                    x = lon + NUDGE
                    text += "%2dh%02dm" % (int(x / 15), int((x - 15 * int(x / 15)) * 4))
                else:
                    text += "%6.2f" % lon
                text += "." if c.speed[o] < 0 else " "
            lines.append(text)
        out.append("".join(line + "\n" for line in lines))
    return "\n".join(out)


# ---------------------------------------------------------------- Arabic parts


def read_part_table():
    text = open(os.path.join(ROOT, "src", "data", "arabic_parts.cpp"), encoding="utf-8").read()
    rows = re.findall(r'\{"(.{11})", "([^"]*)"\}', text)
    assert len(rows) == 177, len(rows)
    return rows


def part_term(t):
    prefix, field = t[0], t[1:]
    if field[0] == " ":
        n = 22
    elif field[0] == "F":
        n = 0
    elif field[0] == "S":
        n = -1
    else:
        n = int(field)
    return prefix, n


def arabic_parts(chart, table, rule=0, count=177, include_cusps=False):
    L, C = chart.lonof, chart.cusp
    night = chart.house[1] < 7
    values = [None] * 177

    def term(t):
        prefix, n = part_term(t)
        if prefix in "0123":
            return norm(int(prefix) * 100 + n)
        if prefix == " ":
            if n <= 0:
                return values[0 if n == 0 else 1]
            return L[n] if n in chart.shown or (22 <= n <= 33 and not include_cusps) else None
        if prefix in "hjr":
            if prefix == "h":
                return C[n]
            if prefix == "j":
                return norm(C[n] + 10)
            return L[SIGN_RULER[sign_of(C[n])]]
        cusp = C[chart.find_house(L[n])]
        if prefix == "H":
            return cusp
        return L[SIGN_RULER[sign_of(cusp if prefix == "R" else L[n])]]
    for i, (formula, name) in enumerate(table[:count]):
        terms = [term(formula[k:k + 3]) for k in (0, 3, 6)]
        if None in terms:
            continue
        diff = terms[1] - terms[2]
        if rule < 0 or (rule == 0 and formula[9] == "F" and night):
            diff = -diff
        values[i] = norm(terms[0] + diff)
    return values


def part_term_text(t):
    prefix, n = part_term(t)
    if prefix in "0123":
        x = norm(int(prefix) * 100 + n)
        return "%2d%.3s" % (int(x) % 30, SIGNS[int(x) // 30 + 1])
    if prefix == " " and n <= 0:
        return ("Fortune" if n == 0 else "Spirit")[:3] + "  "
    if prefix in "hjr":
        return "%3d %s" % (n, {"h": " ", "j": "&", "r": "R"}[prefix])
    return "%.3s %s" % (NAMES[n], " " if prefix == " " else prefix)


def arabic_parts_text(chart, table, rule=0, count=177, order=None, reversed_=False):
    values = arabic_parts(chart, table, rule, count)
    rows = list(range(177))
    shown_order = (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10) if reversed_ else (0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10)
    if order == "z":
        rows.sort(key=lambda i: (values[i] if values[i] is not None else -360, i))
    elif order == "n":
        rows.sort(key=lambda i: (table[i][1].encode("latin-1"), i))
    elif order == "f":
        rows.sort(key=lambda i: ("".join(table[i][0][k] for k in shown_order), i))
    out = "Num.%sName Position House Formula              Flip Type\n" % (" " * 20)
    n = 0
    for i in rows:
        if values[i] is None:
            continue
        n += 1
        formula, name = table[i]
        t1, t2, t3 = (part_term_text(formula[k:k + 3]) for k in (0, 3, 6))
        middle = " + %s - %s" % (t2, t3) if reversed_ else " - %s + %s" % (t3, t2)
        kind = {"H": "Hora.", "E": "Event", "C": "Comm."}.get(formula[10], "")
        h = chart.find_house(values[i])
        out += "%3d: %23.23s %s [%2d%s] (%s%s %s) %s\n" % (
            n, name, zodiac(values[i]), h, SUFFIX[h], t1, middle, "Y" if formula[9] == "F" else "N", kind)
    return out


# ---------------------------------------------------------------- cases


def write_case(folder, name, comment, args, stdout, files=None, stderr="", stdin=None, status=0):
    """A case run with the data files; stderr None leaves it unchecked (the
    library warns of files that a date outside their years needs)."""
    text = comment.rstrip("\n") + "\n"
    text += "=== env\nSE_EPHE_PATH=%s\n" % EPHE
    for file_name, content in (files or {}).items():
        text += "=== file %s\n%s" % (file_name, content)
    text += "=== args\n%s -YQ 0\n" % args
    if stdin is not None:
        text += "=== stdin\n%s" % stdin
    text += "=== stdout\n%s" % stdout
    if stderr is not None:
        text += "=== stderr\n%s" % stderr
    text += "=== status\n%d\n" % status
    with open(os.path.join(folder, name + ".case"), "w", encoding="latin-1", newline="") as f:
        f.write(text)


def relationship_cases(folder):
    london = Chart(1, 1, 1990, 12.00, 0, 0, 0.07, 51.30)
    new_york = Chart(6, 21, 2024, 14.30, 1, 5, 73.59, 40.45)
    files = {"one.kv": chart_file(london), "two.kv": chart_file(new_york)}
    jd1, jd2 = universal_julian_day(london), universal_julian_day(new_york)
    days = (datetime.datetime(2024, 6, 21, 18, 30) - datetime.datetime(1990, 1, 1, 12, 0)).total_seconds() / 86400
    assert abs((jd2 - jd1) - days) < 1e-6
    write_case(folder, "relation_date_span_london_new_york",
               "-rd with no chart switch: the differences take the listing's place. The span from\n"
               "Python's datetime (12590.270833 days), the great-circle arc from math, in miles.",
               "-rd one.kv two.kv", time_span_text(days, 0.07, 51.30, 73.59, 40.45), files)
    write_case(folder, "relation_date_span_metric",
               "-rd -v -Yv: the same differences from the second chart to the first; the distance\n"
               "in km (Python's datetime and math).",
               "-rd two.kv one.kv -v -Yv", time_span_text(days, 73.59, 40.45, 0.07, 51.30, True), files)
    before = Moment(10, 1, 1582, 12.00, 0, 0, 0.07, 51.30)
    after = Moment(10, 20, 1582, 18.00, 0, 0, 0.07, 51.30)
    span = universal_julian_day(after) - universal_julian_day(before)
    write_case(folder, "relation_date_span_across_reform",
               "-rd from 1 October 1582 (Julian) to 20 October 1582 (Gregorian): the Julian days\n"
               "from swetest, %.2f days apart." % span,
               "-rd a.kv b.kv", time_span_text(span, 0.07, 51.30, 0.07, 51.30),
               {"a.kv": chart_file(before), "b.kv": chart_file(after)}, None)
    write_case(folder, "relation_biorhythm",
               "-rb: D = 12590 days; physical +63%, emotional -78%, intellectual -10% on the day\n"
               "(Python's math.sin), seven days either side.",
               "-rb one.kv two.kv", biorhythm_text(days, 14), files)
    write_case(folder, "relation_biorhythm_span",
               "-rb -Yb 5 -v: two days either side, in the listing's place.",
               "-rb one.kv two.kv -Yb 5 -v", biorhythm_text(days, 5), files)

    comp = composite(london, new_york, 0.5)
    write_case(folder, "relation_composite_listing",
               GENERATED + "-rc -v: every object halfway along the shorter arc between the two\n"
               "charts, the cusps likewise and put on their side; the title says (Composite).",
               "-rc one.kv two.kv -v", listing_text(comp, "Kestavon 6.10 chart (Composite)\n"), files)
    comp_polar = composite(london, new_york, 0.5, keep_ascendant=True)
    write_case(folder, "relation_composite_polar",
               GENERATED + "-rc -Yp -v: under -Yp the cusps are checked against the Ascendant.",
               "-rc one.kv two.kv -Yp -v", listing_text(comp_polar, "Kestavon 6.10 chart (Composite)\n"), files)
    weighted = composite(new_york, london, 0.75)
    cell = fill_grid(weighted, Options(), False)
    write_case(folder, "relation_composite_weighted",
               GENERATED + "-rc0 with weights 3 and 1: three quarters of the way from New York toward\n"
               "London; the aspect list and midpoint list of that composite.",
               "-rc0 two.kv one.kv 3 1 -a -m",
               aspect_list_text(weighted, cell, Options()) + "\n\n" + midpoint_list_text(weighted, cell, Options()),
               files)

    mean = (jd1 + jd2) / 2
    y, m, d, ut = jd_to_date(mean)
    zone, dst = 2.5, 0.5
    local = ut - (zone - dst)
    assert 0 <= local < 24
    lon = norm(dec(0.07) + 0.5 * signed_arc(dec(0.07), dec(73.59)))
    lat = (dec(51.30) + dec(40.45)) / 2
    mid = Chart(m, d, y, base60(local), base60(dst), base60(zone), base60(lon), base60(lat))
    write_case(folder, "relation_time_space_midpoint",
               GENERATED + "-rm -v: the chart of the mean moment (swetest at the mean Julian day, "
               "%d/%d/%d %s UT)\nand the mean place and zone, cast as an ordinary chart." % (m, d, y, hours_text(ut)),
               "-rm one.kv two.kv -v", listing_text(mid, title(mid)), files)
    eve = Chart(12, 31, 2010, 12.00, 0, 0, 0.07, 51.30)
    new_year = Chart(1, 1, 2011, 12.00, 0, 0, 0.07, 51.30)
    y, m, d, ut = jd_to_date((universal_julian_day(eve) + universal_julian_day(new_year)) / 2)
    assert (y, m, d, ut) == (2011, 1, 1, 0.0)
    midnight = Chart(m, d, y, base60(ut), 0, 0, 0.07, 51.30)
    write_case(folder, "relation_time_space_midpoint_at_midnight",
               GENERATED + "-rm -v of noon on 31 December 2010 and noon on 1 January 2011 at London: the\n"
               "mean moment is midnight exactly (Python's datetime), so the chart is of\n"
               "1 January 2011 at 12:00am, titled with that day.",
               "-rm eve.kv day.kv -v", listing_text(midnight, title(midnight)),
               {"eve.kv": chart_file(eve), "day.kv": chart_file(new_year)})

    overlay = Positions(london, new_york.lonof, new_york.latof, new_york.speed, london.cusp)
    write_case(folder, "relation_overlay_listing",
               GENERATED + "-r -v: chart 2's objects in chart 1's houses under chart 1's title.",
               "-r one.kv two.kv -v", listing_text(overlay, title(london)), files)
    named = {"one.kv": chart_file(Chart(1, 1, 1990, 12.00, 0, 0, 0.07, 51.30, "Ann", "London")),
             "two.kv": chart_file(Chart(6, 21, 2024, 14.30, 1, 5, 73.59, 40.45, "Bob", "New York"))}
    named_london = Chart(1, 1, 1990, 12.00, 0, 0, 0.07, 51.30, "Ann", "London")
    write_case(folder, "relation_overlay_interpretation",
               GENERATED + "-r -v -I 60: a paragraph for each of Bob's objects in Ann's houses.",
               "-r one.kv two.kv -v -I 60",
               title(named_london) + overlay_paragraphs(overlay, 60, "Ann", "Bob"), named)

    cell = comparison_cells(london, new_york, False)
    midpoints = comparison_cells(london, new_york, True)
    write_case(folder, "relation_comparison_grid_lists",
               GENERATED + "-r0 -g0 -a -m: the aspect grid between the charts (columns chart 2, rows\n"
               "chart 1), the cross aspects by power and the cross midpoints in zodiac order.",
               "-r0 one.kv two.kv -g0 -a -m",
               comparison_grid_text(london, new_york, cell, False) + "\n\n" +
               comparison_aspect_list_text(london, new_york, cell) + "\n\n" +
               comparison_midpoint_list_text(london, new_york, midpoints), files)
    write_case(folder, "relation_comparison_midpoint_grid",
               GENERATED + "-r0 -g: in the first pass -g0 starts on, so the grid holds midpoints.",
               "-r0 one.kv two.kv -g", comparison_grid_text(london, new_york, midpoints, True), files)
    write_case(folder, "relation_transit_lists",
               GENERATED + "-rt -a -m: chart 2 as the transiting chart.",
               "-rt one.kv two.kv -a -m",
               comparison_aspect_list_text(london, new_york, cell) + "\n\n" +
               comparison_midpoint_list_text(london, new_york, midpoints), files)
    progressed = AtJulianDay(jd1 + (jd2 - jd1) / 365.24219, 0.07, 51.30)
    write_case(folder, "relation_progressed_lists",
               GENERATED + "-rp -a -m: chart 2 is chart 1 progressed a day for each year to chart\n"
               "2's moment (swetest at %.6f)." % progressed.jd,
               "-rp one.kv two.kv -a -m",
               comparison_aspect_list_text(london, progressed, comparison_cells(london, progressed, False)) +
               "\n\n" + comparison_midpoint_list_text(london, progressed, comparison_cells(london, progressed, True)),
               files)


def influence_cases(folder):
    london = Chart(6, 21, 2024, 12.00, 0, 0, 0.07, 51.30)
    write_case(folder, "influence_london_solstice",
               GENERATED + "-j: position, aspect and total powers with their ranks and shares from the\n"
               "default weights, then the signs, elements and modes sharing the grand total.",
               chart_args(london) + " -j", influence_text(london))
    write_case(folder, "influence_without_signs_esoteric",
               GENERATED + "-j0 -v7 -v (-v7 turns the listing on and -v off again, leaving the\n"
               "esoteric marks on): the sign part is off in the first pass; the esoteric and\n"
               "hierarchical rulerships and the rays count in the dignity bonuses.",
               chart_args(london) + " -j0 -v7 -v", influence_text(london, signs=False, esoteric=True))
    changed = Weights(objects={1: -40, 2: 7}, houses={1: 3}, aspects={2: 1.5},
                      sign_bonus={"R": 0, "X": 20}, house_bonus={"R": 2, "X": 8})
    write_case(folder, "influence_changed_weights",
               GENERATED + "-j with -Yj (the Sun -40, the Moon 7), -YjC (house 1: 3), -YjA (the\n"
               "opposition 1.5) and -Yj0 (0 20 2 8): every object ranked, the Sun below 0 too.",
               chart_args(london) + " -Yj 1 2 -40 7 -YjC 1 1 3 -YjA 2 2 1.5 -Yj0 0 20 2 8 -j",
               influence_text(london, w=changed))
    esoteric_bonus = Weights(sign_bonus={"S": 4, "H": 0, "Y": 1}, house_bonus={"S": 6, "H": 2, "Y": 2})
    write_case(folder, "ray_summary_changed_bonuses",
               GENERATED + "-7 with -Yj7 4 0 1 6 2 2: the esoteric, hierarchical and ray bonuses.",
               chart_args(london) + " -Yj7 4 0 1 6 2 2 -7", ray_summary_text(london, esoteric_bonus))
    write_case(folder, "ray_summary_london_solstice",
               GENERATED + "-7: each object's ray, its sign's rays and dignities, its power; the rays'\n"
               "counts, powers and equal slices.",
               chart_args(london) + " -7", ray_summary_text(london))


def sector_cases(folder):
    restricted = (2, 11, 12, 13, 14, 15, 16, 18)
    london = Chart(6, 21, 2024, 12.00, 0, 0, 0.07, 51.30, restricted=restricted)
    jd = universal_julian_day(london)
    places = {}
    letters = {1: "0", 3: "2", 4: "3", 5: "4", 6: "5", 7: "6", 8: "7", 9: "8", 10: "9"}
    for o, letter in letters.items():
        places[o] = sector_place(crossings(london, letter, jd - 0.75), jd)
        if min(places[o] % 10, 10 - places[o] % 10) < 0.3:
            raise SystemExit("%s lies too near a sector boundary" % NAMES[o])
    assert int(places[1] / 10) + 1 == 9 and int(places[5] / 10) + 1 == 14
    header = title(london)
    write_case(folder, "sectors_london_solstice",
               GENERATED + "-l as the first chart: the title line, then each planet's sector from\n"
               "swetest's risings and settings (disc centre, no refraction); the Moon, whose\n"
               "parallax swetest adds, and the points swetest cannot raise are left out. The Sun\n"
               "is at P = %.2f (sector 9), Mars at P = %.2f (sector 14)." % (places[1], places[5]),
               chart_args(london) + " -R Moon Chiron Ceres Pallas Juno Vesta North Lilith -l",
               header + sector_text(london, places))
    toggled = PLUS_ZONES ^ {9, 14}
    write_case(folder, "sectors_toggled_plus_zones",
               GENERATED + "-Yl 9 -Yl 14: sector 9 becomes a minus zone and 14 a plus zone.",
               chart_args(london) + " -R Moon Chiron Ceres Pallas Juno Vesta North Lilith -Yl 9 -Yl 14 -l",
               header + sector_text(london, places, plus=toggled))
    # At 69:39 N at midsummer the Sun, Mercury, Venus and Jupiter never set and
    # Pluto never rises: they have no sector in that listing, and the chart of
    # the next pass shows them again. Placidus has no cusps there; the library
    # gives Porphyry's, as swetest does.
    tromso = Chart(6, 21, 2024, 12.00, 0, -1, -18.57, 69.39, system=6, restricted=restricted)
    jd = universal_julian_day(tromso)
    places = {}
    for o, letter in letters.items():
        p = sector_place_or_none(crossings(tromso, letter, jd - 0.75), jd)
        if p is None:
            continue
        if min(p % 10, 10 - p % 10) < 0.3:
            raise SystemExit("%s lies too near a sector boundary" % NAMES[o])
        places[o] = p
    assert sorted(set(letters) - set(places)) == [1, 3, 4, 6, 10]
    denver = Chart(6, 15, 1990, 10.05, 0, 6, 100.00, 40.00)
    restrict = " -R Moon Chiron Ceres Pallas Juno Vesta North Lilith"
    banner = ("** Kestavon version 6.10 (See '-Hc' switch for copyrights and credits.) **\n"
              "Enter all parameter options below. (Enter '-H' for help. Enter '.' to exit.)\n"
              "Input command line > \n")
    write_case(folder, "sectors_left_out_of_that_chart_only",
               GENERATED + "-l at 69:39 N at midsummer, then -v of Denver at the prompt: the bodies that\n"
               "never rise or set within the 36 hours (the Sun, Mercury, Venus, Jupiter and\n"
               "Pluto) are left out of the sector listing only, and the next pass lists them\n"
               "again. The second -R takes back the first one's restrictions. Placidus has no\n"
               "cusps at 69:39 N: the houses are swetest's Porphyry houses, with one warning.",
               chart_args(tromso) + restrict + " -l -Q",
               title(tromso) + sector_text(tromso, places) + "\n\n" + banner +
               listing_text(denver, title(denver)) + "\n\n" + banner + "\nKestavon 6.10 exited.\n",
               stderr="The Placidus system of houses is not defined at extreme latitudes.\n",
               stdin=chart_args(denver) + restrict + " -v\n.\n", status=2)
    everyone = Chart(6, 21, 2024, 12.00, 0, 0, 0.07, 51.30)
    placidus = {}
    for o in everyone.shown:
        placidus[o] = norm(360 - house_position(everyone, everyone.lonof[o]))
        if min(placidus[o] % 10, 10 - placidus[o] % 10) < 1e-6:
            raise SystemExit("%s lies on a sector boundary" % NAMES[o])
    write_case(folder, "sectors_by_placidus_houses",
               GENERATED + "-l0: the sectors from each object's place in its Placidus house.",
               chart_args(everyone) + " -l0", title(everyone) + sector_text(everyone, placidus))
    write_case(folder, "sectors_by_placidus_houses_seconds",
               GENERATED + "-l0 =b0: with seconds, the fractions of the 36, 18 and 12 sectors.",
               chart_args(everyone) + " =b0 -l0",
               seconds_title(everyone) + sector_text(everyone, placidus, seconds=True))


def calendar_cases(folder):
    months = [(9, 2024, "starts on a Sunday"), (8, 2024, "ends on a Saturday"),
              (2, 2024, "a leap February"), (2, 1900, "no leap day in 1900 (Gregorian)"),
              (2, 1500, "a leap day in 1500 (Julian)"), (10, 1582, "the reform month")]
    for month, year, what in months:
        days = month_days(month, year)
        first = weekday(month, 1, year)
        source = "Python's calendar" if year > 1582 else "swetest's Julian days, (JD + 1) mod 7"
        c = Moment(month, 10, year, 12.00, 0, 0, 0.07, 51.30)
        write_case(folder, "calendar_%s_%d" % (MONTHS[month].lower(), year),
                   "-K: %s %d, %s; weekdays from %s." % (MONTHS[month], year, what, source),
                   chart_args(c) + " -K", month_calendar_text(month, year, first, days),
                   stderr="" if year >= 1800 else None)
    for year in (2024, 1582):
        c = Moment(3, 10, year, 12.00, 0, 0, 0.07, 51.30)
        write_case(folder, "calendar_year_%d" % year,
                   "-Ky: the twelve months of %d in four rows of three, six week lines each;\n"
                   "weekdays from Python's calendar%s." % (year, "" if year > 1582 else
                                                         " and, before the reform, swetest's Julian days"),
                   chart_args(c) + " -Ky", year_calendar_text(year), stderr="" if year >= 1800 else None)


def ephemeris_cases(folder):
    base = Chart(1, 1, 2024, 0.00, 0, 0, 0.07, 51.30)
    shown = base.shown
    write_case(folder, "ephemeris_january_2024",
               GENERATED + "-E: a line a day at 0:00 UT for every object of a default chart, minutes\n"
               "cut, '.' after a retrograde position; 1/1/24 shows 10Cp02, 5Vi59 and 22Sg16.",
               chart_args(base) + " -E", ephemeris_text(base, [(1, 2024)], shown))
    feb = Chart(2, 1, 2024, 0.00, 0, 0, 0.07, 51.30)
    few = [1, 2, 3]
    limit = " -R0 Sun Moon Mercury"
    for flags, name, kw, what in (("-sh", "hours", {"form": "h"}, "hours and minutes"),
                                  ("-sd", "decimal", {"form": "d"}, "decimal degrees"),
                                  ("=gp _g -Yd", "latitudes", {"parallel": True, "day_first": True},
                                   "latitudes, day first"),
                                  ("=b0", "seconds", {"seconds": True}, "positions with seconds")):
        write_case(folder, "ephemeris_february_2024_%s" % name,
                   GENERATED + "-E %s: the leap February in %s." % (flags, what),
                   chart_args(feb) + limit + " " + flags + " -E", ephemeris_text(feb, [(2, 2024)], few, **kw))
    write_case(folder, "ephemeris_year_sun",
               GENERATED + "-Ey: the Sun through 2023, twelve tables set apart by empty lines.",
               chart_args(Chart(6, 15, 2023, 0.00, 0, 0, 0.07, 51.30)) + " -R0 Sun -Ey",
               ephemeris_text(base, [(m, 2023) for m in range(1, 13)], [1]))


def ephemeris_boundary_cases(folder):
    base = Chart(1, 15, 1800, 0.00, 0, 0, 0.0, 51.00)
    first = Chart(1, 1, 1800, 0.00, 0, 0, 0.0, 51.00)
    assert not base.missing and first.missing == {11, 12, 13, 14, 15}
    write_case(folder, "ephemeris_where_the_asteroid_files_begin",
               GENERATED + "-E in the month the data files of Chiron and the asteroids begin: at\n"
               "1/1/1800 0:00 the library cannot compute them (their speed needs an earlier\n"
               "moment), so that day leaves their columns blank; from 1/2 on they stand in\n"
               "their columns again, and every other value stays under its own column.",
               "-qa 1 15 1800 0:00 0 0E 51N -E", ephemeris_text(base, [(1, 1800)], base.shown),
               stderr=core.library_error(first.when() + ["-pD", "-fPls"]))


def arabic_part_cases(folder):
    table = read_part_table()
    day = Chart(6, 21, 2024, 12.00, 0, 0, 0.07, 51.30)
    night = Chart(1, 15, 1995, 23.30, 0, 5, 73.59, 40.45)
    assert day.house[1] >= 7 and night.house[1] < 7
    write_case(folder, "arabic_parts_day_chart",
               GENERATED + "-P in a day chart: all 177 parts, evaluated here from the table's\n"
               "formulas on swetest's positions and cusps.",
               chart_args(day) + " -P", arabic_parts_text(day, table))
    write_case(folder, "arabic_parts_night_chart",
               GENERATED + "-P in a night chart (the Sun in the %d%s house): the parts marked F are\n"
               "reversed." % (night.house[1], SUFFIX[night.house[1]]),
               chart_args(night) + " -P", arabic_parts_text(night, table))
    for rule in (1, -1):
        write_case(folder, "arabic_parts_night_rule_%s" % ("day" if rule > 0 else "reversed"),
                   GENERATED + "-YP %d -P 24 in the night chart: %s." % (
                       rule, "no part is reversed" if rule > 0 else "every part is reversed"),
                   chart_args(night) + " -YP %d -P 24" % rule, arabic_parts_text(night, table, rule, 24))
    write_case(folder, "arabic_parts_by_position",
               GENERATED + "-Pz: by increasing position, equal positions in table order.",
               chart_args(day) + " -Pz", arabic_parts_text(day, table, order="z"))
    write_case(folder, "arabic_parts_by_name",
               GENERATED + "-Pn -P 40: the first 40 parts by name.",
               chart_args(day) + " -Pn 40", arabic_parts_text(day, table, count=40, order="n"))
    write_case(folder, "arabic_parts_by_formula_plain",
               GENERATED + "-Pf0 -P 40: by formula in plain character order, shown term 1 + term 2\n"
               "- term 3.",
               chart_args(day) + " -Pf0 40", arabic_parts_text(day, table, count=40, order="f", reversed_=True))
    write_case(folder, "arabic_parts_fortune_and_spirit",
               GENERATED + "-P 2: Fortune and Spirit only.",
               chart_args(day) + " -P 2", arabic_parts_text(day, table, count=2))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/e2e/cases"
    relationship_cases(folder)
    influence_cases(folder)
    sector_cases(folder)
    calendar_cases(folder)
    ephemeris_cases(folder)
    ephemeris_boundary_cases(folder)
    arabic_part_cases(folder)


if __name__ == "__main__":
    main()
