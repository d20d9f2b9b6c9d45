// The older file ephemeris ("Placalc"): analytic theories for the Sun, the Moon,
// Mercury, Venus and Mars, binary files sampled every 80 days for Jupiter to
// Pluto, Chiron and Ceres to Vesta, the lunar nodes and mean apogee, its own
// delta T and its own calendar conversions.
//
// Time t is the Placalc day: days from Julian day 2433282 (1949 December 31,
// 12h) in ephemeris time. Angles are degrees, distances AU.
#pragma once

#include <array>
#include <cstdint>

#include "compute/placalc_theory.h"

// Request flags of ComputePlacalcBody.
enum PlacalcFlag : int {
  PlacalcHeliocentric = 1,
  PlacalcNoLightTime = 2,
  PlacalcNoNutation = 4,
  PlacalcWantSpeed = 16,
};

// Julian day of t = 0.
constexpr double PlacalcEpochJulianDay = 2433282.0;

// Position of a program object at a universal-time Julian day: 1 when
// computed, 0 (outputs untouched) otherwise.
int ComputePlacalcObject(int object, int heliocentric, double& longitude, double& latitude,
                         double& speed, double& distance, double julianDayUT);
// One body at ephemeris time t: 0, or -1 on failure.
int ComputePlacalcBody(int body, int flags, double& longitude, double& distance, double& latitude,
                       double& speed, double t);

// Heliocentric longitude, radius vector and distance from the ecliptic plane of
// a body served by the files, with the daily changes of the three: 0, or -1 for
// a body without files or a file error.
int InterpolatePlacalcFileBody(int body, double& longitude, double& distance, double& z,
                               double& speed, double& distanceChange, double t, double& zChange);
// Everett interpolation of order 3 or 5 between samples[centre] and
// samples[centre + 1]; the derivative is per sample interval.
void InterpolateEverett(int centre, int order, const double* samples, double& value,
                        double& derivative, double fraction);

// Forgets every value the method keeps between calls (the Sun and the Moon of
// the last date, the mean elements, the interpolation factors, the blocks read
// from the files) and closes its files, as in a new process.
void ResetPlacalcCaches();
// The part of it that belongs to the files.
void ClosePlacalcFiles();

// Delta T in days for t counted in universal time.
double ComputePlacalcDeltaT(double t);
// Delta T in hundredths of a second for the years 1637 to 2000.
constexpr int DeltaTFirstYear = 1637;
constexpr int DeltaTTableSize = 364;
extern const std::array<int16_t, DeltaTTableSize> DeltaTTable;

double ConvertDateToPlacalcJulian(int month, int day, int year, int gregorian, double hours);
void ConvertPlacalcJulianToDate(int gregorian, int& month, int& day, int& year, double& hours,
                                double julianDay);

// Reverses the byte order of each of count 4-byte words.
void ReverseWordBytes(unsigned char* buffer, int count);
