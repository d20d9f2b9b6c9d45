// Which objects a graphic chart shows.
#pragma once

// An object of the chart that the current chart kind draws: unrestricted, and
// not one the kind leaves out (the derived points and the cusps in the space,
// horizon, sector and map charts; the Moon and the nodes in the space chart
// without the ephemeris; the Moon and Fortune in the ephemeris graph under -Xi).
bool IsObjectShownInGraph(int object);
