// Object numbering, the computed positions of a chart and the space coordinates.
#pragma once

#include <cstdint>

enum ObjectNumber : int {
  ObjEarth = 0,
  ObjSun = 1,
  ObjMoon = 2,
  ObjMercury = 3,
  ObjVenus = 4,
  ObjMars = 5,
  ObjJupiter = 6,
  ObjSaturn = 7,
  ObjUranus = 8,
  ObjNeptune = 9,
  ObjPluto = 10,
  ObjChiron = 11,
  ObjCeres = 12,
  ObjPallas = 13,
  ObjJuno = 14,
  ObjVesta = 15,
  ObjNorthNode = 16,
  ObjSouthNode = 17,
  ObjLilith = 18,
  ObjFortune = 19,
  ObjVertex = 20,
  ObjEastPoint = 21,
  ObjAscendant = 22,
  ObjCusp2 = 23,
  ObjCusp3 = 24,
  ObjNadir = 25,
  ObjCusp5 = 26,
  ObjCusp6 = 27,
  ObjDescendant = 28,
  ObjCusp8 = 29,
  ObjCusp9 = 30,
  ObjMidheaven = 31,
  ObjCusp11 = 32,
  ObjCusp12 = 33,
  ObjVulcan = 34,
  ObjCupido = 35,
  ObjHades = 36,
  ObjZeus = 37,
  ObjKronos = 38,
  ObjApollon = 39,
  ObjAdmetos = 40,
  ObjVulkanus = 41,
  ObjPoseidon = 42,
  ObjFirstStar = 43,
  ObjLastStar = 89,
};

constexpr int ObjFirstCusp = 22;
constexpr int ObjLastCusp = 33;
constexpr int ObjFirstUranian = 34;
constexpr int ObjLastUranian = 42;
constexpr int ObjLastPlanet = 10;
constexpr int ObjLast = 89;
constexpr int ObjCount = 90;
constexpr int ObjTableCount = 44;
constexpr int ObjStarCount = 47;

// One chart's computed positions; copied whole by assignment.
struct PositionSet {
  double longitude[ObjCount];  // degrees, [0, 360)
  double latitude[ObjCount];   // degrees
  double speed[ObjCount];      // radians a day
  double cusp[13];             // cusps 1..12 in degrees
  uint8_t house[ObjCount];
};

extern PositionSet currentPositions;
extern PositionSet chartPositions1;
extern PositionSet chartPositions2;

// Rectangular coordinates in AU of objects 0..42 about the central object.
extern double spaceX[ObjTableCount];
extern double spaceY[ObjTableCount];
extern double spaceZ[ObjTableCount];

// x = r cos(lat) cos(lon), y = r cos(lat) sin(lon), z = r sin(lat); degrees in.
void ConvertSphericalToRectangular(double& x, double& y, double& z, double radius,
                                   double longitude, double latitude);
