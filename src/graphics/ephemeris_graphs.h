// The two graphs that cast the main chart day after day over its month, or
// over its year (-Ey), one line down the page a day: the strength of each of
// the seven rays and their average (-7), and the track of every shown
// object's longitude, or declination under -ap, around the zodiac (-E).
#pragma once

// Nothing is drawn for a chart given by positions alone, which has no month.
// Both put the pass's chart back when they are done.
void DrawEsotericEphemeris();
void DrawEphemerisGraph();
