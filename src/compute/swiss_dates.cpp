// The two calendar conversions of the ephemeris-library interface.
#include <swephexp.h>

#include <cmath>

#include "compute/swiss.h"

namespace {

// About five million years either side of the epoch: far beyond every
// ephemeris, yet small enough that the library's year stays within an int.
constexpr double JulianDayLimit = 2.0e9;

}  // namespace

double ConvertDateToSwissJulian(int month, int day, int year, int gregorian, double hour) {
  EnsureSwissPath();
  return swe_julday(year, month, day, hour, gregorian ? SE_GREG_CAL : SE_JUL_CAL);
}

void ConvertSwissJulianToDate(int gregorian, int& month, int& day, int& year, double& hour,
                              double julianDay) {
  // The library turns the day number into int fields; keep NaN and huge values
  // from reaching that conversion.
  if (std::isnan(julianDay)) julianDay = 0.0;
  if (julianDay > JulianDayLimit) julianDay = JulianDayLimit;
  if (julianDay < -JulianDayLimit) julianDay = -JulianDayLimit;
  EnsureSwissPath();
  swe_revjul(julianDay, gregorian ? SE_GREG_CAL : SE_JUL_CAL, &year, &month, &day, &hour);
}
