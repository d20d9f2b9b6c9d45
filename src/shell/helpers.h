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
// int of a double, cut toward zero: NaN gives 0, values beyond an int saturate.
int TruncateToInt(double value);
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
