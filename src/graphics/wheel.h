// The graphic wheel of one chart and the wheel machinery the other wheels and
// graphic charts share: wheel angles, house space, the frame, the objects on
// a ring, the spreading of labels and the filter of shown objects.
//
// Wheel angles are degrees in [0, 360): 0 points right and, since y grows
// downwards, 90 down, 180 left and 270 up; a longitude lies at 180 - longitude
// + wheelRotation, so the zodiac runs counter-clockwise (clockwise under -J).
#pragma once

#include "compute/positions.h"

// The centre and the two radius bases of a wheel; a page that is not square
// gives an elliptical wheel.
struct WheelGeometry {
  int cx;
  int cy;
  double rx;
  double ry;
};

// Ring fractions of the frame, inside out: the inner circle (inner end of the
// cusp lines), the house numbers, the inner and outer edges of the degree
// ring, and the sign glyphs.
struct FrameRings {
  double innerCircle;
  double houseNumbers;
  double degreeInner;
  double degreeOuter;
  double signGlyphs;
};

// Ring fractions of one ring of objects: the true-position points, the inner
// and outer ends of the pointer lines, the glyphs.
struct ObjectRings {
  double points;
  double pointerInner;
  double pointerOuter;
  double glyphs;
};

// The wheel of the drawing area: centre width / 2 - 1, height / 2 - 1.
WheelGeometry WheelGeometryOfPage();
// A point on ring f at a wheel angle: the outer form reaches 1.4 units beyond
// the radius base, the inner form 0.3 units within it.
void PointOnRing(const WheelGeometry& wheel, double angle, double f, bool outer, int& x, int& y);
// Line from ring fa at angle a to ring fb at angle b, each end in its form.
void DrawRingLine(const WheelGeometry& wheel, double a, double fa, bool outerA, double b, double fb,
                  bool outerB, int skip);
// An aspect line of the given kind between two wheel angles, both ends on
// ring f in the outer form, in the aspect's colour and dashed more the wider
// its orb (in seconds of arc).
void DrawAspectLine(const WheelGeometry& wheel, double a, double b, double f, int kind, int orb);
// The aspect lines of the grid between every two objects shown in the graph.
void DrawChartAspectLines(const WheelGeometry& wheel, const double* angles, double f);
// A circle at ring f.
void DrawRingCircle(const WheelGeometry& wheel, double f);

double ComputeWheelAngle(double longitude);
// In the house wheel every house becomes a 30-degree sector from the
// Ascendant; in the zodiac wheel the longitude is returned unchanged.
double MapToHouseSpace(double longitude);
// Moves the label angles of the shown objects 0..89 apart in place.
void SpreadGlyphsOnCircle(double* labelAngles, double factor);
// Moves the 180 line positions apart in place (slot s belongs to object s / 2;
// a negative value is an empty slot).
void SpreadGlyphsOnLine(double* linePositions);

// signAngles and cuspAngles hold entries 1..12.
void DrawWheelFrame(const double* signAngles, const double* cuspAngles, const WheelGeometry& wheel,
                    const FrameRings& rings);
// One ring of objects 0..89; speeds are the daily motions of the ring's chart.
void DrawWheelObjects(const double* labelAngles, const double* objectAngles, const double* speeds,
                      const WheelGeometry& wheel, const ObjectRings& rings);
// Turns the wheel for a chart: wheelRotation puts the -X1 or -X2 object, or
// the chart's Ascendant, at its edge (-J turns the other way); then the angles
// of the cusps (equal sectors in the house wheel) and of the sign boundaries,
// entries 1..12.
void TurnWheel(const PositionSet& chart, double* cuspAngles, double* signAngles);
// The wheel angles of longitudes 0..89, through house space.
void ComputeObjectAngles(const double* longitudes, double* objectAngles);
// The whole single wheel of currentPositions, with the info column.
void DrawSingleWheel();
