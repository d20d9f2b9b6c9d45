// Object numbering, the computed positions of a chart and the space coordinates.
#pragma once

#include <cstdint>

#include "shell/constants.h"

// One chart's computed positions; copied whole by assignment.
struct PositionSet {
  double longitude[ObjCount];  // degrees, [0, 360)
  double latitude[ObjCount];   // degrees
  double speed[ObjCount];      // radians a day
  double cusp[13];             // cusps 1..12 in degrees
  uint8_t house[ObjCount];
  // Objects this cast could not compute (or a chart of positions does not
  // give): they hold the values of an object no source computed.
  bool uncomputed[ObjCount];
};

extern PositionSet currentPositions;
extern PositionSet chartPositions1;
extern PositionSet chartPositions2;

// Rectangular coordinates in AU of objects 0..42 about the central object.
extern double spaceX[ObjTableCount];
extern double spaceY[ObjTableCount];
extern double spaceZ[ObjTableCount];

// Clears the space coordinates of objects 0..42.
void ClearSpaceCoordinates();

// The positions of a chart with its space coordinates, copied aside.
struct KeptPositions {
  PositionSet positions;
  double x[ObjTableCount], y[ObjTableCount], z[ObjTableCount];
};
KeptPositions KeepPositions();
void RestorePositions(const KeptPositions& kept);
// Charts 2, 3 and 4 given by positions alone (a positions file loaded into
// secondChart, thirdChart or fourthChart) keep them here, in that order, for
// their casts: loading and casting the first chart overwrite currentPositions,
// where their loads put them.
extern KeptPositions slotChartPositions[3];
// The start of a chart given by positions alone: the record is cleared and
// every object but the cusp objects (which the house lines give) is marked as
// not given (NaN), so that a cast leaves out of the chart every body that its
// positions do not give instead of showing what the record held before.
void StartChartOfPositions(PositionSet& positions);

// x = r cos(lat) cos(lon), y = r cos(lat) sin(lon), z = r sin(lat); degrees in.
void ConvertSphericalToRectangular(double& x, double& y, double& z, double radius,
                                   double longitude, double latitude);

// Longitude and latitude of an object from its space coordinates; the
// light-time term (degrees) is subtracted and the sidereal offset added.
void ConvertSpaceToPosition(int object, double lightTimeDegrees);
// A heliocentric cast computes the Earth in the Sun's slot: the Earth's slot
// takes those values, and the Sun's longitude, latitude and vector are cleared,
// the Sun at the origin; its speed is left to the caller.
void MoveHeliocentricEarthToItsSlot();
// Moves the marked vectors from the Sun to the central object, whose own
// vector is cleared.
void MoveSpaceVectorsToCentre(const bool (&moved)[ObjTableCount], int centre);
