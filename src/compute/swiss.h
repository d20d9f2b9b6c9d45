// The program's only contact with the Swiss Ephemeris library.
#pragma once

// Set once the data-file path has been handed to the library, which happens
// before the first library call of the process.
extern int swissPathSet;
void EnsureSwissPath();

int ComputeSwissObject(int object, int heliocentric, double& longitude, double& latitude,
                       double& speed, double& distance, double julianDayUT);

// The angles of a chart from the library. Angles in degrees with the sidereal
// offset, the RAMC and the (mean) obliquity in radians, the sidereal correction
// (the negated ayanamsa) in degrees.
struct SwissHouses {
  double ascendant;
  double midheaven;
  double ramc;
  double vertex;
  double eastPoint;
  double obliquity;
  double siderealCorrection;
  double cusp[13];  // cusps 1..12 in degrees with the sidereal offset
  // The library has no letter for the system: the cusps it gave are to be
  // recomputed by the program's own formulas from these angles.
  bool ownFormulaCusps;
  // The library answered the system with its own fallback cusps (Placidus
  // and Koch at polar latitudes).
  bool fellBack;
};

// Longitude in decimal degrees west positive, latitude in degrees; also writes
// the sidereal offset of runState.
SwissHouses ComputeSwissHouses(int system, double T, double longitude, double latitude);
// The sidereal correction of time T (the negated ayanamsa, in degrees) and the
// sidereal offset of runState made from it. Only the sidereal zodiac and the
// fixed stars read the correction: without them it is 0, not computed.
double ComputeSwissSiderealCorrection(double T);
double ConvertDateToSwissJulian(int month, int day, int year, int gregorian, double hour);
void ConvertSwissJulianToDate(int gregorian, int& month, int& day, int& year, double& hour,
                              double julianDay);
