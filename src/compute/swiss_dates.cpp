// The two calendar conversions of the ephemeris-library interface.
#include <swephexp.h>

#include "compute/swiss.h"

double ConvertDateToSwissJulian(int month, int day, int year, int gregorian, double hour) {
  EnsureSwissPath();
  // Julian days turn over at noon, so Gregorian 1 January 2000 with hour 12.0 gives exactly
  // 2451545.0.
  return swe_julday(year, month, day, hour, gregorian ? SE_GREG_CAL : SE_JUL_CAL);
}

void ConvertSwissJulianToDate(int gregorian, int& month, int& day, int& year, double& hour,
                              double julianDay) {
  EnsureSwissPath();
  // The library fills year before month, unlike this parameter list; all are ints, so a swap would
  // compile.
  swe_revjul(julianDay, gregorian ? SE_GREG_CAL : SE_JUL_CAL, &year, &month, &day, &hour);
}
