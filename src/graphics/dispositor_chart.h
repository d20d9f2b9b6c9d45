// The dispositor chart (-j): for the ten planets Sun to Pluto, which planet
// disposes of which, by the ruler of the sign each stands in (left half) and
// of the sign numbered like its house (right half); a hierarchy above, with
// the final dispositors and loops on top, and a wheel below.
#pragma once

void DrawDispositorChart();
// An arrow from the first point to the second in the current colour,
// stopping short of the glyphs at both ends.
void DrawDispositorArrow(int x1, int y1, int x2, int y2);
