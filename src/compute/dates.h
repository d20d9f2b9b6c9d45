// Dates, Julian days and rotations of coordinates on the sphere (radians).
#pragma once

#include <cstdint>

int64_t ConvertDateToJulian(int month, int day, int year);
// Day number plus (time + zone - daylight) / 24, all base-60 hours.
double ConvertDateTimeToJulian(int month, int day, int year, double time, double daylight,
                               double zone);
void ConvertJulianToDate(int& month, int& day, int& year, double julian);
void ConvertPolarToRectangular(double& x, double& y, double angle, double radius);
void ConvertRectangularToPolar(double& angle, double& radius, double x, double y);
double RotateSphericalLongitude(double latitude, double longitude, double angle);
double RotateSphericalCoordinates(double& longitude, double& latitude, double angle);
