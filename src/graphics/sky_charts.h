// The charts that show the objects outside the zodiac wheel: the sky of the
// chart's place as a rectangle (-Z) or seen from below the zenith (-Z0), and
// the objects in space seen from the north of the ecliptic (-S).
#pragma once

// Compass azimuth across (north at both edges, south in the middle),
// altitude down, the horizon across the middle.
void DrawHorizonChart();
// The zenith in the centre, the horizon an ellipse; north up, east left.
void DrawPolarHorizonChart();
// The objects at their x and y about the central object, longitude 0 to the
// left and 90 down, with dotted rays at the sign boundaries.
void DrawSpaceChart();
