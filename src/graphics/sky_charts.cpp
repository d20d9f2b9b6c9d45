#include "graphics/sky_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "compute/horizon_positions.h"
#include "compute/positions.h"
#include "data/names.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "graphics/shown_objects.h"
#include "graphics/wheel.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/settings.h"

namespace {

constexpr double Sqrt2 = 1.4142135623730951;
// Places far beyond any page are held here, so that distances between them
// stay within 64 bits; a point of the polar chart off the page is parked at
// the sentinel.
constexpr int FarPlace = 100000000;
constexpr int OffPage = -1000;

// The drawing area inside the margin, its centre and the glyph unit.
struct SkyFrame {
  int margin, left, top, right, foot;
  int width, height;  // right - left, foot - top
  int cx, cy;
  int unit;
};

SkyFrame MakeFrame(int margin, bool pageCentre) {
  const GraphicSettings& gs = graphicSettings;
  SkyFrame f{};
  f.margin = f.left = f.top = margin;
  f.right = gs.width - 1 - margin;
  f.foot = gs.height - 1 - margin;
  f.width = f.right - f.left;
  f.height = f.foot - f.top;
  f.cx = pageCentre ? gs.width / 2 : (f.left + f.right) / 2;
  f.cy = pageCentre ? gs.height / 2 : (f.top + f.foot) / 2;
  f.unit = 12 * graphicState.glyphScale;
  return f;
}

SkyFrame HorizonFrame() { return MakeFrame(std::max(12, 6 * graphicState.glyphScale), false); }

// Ticks at multiples of 10 are longer, at multiples of 30 longer still.
int TickLength(int a) {
  a = std::abs(a);
  return ((a % 10 == 0 ? 3 : 2) + (a % 30 == 0 ? 2 : 0)) * graphicState.deviceScale;
}

// Where each drawn object's dot goes and where its glyph goes, half a unit
// below the dot unless crowding lifts it.
struct Placement {
  bool drawn[ObjCount] = {};
  int px[ObjCount] = {}, py[ObjCount] = {};
  int gx[ObjCount] = {}, gy[ObjCount] = {};
};

int PlaceCoordinate(double value) { return TruncateToRange(value, -FarPlace, FarPlace); }

void Place(Placement& p, int object, int x, int y, int unit) {
  p.drawn[object] = true;
  p.px[object] = p.gx[object] = x;
  p.py[object] = y;
  p.gy[object] = y + unit / 2;
}

// A glyph that lies within a unit of an earlier glyph moves up a unit, above
// its dot, when that spot is freer.
void CrowdGlyphs(Placement& p, int firstNeighbour, int unit) {
  const int64_t start = static_cast<int64_t>(graphicSettings.width) + graphicSettings.height;
  for (int i = 0; i <= ObjLast; i++) {
    if (!p.drawn[i]) continue;
    int64_t d1 = start, d2 = start;
    for (int k = firstNeighbour; k < i; k++) {
      if (!p.drawn[k]) continue;
      const int64_t dx = std::abs(static_cast<int64_t>(p.gx[i]) - p.gx[k]);
      d1 = std::min(d1, dx + std::abs(static_cast<int64_t>(p.gy[i]) - p.gy[k]));
      d2 = std::min(d2, dx + std::abs(static_cast<int64_t>(p.gy[i]) - unit - p.gy[k]));
    }
    if ((d1 < unit || d2 < unit) && d1 < d2) p.gy[i] -= unit;
  }
}

// Glyphs from the last object down, then the dots in the same order: spots
// under -Xi for objects 0 to 42. The filters say which may be drawn.
template <typename GlyphFilter, typename DotFilter>
void DrawGlyphsAndDots(const Placement& p, int last, GlyphFilter glyphWanted, DotFilter dotWanted) {
  for (int object = last; object >= 0; object--)
    if (p.drawn[object] && glyphWanted(object)) DrawObjectGlyph(object, p.gx[object], p.gy[object]);
  for (int object = last; object >= 0; object--) {
    if (!p.drawn[object] || !dotWanted(object)) continue;
    SetDrawColor(GraphObjectColorTable[object]);
    if (graphicSettings.modifiedForm && object <= ObjLastUranian)
      DrawSpot(p.px[object], p.py[object]);
    else
      DrawPoint(p.px[object], p.py[object]);
  }
}

// A glyph is drawn only when its centre lies within the frame, so that the
// margin holds its strokes and none leaves the page: an object beyond the
// frame near the page's edge keeps its dot alone.
bool InsideFrame(const SkyFrame& f, int x, int y) {
  return x >= f.left && x <= f.right && y >= f.top && y <= f.foot;
}

void DrawFrame(const SkyFrame& f) {
  const int s = graphicState.deviceScale;
  DrawRectFrame(f.left, f.top, f.right, f.foot, s, s);
}

void DrawLetter(char letter, int x, int y, int flags) {
  const char text[2] = {letter, '\0'};
  DrawTextString(text, x, y, flags);
}

// Azimuth (from east through north) and altitude of the objects the horizon
// charts show.
struct HorizonPlaces {
  double azimuth[ObjCount];
  double altitude[ObjCount];
};

HorizonPlaces ComputeHorizonPlaces() {
  HorizonPlaces places;
  ComputeHorizonPositions(places.azimuth, places.altitude, ObjLast);
  return places;
}

}  // namespace

void DrawHorizonChart() {
  const GraphicState& g = graphicState;
  const SkyFrame f = HorizonFrame();
  SetDrawColor(g.highlightColor);
  for (int a = 5; a <= 175; a += 5) {
    const int y = f.top + a * f.height / 180;
    DrawLine(f.left + 1, y, f.left + 1 + TickLength(a), y, 0);
    DrawLine(f.right - 1, y, f.right - 1 - TickLength(a), y, 0);
  }
  for (int a = 5; a <= 355; a += 5) {
    const int x = f.left + a * f.width / 360;
    DrawLine(x, f.top + 1, x, f.top + 1 + TickLength(a), 0);
    DrawLine(x, f.foot - 1, x, f.foot - 1 - TickLength(a), 0);
    if (a % 90 == 0)
      DrawLetter(DirectionNameTable[(a / 90) % 4][0], x, f.top - 2 * g.deviceScale, TextFlagBaseline);
  }
  SetDrawColor(g.dimColor);
  for (const int x : {f.cx, (f.cx + f.left) / 2, (f.cx + f.right) / 2}) DrawLine(x, f.top, x, f.foot, 1);
  SetDrawColor(g.foregroundColor);
  DrawFrame(f);
  DrawLine(f.left, f.cy, f.right, f.cy, 1);

  const HorizonPlaces places = ComputeHorizonPlaces();
  Placement p;
  for (int object = 0; object <= ObjLast; object++) {
    if (!IsObjectShownInGraph(object)) continue;
    // The compass bearing: north 0, east 90.
    const double bearing = NormalizeDegrees(90.0 - places.azimuth[object]);
    const int x = f.left + PlaceCoordinate(f.width * bearing / 360.0 + 0.5);
    const int y = f.top + PlaceCoordinate(f.height * (90.0 - places.altitude[object]) / 180.0 + 0.5);
    Place(p, object, x, y, f.unit);
  }
  CrowdGlyphs(p, 1, f.unit);
  DrawGlyphsAndDots(
      p, ObjLast, [&](int object) { return InsideFrame(f, p.gx[object], p.gy[object]); },
      [](int) { return true; });
}

void DrawPolarHorizonChart() {
  const GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  const int s = g.deviceScale;
  const SkyFrame f = HorizonFrame();
  SetDrawColor(g.dimColor);
  DrawLine(f.cx, f.top, f.cx, f.foot, 1);
  DrawLine(f.left, f.cy, f.right, f.cy, 1);

  SetDrawColor(g.highlightColor);
  const double halfW = f.width / 2.0, halfH = f.height / 2.0;
  // One unit of a is a degree of zenith distance; the horizon falls at 90.
  for (int a = -125; a <= 125; a += 5) {
    const int length = TickLength(a);
    const int y = f.cy + TruncateToInt(a * halfH / (90.0 * Sqrt2));
    DrawLine(f.cx - length, y, f.cx + length, y, 0);
    const int x = f.cx + TruncateToInt(a * halfW / (90.0 * Sqrt2));
    DrawLine(x, f.cy - length, x, f.cy + length, 0);
  }
  const double cornerSpan = 180.0 - 90.0 * Sqrt2;
  for (int a = 5; a <= 50; a += 5) {
    const int length = TickLength(a);
    const int dy = TruncateToInt(a * halfH / cornerSpan);
    const int dx = TruncateToInt(a * halfW / cornerSpan);
    for (const int y : {f.top + dy, f.foot - dy}) {
      DrawLine(f.left + 1, y, f.left + 1 + length, y, 0);
      DrawLine(f.right - 1, y, f.right - 1 - length, y, 0);
    }
    for (const int x : {f.left + dx, f.right - dx}) {
      DrawLine(x, f.top + 1, x, f.top + 1 + length, 0);
      DrawLine(x, f.foot - 1, x, f.foot - 1 - length, 0);
    }
  }
  DrawLetter('N', f.cx, f.top - 2 * s, TextFlagBaseline);
  DrawLetter('E', f.left / 2, f.cy + 2 * s, 0);
  DrawLetter('W', (gs.width + f.right) / 2, f.cy + 2 * s, 0);
  // The information line takes the foot when it is shown.
  if (!gs.showChartInfo) DrawLetter('S', f.cx, gs.height - 3 * s, TextFlagBaseline);

  const double rx = (f.width / 2) / Sqrt2, ry = (f.height / 2) / Sqrt2;
  SetDrawColor(g.foregroundColor);
  DrawFrame(f);
  DrawEllipse(f.cx - TruncateToInt(rx), f.cy - TruncateToInt(ry), f.cx + TruncateToInt(rx),
              f.cy + TruncateToInt(ry));
  for (int a = 0; a <= 355; a += 5) {
    const int length = TickLength(a);
    const double c = std::cos(a * RadiansPerDegree), sn = std::sin(a * RadiansPerDegree);
    DrawLine(f.cx + TruncateToInt((rx - length) * c), f.cy + TruncateToInt((ry - length) * sn),
             f.cx + TruncateToInt((rx + length) * c), f.cy + TruncateToInt((ry + length) * sn), 0);
  }

  const HorizonPlaces places = ComputeHorizonPlaces();
  Placement p;
  for (int object = 0; object <= ObjLast; object++) {
    if (!IsObjectShownInGraph(object)) continue;
    const double q = (90.0 - places.altitude[object]) / 90.0;
    const double angle = (180.0 + places.azimuth[object]) * RadiansPerDegree;
    int x = f.cx + PlaceCoordinate(rx * q * std::cos(angle) + 0.5);
    const int y = f.cy + PlaceCoordinate(ry * q * std::sin(angle) + 0.5);
    if (x < 0 || y < 0 || x >= gs.width || y >= gs.height) x = OffPage;
    Place(p, object, x, y, f.unit);
  }
  CrowdGlyphs(p, 0, f.unit);
  DrawGlyphsAndDots(
      p, ObjLast, [&](int object) { return InsideFrame(f, p.gx[object], p.gy[object]); },
      [&](int object) { return p.px[object] >= f.margin; });
}

void DrawSpaceChart() {
  const GraphicState& g = graphicState;
  const SkyFrame f = MakeFrame(std::max(12 * graphicSettings.showChartInfo, 6 * g.glyphScale), true);
  const int level = g.glyphScale / g.deviceScale;
  // The half-width of the view in AU at each zoom level of -Xs.
  const double range = level <= 1 ? 90.0 : level == 2 ? 30.0 : level == 3 ? 6.0 : (g.textScale > 1 ? 0.006 : 1.0);
  const double sx = (f.cx - f.left) / range, sy = (f.cy - f.top) / range;

  Placement p;
  for (int object = 0; object <= ObjLastUranian; object++) {
    if (!IsObjectShownInGraph(object)) continue;
    Place(p, object, f.cx - PlaceCoordinate(spaceX[object] * sx), f.cy + PlaceCoordinate(spaceY[object] * sy),
          f.unit);
  }
  CrowdGlyphs(p, 0, f.unit);

  // The rays turn with the difference between the angle of the reference
  // object's x and y and its longitude.
  const int reference = settings.centerObject == ObjSun ? ObjEarth : ObjSun;
  const double offset = NormalizeDegrees(ComputeAngleFromXY(spaceX[reference], spaceY[reference]) * DegreesPerRadian -
                                         currentPositions.longitude[reference]);
  SetDrawColor(g.dimColor);
  for (int sign = 0; sign < SignCount; sign++) {
    const double theta = (30.0 * sign + offset) * RadiansPerDegree;
    DrawClippedLine(f.cx, f.cy, f.cx + 2 * TruncateToInt(f.cx * std::cos(theta)),
                    f.cy + 2 * TruncateToInt(f.cy * std::sin(theta)), f.left, f.top, f.right, f.foot, 1);
  }
  SetDrawColor(g.highlightColor);
  DrawFrame(f);

  auto inside = [&](int x, int y) { return x >= f.left && x < f.right && y >= f.top && y < f.foot; };
  DrawGlyphsAndDots(
      p, ObjLastUranian, [&](int object) { return inside(p.gx[object], p.gy[object]); },
      [&](int object) { return inside(p.px[object], p.py[object]); });
}
