#include "graphics/multi_wheel.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/positions.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/primitives.h"
#include "device/strokes.h"
#include "graphics/info_column.h"
#include "graphics/shown_objects.h"
#include "graphics/wheel.h"
#include "shell/constants.h"
#include "shell/settings.h"

namespace {

constexpr FrameRings BiWheelFrame = {0.7, 0.74, 0.78, 0.82, 0.885};
constexpr FrameRings MultiWheelFrame = {0.745, 0.78, 0.815, 0.84, 0.895};
constexpr ObjectRings BiWheelInnerChart = {0.43, 0.45, 0.48, 0.52};
constexpr ObjectRings MultiWheelRings[4] = {
    {0.61, 0.63, 0.66, 0.7}, {0.48, 0.5, 0.53, 0.57}, {0.35, 0.37, 0.4, 0.44}, {0.22, 0.24, 0.27, 0.31}};
// Where the -Xi radial lines of rings 1 to 3 end, inside each ring's points.
constexpr double MultiWheelLineEnds[3] = {0.59, 0.46, 0.33};
constexpr double MultiWheelSpread[4] = {0.9, 1.1, 1.4, 1.8};

// The outer ring of the bi-wheel: chart 2's points, pointers and glyphs, and
// its ticks across chart 1's ring.
constexpr double OuterPoints = 0.56;
constexpr double OuterPointerInner = 0.58;
constexpr double OuterPointerOuter = 0.61;
constexpr double OuterGlyphs = 0.65;
constexpr double OuterTickInner = 0.45;
constexpr double OuterTickOuter = 0.54;
constexpr double CrossAspectEnds = 0.41;

bool IsTransitWheel() { return settings.relationMode == RelationTransit; }

// The objects of chart 2 that the bi-wheel leaves out: the transiting chart
// has restrictions of its own.
const unsigned char* OuterChartRestrictions() {
  return IsTransitWheel() ? TransitRestrictTable : RestrictTable;
}

int InfoColumnDeviceWidth() {
  const GraphicState& g = graphicState;
  return IsInfoColumnShown() ? InfoColumnWidth * g.textScale * g.deviceScale : 0;
}

// The common opening: the column taken off the page, the wheel turned and its
// frame drawn for chart 1, and the true angles of charts 1 and 2 in chart 1's
// houses (currentPositions holds chart 1's cusps). Returns the column's width.
int OpenWheel(const FrameRings& frame, WheelGeometry& wheel, double* angles1, double* angles2) {
  const int column = InfoColumnDeviceWidth();
  graphicSettings.width -= column;
  wheel = WheelGeometryOfPage();
  double cuspAngles[13] = {};
  double signAngles[13] = {};
  TurnWheel(chartPositions1, cuspAngles, signAngles);
  ComputeObjectAngles(chartPositions1.longitude, angles1);
  ComputeObjectAngles(chartPositions2.longitude, angles2);
  DrawWheelFrame(signAngles, cuspAngles, wheel, frame);
  return column;
}

void SpreadLabels(const double* angles, double* labels, double factor) {
  std::copy(angles, angles + ObjCount, labels);
  SpreadGlyphsOnCircle(labels, factor);
}

void DrawPointOnRing(const WheelGeometry& wheel, double angle, double f) {
  int x = 0, y = 0;
  PointOnRing(wheel, angle, f, true, x, y);
  DrawPoint(x, y);
}

void DrawOuterChart(const WheelGeometry& wheel, const double* angles, const double* labels) {
  const GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  const unsigned char* restricted = OuterChartRestrictions();
  for (int object = ObjLast; object >= 0; object--) {
    if (restricted[object]) continue;
    const bool retrograde = chartPositions2.speed[object] < 0.0;
    const int pointerColor = retrograde ? g.dimColor : g.foregroundColor;
    if (gs.showLabels) {
      SetDrawColor(pointerColor);
      DrawRingLine(wheel, angles[object], OuterPointerInner, true, labels[object], OuterPointerOuter,
                   false, retrograde && !gs.colorOutput ? 1 : 0);
      int x = 0, y = 0;
      PointOnRing(wheel, labels[object], OuterGlyphs, true, x, y);
      DrawObjectGlyph(object, x, y);
    }
    SetDrawColor(GraphObjectColorTable[object]);
    DrawPointOnRing(wheel, angles[object], OuterPoints);
    DrawPointOnRing(wheel, angles[object], BiWheelInnerChart.points);
    SetDrawColor(pointerColor);
    DrawRingLine(wheel, angles[object], OuterTickInner, true, angles[object], OuterTickOuter, false,
                 gs.colorOutput ? 1 : 2);
  }
}

void DrawCrossAspects(const WheelGeometry& wheel, const double* angles1, const double* angles2) {
  const unsigned char* restricted = OuterChartRestrictions();
  for (int i = ObjLast; i >= 0; i--) {
    if (!IsObjectShownInGraph(i)) continue;
    for (int j = ObjLast; j >= 0; j--) {
      const int kind = aspectGrid->kind[j][i];
      if (kind == 0 || kind > AspectCount || restricted[j]) continue;
      DrawAspectLine(wheel, angles1[i], angles2[j], CrossAspectEnds, kind, aspectGrid->value[j][i]);
    }
  }
}

// The points of a ring on the innermost circle and, under -Xi, the radial
// lines from there out to the ring's objects; ring counts from 1 outside in.
void DrawInnerPoints(const WheelGeometry& wheel, const double* angles, const double* speeds, int ring,
                     int charts, double inner) {
  const GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  const int skip = charts + 1 - ring - (gs.colorOutput ? 1 : 0);
  for (int object = ObjLast; object >= 0; object--) {
    if (!IsObjectShownInGraph(object)) continue;
    SetDrawColor(GraphObjectColorTable[object]);
    DrawPointOnRing(wheel, angles[object], inner);
    if (!gs.modifiedForm) continue;
    SetDrawColor(speeds[object] < 0.0 ? g.dimColor : g.foregroundColor);
    DrawRingLine(wheel, angles[object], inner + 0.02, true, angles[object], MultiWheelLineEnds[ring - 1],
                 false, skip);
  }
}

// Casts a chart slot and keeps its longitudes and speeds; the pass's chart,
// with the time, day number and angles of its cast, is put back after.
void CastRingChart(int ring, double* longitudes, double* speeds) {
  CastChartState pass;
  SaveCastChart(pass);
  currentChart = ring == 3 ? thirdChart : fourthChart;
  // A chart given by positions alone is cast from the positions its file gave.
  if (currentChart.month == -1) RestorePositions(slotChartPositions[ring - 2]);
  ComputeChart(1);
  std::copy(std::begin(currentPositions.longitude), std::end(currentPositions.longitude), longitudes);
  std::copy(std::begin(currentPositions.speed), std::end(currentPositions.speed), speeds);
  RestoreCastChart(pass);
}

// The info column describes one chart throughout, the one whose data it
// shows: the transiting chart under -rt, chart 1 otherwise. For the time of
// the column currentPositions holds that chart's own positions and cusps (in
// place of chart 2's objects in chart 1's houses) and runState the time of
// its cast, which casting it again gives back; the pass's state returns
// after.
void DrawInfoColumnOfOneChart() {
  const bool transit = IsTransitWheel();
  CastChartState pass;
  SaveCastChart(pass);
  currentChart = transit ? secondChart : mainChart;
  // A chart given by positions alone has no time of its own.
  if (currentChart.month != -1) ComputeChart(1);
  currentPositions = transit ? chartPositions2 : chartPositions1;
  DrawChartInfoColumn();
  RestoreCastChart(pass);
}

}  // namespace

void DrawBiWheel() {
  GraphicSettings& gs = graphicSettings;
  WheelGeometry wheel{};
  double angles1[ObjCount], angles2[ObjCount], labels[ObjCount];
  const int column = OpenWheel(BiWheelFrame, wheel, angles1, angles2);

  if (IsTransitWheel()) {
    // The transiting chart's own restrictions decide which labels take room.
    unsigned char saved[RestrictTableSize];
    std::memcpy(saved, RestrictTable, sizeof saved);
    std::memcpy(RestrictTable, TransitRestrictTable, sizeof saved);
    SpreadLabels(angles2, labels, 1.0);
    std::memcpy(RestrictTable, saved, sizeof saved);
  } else {
    SpreadLabels(angles2, labels, 1.0);
  }
  DrawOuterChart(wheel, angles2, labels);

  SpreadLabels(angles1, labels, 1.1);
  DrawWheelObjects(labels, angles1, chartPositions1.speed, wheel, BiWheelInnerChart);

  if (!gs.modifiedForm) {
    if (!FillComparisonGrid(false)) {
      gs.width += column;
      return;
    }
    DrawCrossAspects(wheel, angles1, angles2);
  }
  DrawInfoColumnOfOneChart();
}

void DrawMultiWheel() {
  const int charts = settings.relationMode == RelationQuadWheel ? 4 : 3;
  const double inner = MultiWheelRings[charts - 1].points;
  WheelGeometry wheel{};
  double angles[4][ObjCount], labels[ObjCount];
  OpenWheel(MultiWheelFrame, wheel, angles[0], angles[1]);

  const double* speeds[4] = {chartPositions1.speed, chartPositions2.speed, nullptr, nullptr};
  double castSpeeds[2][ObjCount];
  for (int ring = 1; ring <= charts; ring++) {
    if (ring >= 3) {
      // Charts 3 and 4 stand in chart 1's houses like chart 2.
      double longitudes[ObjCount];
      CastRingChart(ring, longitudes, castSpeeds[ring - 3]);
      speeds[ring - 1] = castSpeeds[ring - 3];
      ComputeObjectAngles(longitudes, angles[ring - 1]);
    }
    SpreadLabels(angles[ring - 1], labels, MultiWheelSpread[ring - 1]);
    DrawWheelObjects(labels, angles[ring - 1], speeds[ring - 1], wheel, MultiWheelRings[ring - 1]);
    // The innermost ring's points already lie on the innermost circle.
    if (ring < charts) DrawInnerPoints(wheel, angles[ring - 1], speeds[ring - 1], ring, charts, inner);
  }
  currentChart = mainChart;
  DrawInfoColumnOfOneChart();
}
