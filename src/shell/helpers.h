// Angle, calendar, string and lookup helpers.
#pragma once

#include <cstdint>

constexpr double TwoPi = 6.283185307179586;
// Degrees in one radian.
constexpr double DegreesPerRadian = 57.29577951308232;
// The fixed obliquity of every conversion of positions into equatorial or
// horizon coordinates for display and search, in radians.
constexpr double ConstObliquity = 0.4092062118580066;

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
int CountDaysInMonth(int month, int year);
int CountDaysInMonthWithReform(int month, int year);
int ComputeWeekday(int month, int day, int year);
int AddDaysAcrossReform(int month, int day, int year, int step);
double ComputeAspectOrb(int object1, int object2, int aspect);
const char* GetAspectAbbreviation(int aspect);
