#!/usr/bin/env python3
"""Writes the end-to-end cases of the searches and the horizon charts: the
horizon and space listings, the angle lines, the day search, the aspects and
transits by power, the transit search with a return, and the rising, setting
and culmination search.

Positions, speeds, distances and the Midheaven come from Debian's swetest
(run with the data files of swe-basic-data) at every step the program takes;
everything the program makes of them (the fixed-obliquity rotations, the one
linear interpolation per step, the orbs, powers, order and layout) is worked
out here again from the rules of the charts, with Python's datetime for the
weekdays. Kestavon's own output is never read.

    tools/make_search_cases.py tests/e2e/cases

The script stops when a value it cuts or rounds lies too near the edge of
what it prints, so that no case depends on the last bits of a position.
"""

import datetime
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_text_chart_cases import (ABBREV, ANGLE, ASPECT_WEIGHT, NAMES, SIGNS,  # noqa: E402
                                   WEEKDAYS, allowed_orb, arc, clock, dec, numbers,
                                   library_error, object_weight, sign_of, signed_arc, swetest,
                                   value_lines, write_case)

OBLIQUITY = 0.4092062118580066   # the fixed obliquity of every horizon conversion
NUDGE = 1.7453e-9
LETTER = {1: "0", 2: "1", 3: "2", 4: "3", 5: "4", 6: "5", 7: "6", 8: "7", 9: "8", 10: "9",
          11: "D", 12: "F", 13: "G", 14: "H", 15: "I"}
TRANSIT_WEIGHT = {1: 10, 2: 4, 3: 8, 4: 9, 5: 20, 6: 30, 7: 35, 8: 40, 9: 45, 10: 50}

# ---------------------------------------------------------------- edges


def cut_minutes(a):
    """Whole degrees and minutes of |a| as the formatters cut them."""
    a = abs(a) + NUDGE
    m = (a - math.floor(a)) * 60
    if min(m - math.floor(m), math.ceil(m) - m) < 1e-6:
        raise SystemExit("%.9f is too near a whole minute" % a)
    return int(a), int(m)


def rounded(x, places):
    s = abs(x) * 10 ** places
    if abs(s - math.floor(s) - 0.5) < 1e-6:
        raise SystemExit("%.9f is too near a rounding edge" % x)
    return x


def event_minutes(m):
    if min(m - math.floor(m), math.ceil(m) - m) < 1e-4:
        raise SystemExit("%.6f minutes is too near a whole minute" % m)
    return m

# ---------------------------------------------------------------- geometry


def rotate(lon, lat, angle):
    """A turn of the sphere about its x axis (radians), as the program's."""
    x = math.cos(lat) * math.cos(lon)
    y = math.cos(lat) * math.sin(lon) * math.cos(angle) - math.sin(lat) * math.sin(angle)
    z = math.cos(lat) * math.sin(lon) * math.sin(angle) + math.sin(lat) * math.cos(angle)
    return math.atan2(y, x) % (2 * math.pi), math.asin(max(-1.0, min(1.0, z)))


def normd(x):
    return x % 360.0


def horizon(lon, lat, place_lat, ramc):
    """Azimuth from east through north and altitude, degrees, for an ecliptic
    position (degrees) and the sidereal angle (radians)."""
    ra, dec_ = rotate(math.radians(lon), math.radians(lat), OBLIQUITY)
    h = math.radians(normd(math.degrees(ramc - ra) + 90.0))
    a, alt = rotate(h, dec_, math.pi / 2 - place_lat)
    return 360.0 - math.degrees(a), math.degrees(alt)


def hour_angle(lon, lat, ramc):
    ra, _ = rotate(math.radians(lon), math.radians(lat), OBLIQUITY)
    return normd(math.degrees(ramc - ra))


def mc_ascension(mc):
    return rotate(math.radians(mc), 0.0, OBLIQUITY)[0]


def near_midpoint(a, b):
    m = (a + b) / 2
    return m if arc(a, m) < 90 else normd(m + 180)


def reduce_(d):
    return d - math.copysign(360, d) if abs(d) > 180 else d


def real_sign(x):
    return -1 if x < 0 else 0 if x == 0 else 1

# ---------------------------------------------------------------- swetest


def positions(jd, objects):
    """Longitude, latitude and speed (degrees a day) of each object at a UT day."""
    out = {}
    for o in objects:
        lon, lat, speed = numbers(swetest(["-bj%.9f" % jd, "-ut", "-p" + LETTER[o], "-flbs"])[0], 3)
        out[o] = (lon, lat, speed)
    return out


def series(jd, count, step, o):
    """Positions of one object at count moments step days apart, walked in one
    run of the library as the program walks them; None where the library
    cannot compute the object (the asteroids outside their data files)."""
    lines = swetest(["-bj%.9f" % jd, "-ut", "-p" + LETTER[o], "-n%d" % count, "-s%.12f" % step, "-flbs"])
    values = value_lines(lines, 3)
    assert len(values) == count, (o, len(values), count)
    return [None if v is None else tuple(v) for v in values]


def midheaven(jd, east, lat):
    for line in swetest(["-bj%.9f" % jd, "-ut", "-p0", "-house%.6f,%.6f,P" % (east, lat), "-fPl"]):
        if line.startswith("MC"):
            return numbers(line, 1)[0]
    raise SystemExit("no MC")


def julian(y, m, d, hours=0.0):
    """The UT day of a date (swetest's calendars) and a time of day."""
    return numbers(swetest(["-b%d.%d.%d" % (d, m, y), "-ut0", "-p0", "-fJ"])[0], 1)[0] + hours / 24.0

# ---------------------------------------------------------------- text


def signed_deg(x):
    d, m = cut_minutes(x)
    return "%c%2d:%02d'" % ("-" if x < 0 else "+", d, m)


def abs_deg(x):
    d, m = cut_minutes(x)
    return "%3d:%02d'" % (d, m)


def bracket(sign, motion):
    o, c = ("(", ")") if motion > 0 else ("[", "]") if motion < 0 else ("<", ">")
    return "%s%.3s%s" % (o, SIGNS[sign], c)


def event_text(o1, s1, m1, asp, o2, s2, m2, mode):
    text = ("trans " if mode in "tT" else "progr " if mode in "euU" else "") + "%7.7s" % NAMES[o1]
    text += " " + bracket(s1, m1) + " "
    if asp == -1:
        text += "--> " + SIGNS[o2]
        return text
    text += ABBREV[asp] + " "
    text += ("natal " if mode in "tuTU" else "") + bracket(s2, m2) + " " + "%.10s" % NAMES[o2]
    if mode in "DTU":
        text += " " * max(0, 10 - len(NAMES[o2]))
    return text


def date_text(y, m, d):
    return "%2d/%2d/%4d" % (m, d, y)


def weekday(y, m, d):
    return WEEKDAYS[(datetime.date(y, m, d).weekday() + 1) % 7]


def clock_of(minutes):
    whole = int(event_minutes(minutes))
    return clock(whole // 60, whole % 60, -1, False)


def direction_pair(az):
    s, c = math.sin(math.radians(az)), math.cos(math.radians(az))
    first, second = (1.0, abs(c / s)) if abs(s) > abs(c) else (abs(s / c), 1.0)
    return " (%.2f%c %.2f%c)" % (rounded(first, 2), "n" if s >= 0 else "s",
                                 rounded(second, 2), "e" if c > 0 else "w")


def suffix(o1, code, o2):
    if o1 == 1 and code == -1:
        return {1: " (Vernal Equinox)", 4: " (Summer Solstice)", 7: " (Autumnal Equinox)",
                10: " (Winter Solstice)"}.get(o2, "")
    if o1 == 1 and o2 == 2:
        return {1: " (New Moon)", 2: " (Full Moon)", 3: " (Half Moon)"}.get(code, "")
    return ""

# ---------------------------------------------------------------- charts


class Chart:
    def __init__(self, month, day, year, time, zone, lon, lat, objects):
        self.month, self.day, self.year = month, day, year
        self.time, self.zone, self.lon, self.lat = time, zone, lon, lat  # base 60
        self.objects = objects
        self.ut = dec(time) + dec(zone)
        self.jd = julian(year, month, day, self.ut)
        self.east = -dec(lon)
        self.pos = positions(self.jd, objects)
        self.mc = midheaven(self.jd, self.east, dec(lat))

    def local_jd(self, y, m, d, hours):
        return julian(y, m, d, 0.0) + (hours + dec(self.zone)) / 24.0


def horizon_listing(c):
    ramc = mc_ascension(c.mc)
    lat = math.radians(dec(c.lat))
    h = {o: horizon(c.pos[o][0], c.pos[o][1], lat, ramc) for o in c.objects}
    text = "Body Altitude Azimuth  Azi. Vector    Sun Vector    Moon Vector\n\n"
    for o in c.objects:
        az, alt = h[o]
        text += "%-4.4s: %s %s%s" % (NAMES[o], signed_deg(alt), abs_deg(az), direction_pair(az))
        values = []
        for ref in (1, 2):
            da = h[ref][0] - az
            if abs(da) >= 180:
                da = math.copysign(360 - abs(da), da)
            values += [rounded(da, 1), rounded(h[ref][1] - alt, 1)]
        text += " [%6.1f%6.1f] [%6.1f%6.1f]\n" % tuple(values)
    return text


def space_listing(c):
    text = "Body    Angle    X axis    Y axis    Z axis    Length\n"
    for o in c.objects:
        x, y, z, r = numbers(swetest(["-bj%.9f" % c.jd, "-ut", "-p" + LETTER[o], "-fXR"])[0], 4)
        vals = [c.pos[o][0], x, y, z, math.sqrt(x * x + y * y + z * z)]
        text += "%-4.4s: " % NAMES[o] + " ".join("[%7.3f]" % rounded(v, 3) for v in vals) + "\n"
    return text


def angle_lines(c, step):
    lam0 = dec(c.lon)
    eq = {}
    for o in c.objects:
        eq[o] = rotate(math.radians(c.pos[o][0]), math.radians(c.pos[o][1]), OBLIQUITY)
    ra31 = mc_ascension(c.mc)

    def lon_text(a):
        return "%3.0f%c" % (abs(rounded(a, 0)), "e" if a < 0 else "w")

    text = "Object :" + "".join(" %.3s" % NAMES[o] for o in c.objects)
    text += "\n------ :" + " ###" * len(c.objects) + "\nMidheav: "
    if lam0 < 0:
        lam0 += 360
    mc, nadir = {}, {}
    for o in c.objects:
        d = (ra31 - eq[o][0]) % (2 * math.pi)
        if d > math.pi:
            d -= 2 * math.pi
        h = lam0 + math.degrees(d)
        if h > 180:
            h -= 360
        mc[o] = h
        text += lon_text(h)
    text += "\nNadir  : "
    for o in c.objects:
        h = mc[o] + 180
        if h > 180:
            h -= 360
        nadir[o] = h
        text += lon_text(h)
    text += "\nZenith : "
    for o in c.objects:
        text += "%3.0f%c" % (abs(rounded(math.degrees(eq[o][1]), 0)), "n" if eq[o][1] >= 0 else "s")
    text += "\n\n"
    none = 10000.0
    asc = {o: none for o in c.objects}
    dsc = dict(asc)
    pasc, pdsc, ad = dict(asc), dict(asc), dict(asc)
    r0 = math.radians(normd(math.degrees(ra31) + lam0))
    crossings = []

    def into(a):
        a %= 2 * math.pi
        return a - 2 * math.pi if a > math.pi else a

    phi = 80
    while phi >= -80:
        text += "Asc@%2d%c: " % (abs(phi), "n" if phi >= 0 else "s")
        for o in c.objects:
            t = math.tan(eq[o][1]) * math.tan(math.radians(phi))
            if t * t <= 1:
                a_ = math.asin(t)
                H = (eq[o][0] - a_) % (2 * math.pi)
                H = (H - math.pi / 2) % (2 * math.pi)
                pasc[o] = asc[o]
                asc[o] = math.degrees(into(r0 - H))
                ad[o] = a_
                text += lon_text(asc[o])
            else:
                text += " -- "
                ad[o] = none
                asc[o] = pasc[o] = dsc[o] = pdsc[o] = none
        text += "\nDsc@%2d%c: " % (abs(phi), "n" if phi >= 0 else "s")
        for o in c.objects:
            if ad[o] != none:
                H = eq[o][0] + ad[o] + math.pi / 2
                pdsc[o] = dsc[o]
                dsc[o] = math.degrees(into(r0 - H))
                text += lon_text(dsc[o])
            else:
                text += " -- "
        text += "\n"
        for i in c.objects:
            for j in c.objects:
                for own in (0, 1):
                    p, cur = (pasc[i], asc[i]) if own == 0 else (pdsc[i], dsc[i])
                    for choice in (0, 1):
                        m = mc[j] if choice == 0 else nadir[j]
                        if abs(p - cur) < 180 and real_sign(m - p) != real_sign(m - cur):
                            crossings.append((phi + step * abs(m - cur) / abs(p - cur), m,
                                              (i, 2 + own), (j, choice)))
                        if i < j:
                            p2, c2 = (pasc[j], asc[j]) if choice == 0 else (pdsc[j], dsc[j])
                            if abs(p - cur) + abs(p2 - c2) < 180 and real_sign(p2 - p) != real_sign(c2 - cur):
                                f = abs(cur - c2) / (abs(p - p2) + abs(cur - c2))
                                crossings.append((phi + step * f, cur + (p - cur) * f,
                                                  (i, 2 + own), (j, 2 + choice)))
        phi -= step
    text += "\n"
    crossings.sort(key=lambda x: -x[0])  # stable: equal latitudes keep their order
    names = ["Midheaven ", "Nadir     ", "Ascendant ", "Descendant"]
    for lat_, lon_, (i, ki), (j, kj) in crossings:
        text += "%.3s %s crosses %.3s %s at %s%c,%s%c\n" % (
            NAMES[i], names[ki], NAMES[j], names[kj], abs_deg(lon_), "W" if lon_ >= 0 else "E",
            abs_deg(lat_), "N" if lat_ >= 0 else "S")
    if not crossings:
        text += "No latitude crossings.\n"
    return text


def day_search(c, steps=48):
    """One day of the chart, its local midnight to the next."""
    start = c.local_jd(c.year, c.month, c.day, 0.0)
    tracks = {o: series(start, steps + 1, 1.0 / steps, o) for o in c.objects}
    events = []
    step_minutes = 1440.0 / steps
    for k in range(1, steps + 1):
        events += step_events(tracks, c.objects, k, step_minutes)
    return day_text(c.year, c.month, c.day, events, tracks, steps) or "No transit events found.\n"


def step_events(tracks, objects, k, step_minutes, aspects=5, changes=True):
    """The events of step k of the day search: each object's sign change and
    station, then its aspects to the objects after it; an object the library
    could not compute at either end of the step has none."""
    events = []
    present = [o for o in objects if tracks[o][k - 1] is not None and tracks[o][k] is not None]
    for n, i in enumerate(present):
        l1, _, v1 = tracks[i][k - 1]
        l2, _, v2 = tracks[i][k]
        s1, s2 = int(l1 / 30), int(l2 / 30)
        if changes and s1 != s2:
            b = 30 * (s2 if signed_arc(l1, l2) >= 0 else s1)
            f = arc(l1, b) / arc(l1, l2)
            events.append(((k - 1 + f) * step_minutes, i, -1, s2 + 1, s1 + 1, s1 + 1))
        if changes and (v1 < 0) != (v2 < 0):
            f = abs(v1) / (abs(v1) + abs(v2))
            events.append(((k - 1 + f) * step_minutes, i, -2, 1 if v2 < 0 else 0, s1 + 1, s1 + 1))
        for j in present[n + 1:]:
            for asp in range(1, aspects + 1):
                a1, a2 = l1, l2
                b1, b2 = tracks[j][k - 1][0], tracks[j][k][0]
                if arc(b1, b2) > arc(a1, a2):
                    a1, b1, a2, b2 = b1, a1, b2, a2
                th = ANGLE[asp]
                sh = th if arc(b2, a2 + th) > arc(b1, a1 - th) else -th
                b1, b2 = normd(b1 + sh), normd(b2 + sh)
                d1, d2 = reduce_(b1 - a1), reduce_(b2 - a2)
                if arc(near_midpoint(a1, a2), near_midpoint(b1, b2)) < 90 and real_sign(d1) != real_sign(d2):
                    f = reduce_(a1 - b1) / (reduce_(b2 - b1) - reduce_(a2 - a1))
                    f = min(max(f, 0.0), 1.0)
                    si = sign_of(normd(l1 + f * signed_arc(l1, l2)))
                    lj1, lj2 = tracks[j][k - 1][0], tracks[j][k][0]
                    sj = sign_of(normd(lj1 + f * signed_arc(lj1, lj2)))
                    events.append(((k - 1 + f) * step_minutes, i, asp, j, si, sj))
    return events


def day_text(year, month, day, events, tracks, last):
    """The lines of one day's events in time order; the motions are those of
    the day's last step, which ends at index last of the tracks."""
    events = sorted(events, key=lambda e: e[0])
    text = ""

    def motion(o):
        return real_sign(tracks[o][last - 1][2]) + real_sign(tracks[o][last][2])
    for minutes, o1, code, o2, s1, s2 in events:
        text += "(%.3s) %s %s " % (weekday(year, month, day), date_text(year, month, day),
                                  clock_of(minutes))
        m2 = motion(o2) if o2 in tracks else 0
        text += event_text(o1, s1, motion(o1), code, o2, s2, m2, "d") + suffix(o1, code, o2) + "\n"
    return text


def year_search(c, first, years, aspects=5, changes=True):
    """-dY: every day of the years, one step a day from local midnight to the
    next, the days walked in one run of the library."""
    start = c.local_jd(first, 1, 1, 0.0)
    days = (datetime.date(first + years, 1, 1) - datetime.date(first, 1, 1)).days
    tracks = {o: series(start, days + 1, 1.0, o) for o in c.objects}
    text = ""
    for d in range(days):
        date = datetime.date(first, 1, 1) + datetime.timedelta(days=d)
        step = {o: tracks[o][d:d + 2] for o in c.objects}
        text += day_text(date.year, date.month, date.day, step_events(step, c.objects, 1, 1440.0, aspects, changes),
                         step, 1)
    return text or "No transit events found.\n"


def grid_orb(a_lon, b_lon, a_speed, b_speed, a, b):
    """The aspect and signed orb (seconds of arc) of a pair, the lowest-numbered within orb."""
    sep = arc(a_lon, b_lon)
    found = None
    for asp in range(5, 0, -1):
        d = sep - ANGLE[asp]
        if allowed_orb(a, b, asp) > abs(d):
            sg = lambda x: -1 if x < 0 else 1  # noqa: E731
            orb = sg(b_speed - a_speed) * sg(signed_arc(a_lon, b_lon)) * sg(d) * abs(d)
            found = (asp, int(orb * 3600))
    return found


def orb_and_power(value, power_):
    a = abs(value)
    return "- %s%2d:%02d' - power:%6.2f" % ("app" if value < 0 else "sep", a // 3600, a % 3600 // 60,
                                           rounded(power_, 2))


def day_influence(c):
    entries = []
    for j in c.objects:
        for i in c.objects:
            if i >= j:
                continue
            g = grid_orb(c.pos[i][0], c.pos[j][0], c.pos[i][2], c.pos[j][2], i, j)
            if g:
                asp, value = g
                p = TRANSIT_WEIGHT[i] / 4 * (TRANSIT_WEIGHT[j] / 4) * ASPECT_WEIGHT[asp] * \
                    (1 - abs(value) / 3600 / allowed_orb(i, j, asp))
                entries.append((p, i, asp, j, value))
    entries.sort(key=lambda e: -e[0])
    text = ""
    for rank, (p, i, asp, j, value) in enumerate(entries, 1):
        ev = event_text(i, sign_of(c.pos[i][0]), real_sign(c.pos[i][2]), asp, j,
                        sign_of(c.pos[j][0]), real_sign(c.pos[j][2]), "D")
        text += "%3d: %s %s%s\n" % (rank, ev, orb_and_power(value, p), suffix(i, asp, j))
    return text or "Empty transit aspect list.\n"


def transit_search(c, moving, month, year, returns=False, steps=48):
    """Transits of the moving objects to the chart's, at the default zone 0."""
    return transit_month(c, moving, month, year, returns, steps) or "No transits found.\n"


def transit_span(c, moving, first, years):
    """-tY: every month of the years."""
    text = "".join(transit_month(c, moving, m, y) for y in range(first, first + years) for m in range(1, 13))
    return text or "No transits found.\n"


def transit_month(c, moving, month, year, returns=False, steps=48):
    """The lines of one month; a transiting object the library could not
    compute at either end of a step has no transit in it."""
    days = (datetime.date(year + month // 12, month % 12 + 1, 1) - datetime.date(year, month, 1)).days
    start = julian(year, month, 1, 0.0)
    tracks = {o: series(start, steps + 1, days / steps, o) for o in moving}
    step_minutes = days * 1440.0 / steps
    text = ""
    for i in range(1, steps + 1):
        events = []
        for n in c.objects:
            N = c.pos[n][0]
            for t in moving:
                if (returns and t != n) or tracks[t][i - 1] is None or tracks[t][i] is None:
                    continue
                for asp in ([1] if returns else range(1, 6)):
                    t1, t2 = tracks[t][i - 1][0], tracks[t][i][0]
                    th = ANGLE[asp]
                    raised = arc(t2, N + th) > arc(t1, N - th)
                    sh = th if raised else -th
                    u1, u2 = normd(t1 + sh), normd(t2 + sh)
                    d1, d2 = reduce_(u1 - N), reduce_(u2 - N)
                    if arc(N, near_midpoint(u1, u2)) < 90 and real_sign(d1) != real_sign(d2):
                        f = abs(d1) / (abs(d1) + abs(d2))
                        sign = int(normd(N - sh) / 30) + 1
                        mot = real_sign(tracks[t][i - 1][2]) + real_sign(tracks[t][i][2])
                        events.append(((i - 1 + f) * step_minutes, t, asp, n, sign, mot))
        events.sort(key=lambda e: e[0])
        for minutes, t, asp, n, sign, mot in events:
            day = int(minutes / 1440)
            rest = minutes - 1440 * day
            text += "%s %s " % (date_text(year, month, day + 1), clock_of(rest))
            text += event_text(t, sign, mot, asp, n, sign_of(c.pos[n][0]), real_sign(c.pos[n][2]), "t")
            if asp == 1 and t == n:
                text += " (%s Return)" % ("Solar" if n == 1 else "Lunar" if n == 2 else NAMES[n])
            text += "\n"
    return text


def transit_influence(c, moving, month, day, year):
    jd = julian(year, month, day, c.ut)
    now = positions(jd, moving)
    entries = []
    for t in moving:
        for n in c.objects:
            g = grid_orb(now[t][0], c.pos[n][0], now[t][2], 0.0, t, n)
            if g:
                asp, value = g
                p = TRANSIT_WEIGHT[t] * (object_weight(n) / 4) * ASPECT_WEIGHT[asp] * \
                    (1 - abs(value) / 3600 / allowed_orb(t, n, asp))
                entries.append((p, t, asp, n, value))
    entries.sort(key=lambda e: -e[0])
    text = ""
    for rank, (p, t, asp, n, value) in enumerate(entries, 1):
        ev = event_text(t, sign_of(now[t][0]), real_sign(now[t][2]), asp, n,
                        sign_of(c.pos[n][0]), real_sign(c.pos[n][2]), "T")
        text += "%3d: %s%s%s\n" % (rank, ev, orb_and_power(value, p), " R" if asp == 1 and t == n else "")
    return text or "Empty transit list.\n"


def horizon_events(c, divisions=48):
    steps = 4 * divisions
    start = c.local_jd(c.year, c.month, c.day, 0.0)
    lat = math.radians(dec(c.lat))
    tracks = {o: series(start, steps + 1, 1.0 / steps, o) for o in c.objects}
    ramc = [mc_ascension(midheaven(start + k / steps, c.east, dec(c.lat))) for k in range(steps + 1)]
    events = []
    for k in range(1, steps + 1):
        for o in c.objects:
            p1, p2 = tracks[o][k - 1], tracks[o][k]
            if p1 is None or p2 is None:
                continue  # the library could not compute the object at an end of the step
            az1, alt1 = horizon(p1[0], p1[1], lat, ramc[k - 1])
            az2, alt2 = horizon(p2[0], p2[1], lat, ramc[k])
            if (alt1 > 0) != (alt2 > 0):
                f = abs(alt1) / (abs(alt1) + abs(alt2))
                az = normd(az1 + f * signed_arc(az1, az2))
                kind, value = (3 if arc(az, 180) < 90 else 1), az
            elif real_sign(signed_arc(az1, 90)) != real_sign(signed_arc(az2, 90)):
                h1 = hour_angle(p1[0], p1[1], ramc[k - 1])
                h2 = hour_angle(p2[0], p2[1], ramc[k])
                kind = 2 if arc(near_midpoint(h1, h2), 0) < 90 else 4
                ref = 90.0 if arc(az1, 90) < 90 else 270.0
                f = arc(az1, ref) / arc(az1, az2)
                value = alt1 + f * (alt2 - alt1)
            else:
                continue
            sign = int(normd(p1[0] + f * signed_arc(p1[0], p2[0])) / 30) + 1
            mot = real_sign(p1[2]) + real_sign(p2[2])
            events.append((24 * (k - 1 + f) / steps * 60, o, kind, sign, mot, value))
    events.sort(key=lambda e: e[0])
    words = ["", "rises  ", "zeniths", "sets   ", "nadirs "]
    text = ""
    for minutes, o, kind, sign, mot, value in events:
        text += "(%.3s) %s %s %7.7s %s %s at " % (weekday(c.year, c.month, c.day),
                                                  date_text(c.year, c.month, c.day), clock_of(minutes),
                                                  NAMES[o], bracket(sign, mot), words[kind])
        text += (abs_deg(value) + direction_pair(value)) if kind in (1, 3) else signed_deg(value)
        text += "\n"
    return text or "No horizon events found.\n"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/e2e/cases"
    generated = "Written by tools/make_search_cases.py from swetest's positions, speeds,\n" \
                "distances and Midheavens at the program's own steps.\n"
    natal = Chart(6, 15, 1990, 10.05, 6.0, 100.0, 40.0, [1, 2, 5])
    charts = [horizon_listing(natal), space_listing(natal), angle_lines(natal, 20),
              day_search(natal), day_influence(natal), transit_search(natal, [1, 5], 7, 1990),
              transit_influence(natal, [1, 5], 7, 4, 1990)]
    write_case(folder, "searches_each_line_kind",
               generated + "Each line kind of the horizon and space listings, the angle lines with\n"
               "their crossings, the day search with a Half Moon, the -D list, the transit\n"
               "search and the -T list, for the Sun, the Moon and Mars of one chart.",
               "-qa 6 15 1990 10:05 6 100W 40N -R0 1 2 5 -RT0 1 5 -Z -S -L 20 -d -D -t 7 1990"
               " -T 7 4 1990", "\n\n".join(charts))

    equinox = Chart(3, 20, 2024, 0.0, 0.0, 0.07, 51.30, [1])
    charts = [day_search(equinox), day_influence(equinox),
              transit_search(equinox, [1], 3, 2025, returns=True)]
    write_case(folder, "searches_equinox_and_return",
               generated + "The Sun alone: its entry into Aries with the equinox mark, an empty -D\n"
               "list, and its return a year later.",
               "-qa 3 20 2024 0:00 0 0:07W 51:30N -R0 1 -RT0 1 -d -D -tr 3 2025",
               "\n\n".join(charts))

    # Where the data files of Chiron and the asteroids begin (1800) and end (in
    # December 2400, for a library that has walked into 2400 from an earlier
    # date; a date of 2400 looked up first finds no file). The library cannot
    # compute Ceres where swetest shows it as zeros: a step missing it at
    # either end makes no event of it, and the other bodies' events go on.
    late = Chart(6, 10, 2399, 12.00, 0.0, 0.0, 51.30, [1, 2, 12])
    write_case(folder, "searches_past_the_end_of_the_asteroid_files",
               generated + "-dY 3 from 2399 with the Sun, the Moon and Ceres, conjunctions only: Ceres\n"
               "takes part until the library can no longer compute it, late in 2400; the\n"
               "New Moons go on through 2401.",
               "-qa 6 10 2399 12:00 0 0W 51N30 -R0 1 2 12 -A 1 -YR0 1 1 -dY 3",
               year_search(late, 2399, 3, aspects=1, changes=False),
               stderr=library_error(["-bj%.9f" % julian(2401, 1, 1), "-ut", "-pF", "-flbs"]))
    early = Chart(6, 10, 1800, 12.00, 0.0, 0.0, 51.30, [1, 2])
    write_case(folder, "transits_where_the_asteroid_files_begin",
               generated + "-tY 1799 2: the transits of the Sun and of Ceres to the chart's Sun and\n"
               "Moon; Ceres has none in 1799, before the library can compute it, and its\n"
               "transits start in 1800 among the Sun's.",
               "-qa 6 10 1800 12:00 0 0W 51N30 -R0 1 2 -RT0 1 12 -tY 1799 2",
               transit_span(early, [1, 12], 1799, 2),
               stderr=library_error(["-bj%.9f" % julian(1799, 1, 1), "-ut", "-pF", "-flbs"]))
    first = Chart(1, 1, 1800, 12.00, 0.0, 0.0, 51.30, [1, 12])
    write_case(folder, "rising_and_setting_where_the_asteroid_files_begin",
               generated + "-Zd on 1/1/1800: the library cannot compute Ceres in the first steps\n"
               "of the day; later that day it passes the lower meridian, rises, culminates\n"
               "and sets beside the Sun.",
               "-qa 1 1 1800 12:00 0 0W 51N30 -R0 1 12 -Zd", horizon_events(first),
               stderr=library_error(["-bj%.9f" % julian(1799, 1, 1), "-ut", "-pF", "-flbs"]))

    write_case(folder, "searches_rising_and_setting",
               generated + "Rising, culmination and setting of the Sun, the Moon and Mars on the\n"
               "chart's local day, 192 steps; culminations are told by the hour angle.",
               "-qa 6 15 1990 10:05 6 100W 40N -R0 1 2 5 -Zd", horizon_events(natal))


if __name__ == "__main__":
    main()
