// The map data: the regions of the world map and the outlines of the
// constellations, each walked in one-degree steps.
#pragma once

#include "data/constellations.h"

// A region of the world map: its origin, 7 characters of signed longitude
// (3 digits, west positive) and signed latitude (2 digits), e.g. "-031+70" for
// 31 east, 70 north; its path of one-degree steps (L R U D left, right, up,
// down; H E G F up-left, up-right, down-left, down-right); and its name after
// a colour digit (0 lakes and seas, 1 Africa, 2 Australasia and Oceania,
// 3 South America, 4 North America, 5 Europe and the Middle East, 6 Asia,
// 7 Antarctica).
struct WorldMapRegion {
  const char* origin;
  const char* path;
  const char* name;
};

constexpr int WorldMapRegionCount = 60;
// The 60 regions; a record with an empty origin ends the table.
extern const WorldMapRegion WorldMapTable[WorldMapRegionCount + 1];

// Entry n (1..88) is the outline of constellation n of ConstellationAbbrevTable:
// two label digits 1 to 9 (the label sits (digit - 1) eighths across the
// figure in x and in y), the start's right ascension in whole hours and further
// degrees (2 digits each), its declination (sign and 2 digits), then the
// commands: u d l r one degree up, down, left or right, repeated by a count
// that follows; U D L R on to the next declination line of ten degrees or right
// ascension line of fifteen degrees; b before a command moves without drawing.
// Entry 0 is empty.
extern const char* const ConstellationOutlineTable[ConstellationCount + 1];
