// The chart's objects in the frame of the horizon and in space: the horizon
// listing (-Z, -Z0), the space listing (-S) and the rising, culmination and
// setting search of the chart's day (-Zd).
#pragma once

// Horizon event kinds; kind - 1 indexes HorizonRestrictTable.
enum HorizonEventKind : int {
  HorizonRise = 1,
  HorizonZenith = 2,
  HorizonSet = 3,
  HorizonNadir = 4,
};

void PrintHorizonPositions();
void PrintSpacePositions();
// Returns the T of the final cast, which recasts the main chart.
double SearchRisingAndSetting();

// The direction of an azimuth (degrees from east through north) as a pair of
// ratios, the larger 1: " (0.58n 1.00e)". northSouth holds the letters for a
// positive and a negative sine.
void WriteAzimuthDirection(double azimuth, int decimals, const char* northSouth);
// The hour angle (degrees, 0 on the upper meridian, growing westwards) of an
// ecliptic position for a sidereal angle (the RAMC, radians), with the fixed
// obliquity of the horizon conversion.
double ComputeHourAngle(double longitude, double latitude, double siderealAngle);
