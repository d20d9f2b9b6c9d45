/*
 * Overlays a rectangular world map with the lines along which objects culminate, anticulminate,
 * rise or set. Positions are first turned into right ascension and declination, then into map
 * columns by way of the sidereal angle at Greenwich. While the lines are drawn, their columns at
 * the margins are collected in two slot arrays, which the label step reads last to spread the
 * glyphs and point them at their lines. One degree is glyphScale units in both directions.
 */
#include "graphics/angle_line_map.h"

#include <cmath>

#include "compute/positions.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/strokes.h"
#include "graphics/maps.h"
#include "graphics/shown_objects.h"
#include "graphics/wheel.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr int LowestLatitude = -60;
constexpr int HighestLatitude = 75;
constexpr int LatitudeSpan = HighestLatitude - LowestLatitude;
constexpr int TickStep = 5;
constexpr int EquatorDashes = 4;
// Two slots per object: the even one holds the meridian line, the odd one the curve. In the lower
// margin these are Midheaven and Ascendant, in the upper one Nadir and Descendant.
constexpr int SlotCount = 2 * ObjCount;
// Negative, so that the tests for a column above 0 in DrawLabels pass over slots without a line.
constexpr double NoLabel = -10000.0;
constexpr int NoPoint = -1000;

// Colours of the four lines in GraphElementColorTable.
enum LineColorEntry : int {
  AscendantColor = 0,
  MidheavenColor = 1,
  DescendantColor = 2,
  NadirColor = 3,
};
constexpr int PlaceColorEntry = 8;
constexpr int LatitudeLineRainbowEntry = 7;

// The measures shared by the drawing steps. Latitude phi lies on row (90 - phi) * s, so with s = 2
// the top margin line is at 30 and the bottom one at 300.
struct Page {
  int s;       // glyph scale
  int ds;      // device scale
  int width;
  int height;
  int rotation;
  int top;     // the upper margin line, latitude 75
  int bottom;  // the lower margin line, latitude -60
};

int Flag(bool condition) { return condition ? 1 : 0; }

// The map column of a place whose meridian is at angle a (radians) east of
// the sidereal angle of the Greenwich meridian.
int ColumnOfAngle(const Page& page, double a) {
  // Larger angles lie further left, and the wrap brings a column that leaves one side back at the
  // other. With no rotation and s = 2, angle 0 is column 360 and a quarter turn is column 180.
  return TruncateToInt(NormalizeDegrees(180.0 - a * DegreesPerRadian + page.rotation) * page.s);
}

void DrawMargins(const Page& page) {
  const GraphicState& g = graphicState;
  const int s = page.s;
  // The strips beyond the latitude limits are cleared first, because the glyphs and ticks drawn
  // later need an empty ground. The first and last rows of the page are left alone.
  SetDrawColor(g.backgroundColor);
  FillRect(0, 1, page.width - 1, page.top - 1);
  FillRect(0, page.bottom + 1, page.width - 1, page.height - 2);
  SetDrawColor(g.highlightColor);
  DrawLine(0, page.height / 2, page.width - 2, page.height / 2, EquatorDashes);
  SetDrawColor(g.foregroundColor);
  DrawLine(1, page.top, page.width - 2, page.top, 0);
  DrawLine(1, page.bottom, page.width - 2, page.bottom, 0);

  SetDrawColor(g.highlightColor);
  for (int phi = LowestLatitude; phi <= HighestLatitude; phi += TickStep) {
    const int y = (90 - phi) * s;
    // Ticks grow with the roundness of the latitude: 2 units at 5 degrees, 3 at 10 and 5 at 30,
    // times the device scale.
    const int length = (2 + Flag(phi % 10 == 0) + 2 * Flag(phi % 30 == 0)) * page.ds;
    DrawLine(1, y, 1 + length, y, 0);
    DrawLine(page.width - 2, y, page.width - 2 - length, y, 0);
  }
  for (int lambda = -180; lambda < 180; lambda += TickStep) {
    const int x = (180 - lambda) * s;
    // As for latitude, with one more unit at the quarter turns: 6 at 90 degrees against 5 at 30.
    const int length =
        (2 + Flag(lambda % 10 == 0) + 2 * Flag(lambda % 30 == 0) + Flag(lambda % 90 == 0)) * page.ds;
    DrawLine(x, page.top + 1, x, page.top + 1 + length, 0);
    DrawLine(x, page.bottom - 1, x, page.bottom - 1 - length, 0);
  }
}

// The rising and setting curves of one object, sampled every deviceScale
// units of latitude from -60 to 75. Bitmaps take one pass; PostScript and
// metafiles two, so that each pass keeps one colour: the Ascendant curves
// with the closing line at the north, then the Descendant curves with the
// opening line at the south.
void DrawRiseSetCurves(const Page& page, int object, double rightAscension, double declination,
                       double greenwich, double* lowerSlots, double* upperSlots) {
  const GraphicState& g = graphicState;
  const int s = page.s;
  const int passes = IsBitmapOutput() ? 1 : 2;
  // Samples per degree: glyph scale 4 at device scale 2 gives n = 2, so 271 samples half a degree
  // apart, each 2 rows above the last. Where the device scale is larger than the glyph scale, n
  // stays 1 to keep the division valid.
  const int steps = g.glyphScale / g.deviceScale;
  const int n = steps > 0 ? steps : 1;
  const int left = 1;
  const int right = page.width - 2;
  const double tanDeclination = std::tan(declination);
  int lastAscendant = NoPoint;
  int lastDescendant = NoPoint;
  bool reachedNorth = false;
  for (int pass = 1; pass <= passes; pass++) {
    const bool ascendantPass = pass == 1;
    const bool descendantPass = pass == passes;
    int previousAscendant = NoPoint;
    int previousDescendant = NoPoint;
    reachedNorth = true;
    // Latitude -60 + k / n: counted in whole samples, so that the loop meets
    // both ends exactly.
    for (int k = 0; k <= LatitudeSpan * n; k++) {
      const double phi = LowestLatitude + static_cast<double>(k) / n;
      const int y = TruncateToInt((90.0 - phi) * s);
      // This is the sine of the ascensional difference. Beyond 1 in size the object stays above or
      // below the horizon all day at that latitude, and asin would have no value. At declination
      // 23.4 degrees that happens past latitude 66.6 on both sides.
      const double t = tanDeclination * std::tan(phi * RadiansPerDegree);
      if (t * t > 1.0) {
        // With no sample yet, the curves may still begin further north, so the search goes on.
        // Once they have begun, the first failing latitude ends them for good.
        if (previousAscendant < 0) continue;
        if (ascendantPass) {
          SetDrawColor(g.dimColor);
          // Rising and setting points meet where the curves end, so their last columns are joined
          // to close the figure.
          DrawWrappedLine(previousAscendant, y + 1, previousDescendant, y + 1, left, right);
        }
        reachedNorth = false;
        break;
      }
      const double ad = std::asin(t);
      // Sidereal angle at rising: right ascension less the ascensional difference less a quarter
      // turn. Setting, below, adds both. On the equator the difference is 0, so the two points lie
      // 90 degrees either side of the culmination meridian.
      double h = NormalizeRadians(rightAscension - ad);
      h = NormalizeRadians(h - HalfPi);
      const int x = ColumnOfAngle(page, CentreRadians(greenwich - h));
      if (ascendantPass) {
        SetDrawColor(GraphElementColorTable[AscendantColor]);
        // The previous sample lies one device scale lower, which is why its row is derived and not
        // stored.
        DrawWrappedLine(previousAscendant, y + g.deviceScale, x, y, left, right);
        // A curve that already exists at the southern edge gets a tick down to the row where its
        // label pointer starts in DrawLabels.
        if (k == 0) DrawLine(x, page.bottom, x, page.bottom + 4 * s, 0);
      }
      if (k == 0) lowerSlots[2 * object + 1] = x;
      // Both columns are updated in both passes, whichever curve is being drawn, because the
      // joining lines need the two ends together.
      previousAscendant = x;

      const double hSet = rightAscension + ad + HalfPi;
      const int xSet = ColumnOfAngle(page, CentreRadians(greenwich - hSet));
      if (descendantPass) {
        if (previousDescendant < 0 && k > 0) {
          // The curves begin north of the southern edge: join their ends.
          SetDrawColor(g.dimColor);
          DrawWrappedLine(x, y, xSet, y, left, right);
        }
        SetDrawColor(GraphElementColorTable[DescendantColor]);
        DrawWrappedLine(previousDescendant, y + g.deviceScale, xSet, y, left, right);
        if (k == 0) DrawLine(xSet, page.bottom, xSet, page.bottom + 2 * s, 0);
      }
      previousDescendant = xSet;
    }
    lastAscendant = previousAscendant;
    lastDescendant = previousDescendant;
  }
  // Two cases end here: curves that closed before latitude 75, and an object for which no sample
  // was valid, where reachedNorth is still true but no column was found.
  if (!reachedNorth || lastAscendant < 0) return;
  SetDrawColor(GraphElementColorTable[AscendantColor]);
  DrawLine(lastAscendant, page.top, lastAscendant, page.top - s, 0);
  SetDrawColor(GraphElementColorTable[DescendantColor]);
  DrawLine(lastDescendant, page.top, lastDescendant, page.top - 2 * s, 0);
  // The upper margin labels the setting curve; the rising curve has its label in the lower margin.
  upperSlots[2 * object + 1] = lastDescendant;
}

// The glyphs in the margins, spread apart, with pointers to their lines; below
// each lower glyph the angle its line stands for.
void DrawLabels(const Page& page, const double* lowerSlots, const double* upperSlots) {
  const GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  const int s = page.s;
  double lower[SlotCount];
  double upper[SlotCount];
  for (int j = 0; j < SlotCount; j++) {
    // Copies are spread and the originals kept, so that a pointer can run from the true column of
    // the line to the shifted glyph.
    lower[j] = lowerSlots[j];
    upper[j] = upperSlots[j];
  }
  SpreadGlyphsOnLine(lower);
  SpreadGlyphsOnLine(upper);
  for (int j = 0; j < SlotCount; j++) {
    const int object = j / 2;
    if (!IsObjectShownInGraph(object)) continue;
    const bool retrograde = currentPositions.speed[object] < 0.0;
    const int color = retrograde ? g.dimColor : g.foregroundColor;
    // Without colour, the dim shade cannot mark a retrograde object, so its pointer is drawn with
    // gaps instead.
    const int skip = retrograde && !gs.colorOutput ? 1 : 0;
    const int upperX = TruncateToInt(upper[j]);
    if (upper[j] > 0.0 && gs.showLabels) {
      SetDrawColor(color);
      DrawLine(TruncateToInt(upperSlots[j]), page.top - 2 * s, upperX, page.top - 4 * s, skip);
      DrawObjectGlyph(object, upperX, page.top - 10 * s);
    }
    const int lowerX = TruncateToInt(lower[j]);
    if (lower[j] > 0.0) {
      SetDrawColor(color);
      DrawLine(TruncateToInt(lowerSlots[j]), page.bottom + 4 * s, lowerX, page.bottom + 8 * s, skip);
      DrawObjectGlyph(object, lowerX, page.bottom + 14 * s);
      // The angle's glyph in the object's own colour.
      const int angle = j % 2 == 1 ? ObjAscendant : ObjMidheaven;
      // The glyph routine takes its colour from this shared table, so the entry is borrowed for
      // one call and must be put back before the next glyph.
      const int savedColor = GraphObjectColorTable[angle];
      GraphObjectColorTable[angle] = GraphObjectColorTable[object];
      DrawObjectGlyph(angle, lowerX, page.bottom + 24 * s - g.deviceScale);
      GraphObjectColorTable[angle] = savedColor;
    }
  }
}

}  // namespace

void DrawAngleLineMap() {
  const GraphicState& g = graphicState;
  const GraphicSettings& gs = graphicSettings;
  const int s = g.glyphScale;
  const Page page{s, g.deviceScale, gs.width, gs.height, gs.mapRotation,
                  (90 - HighestLatitude) * s, (90 - LowestLatitude) * s};
  const double chartLongitude = ConvertBase60ToDecimal(mainChart.longitude);  // west positive
  const double chartLatitude = ConvertBase60ToDecimal(mainChart.latitude);

  // The margins go first because they clear their ground; ticks of the lines reach into them
  // later.
  DrawMargins(page);
  if (settings.pass.angleLineCrossings) {
    SetDrawColor(GraphRainbowColorTable[LatitudeLineRainbowEntry]);
    const int y = TruncateToInt((90.0 - chartLatitude) * s);
    DrawLine(0, y, page.width - 1, y, 0);
  }

  // Right ascension and declination (radians) of every object in use, and
  // always of the Midheaven, which stands for the run's own.
  double rightAscension[ObjCount] = {};
  double declination[ObjCount] = {};
  for (int object = 0; object <= ObjLast; object++) {
    // The Midheaven is converted even when restricted, because the meridians and the Greenwich
    // angle below are measured from its right ascension.
    if (RestrictTable[object] && object != ObjMidheaven) continue;
    const double longitude =
        object == ObjMidheaven ? runState.midheaven : currentPositions.longitude[object];
    ConvertChartToEquatorial(longitude, currentPositions.latitude[object], rightAscension[object],
                             declination[object]);
  }
  // Degrees west from 0 up to 360: -30 becomes 330. Added to the right ascension of the Midheaven
  // it gives the Greenwich angle, for example 40 + 75 = 115 degrees.
  const double lambda0 = chartLongitude < 0.0 ? chartLongitude + 360.0 : chartLongitude;

  double lowerSlots[SlotCount];
  double upperSlots[SlotCount];
  for (int j = 0; j < SlotCount; j++) lowerSlots[j] = upperSlots[j] = NoLabel;

  for (int object = 0; object <= ObjLast; object++) {
    if (!IsObjectShownInGraph(object)) continue;
    // The meridian where the object culminates, degrees west.
    const double fromMidheaven = CentreRadians(rightAscension[ObjMidheaven] - rightAscension[object]);
    // An object 20 degrees behind the Midheaven in right ascension culminates 20 degrees further
    // west: from 10 west that is 30 west, column 150 * s without rotation.
    double h = lambda0 + fromMidheaven * DegreesPerRadian;
    if (h > 180.0) h -= 360.0;
    const int x = TruncateToInt(NormalizeDegrees(180.0 - h + page.rotation) * s);
    SetDrawColor(GraphElementColorTable[MidheavenColor]);
    DrawLine(x, page.bottom + 4 * s, x, page.top - s, 0);
    lowerSlots[2 * object] = x;
    // The object stands overhead where the latitude equals its declination. That spot on the
    // meridian gets a small square with a background point in its middle.
    const double zenithLatitude = declination[object] * DegreesPerRadian;
    const int whole = TruncateToInt(zenithLatitude);
    if (whole >= LowestLatitude && whole <= HighestLatitude) {
      const int y = TruncateToInt((90.0 - zenithLatitude) * s);
      SetDrawColor(g.highlightColor);
      FillRect(x - g.deviceScale, y - g.deviceScale, x + g.deviceScale, y + g.deviceScale);
      SetDrawColor(g.backgroundColor);
      DrawPoint(x, y);
    }
    // The modified form shows the Midheaven lines alone, so the upper slots stay at NoLabel.
    if (gs.modifiedForm) continue;
    // The opposite meridian is half a turn away, which is 180 * s columns; past the right edge it
    // comes back in from the left.
    int nadir = x + 180 * s;
    if (nadir > page.width - 2) nadir -= page.width - 2;
    upperSlots[2 * object] = nadir;
    SetDrawColor(GraphElementColorTable[NadirColor]);
    DrawLine(nadir, page.bottom + 2 * s, nadir, page.top - 2 * s, 0);
  }

  // The sidereal angle of the Greenwich meridian.
  const double greenwich =
      NormalizeDegrees(rightAscension[ObjMidheaven] * DegreesPerRadian + lambda0) * RadiansPerDegree;
  if (!gs.modifiedForm) {
    // Unlike the meridian loop this one starts at 1, so object 0 has no curves and its odd slots
    // stay empty.
    for (int object = 1; object <= ObjLast; object++) {
      if (!IsObjectShownInGraph(object)) continue;
      DrawRiseSetCurves(page, object, rightAscension[object], declination[object], greenwich,
                        lowerSlots, upperSlots);
    }
  }

  // The chart's place, on its own meridian.
  SetDrawColor(GraphGeneralColorTable[PlaceColorEntry]);
  const int placeX = TruncateToInt(NormalizeDegrees(180.0 - chartLongitude + page.rotation) * s);
  const int placeY = TruncateToInt((90.0 - chartLatitude) * s);
  if (settings.pass.angleLineCrossings)
    DrawSpot(placeX, placeY);
  else
    DrawPoint(placeX, placeY);

  // Labels come last, as they need the slots of all objects to spread the glyphs apart.
  DrawLabels(page, lowerSlots, upperSlots);
}
