#include "graphics/sector_chart.h"

#include <string>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/positions.h"
#include "compute/sectors.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "graphics/info_column.h"
#include "graphics/shown_objects.h"
#include "graphics/wheel.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr double AxisEnd = 0.99;
constexpr double SectorInner = 0.81;
constexpr double SectorOuter = 0.95;
constexpr double NumberRing = 0.88;
constexpr double MarkRing = 0.97;
constexpr double PointerInner = 0.67;
constexpr double PointerOuter = 0.71;
constexpr double GlyphRing = 0.75;
constexpr double PointRing = 0.65;
constexpr double AspectLineEnds = 0.63;
constexpr int PlusZoneColorEntry = 1;   // of GraphRainbowColorTable
constexpr int MinusZoneColorEntry = 5;  // of GraphGeneralColorTable

// Sector numbers start at 1, so a caller stepping back from sector 1 has to wrap to SectorCount
// itself.
bool IsPlusZone(int sector) { return SectorPlusZoneTable[sector] != 0; }

// The page angle of a sector position: rising at the left (180), culmination
// at the top (270).
double SectorAngle(double position) { return NormalizeDegrees(180.0 - position); }

void DrawRadius(const WheelGeometry& wheel, double a, double fa, bool outerA, double fb, bool outerB,
                int skip) {
  DrawRingLine(wheel, a, fa, outerA, a, fb, outerB, skip);
}

void DrawSectorFrame(const WheelGeometry& wheel) {
  const GraphicState& g = graphicState;
  SetDrawColor(g.highlightColor);
  // Without colour output a skip of 1 sets the axes apart in place of the highlight colour.
  const int axisSkip = graphicSettings.colorOutput ? 0 : 1;
  DrawRingLine(wheel, 0.0, AxisEnd, true, 180.0, AxisEnd, true, axisSkip);
  DrawRingLine(wheel, 90.0, AxisEnd, true, 270.0, AxisEnd, true, axisSkip);
  SetDrawColor(g.foregroundColor);
  for (int d = 0; d < 360; d += 10) DrawRadius(wheel, d, SectorInner, true, SectorOuter, false, 0);
  DrawRingCircle(wheel, SectorOuter);
  DrawRingCircle(wheel, SectorInner);

  for (int n = 1; n <= SectorCount; n++) {
    const bool plus = IsPlusZone(n);
    SetDrawColor(plus ? GraphRainbowColorTable[PlusZoneColorEntry] : GraphGeneralColorTable[MinusZoneColorEntry]);
    // Sector n spans page angles 10n + 170 to 10n + 180 and its label sits midway: sector 1 runs
    // from 180 to 190, with its number at 185, just above the left end of the axis.
    const double label = 10.0 * n + 175.0;
    int x = 0, y = 0;
    PointOnRing(wheel, label, NumberRing, true, x, y);
    // The numbers at the foot of the circle move left to clear the marks.
    const int left = n >= 12 && n <= 19 ? g.glyphScale : 0;
    DrawTextString(FormatText("%d", n).c_str(), x - left, y + g.glyphScale, TextFlagKeepScale);
    PointOnRing(wheel, label, MarkRing, true, x, y);
    DrawTextString(plus ? "+" : "-", x, y + 2 * g.deviceScale, 0);
    // A zone change is marked by a line from the centre to the edge where sector n begins; sector
    // 1 is compared with the last one to close the circle.
    if (plus != IsPlusZone(n == 1 ? SectorCount : n - 1)) {
      SetDrawColor(g.dimColor);
      PointOnRing(wheel, 10.0 * n + 170.0, SectorInner, false, x, y);
      DrawLine(wheel.cx, wheel.cy, x, y, 1);
    }
  }
}

void DrawSectorObjects(const WheelGeometry& wheel, const double* angles, const double* labels,
                       const double* speeds) {
  const GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  for (int object = ObjLast; object >= 0; object--) {
    if (!IsObjectShownInGraph(object)) continue;
    int x = 0, y = 0;
    if (gs.showLabels) {
      const bool retrograde = speeds[object] < 0.0;
      SetDrawColor(retrograde ? g.dimColor : g.foregroundColor);
      // The pointer runs from the true angle to the spread one, so it slants where the glyph was
      // moved.
      DrawRingLine(wheel, angles[object], PointerInner, true, labels[object], PointerOuter, true,
                   retrograde && !gs.colorOutput ? 1 : 0);
      PointOnRing(wheel, labels[object], GlyphRing, true, x, y);
      DrawObjectGlyph(object, x, y);
    } else {
      SetDrawColor(GraphObjectColorTable[object]);
    }
    PointOnRing(wheel, angles[object], PointRing, true, x, y);
    DrawPoint(x, y);
  }
}

}  // namespace

void DrawSectorChart() {
  GraphicSettings& gs = graphicSettings;
  const GraphicState& g = graphicState;
  const int column = IsInfoColumnShown() ? InfoColumnWidth * g.textScale * g.deviceScale : 0;
  gs.width -= column;
  const WheelGeometry wheel = WheelGeometryOfPage();
  DrawSectorFrame(wheel);

  // The aspects are those of the chart's real positions, found before the
  // sector places replace them.
  const bool aspectLines = !gs.modifiedForm;
  if (aspectLines && !FillAspectGrid(false)) {
    gs.width += column;
    return;
  }
  // The chart as cast, put back after the search; its speeds at its own
  // moment tell the retrograde objects.
  CastChartState chart;
  SaveCastChart(chart);
  // Bodies that never rise or set are left out of this drawing only, its
  // info column included.
  SectorRestrictions leftOut;
  if (!ComputeGauquelinSectors(leftOut)) {
    // A chart given by positions alone has no moment to search around.
    RestoreCastChart(chart);
    gs.width += column;
    return;
  }
  double angles[ObjCount], labels[ObjCount];
  for (int object = 0; object <= ObjLast; object++)
    angles[object] = labels[object] = SectorAngle(currentPositions.longitude[object]);
  SpreadGlyphsOnCircle(labels, 1.0);
  DrawSectorObjects(wheel, angles, labels, chart.positions.speed);
  if (aspectLines) DrawChartAspectLines(wheel, angles, AspectLineEnds);

  chartPositions1 = currentPositions;
  RestoreCastChart(chart);
  DrawChartInfoColumn();
}
