// The analytic theories of the older file ephemeris: mean orbital elements,
// Kepler orbits with periodic perturbations for the Earth, Mercury, Venus and
// Mars, and the lunar series. t is the Placalc day (placalc.h): days from
// Julian day 2433282 in ephemeris time.
#pragma once

#include <array>
#include <cstdint>

// Bodies of the method.
enum PlacalcBody : int {
  PlacalcEarth = 0,  // the Sun in a geocentric request
  PlacalcMoon = 1,
  PlacalcMercury = 2,
  PlacalcVenus = 3,
  PlacalcMars = 4,
  PlacalcJupiter = 5,
  PlacalcSaturn = 6,
  PlacalcUranus = 7,
  PlacalcNeptune = 8,
  PlacalcPluto = 9,
  PlacalcMeanNode = 10,
  PlacalcTrueNode = 11,
  PlacalcChiron = 12,
  PlacalcMeanApogee = 13,
  PlacalcCeres = 14,
  PlacalcPallas = 15,
  PlacalcJuno = 16,
  PlacalcVesta = 17,
  PlacalcLastBody = 17,
};

// Angle helpers of the method.
double WrapPlacalcDegrees(double x);
double WrapPlacalcDegreesFloor(double x);
double WrapPlacalcDegreesBySign(double x);
// a - b in [-180, 180).
double DiffPlacalcDegrees(double a, double b);
double KeepAwayFromZero(double x);

// Orbits of PlacalcOrbitTable and placalcMeanElements.
enum PlacalcOrbitIndex : int {
  PlacalcOrbitEarth = 0,
  PlacalcOrbitMoon = 1,
  PlacalcOrbitMercury = 2,
  PlacalcOrbitVenus = 3,
  PlacalcOrbitMars = 4,
  PlacalcOrbitCount = 5,
};

// Mean elements as polynomials in T, Julian centuries from the epoch; the
// coefficients of T, T^2 and T^3 of the angles are seconds of arc, except L1,
// which is degrees a day.
struct PlacalcOrbit {
  double semiMajorAxis;  // AU
  double period;         // days
  double epoch;          // Placalc day
  double longitude[4];   // L0, L1, L2, L3
  double perihelion[4];
  double eccentricity[3];
  double node[4];
  double inclination[3];
};
extern const PlacalcOrbit PlacalcOrbitTable[PlacalcOrbitCount];

struct PlacalcElements {
  double T;           // Julian centuries from the epoch
  double longitude;   // mean longitude L
  double perihelion;  // longitude of perihelion (perigee for the Moon)
  double eccentricity;
  double node;  // longitude of the ascending node
  double inclination;
  double anomaly;  // mean anomaly L - perihelion
};
extern PlacalcElements placalcMeanElements[PlacalcOrbitCount];
// The date the elements, the nutation and the arguments belong to.
extern double placalcElementDate;

struct PlacalcObliquity {
  double nutationLongitude;  // degrees
};
extern PlacalcObliquity placalcObliquity;

// Mean anomalies of the perturbing planets: base (degrees) + rate (degrees a
// year) times years from 1850.0.
struct PlacalcArgument {
  double base;
  double rate;
};
constexpr int PlacalcArgumentCount = 16;
extern const PlacalcArgument PlacalcArgumentTable[PlacalcArgumentCount];
extern double placalcArguments[PlacalcArgumentCount];

// One periodic perturbation: theta = k1 * placalcArguments[argument] + k2 * M,
// longitude += amplitude * cos(phase - theta) seconds of arc,
// log10(radius) += 1e-9 * radiusAmplitude * cos(radiusPhase - theta).
struct PlacalcPlanetTerm {
  int k1;
  int k2;
  double amplitude;
  double phase;
  int64_t radiusAmplitude;
  double radiusPhase;
  int argument;
};
// The first field of the row that ends a table.
constexpr int PlacalcTermEnd = 99;

// One row of the lunar series: multiples of the Moon's mean anomaly l, the
// Sun's mean anomaly l', the argument of latitude F and the elongation D, then
// seconds of arc: longitude (sine), correction of F (sine), parallax (cosine).
struct PlacalcMoonTerm {
  int l;
  int lSun;
  int f;
  int d;
  double longitude;
  double latitudeArgument;
  double parallax;
};

constexpr int PlacalcEarthTermRows = 86;
constexpr int PlacalcMercuryTermRows = 24;
constexpr int PlacalcVenusTermRows = 22;
constexpr int PlacalcMarsTermRows = 62;
constexpr int PlacalcMoonTermRows = 93;
extern const std::array<PlacalcPlanetTerm, PlacalcEarthTermRows> PlacalcEarthTermTable;
extern const std::array<PlacalcPlanetTerm, PlacalcMercuryTermRows> PlacalcMercuryTermTable;
extern const std::array<PlacalcPlanetTerm, PlacalcVenusTermRows> PlacalcVenusTermTable;
extern const std::array<PlacalcPlanetTerm, PlacalcMarsTermRows> PlacalcMarsTermTable;
extern const std::array<PlacalcMoonTerm, PlacalcMoonTermRows> PlacalcMoonTermTable;

void UpdatePlacalcMeanElements(double t);
// Heliocentric position and daily motions of body 0 (Earth), 2, 3 or 4 (-1 for
// any other body). Needs UpdatePlacalcMeanElements for t.
int ComputePlacalcInnerPlanet(int body, double& longitude, double& distance, double& z,
                              double& speed, double& distanceChange, double t, double& zChange);
// Geocentric position of the Moon at the date of the mean elements.
void ComputePlacalcMoon(double& longitude, double& distance, double& z);
// Longitude and distance of point 2 as seen from point 1 (in the ecliptic plane).
void ConvertPlacalcHelioToGeo(double& longitude, double& distance, double longitude1,
                              double distance1, double longitude2, double distance2, double z2);
// Adds the perturbations of a table (ended by PlacalcTermEnd) to the starting
// sums and applies them to the longitude and radius vector.
void SumPlacalcPerturbations(const PlacalcPlanetTerm* table, double& longitude, double& distance,
                             double longitudeSum, double radiusSum, double anomaly);

// The same computations with the perturbation table or lunar series passed in,
// for the program that fits those tables. The planet also gives the corrected
// mean anomaly the perturbations use (degrees).
int ComputePlacalcPlanetWithTerms(int body, const PlacalcPlanetTerm* terms, double& longitude,
                                  double& distance, double& z, double& speed,
                                  double& distanceChange, double& zChange, double& anomaly);
// Arguments of the lunar series (radians) and what the series needs besides.
struct PlacalcMoonArguments {
  double l, lSun, f, d;
  double eccentricityFactor;  // 1 - 6.832e-8 days, for the rows with l'
  double fFactorSquared;      // for the rows with F
  // Change of the latitude (seconds of arc) per second of arc of the F sum.
  double latitudeSlope;
};
void ComputePlacalcMoonWithTerms(const PlacalcMoonTerm* terms, int count, double& longitude,
                                 double& distance, double& z, PlacalcMoonArguments& arguments);
// The sine of a row of the lunar series with its factors, and its bare angle.
double ComputePlacalcMoonTermSine(const PlacalcMoonArguments& arguments,
                                  const PlacalcMoonTerm& term);
double ComputePlacalcMoonTermAngle(const PlacalcMoonArguments& arguments,
                                   const PlacalcMoonTerm& term);
