// The per-aspect, per-object, rulership, ray and colour tables that switches
// change. Per-object tables hold objects 0..42 and entry 43 for every star.
#pragma once

#include "shell/constants.h"

constexpr int AspectTableSize = 20;  // aspects 1..18; entries 0 and 19 are 0
constexpr int ObjectTableSize = ObjTableCount;

extern double AspectAngleTable[AspectTableSize];
extern double AspectOrbTable[AspectTableSize];
extern int AspectColorTable[AspectTableSize];

extern double ObjectMaxOrbTable[ObjectTableSize];
extern double ObjectOrbAddTable[ObjectTableSize];
extern int ObjectColorChoiceTable[ObjectTableSize];
extern int RuledSignTable[ObjectTableSize];
extern int CoRuledSignTable[ObjectTableSize];
extern int ExaltationTable[ObjectTableSize];
extern int ObjectRayTable[ObjectTableSize];
extern int EsotericRuledSignTable[ObjectTableSize];
extern int EsotericCoRuledSignTable[ObjectTableSize];
extern int HierarchicalRuledSignTable[ObjectTableSize];
extern int HierarchicalCoRuledSignTable[ObjectTableSize];

extern int SignRulerTable[13];  // signs 1..12
extern int SignRayTable[13];    // rays packed as decimal digits

extern int GeneralColorTable[12];
extern int RainbowColorTable[8];
extern int ElementColorTable[4];
extern int RayColorTable[12];

// Library body offsets of the hypothetical bodies 34..42: the library body is
// the entry plus UranianFirstLibraryBody (55 for Vulcan, 40 to 47 for Cupido to Poseidon).
constexpr int UranianFirstLibraryBody = 39;
// The entries index the library's table of fictitious bodies, bodies 40 to 999.
constexpr int UranianOrbitIndexLimit = 960;
extern int UranianOrbitIndexTable[9];
