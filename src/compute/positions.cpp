#include "compute/positions.h"

#include <cmath>

#include "shell/helpers.h"

PositionSet currentPositions;
PositionSet chartPositions1;
PositionSet chartPositions2;

double spaceX[ObjTableCount];
double spaceY[ObjTableCount];
double spaceZ[ObjTableCount];

void ConvertSphericalToRectangular(double& x, double& y, double& z, double radius,
                                   double longitude, double latitude) {
  const double lon = longitude / DegreesPerRadian;
  const double lat = latitude / DegreesPerRadian;
  x = radius * std::cos(lat) * std::cos(lon);
  y = radius * std::cos(lat) * std::sin(lon);
  z = radius * std::sin(lat);
}
