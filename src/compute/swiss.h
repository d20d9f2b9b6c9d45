// The program's only contact with the Swiss Ephemeris library.
#pragma once

extern int swissPathSet;

int ComputeSwissObject(int object, int heliocentric, double& longitude, double& latitude,
                       double& speed, double& distance, double julianDayUT);
void ComputeSwissHouses(int system, double& ascendant, double& midheaven, double& ramc,
                        double& vertex, double& eastPoint, double T, double longitude,
                        double latitude, double& obliquity, double& siderealCorrection);
double ConvertDateToSwissJulian(int month, int day, int year, int gregorian, double hour);
void ConvertSwissJulianToDate(int gregorian, int& month, int& day, int& year, double& hour,
                              double julianDay);
