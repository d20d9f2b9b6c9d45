// The map charts: the world map (rectangular or elliptical), the sky map of
// the 88 constellations, the globe, the polar map, the icosahedron and
// dodecahedron of the earth grid, and the chart's objects at the points where
// they stand at the zenith.
//
// Figures are walked in whole degrees on a grid of x 0..359 (left to right)
// and y 0..180 (top down, 90 - latitude or 90 - declination).
#pragma once

#include "data/map_tables.h"

// The regions ReadNextMapRegion reads: WorldMapTable. The pointer is a test
// seam: unit tests point it at a small table of their own, ended like
// WorldMapTable by a record with an empty origin; nothing else sets it.
extern const WorldMapRegion* worldMapRegions;
// Index of the next record that ReadNextMapRegion reads.
extern int worldMapCursor;

// The next region: its name text (the colour digit, then the name), origin and
// path; false at the end record, after which the cursor is back at the
// table's start. Under -XP0 each region read writes its name on a line of the
// text output.
bool ReadNextMapRegion(const char*& name, const char*& origin, const char*& path);

// Projects a map point for the globe (GraphModeGlobe) or the polar map onto
// the ellipse of centre (cx, cy) and radii (rx, ry); the longitude and the
// colatitude are degrees. True when the point is on the hidden side.
bool ProjectGlobePoint(int& x, int& y, int cx, int cy, int rx, int ry, double longitude,
                       double colatitude, int rotation);

// The width of row y of the elliptical map, in device units: 0 at and beyond
// the poles (rows 1 and 181).
int EllipticalRowWidth(int y);

// The right ascension and declination (radians) of a chart position, its
// longitude and latitude in degrees: the run's zodiac offset taken off and
// the -s adjustment added, turned into the equator by the fixed obliquity.
void ConvertChartToEquatorial(double longitude, double latitude, double& rightAscension,
                              double& declination);
// An angle in radians brought into (-pi, pi].
double CentreRadians(double angle);

// The steps of the constellation commands U, D, L and R from the figure's own
// position (x, y): on to the next declination line of ten degrees or right
// ascension line of fifteen degrees, at least one step and at most ten or
// fifteen.
int CountGridLineSteps(char command, int x, int y);

// One edge of the earth polyhedra on the rectangular world map, each end given
// by its longitude and the sine of its latitude.
void DrawGridEdgeOnMap(double longitude1, double sinLatitude1, double longitude2,
                       double sinLatitude2);
// The icosahedron and the dodecahedron over the rectangular world map.
void DrawEarthPolyhedra(int rotation);

// One constellation outline (label digits, start and commands) of the sky map
// or sky globe, with the abbreviation of constellation number under -Xt off.
// A command letter outside the language is the fatal error "Bad draw."; when
// that returns, the rest of the outline is not drawn.
void DrawConstellationOutline(int number, const char* outline, bool globe, int rotation);

// The whole map: the constellations when sky is set, else the world; the globe
// or polar projection when globe is set (by graphMode), else the rectangular
// or (under -XW0, not on the angle-line map) elliptical map.
void DrawWorldOrSkyMap(bool sky, bool globe, int rotation);
