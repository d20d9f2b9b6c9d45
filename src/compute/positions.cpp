#include "compute/positions.h"

#include <cmath>

PositionSet currentPositions;
PositionSet chartPositions1;
PositionSet chartPositions2;

double spaceX[ObjTableCount];
double spaceY[ObjTableCount];
double spaceZ[ObjTableCount];

void ConvertSphericalToRectangular(double& x, double& y, double& z, double radius,
                                   double longitude, double latitude) {
  constexpr double RadiansPerDegree = 1.0 / 57.29577951308232;
  const double lon = longitude * RadiansPerDegree;
  const double lat = latitude * RadiansPerDegree;
  x = radius * std::cos(lat) * std::cos(lon);
  y = radius * std::cos(lat) * std::sin(lon);
  z = radius * std::sin(lat);
}
