// Value parsing by kind and the console questions.
#pragma once

#include "shell/helpers.h"
#include "shell/output.h"

enum ParseKind : int {
  ParseKindPlain = 0,
  ParseKindMonth = 1,
  ParseKindDay = 2,
  ParseKindYear = 3,
  ParseKindTime = 4,
  ParseKindDaylight = 5,
  ParseKindZone = 6,
  ParseKindLongitude = 7,
  ParseKindLatitude = 8,
  ParseKindElevation = 9,
  ParseKindObject = 10,
  ParseKindAspect = 11,
  ParseKindHouseSystem = 12,
  ParseKindSign = 13,
  ParseKindColor = 14,
};

// The value a real parse gives for a text that holds no number.
constexpr double NoRealValue = 10000.0;

extern const AliasEntry ObjectAliasTable[];
extern const AliasEntry HouseSystemAliasTable[];
constexpr int ZoneCount = 69;
extern const char* const ZoneNameTable[ZoneCount];
extern const double ZoneOffsetTable[ZoneCount];

int ParseIntegerOrName(const char* text, int kind);
double ParseRealValue(const char* text, int kind);

int PromptForInteger(const char* question, int low, int high, int kind);
double PromptForReal(const char* question, int kind, double low, double high);

