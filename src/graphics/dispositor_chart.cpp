/*
 * Works out which of the planets 1 to 10 disposes of which and draws the result as four panels, a
 * hierarchy above a wheel, once by sign and once by house. FindDispositors turns the current
 * positions into one Dispositors value, and both panels of a half page are drawn from it, so they
 * agree on loops and levels. The wheel places are computed once and serve both halves. Lines and
 * circles take the colour set last, so the order of colour and drawing calls matters.
 */
#include "graphics/dispositor_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "compute/positions.h"
#include "data/tables.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/text_format.h"

namespace {

constexpr int PlanetCount = ObjLastPlanet;  // the Sun (1) to Pluto (10)
constexpr double WheelRadius = 0.4;         // of the half page
constexpr int CircleRadius = 7;             // glyph units
constexpr int ArrowGap = 8;
constexpr double ArrowHead = 4.5;
constexpr double ArrowHeadTurn = 135.0 * RadiansPerDegree;

// Who disposes of each planet 1..10 and its level: 1 on a loop (a final
// dispositor is a loop of one), else one more than its dispositor's.
struct Dispositors {
  int dispositor[PlanetCount + 1];
  int level[PlanetCount + 1];
  int count[PlanetCount + 1];  // planets on each level
  int deepest;
  int widest;
};

// Planets start at level 1, lose it when they prove to be off the loops, and get a level back
// counted outward from the loops. With 1 disposing of itself, 2 disposed of by 1 and 3 by 2, the
// first pass clears 3 and the second clears 2; the placing loop then gives 2 level 2 and 3 level
// 3.
Dispositors FindDispositors(bool houses) {
  const PositionSet& pos = currentPositions;
  Dispositors t{};
  for (int i = 1; i <= PlanetCount; i++) {
    const int place = houses ? pos.house[i] : SignIndexOfLongitude(pos.longitude[i]) + 1;
    // The range check comes before the lookup, so a place that is no sign or house number never
    // indexes SignRulerTable.
    const int ruler = IsSignOrHouseNumber(place) ? SignRulerTable[place] : i;
    // A planet without a place or a ruler among the ten disposes of itself.
    t.dispositor[i] = ruler >= 1 && ruler <= PlanetCount ? ruler : i;
    t.level[i] = 1;
  }
  // Planets that dispose of no planet still at level 1 are off the loops.
  for (bool changed = true; changed;) {
    changed = false;
    // Rebuilt on each pass from the planets still at level 1. A planet that disposes of itself
    // marks itself and so is never cleared.
    bool disposes[PlanetCount + 1] = {};
    for (int i = 1; i <= PlanetCount; i++)
      if (t.level[i] == 1) disposes[t.dispositor[i]] = true;
    for (int i = 1; i <= PlanetCount; i++) {
      if (t.level[i] == 1 && !disposes[i]) {
        t.level[i] = 0;
        changed = true;
      }
    }
  }
  // Every chain ends on a loop, so each pass places at least one planet.
  for (int pass = 0; pass < PlanetCount; pass++) {
    bool waiting = false;
    for (int i = 1; i <= PlanetCount; i++) {
      if (t.level[i] != 0) continue;
      // Level 0 means not yet placed. A dispositor placed earlier in the same pass already counts,
      // so a chain in ascending order is settled in one pass.
      const int above = t.level[t.dispositor[i]];
      if (above != 0)
        t.level[i] = above + 1;
      else
        waiting = true;
    }
    if (!waiting) break;
  }
  for (int i = 1; i <= PlanetCount; i++) {
    // The deepest possible case is a loop of one with the other nine planets in a chain below it,
    // level 10, which is the last index of count.
    t.level[i] = std::clamp(t.level[i], 1, PlanetCount);
    t.count[t.level[i]]++;
  }
  for (int level = 1; level <= PlanetCount; level++) {
    if (t.count[level] > 0) t.deepest = level;
    t.widest = std::max(t.widest, t.count[level]);
  }
  return t;
}

struct Point {
  int x, y;
};

void DrawLoopCircle(const Point& p) {
  const int r = CircleRadius * graphicState.glyphScale;
  DrawEllipse(p.x - r, p.y - r, p.x + r, p.y + r);
}

void DrawPanelTitle(const char* kind, const char* panel, int centreX, int top) {
  SetDrawColor(graphicState.highlightColor);
  DrawTextString(FormatText("%s dispositor %s.", kind, panel).c_str(), centreX, top + 3 * graphicState.deviceScale,
                 TextFlagTop);
}

// Spacing follows the widest row and the deepest level. With halfHeight 300 and three levels the
// rows lie at 50, 150 and 250; with halfWidth 300 and three planets in the widest row these stand
// 100 apart, the first 100 left of the centre.
void DrawHierarchy(const Dispositors& t, int centreX, int halfWidth, int halfHeight) {
  const GraphicState& g = graphicState;
  const int step = halfWidth / std::max(t.widest, 1);
  Point at[PlanetCount + 1] = {};
  int lastOfLevel[PlanetCount + 1] = {};
  for (int i = 1; i <= PlanetCount; i++) {
    const int level = t.level[i];
    at[i].y = halfHeight * (2 * level - 1) / (2 * std::max(t.deepest, 1));
    // Each row is centred, its planets in number order.
    at[i].x = lastOfLevel[level] != 0 ? at[lastOfLevel[level]].x + step : centreX - step * (t.count[level] - 1) / 2;
    lastOfLevel[level] = i;
  }
  for (int i = 1; i <= PlanetCount; i++) {
    const int d = t.dispositor[i];
    DrawObjectGlyph(i, at[i].x, at[i].y);
    if (d == i) {
      SetDrawColor(g.foregroundColor);
    } else if (t.level[i] == 1) {
      // Loop members point at each other only when neighbours in the row.
      if (std::abs(at[i].x - at[d].x) < step * 3 / 2) {
        SetDrawColor(g.foregroundColor);
        DrawDispositorArrow(at[i].x, at[i].y, at[d].x, at[d].y);
      }
      SetDrawColor(g.dimColor);
    } else {
      SetDrawColor(GraphObjectColorTable[i]);
      DrawDispositorArrow(at[i].x, at[i].y, at[d].x, at[d].y);
    }
    // The circle takes the colour left by the branch above: foreground for a final dispositor, dim
    // for a member of a longer loop.
    if (!graphicSettings.modifiedForm && t.level[i] == 1) DrawLoopCircle(at[i]);
  }
}

void DrawWheel(const Dispositors& t, const Point (&offsets)[PlanetCount + 1], const Point& centre) {
  const GraphicState& g = graphicState;
  Point at[PlanetCount + 1] = {};
  for (int i = 1; i <= PlanetCount; i++) at[i] = {centre.x + offsets[i].x, centre.y + offsets[i].y};
  for (int i = 1; i <= PlanetCount; i++) {
    const int d = t.dispositor[i];
    const bool onLoop = t.level[i] == 1;
    DrawObjectGlyph(i, at[i].x, at[i].y);
    if (d != i) {
      SetDrawColor(onLoop ? g.foregroundColor : GraphObjectColorTable[i]);
      DrawDispositorArrow(at[i].x, at[i].y, at[d].x, at[d].y);
    }
    if (!graphicSettings.modifiedForm && onLoop) {
      SetDrawColor(d == i ? g.foregroundColor : g.dimColor);
      DrawLoopCircle(at[i]);
    }
  }
}

}  // namespace

// With a glyph scale of 1, an arrow from (0, 0) to (100, 0) runs from x = 8 to 92, and its head
// strokes go from there back to (89, 3) and (89, -3). Both callers skip a planet that disposes of
// itself, as two equal points give no direction.
void DrawDispositorArrow(int x1, int y1, int x2, int y2) {
  const double s = graphicState.glyphScale;
  const double a = ComputeAngleFromXY(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
  const double gap = ArrowGap * s;
  const int dx = TruncateToInt(gap * std::cos(a)), dy = TruncateToInt(gap * std::sin(a));
  const int endX = x2 - dx, endY = y2 - dy;
  DrawLine(x1 + dx, y1 + dy, endX, endY, 0);
  for (const double turn : {ArrowHeadTurn, -ArrowHeadTurn})
    DrawLine(endX, endY, endX + TruncateToInt(ArrowHead * s * std::cos(a + turn)),
             endY + TruncateToInt(ArrowHead * s * std::sin(a + turn)), 0);
}

void DrawDispositorChart() {
  const GraphicSettings& gs = graphicSettings;
  const int halfWidth = gs.width / 2, halfHeight = gs.height / 2;
  // The planets round the wheel from the Sun at the left, 36 degrees apart.
  Point offsets[PlanetCount + 1] = {};
  for (int i = 1; i <= PlanetCount; i++) {
    // y grows downward, so from the Sun the planets run down and round to planet 6 at the right,
    // then back over the top. Planet 7 gives -36, turned into 324.
    double angle = 180.0 - 36.0 * (i - 1);
    if (angle < 0.0) angle += 360.0;
    offsets[i] = {TruncateToInt(WheelRadius * halfWidth * std::cos(angle * RadiansPerDegree)),
                  TruncateToInt(WheelRadius * halfHeight * std::sin(angle * RadiansPerDegree))};
  }
  for (const bool houses : {false, true}) {
    const Dispositors t = FindDispositors(houses);
    const int centreX = houses ? halfWidth + halfWidth / 2 : halfWidth / 2;
    const char* kind = houses ? "House" : "Sign";
    DrawPanelTitle(kind, "hierarchy", centreX, 0);
    DrawHierarchy(t, centreX, halfWidth, halfHeight);
    DrawPanelTitle(kind, "wheel", centreX, halfHeight);
    DrawWheel(t, offsets, {centreX, halfHeight + halfHeight / 2});
  }
  if (gs.showBorder) {
    SetDrawColor(graphicState.highlightColor);
    FillRect(halfWidth, 0, halfWidth, gs.height - 1);
    FillRect(0, halfHeight, gs.width - 1, halfHeight);
  }
}
