// Default contents of the aspect, object, rulership, ray and colour tables.
#include "data/tables.h"

// Aspects 1 to 18 are Conjunct to Quatronovile; entries 0 and 19 are unused.
double AspectAngleTable[AspectTableSize] = {
    0,  0,   180, 90,        120, 60, 150,       30,         45,  135,  // 0 to 9
    72, 144, 36,  360.0 / 7, 40,  80, 720.0 / 7, 1080.0 / 7, 160, 0,    // 10 to 19
};

// A negative orb switches the aspect off.
double AspectOrbTable[AspectTableSize] = {
    0, 7, 7, 7, 7, 6, 3, 3, 3, 3,  // 0 to 9
    2, 2, 1, 1, 1, 1, 1, 1, 1, 0,  // 10 to 19
};

int AspectColorTable[AspectTableSize] = {
    15, 11, 12, 9, 10, 14, 13, 13, 3, 3,  // 0 to 9
    6,  6,  6,  1, 5,  5,  1,  1,  5, 0,  // 10 to 19
};

// Per-object tables: objects 0 to 42, and entry 43 for every fixed star.

// Largest orb an object allows; 360 is no limit.
double ObjectMaxOrbTable[ObjectTableSize] = {
    360, 360, 360, 360, 360, 360, 360, 360, 360, 360,  // 0 to 9
    360, 360, 360, 360, 360, 360,   2,   2, 360, 360,  // 10 to 19
      2, 360, 360, 360, 360, 360, 360, 360, 360, 360,  // 20 to 29
    360, 360, 360, 360, 360, 360, 360, 360, 360, 360,  // 30 to 39
    360, 360,   2,   0,                               // 40 to 43
};

// Orb added for the object.
double ObjectOrbAddTable[ObjectTableSize] = {
      0,   1,   1,   0,   0,   0,   0,   0,   0,   0,  // 0 to 9
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 10 to 19
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 20 to 29
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // 30 to 39
      0,   0,   0,   0,                               // 40 to 43
};

// 0 to 15 a colour, 16 the element colour of the ruled sign, 17 the ray colour.
int ObjectColorChoiceTable[ObjectTableSize] = {
    11, 16, 16, 16, 16, 16, 16, 16, 16, 16,   // 0 to 9
    16, 13, 13, 13, 13, 13,  6,  6,  6,  6,   // 10 to 19
     6,  6, 16, 16, 16, 16, 16, 16, 16, 16,   // 20 to 29
    16, 16, 16, 16,  5,  5,  5,  5,  5,  5,   // 30 to 39
     5,  5,  5,  0,                           // 40 to 43
};

int RuledSignTable[ObjectTableSize] = {
     9,  5,  4,  3,  7,  1,  9, 10, 11, 12,   // 0 to 9
     8, 12,  2,  6,  7,  8, 11,  5,  8, 12,   // 10 to 19
     7,  1,  1,  2,  3,  4,  5,  6,  7,  8,   // 20 to 29
     9, 10, 11, 12,  6,  7,  8,  5, 10,  9,   // 30 to 39
     6,  1,  9,  0,                           // 40 to 43
};

// Second ruled sign, 0 none.
int CoRuledSignTable[ObjectTableSize] = {
     0,  0,  0,  6,  2,  8, 12, 11,  0,  0,   // 0 to 9
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10 to 19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 20 to 29
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 30 to 39
     0,  0,  0,  0,                           // 40 to 43
};

// Sign of exaltation; the fall is the opposite sign.
int ExaltationTable[ObjectTableSize] = {
     3,  1,  2,  6, 12, 10,  4,  7,  8,  4,   // 0 to 9
    11,  4,  4, 10,  5, 11,  3,  9, 12,  9,   // 10 to 19
    12, 10,  5,  6,  7,  8,  9, 10, 11, 12,   // 20 to 29
     1,  2,  3,  4, 10,  3,  6,  1,  9, 11,   // 30 to 39
     8,  5, 12,  0,                           // 40 to 43
};

// Ray 1 to 7 of an object, 0 none.
int ObjectRayTable[ObjectTableSize] = {
     3,  2,  4,  4,  5,  6,  2,  3,  7,  6,   // 0 to 9
     1,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10 to 19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 20 to 29
     0,  0,  0,  0,  1,  0,  0,  0,  0,  0,   // 30 to 39
     0,  0,  0,  0,                           // 40 to 43
};

int EsotericRuledSignTable[ObjectTableSize] = {
     9,  5,  6,  1,  3,  8, 11, 10,  7,  4,   // 0 to 9
    12,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10 to 19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 20 to 29
     0,  0,  0,  0,  2,  0,  0,  0,  0,  0,   // 30 to 39
     0,  0,  0,  0,                           // 40 to 43
};

int EsotericCoRuledSignTable[ObjectTableSize] = {
     0,  0,  0,  0,  0,  0,  0,  0,  0,  5,   // 0 to 9
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10 to 19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 20 to 29
     0,  0,  0,  0,  6,  0,  0,  0,  0,  0,   // 30 to 39
     0,  0,  0,  0,                           // 40 to 43
};

int HierarchicalRuledSignTable[ObjectTableSize] = {
     3,  5, 11,  8, 10,  9,  6,  7,  1,  4,   // 0 to 9
    12,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10 to 19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 20 to 29
     0,  0,  0,  0,  2,  0,  0,  0,  0,  0,   // 30 to 39
     0,  0,  0,  0,                           // 40 to 43
};

int HierarchicalCoRuledSignTable[ObjectTableSize] = {
     0,  0,  0,  0,  0,  0,  0,  0,  5,  0,   // 0 to 9
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10 to 19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 20 to 29
     0,  0,  0,  0, 11,  0,  0,  0,  0,  0,   // 30 to 39
     0,  0,  0,  0,                           // 40 to 43
};

// Ruling object of each sign (Mars, Venus, Mercury, Moon, Sun, Mercury, Venus,
// Pluto, Jupiter, Saturn, Uranus, Neptune).
int SignRulerTable[13] = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};

// The rays of a sign as decimal digits: 17 means rays 1 and 7.
int SignRayTable[13] = {0, 17, 4, 2, 37, 15, 26, 3, 4, 456, 137, 5, 26};

// Background, foreground, light, dark, then five colours for special uses.
int GeneralColorTable[12] = {0, 15, 7, 8, 1, 2, 6, 4, 13};
int RainbowColorTable[8] = {15, 9, 3, 11, 10, 14, 12, 5};
int ElementColorTable[4] = {9, 11, 10, 12};  // fire, earth, air, water
int RayColorTable[12] = {0, 9, 12, 10, 11, 3, 13, 5, 15};

// Library body offsets: Vulcan is body 55, Cupido to Poseidon 40 to 47.
int UranianOrbitIndexTable[9] = {16, 1, 2, 3, 4, 5, 6, 7, 8};
