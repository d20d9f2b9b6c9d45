// The names the program prints and parses. Sign, house and aspect tables are
// indexed from 1 (entry 0 is ""); a closing null follows where a list ends.
#pragma once

extern const char* const SignNameTable[14];
extern const char* const SignAbbrevTable[14];
extern const char* const SignMeaningTable[14];
extern const char* const HouseMeaningTable[14];
extern const char* const HouseSystemNameTable[18];
extern const char* const AspectNameTable[20];
extern const char* const AspectAbbrevTable[22];
extern const char* const AspectGlyphTextTable[20];
extern const char* const ConfigurationNameTable[8];
extern const char* const ElementNameTable[4];
extern const char* const ModeNameTable[4];
extern const char* const MonthNameTable[14];
extern const char* const WeekdayNameTable[8];
extern const char* const DirectionNameTable[4];
extern const char* const OrdinalSuffixTable[14];
extern const char* const RayNameTable[8];
extern const char* const RayVerbTable[8];
extern const char* const ColorNameTable[18];
extern const char* const ObjectNameTable[90];
