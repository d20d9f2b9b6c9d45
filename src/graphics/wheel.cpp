/*
 * Draws the single-chart wheel and supplies the geometry, label spreading and ring drawing that
 * other circular charts build on. Longitudes pass through MapToHouseSpace and ComputeWheelAngle to
 * become page angles, and PointOnRing turns an angle and a radius fraction into pixels. TurnWheel
 * has to run first, because it stores the rotation in graphicState.wheelRotation that later angle
 * computations read. True angles and label angles are kept apart: the spreaders move only labels,
 * while points, pointer starts and aspect lines stay at the true places.
 */
#include "graphics/wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/positions.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "graphics/info_column.h"
#include "graphics/shown_objects.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/settings.h"

namespace {

constexpr double OuterCircle = 0.95;
constexpr double AxisEnd = 0.99;
// Smaller than the radii in SingleWheelObjects, so the aspect lines end inside the objects' rings.
constexpr double AspectLineEnd = 0.48;
constexpr FrameRings SingleWheelFrame = {0.65, 0.7, 0.75, 0.8, 0.875};
constexpr ObjectRings SingleWheelObjects = {0.5, 0.52, 0.56, 0.6};
// Aspect lines are dashed one step more for every two degrees of orb, held in
// seconds of arc.
constexpr int OrbSecondsPerDashStep = 7200;

// Starting values of the nearest-neighbour search of the spreaders.
constexpr double NoNeighbourAbove = 10000.0;
constexpr double NoNeighbourBelow = -10000.0;

bool IsAngleCusp(int house) { return house == 1 || house == 4 || house == 7 || house == 10; }

// The way increasing longitude turns the wheel angle: -1, counter-clockwise
// on the page, or 1, clockwise, in the Vedic layout of -J.
double ZodiacTurn() { return settings.vedicWheel ? 1.0 : -1.0; }

// Bounds the spreaders, since a crowded set of labels may never settle. With searchDivisions at 0
// no pass runs and the labels stay where they started.
int PassLimit() { return 2 * settings.searchDivisions; }

bool IsMonochromeOrVectorOutput() {
  return !graphicSettings.colorOutput || graphicSettings.postScriptOutput ||
         graphicSettings.metafileOutput;
}

// Moves value j by the three rules shared by both spreaders; true when it moved.
bool SpreadOne(double& value, double above, double below, double gap) {
  // above is the distance to the next neighbour and below the zero or negative distance to the
  // previous one. Crowded from below only, the label moves up: with gap 10 and below -4 it moves
  // 5.1 - 1.96 = 3.14, leaving 7.14 between them. The uneven 0.51 and 0.49 let repeated moves pass
  // the gap and stop; equal halves would only creep towards it.
  if (below > -gap && above > gap) {
    value += 0.51 * gap + 0.49 * below;
  } else if (above < gap && below < -gap) {
    value += -0.51 * gap + 0.49 * above;
  } else if (below > -gap && above < gap) {
    // Crowded on both sides, the label goes midway: above 6 and below -2 move it by 2, leaving 4
    // on either side. This counts as a move even when the shift is zero, so such a label keeps the
    // passes going up to the limit.
    value += (above + below) / 2.0;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void DrawAspectLine(const WheelGeometry& wheel, double a, double b, double f, int kind, int orb) {
  SetDrawColor(GraphAspectColorTable[kind]);
  // The integer division drops the remainder and abs ignores the orb's sign: an orb of 3 degrees,
  // 10800 seconds, gives step 1, and one under 2 degrees gives 0.
  DrawRingLine(wheel, a, f, true, b, f, true, std::abs(orb / OrbSecondsPerDashStep));
}

// Reads the grid that FillAspectGrid must already have filled. Only entries with the lower object
// first are read, so each pair is drawn at most once.
void DrawChartAspectLines(const WheelGeometry& wheel, const double* angles, double f) {
  for (int i = ObjLast; i >= 1; i--) {
    for (int j = i - 1; j >= 0; j--) {
      const int kind = aspectGrid->kind[j][i];
      // Kind 0 means no aspect, and kinds above AspectCount are skipped before DrawAspectLine uses
      // the kind as a colour index.
      if (kind == 0 || kind > AspectCount) continue;
      if (!IsObjectShownInGraph(j) || !IsObjectShownInGraph(i)) continue;
      DrawAspectLine(wheel, angles[j], angles[i], f, kind, aspectGrid->value[j][i]);
    }
  }
}

// Reads the current page width, so a caller that reserves an info column must subtract it first.
// The two radii are separate, which makes the wheel an ellipse on a page that is not square.
WheelGeometry WheelGeometryOfPage() {
  const int cx = graphicSettings.width / 2 - 1;
  const int cy = graphicSettings.height / 2 - 1;
  return {cx, cy, static_cast<double>(cx), static_cast<double>(cy)};
}

// The outer flag nudges the point to one side or the other of the circle DrawRingCircle draws at
// the same fraction, so that lines can stop short of it. With rx 299, f 0.95 and angle 0 the
// offsets are 285 for outer and 283 for inner, around a circle of radius 284. Page y grows
// downwards, so 90 is the bottom and 270 the top.
void PointOnRing(const WheelGeometry& wheel, double angle, double f, bool outer, int& x, int& y) {
  const double a = angle * RadiansPerDegree;
  const double margin = outer ? 1.4 : -0.3;
  x = wheel.cx + TruncateToInt((wheel.rx + margin) * f * std::cos(a));
  y = wheel.cy + TruncateToInt((wheel.ry + margin) * f * std::sin(a));
}

void DrawRingLine(const WheelGeometry& wheel, double a, double fa, bool outerA, double b, double fb,
                  bool outerB, int skip) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  PointOnRing(wheel, a, fa, outerA, x1, y1);
  PointOnRing(wheel, b, fb, outerB, x2, y2);
  DrawLine(x1, y1, x2, y2, skip);
}

void DrawRingCircle(const WheelGeometry& wheel, double f) {
  const int rx = TruncateToInt(f * wheel.rx + 0.5);
  const int ry = TruncateToInt(f * wheel.ry + 0.5);
  DrawEllipse(wheel.cx - rx, wheel.cy - ry, wheel.cx + rx, wheel.cy + ry);
}

// In the usual layout the longitude equal to wheelRotation lands at 180, the left edge, and larger
// longitudes run down from there.
double ComputeWheelAngle(double longitude) {
  if (settings.vedicWheel) {
    longitude = -longitude - 60.0;
    // Together with the cusp that TurnWheel subtracts, this keeps the first house where the plain
    // Vedic wheel has its cusp. With cusp 1 at 100 and no rotation object, house-space 0 gives 180
    // + 260 - 100 = 340, as longitude 100 does there. It reads currentPositions, which must
    // therefore hold the cusps of the chart given to TurnWheel.
    if (graphicState.graphMode != GraphModeWheel) longitude -= 2.0 * currentPositions.cusp[1];
  }
  return NormalizeDegrees(180.0 - longitude + graphicState.wheelRotation);
}

double MapToHouseSpace(double longitude) {
  if (graphicState.graphMode == GraphModeWheel) return longitude;
  const double* cusp = currentPositions.cusp;
  const int h = FindHouseOfLongitude(longitude);
  const double into = MeasureArcDistance(cusp[h], longitude);
  const double width = MeasureArcDistance(cusp[h], cusp[WrapSignNumber(h + 1)]);
  // A house of no width (two cusps in one place) puts everything at its start.
  const double fraction = width > 0.0 ? into / width : 0.0;
  return NormalizeDegrees(30.0 * (h - 1) + 30.0 * fraction);
}

void SpreadGlyphsOnCircle(double* labelAngles, double factor) {
  // The gap is in degrees and narrows as the page grows taller: height 600, glyphScale 1 and
  // factor 1 give about 2.99. A larger factor gives more room on smaller rings, where a degree
  // covers fewer pixels.
  const double gap = 1792.0 / graphicSettings.height * graphicState.glyphScale * factor;
  bool moved = true;
  for (int pass = 0; pass < PassLimit() && moved; pass++) {
    moved = false;
    for (int j = 0; j <= ObjLast; j++) {
      if (!IsObjectShownInGraph(j)) continue;
      double above = NoNeighbourAbove;
      double below = NoNeighbourBelow;
      for (int k = 0; k <= ObjLast; k++) {
        if (k == j || !IsObjectShownInGraph(k)) continue;
        double e = labelAngles[k] - labelAngles[j];
        // Takes the shorter way round, so labels at 350 and 10 are 20 apart, not 340. One
        // correction is enough because the angles are normalized after every move.
        if (std::fabs(e) > 180.0) e -= 360.0 * (e < 0.0 ? -1.0 : 1.0);
        if (e > 0.0 && e < above) above = e;
        // An equal angle counts as a neighbour below. Without that, two labels in the same place
        // would not see each other and would stay stacked.
        if (e <= 0.0 && e > below) below = e;
      }
      if (SpreadOne(labelAngles[j], above, below, gap)) {
        labelAngles[j] = NormalizeDegrees(labelAngles[j]);
        moved = true;
      }
    }
  }
}

// Every object owns two consecutive slots, so j / 2 is the object; a negative position marks a
// slot that is not to be spread.
void SpreadGlyphsOnLine(double* linePositions) {
  constexpr int Slots = 2 * ObjCount;
  const double scale = graphicState.glyphScale;
  double gap = 9.45 * scale;
  double span = 360.0 * scale;
  if (graphicState.graphMode == GraphModeEphemeris) {
    // In the ephemeris graph positions are in degrees across the page width, so the pixel gap is
    // converted: width 720 at glyphScale 1 gives 4.725.
    gap = 9.45 * scale * 360.0 / graphicSettings.width;
    span = 360.0;
  }
  bool moved = true;
  for (int pass = 0; pass < PassLimit() && moved; pass++) {
    moved = false;
    for (int j = 0; j < Slots; j++) {
      if (!IsObjectShownInGraph(j / 2) || linePositions[j] < 0.0) continue;
      // The two ends of the line act as walls.
      double above = span - linePositions[j];
      double below = -linePositions[j];
      for (int k = 0; k < Slots; k++) {
        if (k == j || !IsObjectShownInGraph(k / 2)) continue;
        const double e = linePositions[k] - linePositions[j];
        if (e > 0.0 && e < above) above = e;
        // Negative slots need no test here: they lie beyond the wall at 0, so they can never be
        // nearer than the starting value of below.
        if (e <= 0.0 && e > below) below = e;
      }
      if (SpreadOne(linePositions[j], above, below, gap)) moved = true;
    }
  }
}

// Both angle arrays are indexed from 1 to 12; element 0 is not read.
void DrawWheelFrame(const double* signAngles, const double* cuspAngles, const WheelGeometry& wheel,
                    const FrameRings& rings) {
  const GraphicState& g = graphicState;
  SetDrawColor(g.highlightColor);
  const int axisSkip = graphicSettings.colorOutput ? 0 : 1;
  DrawRingLine(wheel, cuspAngles[1], AxisEnd, true, cuspAngles[7], AxisEnd, true, axisSkip);
  DrawRingLine(wheel, cuspAngles[10], AxisEnd, true, cuspAngles[4], AxisEnd, true, axisSkip);

  const int minorTickSkip = IsMonochromeOrVectorOutput() ? 2 : 0;
  for (int d = 0; d < 360; d++) {
    // Ticks go through the same mapping as the objects, so in a house wheel they crowd or spread
    // with the width of each house.
    const double angle = ComputeWheelAngle(MapToHouseSpace(d));
    const bool major = d % 5 == 0;
    SetDrawColor(major ? g.foregroundColor : g.dimColor);
    DrawRingLine(wheel, angle, rings.degreeInner, true, angle, rings.degreeOuter, false,
                 major ? 0 : minorTickSkip);
  }

  SetDrawColor(g.foregroundColor);
  for (const double f : {OuterCircle, rings.degreeOuter, rings.degreeInner, rings.innerCircle})
    DrawRingCircle(wheel, f);

  for (int i = 1; i <= SignCount; i++) {
    const int next = WrapSignNumber(i + 1);
    SetDrawColor(g.foregroundColor);
    DrawRingLine(wheel, signAngles[i], OuterCircle, false, signAngles[i], rings.degreeOuter, true, 0);
    DrawRingLine(wheel, cuspAngles[i], rings.degreeInner, false, cuspAngles[i], rings.innerCircle, true, 0);
    // Cusps 1, 4, 7 and 10 already carry the two axes drawn above.
    if (graphicSettings.colorOutput && !IsAngleCusp(i)) {
      SetDrawColor(g.dimColor);
      int x = 0, y = 0;
      PointOnRing(wheel, cuspAngles[i], rings.innerCircle, false, x, y);
      DrawLine(wheel.cx, wheel.cy, x, y, 1);
    }
    SetDrawColor(GraphObjectColorTable[CuspObject(i)]);
    int x = 0, y = 0;
    PointOnRing(wheel, ComputeNearMidpoint(signAngles[i], signAngles[next]), rings.signGlyphs, true, x, y);
    DrawSignGlyph(i, x, y);
    double m = ComputeNearMidpoint(cuspAngles[i], cuspAngles[next]);
    // The house runs from its cusp the way the zodiac turns; a midpoint more
    // than a quarter turn from that way (a house wider than 180 degrees) goes
    // to the other side, inside the house.
    const double intoHouse = NormalizeDegrees(cuspAngles[i] + 90.0 * ZodiacTurn());
    // With the usual turn, a house 200 degrees wide from page angle 100 ends at 260. The near
    // midpoint is 180, but the way into the house is 10, which is 170 away, so the number moves to
    // 0.
    if (MeasureArcDistance(intoHouse, m) > 90.0) m = NormalizeDegrees(m + 180.0);
    PointOnRing(wheel, m, rings.houseNumbers, true, x, y);
    DrawHouseNumber(i, x, y);
  }
}

// Objects are drawn from the last down, so lower-numbered ones end up on top. When labels are
// shown, the point takes the colour in force after DrawObjectGlyph, so that order matters.
void DrawWheelObjects(const double* labelAngles, const double* objectAngles, const double* speeds,
                      const WheelGeometry& wheel, const ObjectRings& rings) {
  const GraphicState& g = graphicState;
  for (int object = ObjLast; object >= 0; object--) {
    if (!IsObjectShownInGraph(object)) continue;
    const bool retrograde = speeds[object] < 0.0;
    if (graphicSettings.showLabels) {
      SetDrawColor(retrograde ? g.dimColor : g.foregroundColor);
      const int skip = retrograde && !graphicSettings.colorOutput ? 1 : 0;
      DrawRingLine(wheel, objectAngles[object], rings.pointerInner, true, labelAngles[object],
                   rings.pointerOuter, true, skip);
      int x = 0, y = 0;
      PointOnRing(wheel, labelAngles[object], rings.glyphs, true, x, y);
      DrawObjectGlyph(object, x, y);
    } else {
      SetDrawColor(GraphObjectColorTable[object]);
    }
    int x = 0, y = 0;
    PointOnRing(wheel, objectAngles[object], rings.points, true, x, y);
    DrawPoint(x, y);
  }
}

void TurnWheel(const PositionSet& chart, double* cuspAngles, double* signAngles) {
  GraphicState& g = graphicState;
  const int rotationObject = graphicSettings.rotationObject;
  double rotation = chart.cusp[1];
  if (rotationObject != 0) {
    // The setting is the object's index plus one, its sign choosing the place: 1 puts object 0 at
    // the left, -1 puts it at the top. An index out of range falls back to the first cusp.
    const int object = std::abs(rotationObject) - 1;
    if (object >= 0 && object <= ObjLast) rotation = chart.longitude[object];
    if (rotationObject < 0) rotation += 90.0;
  }
  g.wheelRotation = rotation;
  if (settings.vedicWheel)
    g.wheelRotation = rotationObject == 0 ? 0.0 : (rotationObject < 0 ? 120.0 : -60.0) - rotation;

  // House space starts at cusp 1, so its longitude comes off the rotation: with the cusp at 100
  // and no rotation object the usual layout gets 0, and house 1 begins at the left.
  if (g.graphMode == GraphModeHouseWheel) g.wheelRotation -= chart.cusp[1];
  for (int i = 1; i <= 12; i++) {
    cuspAngles[i] = ComputeWheelAngle(g.graphMode == GraphModeWheel ? chart.cusp[i] : 30.0 * (i - 1));
    signAngles[i] = ComputeWheelAngle(MapToHouseSpace(30.0 * (i - 1)));
  }
}

void ComputeObjectAngles(const double* longitudes, double* objectAngles) {
  for (int object = 0; object <= ObjLast; object++)
    objectAngles[object] = ComputeWheelAngle(MapToHouseSpace(longitudes[object]));
}

void DrawSingleWheel() {
  GraphicSettings& gs = graphicSettings;
  const GraphicState& g = graphicState;
  const PositionSet& pos = currentPositions;
  const int column = IsInfoColumnShown() ? InfoColumnWidth * g.textScale * g.deviceScale : 0;
  // Must precede WheelGeometryOfPage, so that the wheel is centred in the space left beside the
  // column.
  gs.width -= column;
  const WheelGeometry wheel = WheelGeometryOfPage();

  double cuspAngles[13] = {};
  double signAngles[13] = {};
  TurnWheel(pos, cuspAngles, signAngles);
  double objectAngles[ObjCount];
  double labelAngles[ObjCount];
  ComputeObjectAngles(pos.longitude, objectAngles);
  std::copy(std::begin(objectAngles), std::end(objectAngles), labelAngles);

  DrawWheelFrame(signAngles, cuspAngles, wheel, SingleWheelFrame);
  SpreadGlyphsOnCircle(labelAngles, 1.0);
  DrawWheelObjects(labelAngles, objectAngles, pos.speed, wheel, SingleWheelObjects);
  if (!gs.modifiedForm) {
    if (!FillAspectGrid(false)) {
      // The early exit restores the page width itself and leaves out the info column, though the
      // frame and objects are already drawn.
      gs.width += column;
      return;
    }
    DrawChartAspectLines(wheel, objectAngles, AspectLineEnd);
  }
  DrawChartInfoColumn();
}
