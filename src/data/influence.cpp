// Default influence weights.
#include "data/influence.h"

double ObjectInfluenceTable[ObjectTableSize] = {
    30, 30, 25, 10, 10, 10, 10, 10, 10, 10,  // 0 to 9
    10, 5,  5,  5,  5,  5,  5,  5,  5,  5,   // 10 to 19
    5,  20, 10, 10, 10, 10, 10, 10, 10, 10,  // 20 to 29
    15, 10, 10, 3,  3,  3,  3,  3,  3,  3,   // 30 to 39
    3,  2,  20, 10,                          // 40 to 43
};

double TransitInfluenceTable[ObjectTableSize] = {
    10, 10, 4,  8,  9,  20, 30, 35, 40, 45,  // 0 to 9
    50, 30, 15, 15, 15, 15, 30, 1,  1,  1,   // 10 to 19
    1,  1,  1,  1,  1,  1,  1,  1,  1,  1,   // 20 to 29
    1,  1,  1,  50, 50, 50, 50, 50, 50, 50,  // 30 to 39
    50, 80, 0,  0,                           // 40 to 43
};

double HouseInfluenceTable[13] = {0, 20, 0, 0, 10, 0, 0, 5, 0, 0, 15, 0, 0};

double AspectInfluenceTable[AspectTableSize] = {
    0,   1.0, 0.8, 0.8, 0.6, 0.6, 0.4, 0.4, 0.2, 0.2,  // 0 to 9
    0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0,    // 10 to 19
};

// Ruling, exalted, esoteric ruling, hierarchical ruling, ray.
double SignDignityBonusTable[DignityBonusCount] = {10, 10, 10, 0, 0};
double HouseDignityBonusTable[DignityBonusCount] = {15, 5, 5, 5, 5};
