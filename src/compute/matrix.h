// The built-in planet theory: Kepler orbits from the element polynomials of
// OrbitalElementTable, periodic corrections for Jupiter to Pluto, and a short
// lunar series for the Moon and its node. Everything is evaluated at the time
// T = runState.julianCenturies (Julian centuries from 1900).
#pragma once

#include <array>

// Heliocentric positions of objects 0, 1 and 3 to 15 (and 34 to 42 under -u)
// into currentPositions and the space coordinates, then moved to the centre
// settings.centerObject.
void ComputeMatrixPlanets();
// Geocentric longitude and latitude of the Moon and of its node, in degrees.
void ComputeMatrixMoonAndNode(double& moonLongitude, double& moonLatitude,
                              double& nodeLongitude, double& nodeLatitude);

// (c0 + c1 T + c2 T^2) degrees, in radians.
double EvaluateCenturyPolynomial(double c0, double c1, double c2);
// Turns a point of the orbital plane (x towards perihelion) into ecliptic
// coordinates; the angles are in radians.
void RotateOrbitToEcliptic(double& x, double& y, double& z, double perihelion, double node,
                           double inclination);
// Adds the periodic corrections, in AU, of objects 6 to 10.
void ApplyOuterPlanetTerms(int object, double& x, double& y, double& z);

// Corrections of Jupiter to Pluto (index object - 6). Each planet holds the
// blocks y, x and z (Jupiter y and x only); a block is c0, c1, c2 (AU, in T)
// followed by one (amplitude AU, rate degrees a century, phase degrees) triple
// per term, its value c0 + c1 T + c2 T^2 + sum A cos(rate T + phase). The y and
// x blocks hold the planet's count of terms, the z block one fewer.
constexpr int OuterPlanetCount = 5;
constexpr std::array<int, OuterPlanetCount> OuterPlanetTermCountTable = {11, 5, 4, 4, 4};
constexpr std::array<int, OuterPlanetCount> OuterPlanetTermOffsetTable = {0, 72, 123, 165, 207};
constexpr int OuterPlanetTermTableSize = 249;
extern const std::array<double, OuterPlanetTermTableSize> OuterPlanetTermTable;
