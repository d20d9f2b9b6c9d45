// The weights of the influence summaries; the -Yj switches change them.
#pragma once

#include "data/tables.h"

// Order of the entries of the two dignity bonus tables.
enum DignityBonus : int {
  DignityRuling = 0,
  DignityExalted = 1,
  DignityEsotericRuling = 2,
  DignityHierarchicalRuling = 3,
  DignityRay = 4,
};
constexpr int DignityBonusCount = 5;

extern double ObjectInfluenceTable[ObjectTableSize];   // base weight; also an aspect partner's
extern double TransitInfluenceTable[ObjectTableSize];  // weight as a moving body
extern double HouseInfluenceTable[13];                 // houses 1 to 12
extern double AspectInfluenceTable[AspectTableSize];   // aspects 1 to 18
extern double SignDignityBonusTable[DignityBonusCount];
extern double HouseDignityBonusTable[DignityBonusCount];
