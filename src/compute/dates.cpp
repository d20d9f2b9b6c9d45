#include "compute/dates.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "compute/placalc.h"
#include "compute/swiss.h"
#include "shell/helpers.h"
#include "shell/settings.h"

namespace {

// About five million years either side of the epoch: far beyond every
// ephemeris, yet small enough that a year made of it stays within an int.
constexpr double JulianDayLimit = 2.0e9;

// Day number of 15 October 1582, the first day of the Gregorian calendar.
constexpr int64_t FirstGregorianDay = 2299161;
// The same day counted in the Julian calendar.
constexpr int64_t FirstGregorianDayJulianCount = 2299171;

int SaturateToInt(int64_t value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool IsGregorianDate(int month, int day, int year) {
  return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
}

}  // namespace

int64_t ConvertDateToJulian(int month, int day, int year) {
  if (settings.ephemerisFiles) {
    const int gregorian = IsGregorianDate(month, day, year) ? 1 : 0;
    const double noon = settings.placalcFiles
                            ? ConvertDateToPlacalcJulian(month, day, year, gregorian, 12.0)
                            : ConvertDateToSwissJulian(month, day, year, gregorian, 12.0);
    return static_cast<int64_t>(std::floor(noon + 0.5));
  }
  // Integer rule; C++ division truncates toward zero as the rule requires.
  const int64_t d = 12 * (static_cast<int64_t>(year) + 4800) + month - 3;
  int64_t e = d / 48 + day + (2 * (d % 12) + 7 + 365 * d) / 12 - 32083;
  if (e >= FirstGregorianDayJulianCount) e += d / 4800 - d / 1200 + 38;
  return e;
}

double ConvertDateTimeToJulian(int month, int day, int year, double time, double daylight,
                               double zone) {
  const double hours = ConvertBase60ToDecimal(time) + ConvertBase60ToDecimal(zone) -
                       ConvertBase60ToDecimal(daylight);
  return static_cast<double>(ConvertDateToJulian(month, day, year)) + hours / 24.0;
}

void ConvertJulianToDate(int& month, int& day, int& year, double julian) {
  // Both calendars turn the day number into int fields; NaN and huge values
  // are kept from reaching that conversion.
  if (std::isnan(julian)) julian = 0.0;
  julian = std::clamp(julian, -JulianDayLimit, JulianDayLimit);
  const int gregorian = julian >= static_cast<double>(FirstGregorianDay) ? 1 : 0;
  double hour = 0.0;
  if (settings.placalcFiles)
    ConvertPlacalcJulianToDate(gregorian, month, day, year, hour, julian);
  else
    ConvertSwissJulianToDate(gregorian, month, day, year, hour, julian);
}

int CountDaysInMonth(int month, int year) {
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  if (month != 2) return 31;
  if (year % 4 != 0) return 28;
  if (year % 100 == 0 && year % 400 != 0 && year > 1582) return 28;
  return 29;
}

int CountDaysInMonthWithReform(int month, int year) {
  if (month == 10 && year == 1582) return 21;
  return CountDaysInMonth(month, year);
}

int ComputeWeekday(int month, int day, int year) {
  int64_t w = (ConvertDateToJulian(month, day, year) + 1) % 7;
  if (w < 0) w += 7;
  return static_cast<int>(w);
}

int AddDaysAcrossReform(int month, int day, int year, int step) {
  int64_t d = static_cast<int64_t>(day) + step;
  if (month == 10 && year == 1582 && d > 4 && d < 15) {
    if (step > 0) d += 10;
    if (step < 0) d -= 10;
  }
  return SaturateToInt(d);
}

void ConvertPolarToRectangular(double& x, double& y, double angle, double radius) {
  if (angle == 0.0) angle = RoundingNudge;
  x = radius * std::cos(angle);
  y = radius * std::sin(angle);
}

void ConvertRectangularToPolar(double& angle, double& radius, double x, double y) {
  if (y == 0.0) y = RoundingNudge;
  radius = std::sqrt(x * x + y * y);
  angle = ComputeAngleFromXY(x, y);
}

double RotateSphericalLongitude(double latitude, double longitude, double angle) {
  double cosLat, sinLat, p, q, theta, r, u, v, result, radius;
  ConvertPolarToRectangular(cosLat, sinLat, latitude, 1.0);
  ConvertPolarToRectangular(p, q, longitude, cosLat);
  ConvertRectangularToPolar(theta, r, q, sinLat);
  ConvertPolarToRectangular(u, v, theta + angle, r);
  ConvertRectangularToPolar(result, radius, p, u);
  return result;
}

double RotateSphericalCoordinates(double& longitude, double& latitude, double angle) {
  const double cosLat = std::cos(latitude), sinLat = std::sin(latitude);
  const double cosLon = std::cos(longitude), sinLon = std::sin(longitude);
  const double cosA = std::cos(angle), sinA = std::sin(angle);
  const double x = cosLat * cosLon;
  const double y = cosLat * sinLon * cosA - sinLat * sinA;
  double z = cosLat * sinLon * sinA + sinLat * cosA;
  // Rounding can carry z a hair past +-1 near the poles, where asin gives NaN.
  if (z > 1.0) z = 1.0;
  if (z < -1.0) z = -1.0;
  longitude = ComputeAngleFromXY(x, y);
  latitude = std::asin(z);
  return latitude;
}

void ConvertEclipticToHorizon(double& azimuth, double& altitude, double longitude,
                              double latitude, double geographicLongitude,
                              double geographicLatitude, double siderealAngle) {
  double ra = longitude * RadiansPerDegree;
  double declination = latitude * RadiansPerDegree;
  RotateSphericalCoordinates(ra, declination, ConstObliquity);
  // The hour angle plus 90 degrees; the geographic longitude goes in and out
  // again, so it does not change the result.
  double h = NormalizeDegrees((siderealAngle - ra + geographicLongitude) * DegreesPerRadian);
  h = NormalizeDegrees(h - geographicLongitude * DegreesPerRadian + 90.0) * RadiansPerDegree;
  RotateSphericalCoordinates(h, declination, HalfPi - geographicLatitude);
  azimuth = 360.0 - h * DegreesPerRadian;
  altitude = declination * DegreesPerRadian;
}
