#!/usr/bin/env python3
"""Writes the end-to-end cases of the core text charts: the aspect grid and its
configurations, the text wheel, the aspect and midpoint lists, the
interpretation paragraphs and the meanings screen.

The positions, speeds, cusps, angles, sidereal time and Julian days come from
Debian's swetest (run with the data files of swe-basic-data); everything
Kestavon makes of them (orbs, powers, midpoints, spans, order, layout) is worked
out here again from the rules of the charts, with Python's calendar for the
weekdays. Kestavon's own output is never read.

    tools/make_text_chart_cases.py tests/e2e/cases

Each case sets SE_EPHE_PATH to the data folder, so the program and swetest read
the same files whatever the caller's environment says. The script stops when a
value it cuts to seconds of arc lies too near a whole second to be certain, so
that no case depends on the last bits of a position.
"""

import datetime
import math
import os
import subprocess
import sys

EPHE = "/usr/share/libswe/ephe"
NUDGE = 1.7453e-9  # added before a value is cut into degrees and minutes
EDGE = 2e-4        # seconds of arc: closer than this to a whole second is unsafe

# ---------------------------------------------------------------- tables

SIGNS = ["", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
         "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"]
MONTHS = ["", "January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
            "Saturday"]
SUFFIX = ["", "st", "nd", "rd"] + ["th"] * 9
HOUSE_SYSTEMS = ["Placidus", "Koch", "Equal (Asc)", "Campanus", "Meridian",
                 "Regiomontanus", "Porphyry", "Morinus", "Topocentric",
                 "Alcabitius", "Krusinski", "Equal (MC)", "Quorin (S-Ratio)",
                 "Quorin (S-Delta)", "Whole", "Vedic", "Null"]
HOUSE_LETTERS = "PKECXROMTBU"

NAMES = ["Earth", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter",
         "Saturn", "Uranus", "Neptune", "Pluto", "Chiron", "Ceres", "Pallas",
         "Juno", "Vesta", "North Node", "South Node", "Lilith", "Fortune",
         "Vertex", "East Point", "Ascendant", "2nd Cusp", "3rd Cusp", "Nadir",
         "5th Cusp", "6th Cusp", "Descendant", "8th Cusp", "9th Cusp",
         "Midheaven", "11th Cusp", "12th Cusp", "Vulcan", "Cupido", "Hades",
         "Zeus", "Kronos", "Apollon", "Admetos", "Vulkanus", "Poseidon"]

ASPECT_NAMES = ["", "Conjunct", "Opposite", "Square", "Trine", "Sextile",
                "Inconjunct", "Semisextile", "Semisquare", "Sesquiquadrate",
                "Quintile", "Biquintile", "Semiquintile", "Septile", "Novile",
                "Binovile", "Biseptile", "Triseptile", "Quatronovile"]
ABBREV = ["", "Con", "Opp", "Squ", "Tri", "Sex", "Inc", "SSx", "SSq", "Ses",
          "Qui", "BQn", "SQn", "Sep", "Nov", "BNv", "BSp", "TSp", "QNv"]
ANGLE = [0, 0, 180, 90, 120, 60, 150, 30, 45, 135, 72, 144, 36, 360 / 7, 40,
         80, 720 / 7, 1080 / 7, 160]
ORB = [0, 7, 7, 7, 7, 6, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1]
ASPECT_WEIGHT = [0, 1.0, 0.8, 0.8, 0.6, 0.6, 0.4, 0.4, 0.2, 0.2, 0.2, 0.2,
                 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1]


def object_weight(o):
    table = {0: 30, 1: 30, 2: 25, 21: 20, 30: 15, 41: 2, 42: 20}
    if o in table:
        return table[o]
    if 3 <= o <= 10 or 22 <= o <= 32:
        return 10
    if 11 <= o <= 20:
        return 5
    if 33 <= o <= 40:
        return 3
    return 10  # stars


def max_orb(o):
    return 2 if o in (16, 17, 20, 42) else 360


def orb_add(o):
    return 1 if o in (1, 2) else 0


def allowed_orb(a, b, asp):
    orb = min(ORB[asp], max_orb(a), max_orb(b))
    return orb + orb_add(a) + orb_add(b)


RULES = {0: (9, 0), 1: (5, 0), 2: (4, 0), 3: (3, 6), 4: (7, 2), 5: (1, 8),
         6: (9, 12), 7: (10, 11), 8: (11, 0), 9: (12, 0), 10: (8, 0),
         11: (12, 0), 12: (2, 0), 13: (6, 0), 14: (7, 0), 15: (8, 0),
         16: (11, 0), 17: (5, 0), 18: (8, 0), 19: (12, 0), 20: (7, 0),
         21: (1, 0)}
EXALTED = {0: 3, 1: 1, 2: 2, 3: 6, 4: 12, 5: 10, 6: 4, 7: 7, 8: 8, 9: 4,
           10: 11, 11: 4, 12: 4, 13: 10, 14: 5, 15: 11, 16: 3, 17: 9, 18: 12,
           19: 9, 20: 12, 21: 10}

MEANING = {
    0: "arena of practical life experience",
    1: "spirit, ego, image of self, and sense of aliveness",
    2: "emotional nature, moods, feelings, and caring tendencies",
    3: "thoughts, intellect, and communicative activity",
    4: "creativity, tendencies for affection and calmness, and relationship needs",
    5: "will, energy, activity, and aggressive, assertive tendencies",
    6: "enthusiastic, faithful, wise, expansive, spontaneous nature",
    7: "part of mind that is disciplined, respectful, and solitary",
    8: "individuality, desires for change, and tendency to go against social norms",
    9: "intuitive, spiritual, compassionate, psychic nature",
    10: "destiny, and capacity to transform the self and the outer world",
    11: "ability to help, heal, and teach others, and where one has much experience",
    12: "tendency to direct energy to instinctive, creative, reproductive goals",
    13: "tendency to direct energy away from emotional and into mental pursuits",
    14: "tendency to give away individual power for the benefit of a relationship",
    15: "capacity to direct creative energy into personal or devotional goals",
    16: "karmic goals, and best direction of evolutionary growth",
    17: "karmic past, and area of experience but little growth",
    18: "capacity to let go and accept their natural darker side",
    19: "place where opportunity and success can be found",
    20: "karmic fate and method of reception of energies",
    21: "generalized projected personality and outward appearance",
}
ADJECTIVES = ["",
              "forceful, energetic, direct, courageous",
              "practical, often skeptical and stubborn",
              "inquisitive, witty, perceptive, adaptable",
              "introspective, emotional, protective",
              "proud, gregarious, dramatic, dignified",
              "analytical, critical, modest, helpful",
              "affectionate, tolerant, often indecisive, appreciates beauty",
              "penetrating, suspicious, introspective",
              "jovial, open minded, loves freedom",
              "industrious, practical, disciplined",
              "progressive, erratic, revolutionary, idealistic, humanitarian, inventive",
              "imaginative, other worldly, impressionable"]
DESIRES = ["",
           "seeks adventure and challenge",
           "loves serenity and inner peace",
           "seeks out information",
           "wants inner and outer security",
           "desires self expression",
           "works toward perfection",
           "seeks balance, relationship, and calmness",
           "desires to transform and remove outer masks",
           "seeks meaning and new experience",
           "works for solitude and personal integrity",
           "desires individuality",
           "seeks transcendence of self"]
AREAS = ["",
         "establishment of personal identity",
         "self image, self worth, and material security",
         "communicating to and receiving from the environment",
         "imagination, fantasies, inner feelings, and domestic life",
         "finding joy, pleasure, and creative expression",
         "work and feeling talented and useful",
         "personal relationships and intimacy",
         "sex, death, the occult, and other hard to grasp topics",
         "changes, exploration, and the breaking of routine",
         "career, social stature, and destiny",
         "the future, life goals, and association with friends and groups",
         "things that disrupt or cause disassociation with the personality"]
PHRASES = ["",
           "is %sconnected and fused together with",
           "%sopposes and creates tension with",
           "is %sin conflict with",
           "is %sin harmony with",
           "has %sopportunity for growth, exchange, and harmony in relation with",
           "is %sdifferent from",
           "%sgets new perspectives in relation with",
           "%screates internal friction with",
           "%screates internal agitation with",
           "%screatively relates externally with",
           "%screatively relates internally with"]
STATEMENTS = ["", "Both parts are prominent in their psyche", "Balance is needed",
              "Adaptation is required by both sides", "", "",
              "They can often relate in a discordant way", "", "", "", "", ""]
ADVERB_CLOSE = ["", "always ", "always ", "irreconcilably ", "always ", "much ",
                "completely ", "often ", "often ", "often ", "often ", "often "]
ADVERB_WIDE = ["", "somewhat ", "somewhat ", "somewhat ", "somewhat ", "some ",
               "somewhat ", "sometimes ", "sometimes ", "sometimes ",
               "sometimes ", "sometimes "]

# ---------------------------------------------------------------- helpers


def ctrunc(x):
    """C's conversion of a double to int: toward zero."""
    return int(x)


def cmod(a, b):
    """C's % on ints: the sign of the dividend."""
    return int(math.fmod(a, b))


def dec(v):
    """A base-60 value (10.30 is 10:30) in decimal."""
    s = -1 if v < 0 else 1
    a = abs(v)
    return s * (math.floor(a) + (a - math.floor(a)) * 100 / 60)


def base60(v):
    s = -1 if v < 0 else 1
    a = abs(v)
    return s * (math.floor(a) + (a - math.floor(a)) * 60 / 100)


def norm(x):
    if x >= 360:
        x -= 360
    elif x < 0:
        x += 360
    return x


def arc(a, b):
    d = abs(a - b)
    return d if d < 180 else 360 - d


def signed_arc(a, b):
    d = b - a
    if abs(d) < 180:
        return d
    return (1 if d > 0 else -1) * (abs(d) - 360)


def sign_of(lon):
    return int(lon) // 30 + 1


def sgn(x):
    return -1 if x < 0 else 1


def seconds_of(degrees):
    """Degrees in whole seconds of arc, cut toward zero; refuses a value too near
    a whole second other than 0, where a last bit could change the result. Near 0
    (the orb of two opposite cusps) both sides cut to 0."""
    s = degrees * 3600
    nearest = round(s)
    if nearest != 0 and abs(s - nearest) < EDGE:
        raise SystemExit("value %.9f seconds is too close to a whole second" % s)
    return ctrunc(s)


def zodiac(x, seconds=False):
    x += NUDGE
    sign = math.floor(x / 30) + 1
    text = "%2d%.3s%02d" % (cmod(int(x), 30), SIGNS[sign], int((x - math.floor(x)) * 60))
    if seconds:
        minutes = (x - math.floor(x)) * 60
        text += "'%02d\"" % int((minutes - math.floor(minutes)) * 60)
    return text


def clock(hours, minutes, seconds, h24):
    while minutes >= 60:
        minutes -= 60
        hours += 1
    while hours < 0:
        hours += 24
    while hours > 23:
        hours -= 24
    if h24:
        return "%2d:%02d" % (hours, minutes) + ("" if seconds < 0 else ":%02d" % seconds)
    shown = (hours - 1) % 12 + 1
    half = "a" if hours < 12 else "p"
    if seconds < 0:
        return "%2d:%02d%cm" % (shown, minutes, half)
    return "%2d:%02d:%02d%cm" % (shown, minutes, seconds, half)


def chart_time(t, h24=False, seconds=False):
    if t < 0:
        t = base60(dec(t) + 24)
    t += NUDGE
    f = t - math.floor(t)
    return clock(math.floor(t), int(f * 100), int(f * 6000) % 60 if seconds else -1, h24)


def zone_text(z):
    a = abs(z)
    return "%d:%02d%c" % (int(a), int((a - math.floor(a)) * 100 + 1 / 120),
                          "W" if z >= 0 else "E")


def place_text(lon, lat, degree=":", seconds=False):
    def split(v):
        a = abs(v) + NUDGE
        f = a - math.floor(a)
        return math.floor(a), int(f * 100), int(f * 6000) % 60
    lo, la = split(lon), split(lat)
    ew = "W" if lon >= 0 else "E"
    ns = "N" if lat >= 0 else "S"
    if seconds:
        return "%3.0f%c%02d:%02d%c%3.0f%c%02d:%02d%c" % (
            lo[0], degree, lo[1], lo[2], ew, la[0], degree, la[1], la[2], ns)
    return "%3.0f%c%02d%c%3.0f%c%02d%c" % (lo[0], degree, lo[1], ew, la[0], degree, la[1], ns)


def zone_letter(dst):
    return "S" if dst == 0 else "D" if dst == 1 else "A"


# ---------------------------------------------------------------- swetest


def swetest(args):
    out = subprocess.run(["swetest"] + args + ["-head", "-ep", "-edir" + EPHE],
                         capture_output=True, text=True, check=True).stdout
    return [line for line in out.splitlines() if line.strip()]


def numbers(line, count):
    return [float(w) for w in line.split()[-count:]]


def library_error(args):
    """The library's own words for a body it cannot compute, as swetest shows
    them for the moment and body of its arguments."""
    for line in swetest(args):
        if line.startswith("error: "):
            return line[len("error: "):].rstrip() + "\n"
    raise SystemExit("swetest computes everything of " + " ".join(args))


def value_lines(lines, count):
    """The last count numbers of each of swetest's lines of values, or None for
    a body the library could not compute (swetest shows it as zeros); its error
    lines and the notes of its fall-back theory are left out."""
    out = []
    for line in lines:
        try:
            values = numbers(line, count)
        except ValueError:
            continue
        out.append(None if all(v == 0.0 for v in values) else values)
    return out


class Chart:
    """A cast chart: what the switches say and what swetest gives for it."""

    def __init__(self, month, day, year, time, dst, zone, lon, lat, name="", place="",
                 system=0, cusps=False, restricted=(), forced=None):
        self.month, self.day, self.year = month, day, year
        self.time, self.dst, self.zone, self.lon, self.lat = time, dst, zone, lon, lat
        self.name, self.place, self.system = name, place, system
        self.restricted = set(restricted)
        self.lonof, self.latof, self.speed = {}, {}, {}
        self.missing = set()  # the bodies the library cannot compute at the moment
        self.cusp = [0.0] * 13
        if forced is not None:
            self.cast_forced(forced)
        else:
            self.cast()
        self.shown = [o for o in range(43) if self.is_shown(o, cusps)]
        self.house = {o: self.find_house(self.lonof[o]) for o in self.shown}

    def is_shown(self, o, cusps):
        if o in (0, 17) or o in self.restricted or o in self.missing:
            return False
        if 22 <= o <= 33:
            return cusps
        return o <= 33

    def when(self):
        ut = dec(self.time) + dec(self.zone) - dec(self.dst)
        if 0 <= ut < 24:
            h = int(ut)
            m = int((ut - h) * 60 + 1e-9)
            s = (ut - h - m / 60) * 3600
            return ["-b%d.%d.%d" % (self.day, self.month, self.year),
                    "-ut%d:%02d:%09.6f" % (h, m, max(s, 0))]
        ordinal = datetime.date(self.year, self.month, self.day).toordinal()
        return ["-bj%.10f" % (ordinal + 1721424.5 + ut / 24), "-ut"]

    def cast(self):
        lines = swetest(self.when() + ["-p0123456789DFGHImA", "-fPlbs"])
        for o, values in zip([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18],
                             value_lines(lines, 3)):
            if values is None:
                self.missing.add(o)
                values = [0.0, 0.0, 0.0]
            self.lonof[o], self.latof[o], self.speed[o] = values
        east = -dec(self.lon)
        houses = swetest(self.when() + ["-p0", "-house%.10f,%.10f,%s" % (
            east, dec(self.lat), HOUSE_LETTERS[self.system]), "-fPl"])
        values = {}
        for line in houses[1:]:
            label = line[:16].strip()
            try:
                values[label] = float(line[16:])
            except ValueError:
                continue  # the note of the fall-back theory where a planet file is missing
        for i in range(1, 13):
            self.cusp[i] = values["house %2d" % i]
        asc, mc = values["Ascendant"], values["MC"]
        self.armc = values["ARMC"]
        self.lonof[20] = values["Vertex"]
        self.lonof[21] = values["equat. Asc."]
        for i in range(1, 13):
            self.lonof[21 + i] = self.cusp[i]
        self.lonof[22], self.lonof[31] = asc, mc
        self.lonof[28], self.lonof[25] = norm(asc + 180), norm(mc + 180)
        d = self.lonof[2] - self.lonof[1]
        if self.find_house(self.lonof[1]) < 7:
            d = -d
        self.lonof[19] = norm(asc + d)
        for o in range(19, 34):
            self.latof[o], self.speed[o] = 0.0, 360.0
        self.julian_day = float(swetest(self.when() + ["-p0", "-fJ"])[0])

    def cast_forced(self, forced):
        """A chart given by its positions: ({object: (longitude, speed)}, cusps 1 to 12)."""
        positions, cusps = forced
        for i in range(1, 13):
            self.cusp[i] = cusps[i - 1]
        for o in range(43):
            self.lonof[o], self.latof[o], self.speed[o] = 0.0, 0.0, 0.0
        for o, (lon, speed) in positions.items():
            self.lonof[o], self.speed[o] = lon, speed
        self.month = -1

    def find_house(self, lon):
        x = norm(lon + NUDGE)
        for i in range(1, 12):
            a, b = self.cusp[i], self.cusp[i + 1]
            if a <= x < b or (a > b and (x >= a or x < b)):
                return i
        return 12


# ---------------------------------------------------------------- the grid


class Options:
    def __init__(self, aspects=5, applying=False, skip_minor=False, seconds=False,
                 box=False, summary=True, midpoint_aspects=False):
        self.aspects, self.applying, self.skip_minor = aspects, applying, skip_minor
        self.seconds, self.box, self.summary = seconds, box, summary
        self.midpoint_aspects = midpoint_aspects


def is_minor_cusp(o):
    return 22 <= o <= 33 and (o - 22) % 3 != 0


def allowed(chart, a, asp, b, skip_minor):
    if not skip_minor:
        return True
    if (is_minor_cusp(a) or is_minor_cusp(b)) and asp != 1:
        return False
    duplicate = asp in (2, 5, 7, 9)  # every aspect the default orbs switch on is in use
    for near, far in ((31, 25), (22, 28), (16, 17), (1, 0)):
        if near not in chart.shown or far not in chart.shown:
            continue
        if near in (a, b) and duplicate:
            return False
        if far in (a, b) and (duplicate or asp == 3):
            return False
    return True


def fill_grid(chart, opt, skip_minor):
    """cell[(a, b)]: a < b aspect (kind, orb seconds); a > b midpoint (sign, seconds in sign)."""
    cell = {}
    for a in chart.shown:
        for b in chart.shown:
            la, lb = chart.lonof[a], chart.lonof[b]
            if a == b:
                cell[(a, a)] = (int(la) // 30 + 1, int(60 * la) % 1800)
            elif a < b:
                s = arc(la, lb)
                kind, value = 0, 0
                for asp in range(opt.aspects, 0, -1):
                    if not allowed(chart, a, asp, b, skip_minor):
                        continue
                    d = s - ANGLE[asp]
                    if allowed_orb(a, b, asp) > abs(d):
                        v = d
                        if opt.applying:
                            v = sgn(chart.speed[b] - chart.speed[a]) * sgn(signed_arc(la, lb)) * sgn(d) * abs(d)
                        kind, value = asp, seconds_of(v)
                cell[(a, b)] = (kind, value)
            else:
                m = (la + lb) / 2
                if abs(arc(la, m) - 90) < 1e-7:
                    raise SystemExit("%s and %s are too nearly opposite for their midpoint" % (NAMES[a], NAMES[b]))
                if arc(la, m) >= 90:
                    m = norm(m + 180)
                m = norm(m)
                cell[(a, b)] = (int(m) // 30 + 1, seconds_of(m) % 108000)
    return cell


def grid_text(chart, cell, opt):
    hz, vt, cross, degree = ("\xc4", "\xb3", "\xc5", "\xf8") if opt.box else ("-", "|", "|", " ")
    lines = 4 if opt.seconds else 3
    out = []
    for row, r in enumerate(chart.shown):
        if row > 0:
            out.append(cross.join([hz * 3] * len(chart.shown)))
        for line in range(lines):
            cells = []
            for c in chart.shown:
                kind, value = cell[(c, r)]
                if c < r:
                    size = abs(value)
                    if kind == 0:
                        cells.append("   ")
                    elif line == 0:
                        cells.append(ABBREV[kind])
                    elif line == 1:
                        if size >= 360000:
                            cells.append("%3d" % (size // 3600))
                        else:
                            letter = ("a" if value < 0 else "s") if opt.applying else ("-" if value < 0 else "+")
                            cells.append("%c%2d" % (letter, size // 3600))
                    elif line == 2:
                        cells.append("%02d'" % (size // 60 % 60))
                    else:
                        cells.append("%02d\"" % (size % 60))
                elif c > r:
                    cells.append(["%.3s" % SIGNS[kind], "%2d%s" % (value // 3600, degree),
                                  "%02d'" % (value // 60 % 60), "%02d\"" % (value % 60)][line])
                else:
                    cells.append(["%.3s" % NAMES[c], "%2d%s" % (value // 60, degree),
                                  "%.3s" % SIGNS[kind], "%2d'" % (value % 60)][line])
            out.append(vt.join(cells))
    return "".join(line + "\n" for line in out)


def configurations_text(chart, cell, opt):
    def asp(x, y):
        return cell[(min(x, y), max(x, y))][0]
    objs = chart.shown
    lines = []

    def obj(joint, o):
        return " %s %.3s: %s" % (joint, NAMES[o], zodiac(chart.lonof[o], opt.seconds))

    def line(kind, *os):
        names = ["Stellium-3", "Grand Trine", "T-Square", "Yod", "Grand Cross", "Cradle", "Stellium-4"]
        first = "from" if kind in (2, 3, 5) else "with"
        second = "and" if kind in (0, 1, 6) else "to "
        third = "to " if kind in (4, 5) else "and"
        text = "%-11s" % names[kind] + obj(first, os[0]) + obj(second, os[1]) + obj(third, os[2])
        if kind in (4, 5):
            text += obj("to", os[3])
        elif kind == 6:
            text += obj("and", os[3])
        lines.append(text + "\n")

    for a in objs:
        for b in objs:
            if b == a:
                continue
            for c in objs:
                if c in (a, b):
                    continue
                if a < b < c and asp(a, b) == asp(b, c) == asp(a, c) == 1:
                    if not any(asp(a, d) == asp(b, d) == asp(c, d) == 1
                               for d in objs if d not in (a, b, c)):
                        line(0, a, b, c)
                elif a < b < c and asp(a, b) == asp(b, c) == asp(a, c) == 4:
                    line(1, a, b, c)
                elif b < c and asp(b, c) == 2 and asp(a, b) == asp(a, c) == 3:
                    line(2, a, b, c)
                elif b < c and asp(b, c) == 5 and asp(a, b) == asp(a, c) == 6:
                    line(3, a, b, c)
                for d in objs:
                    if d in (a, b, c):
                        continue
                    L = chart.lonof
                    if (a < b and a < c and a < d and b < d and
                            asp(a, b) == asp(b, c) == asp(c, d) == asp(a, d) == 3 and
                            arc(L[a], L[c]) > 150 and arc(L[b], L[d]) > 150):
                        line(4, a, b, c, d)
                    elif (a < d and asp(a, b) == asp(b, c) == asp(c, d) == 5 and
                          arc(L[a], L[d]) > 150):
                        line(5, a, b, c, d)
                    elif (a < b < c < d and all(asp(x, y) == 1 for x, y in
                                                ((a, b), (a, c), (a, d), (b, c), (b, d), (c, d)))):
                        line(6, a, b, c, d)
    if not lines:
        return "No major configurations in aspect grid.\n"
    return "".join(lines)


# ---------------------------------------------------------------- lists


def direction(speed):
    return 1 if speed > 0 else -1 if speed < 0 else 0


def bracket(sign, dirn):
    o, c = ("(", ")") if dirn > 0 else ("[", "]") if dirn < 0 else ("<", ">")
    return "%s%.3s%s" % (o, SIGNS[sign], c)


def pair_text(chart, a, middle, b):
    """The event text of the aspect and midpoint lists, padded to ten for the second name."""
    L, S = chart.lonof, chart.speed
    text = "%7.7s %s %s %s %.10s" % (NAMES[a], bracket(sign_of(L[a]), direction(S[a])), middle,
                                   bracket(sign_of(L[b]), direction(S[b])), NAMES[b])
    return text + " " * max(0, 10 - len(NAMES[b]))


def orb_text(value, opt, separator):
    size = abs(value)
    letter = ("a" if value < 0 else "s") if opt.applying else ("-" if value < 0 else "+")
    text = "%c%d%c%02d'" % (letter, size // 3600, separator, size // 60 % 60)
    if opt.seconds:
        text += "%02d\"" % (size % 60)
    return text


def power(a, b, asp, value):
    w = ASPECT_WEIGHT[asp] * (object_weight(a) + object_weight(b)) / 2
    return int(w * (1 - (abs(value) / 3600) / allowed_orb(a, b, asp)) * 1000)


def degree_char(opt):
    return "\xf8" if opt.box else ":"


def aspect_list_text(chart, cell, opt, paragraphs=None):
    found = []
    for h in chart.shown:
        for l in chart.shown:
            if l >= h:
                continue
            kind, value = cell[(l, h)]
            if kind:
                p = power(l, h, kind, value)
                if 0 <= p <= 30000:
                    found.append((-p, h, l, kind, value, p))
    found.sort()
    out, total = [], 0.0
    asp_tally = [0] * 19
    obj_tally = {o: 0 for o in chart.shown}
    for n, (_, h, l, kind, value, p) in enumerate(found, 1):
        total += p / 1000
        asp_tally[kind] += 1
        obj_tally[l] += 1
        obj_tally[h] += 1
        if paragraphs is not None:
            out.append(paragraphs.aspect(l, h))
            continue
        out.append("%3d: %s - orb: %s - power:%6.2f\n" % (
            n, pair_text(chart, l, ABBREV[kind], h), orb_text(value, opt, degree_char(opt)), p / 1000))
    if opt.summary:
        if not found:
            out.append("No aspects in list.\n")
        else:
            out.append("\nSum power: %.2f - Average power: %.2f\n" % (total, total / len(found)))
            out.append(items(["%s:%3d" % (ABBREV[a], asp_tally[a]) for a in range(1, opt.aspects + 1)]))
            out.append(items(["%.3s:%3d" % (NAMES[o], obj_tally[o]) for o in chart.shown]))
    return "".join(out)


def items(texts):
    text = ""
    for i, t in enumerate(texts):
        if i:
            text += "\n" if i % 8 == 0 else "   "
        text += t
    return text + "\n"


def midpoint_list_text(chart, cell, opt, paragraphs=None):
    found = []
    for i in chart.shown:
        for j in chart.shown:
            if j > i:
                sign, within = cell[(j, i)]
                found.append(((sign - 1) * 108000 + within, i, j))
    found.sort()
    out, span_sum = [], 0
    sign_tally = [0] * 13
    L, S = chart.lonof, chart.speed
    for n, (position, i, j) in enumerate(found, 1):
        span = seconds_of(arc(L[i], L[j]))
        span_sum += span
        sign_tally[position // 108000 + 1] += 1
        if paragraphs is not None:
            out.append(paragraphs.midpoint(i, j))
            continue
        m = position / 3600
        text = "%4d: %s %s-%4d%s%02d'" % (n, zodiac(m), pair_text(chart, i, "&", j),
                                          span // 3600, degree_char(opt), span // 60 % 60)
        if opt.seconds:
            text += "%02d\"" % (span % 60)
        out.append(text + " degree span.\n")
        if opt.midpoint_aspects:
            for k in chart.shown:
                d = arc(L[k], m)
                for asp in range(opt.aspects, 0, -1):
                    if not allowed(chart, k, asp, i, opt.skip_minor):
                        continue
                    orb = d - ANGLE[asp]
                    if opt.applying:
                        orb *= sgn((S[i] + S[j]) / 2 - S[k]) * sgn(signed_arc(L[k], m))
                    if allowed_orb(k, i, asp) > abs(orb):
                        name = "%.10s" % NAMES[k]
                        out.append("      Midpoint %s makes %s to %s%s- orb: %s\n" % (
                            zodiac(m), ABBREV[asp], name, " " * max(0, 10 - len(name)),
                            orb_text(seconds_of(orb), opt, degree_char(opt))))
    if opt.summary:
        if not found:
            out.append("No midpoints in list.\n")
        else:
            average = span_sum // len(found)
            text = "\nAverage span:%4d%s%02d'" % (average // 3600, degree_char(opt), average // 60 % 60)
            if opt.seconds:
                text += "%02d\"" % (average % 60)
            out.append(text + "\n")
            signs = ""
            for s in range(1, 13):
                if s == 7:
                    signs += "\n"
                elif s > 1:
                    signs += "   "
                signs += "%.3s:%3d" % (SIGNS[s], sign_tally[s])
            out.append(signs + "\n")
    return "".join(out)


# ---------------------------------------------------------------- the wheel


def wheel_text(chart, rows=4, reversed_=False, vedic=False, seconds=False, box=False):
    s = 4 if seconds else 0
    slot_width, cell_width = 14 + s, 15 + s
    center_width = 2 * cell_width - 1
    H, V, X = ("\xc4", "\xb3", "\xc5") if box else ("-", "|", "|")
    UL, UR, LL, LR = ("\xda", "\xbf", "\xc0", "\xd9") if box else ("+",) * 4
    JU, JD, JL, JR = ("\xc1", "\xc2", "\xb4", "\xc3") if box else ("-", "-", "|", "|")
    L = chart.lonof
    cells = {c: [-1] * rows for c in range(1, 13)}

    def follows(x, y, c):
        wraps = chart.cusp[c] > chart.cusp[c % 12 + 1]
        if wraps and L[x] > 180 and L[y] < 180:
            return False
        return L[x] >= L[y] or (wraps and L[x] < 180 and L[y] > 180)

    free = 12 * rows
    for o in chart.shown:
        if free == 0:
            break
        if 22 <= o <= 33 and arc(L[o], chart.cusp[o - 21]) < 1 / 120:
            continue
        c = ((10 - (sign_of(L[o]) - 1)) - 1) % 12 + 1 if vedic else chart.house[o]
        while cells[c][rows - 1] != -1:
            c = c % 12 + 1
        k = 0
        while cells[c][k] != -1 and follows(o, cells[c][k], c):
            k += 1
        cells[c].insert(k, o)
        cells[c].pop()
        free -= 1
    for c in range(1, 13):
        if vedic:
            cells[c].reverse()
    if not reversed_:
        for c in range(4, 10):
            cells[c].reverse()

    def slot(o):
        if o < 0:
            return " " * slot_width
        return " %.3s %s%c " % (NAMES[o], zodiac(L[o], seconds), "r" if chart.speed[o] < 0 else " ")

    def label(c, after):
        n, pos = c, chart.cusp[c]
        if vedic:
            n = (12 - c - 1) % 12 + 1
            pos = 30.0 * (n - 1)
        return "<%d>%s" % (n, zodiac(pos, seconds)) if after else "%s<%d>" % (zodiac(pos, seconds), n)

    named, placed = chart.name != "", chart.place != ""

    def center(n):
        if not named and not placed:
            n -= 1
        if not named and n >= 1:
            n += 1
        if not placed and n >= 3:
            n += 1
        timeless = chart.month == -1
        text = ""
        if n == 0:
            text = "Kestavon 6.10 chart"
        elif n == 1:
            text = chart.name
        elif n == 2:
            if timeless:
                text = "(No time or space)"
            else:
                weekday = WEEKDAYS[(datetime.date(chart.year, chart.month, chart.day).weekday() + 1) % 7]
                text = "%.3s %.3s %2d%5d %s" % (weekday, MONTHS[chart.month], chart.day, chart.year,
                                               chart_time(chart.time, seconds=seconds))
        elif n == 3:
            text = chart.place
        elif n == 4 and not timeless:
            text = "%sT %s, %s" % (zone_letter(chart.dst), zone_text(chart.zone),
                                   place_text(chart.lon, chart.lat, "\xf8" if box else ":", seconds))
        elif n == 5 and not timeless:
            ut = base60(dec(chart.time) + dec(chart.zone) - dec(chart.dst))
            text = "UT: %s, Sid.T: %s" % (chart_time(ut, True, seconds),
                                          chart_time(base60(chart.armc / 15), True, seconds))
        elif n == 6:
            text = "%s Houses" % HOUSE_SYSTEMS[chart.system]
        elif n == 7:
            text = "Tropical, Geocentric"
        elif n == 8 and not timeless:
            text = ("Julian Day: %14.6f" if seconds else "Julian Day: %12.4f") % chart.julian_day
        if len(text) >= center_width:
            return text
        left = (center_width - len(text)) // 2
        return " " * left + text + " " * (center_width - len(text) - left)

    J = 1 if vedic else 0
    C = cell_width
    out = [UL + H * 7 + label(11, 1) + H * (J + 4) + label(10, 1) + H * (J + 5) + label(9, 1) +
           H * (C - 4) + UR]
    for r in range(rows):
        out.append("".join(V + slot(cells[h][r]) for h in (11, 10, 9, 8)) + V)
    out.append(label(12, 1) + H * 4 + X + H * (C - 1) + JU + H * (C - 1) + X + H * 5 + label(8, 0))
    for r in range(rows):
        out.append(V + slot(cells[12][r]) + V + center(r) + V + slot(cells[7][r]) + V)
    out.append(label(1, 1) + H * (5 - J) + JL + center(rows) + JR + H * 5 + label(7, 0))
    for r in range(rows):
        out.append(V + slot(cells[1][r]) + V + center(rows + 1 + r) + V + slot(cells[6][r]) + V)
    out.append(label(2, 1) + H * (5 - J) + X + H * (C - 1) + JD + H * (C - 1) + X + H * 5 + label(6, 0))
    for r in range(rows):
        out.append("".join(V + slot(cells[h][r]) for h in (2, 3, 4, 5)) + V)
    out.append(LL + H * (C - 4) + label(3, 0) + H * 5 + label(4, 0) + H * 5 + label(5, 0) + H * 8 + LR)
    return "".join(line + "\n" for line in out)


# ---------------------------------------------------------------- paragraphs


class Paragraphs:
    """The interpretation paragraphs of a chart at a text width."""

    def __init__(self, chart, cell, width):
        self.chart, self.cell, self.width = chart, cell, width

    def wrap(self, phrases):
        limit = self.width - 1
        out, line, continued = [], "", False
        for phrase in phrases:
            line = (line + " " if line else "") + phrase
            while len(line) >= limit:
                blank = line.rfind(" ", 0, limit + 1)
                if blank >= (2 if continued else 1):
                    out.append(line[:blank])
                    line = "  " + line[blank + 1:]
                else:
                    out.append(line[:limit])
                    line = "  " + line[limit:]
                continued = True
        out.append(line)
        return "".join(text + "\n" for text in out)

    def person(self, missing):
        return self.chart.name or missing

    def aspect(self, a, b):
        kind, value = self.cell[(a, b)]
        if not 1 <= kind <= 11 or not all(o <= 42 and not 22 <= o <= 33 for o in (a, b)):
            return ""
        band = min(abs(value) // 9000, 2)
        adverb = [ADVERB_CLOSE, [""] * 12, ADVERB_WIDE][band][kind]
        phrases = ["%s %s %s: %s's" % (NAMES[a], ASPECT_NAMES[kind], NAMES[b], self.person("This person")),
                   MEANING[a], PHRASES[kind].replace("%s", adverb, 1), "their %s." % MEANING[b]]
        if STATEMENTS[kind]:
            phrases.append(STATEMENTS[kind] + ".")
        return self.wrap(phrases)

    def grid(self):
        return "".join(self.aspect(a, b) for a in self.chart.shown for b in self.chart.shown
                       if a < b <= 42)

    def midpoint(self, a, b):
        if not all(o <= 42 and not 22 <= o <= 33 for o in (a, b)):
            return ""
        sign, within = self.cell[(b, a)]
        c = self.chart
        phrases = ["%s midpoint %s in %s: The merging of %s's" % (NAMES[a], NAMES[b], SIGNS[sign],
                                                                 self.person("the person")),
                   MEANING[a], "with their", MEANING[b], "is"]
        if within // 3600 < 10:
            phrases.append("very")
        phrases += ["%s, and" % ADJECTIVES[sign], "%s." % DESIRES[sign], "Most often this manifests in"]
        if c.speed[a] + c.speed[b] < 0 and 16 not in (a, b):
            phrases.append("an independent, backward, introverted manner, and")
        house = c.find_house(30 * (sign - 1) + within / 3600)
        phrases += ["the area of life dealing with", "%s." % AREAS[house]]
        return self.wrap(phrases)

    def positions(self):
        c = self.chart
        out = "\n"
        for o in c.shown:
            if 22 <= o <= 33:
                continue
            sign, house = sign_of(c.lonof[o]), c.house[o]
            retro = c.speed[o] < 0
            name = {13: "Pallas Athena", 19: "Part of Fortune"}.get(o, NAMES[o])
            phrases = ["%s%s in %s" % ("Retrograde " if retro else "", name, SIGNS[sign]),
                       "and %d%s House:" % (house, SUFFIX[house]), "%s's" % self.person("This person"),
                       MEANING[o], "is"]
            if int(c.lonof[o]) % 30 < 10:
                phrases.append("very")
            phrases += ["%s, and" % ADJECTIVES[sign], "%s." % DESIRES[sign], "Most often this manifests"]
            if retro and o != 16:
                phrases.append("in an independent, backward, introverted manner, and")
            phrases += ["in the area of life dealing with", "%s." % AREAS[house]]
            mark = dignity(o, sign)
            phrases += {"R": ["This is a major aspect of their psyche!"],
                        "d": ["(This bit plays only a minor part in their psyche.)"],
                        "X": ["It is easy for them to express this part of themselves."],
                        "f": ["It is difficult for them to express this part of themselves."]}.get(mark, [])
            out += self.wrap(phrases)
        return out


def dignity(o, sign):
    """The first dignity mark: rulership before exaltation."""
    opposite = (sign + 6 - 1) % 12 + 1
    ruled, co = RULES[o]
    if sign in (ruled, co):
        return "R"
    if opposite in (ruled, co):
        return "d"
    if EXALTED[o] == sign:
        return "X"
    if EXALTED[o] == opposite:
        return "f"
    return "-"


def meanings_text(width, shown, aspects, meaning=MEANING):
    p = Paragraphs(None, None, width)
    out = "Signs of the zodiac represent psychological characteristics.\n\n"
    for s in range(1, 13):
        out += p.wrap(["%s is" % SIGNS[s], "%s, and" % ADJECTIVES[s], "%s." % DESIRES[s]])
    out += "\nHouses represent different areas within one's life.\n\n"
    for h in range(1, 13):
        out += p.wrap(["The %d%s House is the area of life dealing with" % (h, SUFFIX[h]),
                       "%s." % AREAS[h]])
    out += "\nPlanets represent various parts of one's mind or self.\n\n"
    for o in shown:
        name = {13: "Pallas Athena", 19: "Part of Fortune"}.get(o, NAMES[o])
        phrases = ["The"] if o in (0, 1, 2, 16, 17, 19, 20, 21) else []
        out += p.wrap(phrases + ["%s represents one's" % name, "%s." % meaning[o]])
    out += "\nAspects are different relationships between planets.\n\n"
    for a in range(1, min(aspects, 11) + 1):
        phrases = ["When planets are %s, one" % ASPECT_NAMES[a], PHRASES[a].replace("%s", "", 1), "another."]
        if STATEMENTS[a]:
            phrases.append(STATEMENTS[a] + ".")
        out += p.wrap(phrases)
    return out


# ---------------------------------------------------------------- cases


def title(chart):
    """The -v title line, needed before the paragraphs of -v -I."""
    weekday = WEEKDAYS[(datetime.date(chart.year, chart.month, chart.day).weekday() + 1) % 7]
    text = "Kestavon 6.10 chart for "
    if chart.name:
        text += chart.name + "\n"
    text += "%.3s %.3s %2d, %d %s (%sT %s GMT)" % (weekday, MONTHS[chart.month], chart.day, chart.year,
                                                  chart_time(chart.time), zone_letter(chart.dst),
                                                  zone_text(chart.zone))
    text += ("\n" if chart.place and not chart.name else " ") + chart.place + (" " if chart.place else "")
    return text + place_text(chart.lon, chart.lat) + "\n"


def chart_args(c):
    def hm(v):
        return "%d:%02d" % (int(abs(v)), round((abs(v) - int(abs(v))) * 100))
    args = "-qb %d %d %d %s %s %s%s %s%s %s%s" % (
        c.month, c.day, c.year, hm(c.time), hm(c.dst), hm(c.zone), "W" if c.zone >= 0 else "E",
        hm(c.lon), "W" if c.lon >= 0 else "E", hm(c.lat), "N" if c.lat >= 0 else "S")
    if c.name or c.place:
        args += ' -zi "%s" "%s"' % (c.name, c.place)
    return args


def write_case(folder, name, comment, args, stdout, files=None, stderr=""):
    text = comment.rstrip("\n") + "\n"
    text += "=== env\nSE_EPHE_PATH=%s\n" % EPHE
    for file_name, content in (files or {}).items():
        text += "=== file %s\n%s" % (file_name, content)
    text += "=== args\n%s -YQ 0\n=== stdout\n%s=== stderr\n%s=== status\n0\n" % (args, stdout, stderr)
    with open(os.path.join(folder, name + ".case"), "w", encoding="latin-1", newline="") as f:
        f.write(text)


GENERATED = ("Written by tools/make_text_chart_cases.py from swetest's positions, "
             "cusps, sidereal time and Julian day.\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/e2e/cases"
    default = Options()

    london = Chart(6, 21, 2024, 12.00, 0, 0, 0.07, 51.30)
    cell = fill_grid(london, default, False)
    write_case(folder, "text_grid_london_solstice",
               GENERATED + "-g: the grid (aspects below the diagonal, midpoints above it,\n"
               "each object's own cell on it), a line break, the configurations.",
               chart_args(london) + " -g",
               grid_text(london, cell, default) + "\n" + configurations_text(london, cell, default))
    write_case(folder, "text_lists_london_solstice",
               GENERATED + "-a and -m share one fill: the aspect list in descending power with\n"
               "its summary, two line breaks, the midpoint list in zodiac order with its summary.",
               chart_args(london) + " -a -m",
               aspect_list_text(london, cell, default) + "\n\n" + midpoint_list_text(london, cell, default))
    write_case(folder, "text_wheel_london_solstice",
               GENERATED + "-w: an unnamed chart without a place starts its centre a line lower;\n"
               "Julian Day 2460483.0000 and sidereal time 6:00 from swetest (ARMC 90.059).",
               chart_args(london) + " -w", wheel_text(london))

    denver = Chart(6, 15, 1990, 10.05, 0, 6, 100, 40)
    cell = fill_grid(denver, default, False)
    write_case(folder, "text_charts_grid_then_lists",
               GENERATED + "-g -a -m: the grid, one line break, the configurations, then each\n"
               "list after two line breaks.",
               chart_args(denver) + " -g -a -m",
               grid_text(denver, cell, default) + "\n" + configurations_text(denver, cell, default) + "\n\n" +
               aspect_list_text(denver, cell, default) + "\n\n" + midpoint_list_text(denver, cell, default))

    sydney = Chart(3, 8, 1975, 21.40, 1, -10, -151.12, -33.52, "Mira", "Sydney", system=5)
    opt = Options(aspects=11, applying=True, seconds=True)
    cell = fill_grid(sydney, opt, False)
    write_case(folder, "aspect_list_applying_seconds_east_south",
               GENERATED + "-aa with eleven aspects and seconds (=b0), Regiomontanus houses, a\n"
               "chart east and south with daylight saving: orbs as a (applying) or s.",
               chart_args(sydney) + " -c 5 -A 11 =b0 -aa", aspect_list_text(sydney, cell, opt))
    write_case(folder, "grid_applying_seconds_east_south",
               GENERATED + "-ga with =b0: a fourth line in every cell, applying and separating letters.",
               chart_args(sydney) + " -c 5 -A 11 =b0 -ga",
               grid_text(sydney, cell, opt) + "\n" + configurations_text(sydney, cell, opt))

    restricted = [o for o in range(1, 22) if o not in (1, 2, 5, 6, 7, 19)]
    berlin = Chart(11, 9, 1989, 19.00, 0, -1, -13.24, 52.31, restricted=restricted)
    opt = Options(midpoint_aspects=True)
    cell = fill_grid(berlin, opt, False)
    write_case(folder, "midpoint_list_with_aspects",
               GENERATED + "-ma: under each midpoint the objects within orb of an aspect to it,\n"
               "highest aspect first, the pair's own objects among them; six objects.",
               chart_args(berlin) + " -R0 Sun Moon Mars Jupiter Saturn Fortune -ma",
               midpoint_list_text(berlin, cell, opt))

    # The cusps opposite those shown are left out: the midpoint of two exactly
    # opposite points falls on either side by the last bit of a position.
    paris = Chart(4, 2, 2001, 8.30, 1, -1, -2.20, 48.52, cusps=True,
                  restricted=(25, 28, 29, 30, 32, 33))
    filtered = fill_grid(paris, default, True)
    unfiltered = fill_grid(paris, default, False)
    minor = [(a, b) for (a, b), (kind, _) in sorted(unfiltered.items())
             if a < b and kind == 3 and (is_minor_cusp(a) or is_minor_cusp(b))]
    assert minor, "the chart needs a minor cusp in a square"
    assert all(filtered[pair][0] == 0 for pair in minor)
    write_case(folder, "grid_shows_minor_cusp_aspects_lists_skip_them",
               GENERATED + "-C -YC -g -a: the grid shows every cusp aspect (%s square %s among\n"
               "them); the configurations and the list that follow leave out the minor cusps'\n"
               "aspects and the mirrored ones." % (NAMES[minor[0][0]], NAMES[minor[0][1]]),
               chart_args(paris) + " -C -R 25 28 29 30 32 33 -YC -g -a",
               grid_text(paris, unfiltered, default) + "\n" + configurations_text(paris, filtered, default) +
               "\n\n" + aspect_list_text(paris, filtered, default))

    # Sun, Moon, Mercury, Venus, Mars, Jupiter and Saturn met in Aquarius.
    restricted = [o for o in range(1, 22) if o not in (2, 3, 4, 5, 6, 7)]
    gathering = Chart(2, 5, 1962, 5.30, 0, -5.30, -77.13, 28.37, restricted=restricted)
    cell = fill_grid(gathering, default, False)
    write_case(folder, "configurations_four_conjunct_bodies",
               GENERATED + "Moon, Mercury, Venus and Jupiter mutually conjunct: one Stellium-4 line\n"
               "and no Stellium-3 inside it; Mars and Saturn conjunct apart from them.",
               chart_args(gathering) + " -R0 Moon Mercury Venus Mars Jupiter Saturn -g",
               grid_text(gathering, cell, default) + "\n" + configurations_text(gathering, cell, default))
    everyone = Chart(2, 5, 1962, 5.30, 0, -5.30, -77.13, 28.37, "Gathering", "Delhi")
    write_case(folder, "text_wheel_crowded_house_spills",
               GENERATED + "-w 2: a house with more objects than rows spills into the next ones;\n"
               "a name and a place: the centre starts with the program line.",
               chart_args(everyone) + " -w 2", wheel_text(everyone, rows=2))
    write_case(folder, "text_wheel_one_row_leaves_objects_out",
               GENERATED + "-w 1: twelve slots for twenty objects, the later ones left out; only\n"
               "the first three centre lines.",
               chart_args(everyone) + " -w 1", wheel_text(everyone, rows=1))

    half_zone = Chart(6, 21, 2024, 10.45, 0, 0.30, 0.07, 51.30, "Anna", "")
    write_case(folder, "text_wheel_half_hour_zone",
               GENERATED + "10:45 in a zone of 0:30 west is 11:15 UT; a name and no place; -w0\n"
               "keeps houses 4 to 9 in ascending order.",
               chart_args(half_zone) + " -w0", wheel_text(half_zone, reversed_=True))
    write_case(folder, "text_wheel_vedic_box_seconds",
               GENERATED + "-J with =b0 and -k0: signs for cells, wider slots with seconds, code\n"
               "page 437 borders.",
               chart_args(london) + " -w -J =b0 -k0", wheel_text(london, vedic=True, seconds=True, box=True))

    forced = {1: (279.716667, 1.019), 2: (45.504167, 13.1), 3: (301.5, -0.5),
              4: (310.25, 1.2), 5: (12.0, 0.6), 6: (88.75, -0.1), 7: (300.1, 0.1),
              8: (15.0, 0.05), 9: (352.5, 0.02), 10: (298.0, -0.03), 11: (5.5, 0.07),
              12: (120.0, 0.3), 13: (180.0, 0.2), 14: (200.0, 0.2), 15: (220.0, 0.3),
              16: (75.0, -0.05), 18: (140.0, 0.1), 19: (250.0, 0.0), 20: (160.0, 0.0),
              21: (10.0, 0.0)}
    cusps = [10, 40, 70, 110, 140, 165, 190, 220, 250, 290, 320, 345]
    positions = Chart(0, 0, 0, 0, 0, 0, 0, 0, "Test", "Here", forced=(forced, cusps))
    # The file gives cusps 4 to 9; each sets the opposite cusp too.
    lines = "@0204  ; Kestavon chart positions.\n-zi \"Test\" \"Here\"\n"
    for o, (lon, speed) in sorted(forced.items()):
        lines += "-YF %d %d %d %.9f, 0 0.000000000, %.9f 1.000000000\n" % (
            o, int(lon) % 30, int(lon) // 30 + 1, (lon - int(lon)) * 60, speed)
    for o, c in zip(range(25, 31), cusps[3:9]):
        lines += "-YF %d %d %d %.9f, 0 0.000000000, 0.000000000 0.000000000\n" % (
            o, int(c) % 30, int(c) // 30 + 1, (c - int(c)) * 60)
    write_case(folder, "text_wheel_positions_chart",
               "A chart given by positions alone has no date, time or place: the centre shows\n"
               "\"(No time or space)\" and leaves the zone, UT and Julian-day lines empty. Positions,\n"
               "cusps and houses come from the file; a house across 0 Aries lists 350 degrees first.",
               "-i pos.kv -w", wheel_text(positions), {"pos.kv": lines})

    named = Chart(6, 15, 1990, 10.05, 0, 6, 100, 40, "Ann", "Denver",
                  restricted=[o for o in range(1, 22) if o not in (1, 2, 3, 4, 6, 13, 19)])
    cell = fill_grid(named, default, False)
    p = Paragraphs(named, cell, 50)
    write_case(folder, "interpretation_aspect_list",
               GENERATED + "-a -I 50: a paragraph for each listed aspect, the summary after them.",
               chart_args(named) + " -R0 Sun Moon Mercury Venus Jupiter Pallas Fortune -a -I 50",
               aspect_list_text(named, cell, default, p))
    write_case(folder, "interpretation_grid_then_configurations",
               GENERATED + "-g -I 120: the aspect paragraphs replace the grid; the configurations follow.",
               chart_args(named) + " -R0 Sun Moon Mercury Venus Jupiter Pallas Fortune -g -I 120",
               Paragraphs(named, cell, 120).grid() + "\n" + configurations_text(named, cell, default))
    write_case(folder, "interpretation_midpoints_and_positions",
               GENERATED + "-v -m -I 20: the position paragraphs after the title, then midpoint\n"
               "paragraphs and the midpoint summary; no line longer than 19 characters.",
               chart_args(named) + " -R0 Sun Moon Mercury Venus Jupiter Pallas Fortune -v -m -I 20",
               title(named) + Paragraphs(named, cell, 20).positions() + "\n\n" +
               midpoint_list_text(named, cell, default, Paragraphs(named, cell, 20)))

    shown = [o for o in range(22) if o not in (0, 17)]
    write_case(folder, "meanings_screen_without_chart",
               "-HI prints the meanings of signs, houses, objects and aspects (five by default)\n"
               "and ends with status 0 without asking for a chart.",
               "-HI", meanings_text(80, shown, 5))
    long_word = "x" * 60
    replaced = dict(MEANING)
    replaced[1] = "warmth " + long_word + " and light"
    write_case(folder, "meanings_screen_replaced_text_long_word",
               "-HI -I 20 -A 18 with -YI: the replaced meaning shows; a word longer than the\n"
               "line is broken at 19 characters; the aspects stop at the eleventh.",
               '-YI Sun "%s" -I 20 -A 18 -HI' % replaced[1], meanings_text(20, shown, 18, replaced))


if __name__ == "__main__":
    main()
