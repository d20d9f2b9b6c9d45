// Angle, string and lookup helpers.
#pragma once

#include <cstdint>

#include "shell/constants.h"

struct AliasEntry {
  const char* name;
  int value;  // a negative value ends the table
};

// Rays of each sign: [sign 1..12][ray 1..7], the share in 1/420 of an object.
extern int SignRayShareTable[13][8];

void SwapDoubles(double& a, double& b);
int MeasureTextLength(const char* text);
int CompareText(const char* a, const char* b);
void ClearBytes(void* buffer, int count);
void CopyBytes(const void* source, void* destination, int count);
double GetRealSign(double x);
// int of a double, cut toward zero and kept within low..high: NaN counts as
// 0, and a value beyond either end (an infinity too) gives that end. Every
// angle or other real that becomes a sign, house, table index or int goes
// through it, so no conversion can leave its range.
int TruncateToRange(double value, int low, int high);
// TruncateToRange over the whole range of an int.
int TruncateToInt(double value);
// Sign index 0..11 of a longitude in degrees, the longitude cut to whole
// degrees first; anything outside [0, 360) is held at the nearer end.
int SignIndexOfLongitude(double longitude);
double ComputeAngleFromXY(double x, double y);
double NormalizeDegrees(double angle);
double NormalizeRadians(double angle);
int64_t DivideRoundingDown(int64_t a, int64_t b);
int LookupAlias(const AliasEntry* table, const char* word);
int WrapSignNumber(int n);
double ConvertBase60ToDecimal(double value);
double ConvertDecimalToBase60(double value);
double MeasureArcDistance(double a, double b);
double MeasureSignedArc(double a, double b);
double ComputeNearMidpoint(double a, double b);
const char* BuildDignityCode(int object, int sign);
void ComputeSignRayShares();
double ComputeAspectOrb(int object1, int object2, int aspect);
const char* GetAspectAbbreviation(int aspect);
