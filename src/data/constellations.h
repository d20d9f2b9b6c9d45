// The 88 constellations: names and three-letter abbreviations. Entry 0 is
// empty, entries 1 to 88 are the constellations, entry 89 closes the table.
#pragma once

constexpr int ConstellationCount = 88;

extern const char* const ConstellationNameTable[ConstellationCount + 2];
extern const char* const ConstellationAbbrevTable[ConstellationCount + 2];
