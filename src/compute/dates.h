// Dates, Julian days, the calendar with its 1582 reform, and rotations of
// coordinates on the sphere (radians).
#pragma once

#include <cstdint>

int64_t ConvertDateToJulian(int month, int day, int year);
// Day number plus (time + zone - daylight) / 24, all base-60 hours.
double ConvertDateTimeToJulian(int month, int day, int year, double time, double daylight,
                               double zone);
void ConvertJulianToDate(int& month, int& day, int& year, double julian);
// Month lengths: Julian before 1583 (every fourth year a leap year), Gregorian
// after; the second form gives October 1582 its 21 days.
int CountDaysInMonth(int month, int year);
int CountDaysInMonthWithReform(int month, int year);
// 0 Sunday .. 6 Saturday.
int ComputeWeekday(int month, int day, int year);
// day + step, stepping over 5 to 14 October 1582.
int AddDaysAcrossReform(int month, int day, int year, int step);

void ConvertPolarToRectangular(double& x, double& y, double angle, double radius);
void ConvertRectangularToPolar(double& angle, double& radius, double x, double y);
double RotateSphericalLongitude(double latitude, double longitude, double angle);
double RotateSphericalCoordinates(double& longitude, double& latitude, double angle);

// Azimuth (degrees from the east point through north: east 0, north 90, west
// 180, south 270) and altitude (degrees above the horizon) of an ecliptic
// longitude and latitude (degrees) for a place (radians) and a sidereal angle,
// the RAMC (radians). The fixed obliquity ConstObliquity turns the position
// into the equator first.
void ConvertEclipticToHorizon(double& azimuth, double& altitude, double longitude,
                              double latitude, double geographicLongitude,
                              double geographicLatitude, double siderealAngle);
