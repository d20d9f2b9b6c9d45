/*
 * Writes the chart's data as a column of text to the right of the picture: header, cusps, shown
 * objects and stars, then tallies. The rows share one cursor, which a DrawInfoColumnText call with
 * null text must place before the first row; later calls draw at it and move it along or down.
 * Rows that reach the bottom of the page are dropped, so the tallies are the first to go.
 * DrawChartInfoColumn widens graphicSettings.width to make room and leaves it widened.
 */
#include "graphics/info_column.h"

#include <algorithm>
#include <string>

#include "compute/aspect_grid.h"
#include "compute/dates.h"
#include "compute/positions.h"
#include "compute/sectors.h"
#include "compute/stars.h"
#include "data/names.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "graphics/shown_objects.h"
#include "shell/constants.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// This and the next three are in text units and are multiplied by TextUnit(): with a unit of 2 a
// line is 20 high and a character advances 12.
constexpr int CharacterWidth = 6;
constexpr int LineHeight = 10;
constexpr int SmallGlyphOffsetX = 12;
constexpr int SmallGlyphOffsetY = 4;
constexpr int PlusZoneColorEntry = 1;   // of GraphRainbowColorTable
constexpr int MinusZoneColorEntry = 5;  // of GraphGeneralColorTable

// In device units; x returns to margin when a line ends.
struct Cursor {
  int margin = 0;
  int x = 0;
  int y = 0;
};
Cursor cursor;

// Device units of one text unit.
int TextUnit() { return graphicState.textScale * graphicState.deviceScale; }

bool HasText(const char* text) { return text != nullptr && text[0] != '\0'; }

// Sign 1..12 of a longitude, held inside the tables whatever the value.
int SignOfLongitude(double longitude) {
  // 45 gives sign 2. 360 would give index 12 and is held to sign 12; -10 truncates to index 0,
  // sign 1.
  const int index = TruncateToInt(longitude / 30.0);
  return (index < 0 ? 0 : (index > 11 ? 11 : index)) + 1;
}

// Small glyphs beside the positions: only without seconds, above the last
// row, and where the stroke glyphs are drawn small enough.
bool SmallGlyphsWanted() {
  const GraphicSettings& gs = graphicSettings;
  // The height test is the one DrawInfoColumnText uses, so no glyph is left beside a row that was
  // dropped.
  if (runState.showSeconds || cursor.y >= gs.height - 1) return false;
  return gs.scalePercent == 100 || gs.systemFontUse == FontUseNone || !graphicState.outputOn ||
         IsBitmapOutput();
}

// Hands draw a position counted back from the page's right edge and a little above the baseline.
// The shared glyph scale is set to the text unit and then put back, so that later glyphs keep
// their size. Callers use it before the text that ends the row, since that moves the cursor down.
template <typename Draw>
void DrawSmallGlyph(Draw draw) {
  if (!SmallGlyphsWanted()) return;
  const int s = TextUnit();
  const int saved = graphicState.glyphScale;
  graphicState.glyphScale = s;
  draw(graphicSettings.width - SmallGlyphOffsetX * s, cursor.y - SmallGlyphOffsetY * s);
  graphicState.glyphScale = saved;
}

// The fans of the -I decoration for an odd text width reach 2 / q of each
// side from the corner, q being a tenth of the width; q is held at 8 or more,
// so that they keep to the quarter of each side that the even widths'
// pattern takes and stay off the chart.
constexpr int FewestFanDivisions = 8;

// An odd text width gives two fans of lines in each corner, an even one a set of lines cutting
// across the corner.
void DrawCornerDecoration() {
  const GraphicState& g = graphicState;
  const int width = graphicSettings.width;
  const int height = graphicSettings.height;
  const int columns = settings.textColumns;
  if (columns % 2 != 0) {
    // 81 columns give q = 8: on a width of 800 the fans start 100 in and reach 200 along the edge,
    // a quarter. 133 columns give 13 and smaller fans.
    const int q = std::max(columns / 10, FewestFanDivisions);
    const int dx = width / q;
    const int dy = height / q;
    // One line to a pixel along the edges, in every kind of output.
    const int step = g.deviceScale;
    // i chooses top or bottom, j left or right, and k the edge the fan runs along: 1 the
    // horizontal one, 0 the vertical one.
    for (int i = 0; i <= 1; i++) {
      for (int j = 0; j <= 1; j++) {
        const int innerX = j == 0 ? dx : width - 1 - dx;
        const int innerY = i == 0 ? dy : height - 1 - dy;
        for (int k = 0; k <= 1; k++) {
          const int limit = 2 * (k == 1 ? dx : dy);
          for (int l = 1; l * step < limit; l++) {
            const int along = l * step;
            SetDrawColor(l % 2 == 1 ? g.dimColor : g.backgroundColor);
            if (k == 1)
              DrawLine(innerX, innerY, j == 0 ? along : width - 1 - along, i == 0 ? 0 : height - 1, 0);
            else
              DrawLine(innerX, innerY, j == 0 ? 0 : width - 1, i == 0 ? along : height - 1 - along, 0);
          }
        }
      }
    }
    return;
  }
  SetDrawColor(g.dimColor);
  const int n = columns * 3 / 20;
  const int qh = height / 4;
  const int qw = width / 4;
  if (n < 1) return;
  for (int i = 0; i <= 1; i++) {
    for (int j = 0; j <= 1; j++) {
      for (int l = 1; l < n; l++) {
        // One end moves away from the corner as the other moves in, so the lines outline a curve.
        // For 800 by 600 and 80 columns, n is 12: the first line joins 12 down the side to 184
        // along the top, the last 137 to 17.
        const int alongSide = l * qh / n;
        const int alongTop = qw - l * qw / n;
        DrawLine(j == 0 ? 0 : width - 1, i == 0 ? alongSide : height - 1 - alongSide,
                 j == 0 ? alongTop : width - 1 - alongTop, i == 0 ? 0 : height - 1, 0);
      }
    }
  }
}

void DrawChartHeader(const ChartInput& chart, const FormatStyle& style) {
  const GraphicState& g = graphicState;
  const int highlight = g.highlightColor;
  DrawInfoColumnText(FormatText("%s %s", programName, programVersion).c_str(), g.foregroundColor, 0);
  if (HasText(chart.name)) DrawInfoColumnText(chart.name, highlight, 0);
  // A month of -1 marks a chart without a date; its coordinates are left out below as well.
  if (chart.month == -1) {
    DrawInfoColumnText("No time or space.", highlight, 0);
  } else if (settings.relationMode == RelationComposite) {
    DrawInfoColumnText("Composite chart.", highlight, 0);
  } else {
    const int weekday = ComputeWeekday(chart.month, chart.day, chart.year);
    const char* dayName = weekday >= 0 && weekday <= 6 ? WeekdayNameTable[weekday] : "";
    DrawInfoColumnText(
        FormatText("%.3s %s", dayName, FormatCalendarDate(chart.month, chart.day, chart.year, 1)).c_str(),
        highlight, 0);
    DrawInfoColumnText(FormatChartTime(chart.time, style), highlight, 1);
    DrawInfoColumnText(FormatText(" (%cT %s GMT)", DaylightLetter(chart.daylightOffset),
                                  FormatZoneOffset(chart.zoneOffset))
                           .c_str(),
                       highlight, 0);
  }
  if (HasText(chart.place)) DrawInfoColumnText(chart.place, highlight, 0);
  if (chart.month != -1)
    DrawInfoColumnText(FormatPlaceCoordinates(chart.longitude, chart.latitude, style), highlight, 0);
  const int system = settings.houseSystem;
  const char* systemName = system >= 0 && system < HouseSystemCount ? HouseSystemNameTable[system] : "";
  DrawInfoColumnText(FormatText("%s houses", systemName).c_str(), highlight, 0);
  const int centre = settings.centerObject;
  const char* centreName = centre == ObjSun    ? "Heliocentric"
                           : centre == ObjEarth ? "Geocentric"
                           : centre > 0 && centre <= ObjLast ? ObjectNameTable[centre]
                                                             : "";
  DrawInfoColumnText(
      FormatText("%s, %s", settings.siderealZodiac ? "Sidereal" : "Tropical", centreName).c_str(),
      highlight, 0);
  // Five decimals of a day resolve 0.864 of a second.
  DrawInfoColumnText(
      FormatText("Julian Day: %13.5f", JulianDayFromCenturies(runState.julianCenturies)).c_str(),
      highlight, 0);
  DrawInfoColumnText("", highlight, 0);
}

void DrawCuspRows() {
  const PositionSet& pos = currentPositions;
  for (int i = 1; i <= 12; i++) {
    DrawInfoColumnText(FormatText("%2d%s house: ", i, OrdinalSuffixTable[i]).c_str(),
                       GraphObjectColorTable[CuspObject(i)], 1);
    // The glyph goes between label and position because the position ends the row and moves the
    // cursor down.
    DrawSmallGlyph([&](int x, int y) { DrawSignGlyph(SignOfLongitude(pos.cusp[i]), x, y); });
    DrawInfoColumnPosition(0, pos.cusp[i]);
  }
  DrawInfoColumnText("", graphicState.highlightColor, 0);
}

// The latitude and, in the sector chart, the sector of a row, which they end.
void DrawRowEnd(int object, const FormatStyle& style) {
  const GraphicState& g = graphicState;
  const bool sectorChart = g.graphMode == GraphModeSector;
  const bool seconds = runState.showSeconds != 0;
  // With seconds on, the sector chart gives the sector with its fraction instead of a latitude.
  if (!(sectorChart && seconds)) {
    // These objects get seven blanks for a latitude, which still move the cursor along for the
    // sector that may follow.
    if (object >= ObjFortune && object <= ObjEastPoint) {
      DrawInfoColumnText("       ", g.foregroundColor, 1);
    } else {
      const FormatStyle latitudeStyle{false, style.specialCharacters};
      DrawInfoColumnText(FormatSignedDegrees(currentPositions.latitude[object], latitudeStyle),
                         g.highlightColor, 1);
    }
  }
  if (!sectorChart) {
    DrawInfoColumnText("", g.foregroundColor, 0);
    return;
  }
  // The sector comes from the first chart's positions, while the rest of the row uses
  // currentPositions.
  const double value = chartPositions1.longitude[object];
  const int sector = ComputeSectorNumber(value);
  const bool plusZone = SectorPlusZoneTable[sector] != 0;
  const int color = plusZone ? GraphRainbowColorTable[PlusZoneColorEntry]
                             : GraphGeneralColorTable[MinusZoneColorEntry];
  // The fraction is shown counting from 1: 4.25 prints as 5.250, with + or - for the zone.
  const std::string text = seconds
                               ? FormatText("%6.3f%c", 1.0 + ComputeSectorFraction(value), plusZone ? '+' : '-')
                               : FormatText(" %2d", sector);
  DrawInfoColumnText(text.c_str(), color, 0);
}

void DrawObjectRows(const FormatStyle& style) {
  const GraphicState& g = graphicState;
  const PositionSet& pos = currentPositions;
  const bool transitChart = settings.relationMode == RelationTransit;
  const char* nameFormat = runState.showSeconds ? "%-3.3s: " : "%-4.4s: ";
  for (int object = 0; object <= ObjLastUranian; object++) {
    if ((transitChart ? TransitRestrictTable : RestrictTable)[object]) continue;
    // The cusps already have their rows from DrawCuspRows.
    if (object >= ObjFirstCusp && object <= ObjLastCusp) continue;
    DrawInfoColumnText(FormatText(nameFormat, ObjectNameTable[object]).c_str(),
                       GraphObjectColorTable[object], 1);
    DrawInfoColumnPosition(1, pos.longitude[object]);
    if (g.graphMode != GraphModeSector)
      DrawSmallGlyph([&](int x, int y) { DrawObjectGlyph(object, x, y); });
    DrawInfoColumnText(FormatText("%c ", pos.speed[object] < 0.0 ? 'R' : ' ').c_str(),
                       g.foregroundColor, 1);
    DrawRowEnd(object, style);
  }
  const char* starFormat = runState.showSeconds ? "%3.3s: " : "%4.4s: ";
  // p is a place in the listing, not a star: starOrder gives the star that stands there, and the
  // restriction is tested on that star. An order outside 1..ObjStarCount is skipped before
  // StarObject sees it.
  for (int p = ObjFirstStar; p <= ObjLastStar; p++) {
    const int order = starOrder[p - ObjLastUranian];
    if (order < 1 || order > ObjStarCount) continue;
    const int star = StarObject(order);
    if (!IsObjectShownInGraph(star)) continue;
    DrawInfoColumnText(FormatText(starFormat, ObjectNameTable[star]).c_str(),
                       GraphObjectColorTable[star], 1);
    DrawInfoColumnPosition(1, pos.longitude[star]);
    // Two blanks take the place of the retrograde mark and its space, so latitudes line up with
    // the object rows.
    DrawInfoColumnText("  ", g.foregroundColor, 1);
    DrawRowEnd(star, style);
  }
}

// The labels rely on the order of the tally's arrays: elements run fire, earth, air, water, and
// modes cardinal, fixed, mutable.
void DrawTallyRows() {
  ChartTally tally;
  ComputeChartTally(tally);
  const int color = graphicState.highlightColor;
  DrawInfoColumnText("", color, 0);
  DrawInfoColumnText(FormatText("Fire: %d, Earth: %d,", tally.elementCount[0], tally.elementCount[1]).c_str(),
                     color, 0);
  DrawInfoColumnText(FormatText("Air : %d, Water: %d", tally.elementCount[2], tally.elementCount[3]).c_str(),
                     color, 0);
  DrawInfoColumnText(FormatText("Car: %d, Fix: %d, Mut: %d", tally.modeCount[0], tally.modeCount[1],
                                tally.modeCount[2])
                         .c_str(),
                     color, 0);
  DrawInfoColumnText(FormatText("Yang: %d, Yin: %d", tally.positiveCount, tally.negativeCount).c_str(),
                     color, 0);
  DrawInfoColumnText(FormatText("M: %d, N: %d, A: %d, D: %d", tally.southCount, tally.northCount,
                                tally.eastCount, tally.westCount)
                         .c_str(),
                     color, 0);
  DrawInfoColumnText(FormatText("Ang: %d, Suc: %d, Cad: %d", tally.houseModeCount[0],
                                tally.houseModeCount[1], tally.houseModeCount[2])
                         .c_str(),
                     color, 0);
  DrawInfoColumnText(FormatText("Learn: %d, Share: %d", tally.firstHalfCount, tally.secondHalfCount).c_str(),
                     color, 0);
}

}  // namespace

bool IsInfoColumnShown() {
  return graphicSettings.showChartInfo && !settings.pass.relativeVelocities;
}

char DaylightLetter(double daylightOffset) {
  // Compared exactly, so an offset of 0.5 or 2 gives A.
  if (daylightOffset == 0.0) return 'S';
  if (daylightOffset == 1.0) return 'D';
  return 'A';
}

int GraphicsSpecialCharacters() {
  // Named fonts count only for PostScript and metafile output; with a bitmap alone the result is 2
  // whatever systemFontUse holds.
  const bool namedFonts = graphicSettings.systemFontUse != FontUseNone &&
                          (graphicSettings.postScriptOutput || graphicSettings.metafileOutput);
  return namedFonts ? 0 : 2;
}

// Null text draws nothing and places the cursor instead: color then carries the margin and
// sameLine the first baseline. Otherwise a nonzero sameLine leaves the cursor after the text, and
// 0 takes it to the start of the next line.
int DrawInfoColumnText(const char* text, int color, int sameLine) {
  if (text == nullptr) {
    cursor.x = cursor.margin = color;
    cursor.y = sameLine;
    return cursor.y;
  }
  // The cursor stays put here, so the rows after a dropped one are dropped too.
  if (cursor.y >= graphicSettings.height - 1) return cursor.y;
  SetDrawColor(color);
  DrawTextString(text, cursor.x, cursor.y, TextFlagLeft | TextFlagBaseline | TextFlagTextScale);
  if (sameLine) {
    cursor.x += MeasureTextLength(text) * CharacterWidth * TextUnit();
  } else {
    cursor.x = cursor.margin;
    cursor.y += LineHeight * TextUnit();
  }
  return cursor.y;
}

int DrawInfoColumnPosition(int sameLine, double longitude) {
  const bool seconds = runState.showSeconds != 0;
  // Adds half of the last unit shown, so that cutting off the rest rounds to the nearest. 1/120
  // degree is half a minute of arc and 1/7200 half a second; 1/8 and 1/480 are half a minute and
  // half a second of time at 15 degrees an hour. Other formats are left unrounded.
  if (settings.roundPositions) {
    if (settings.positionFormat == 0)
      longitude = NormalizeDegrees(longitude + (seconds ? 1.0 / 7200.0 : 1.0 / 120.0));
    else if (settings.positionFormat == 1)
      longitude = NormalizeDegrees(longitude + (seconds ? 1.0 / 480.0 : 1.0 / 8.0));
  }
  const FormatStyle style{seconds, GraphicsSpecialCharacters()};
  // Chosen after rounding, so 29 degrees 59 minutes 40 seconds, shown to the minute, takes the
  // next sign's colour.
  const int color = GraphObjectColorTable[CuspObject(SignOfLongitude(longitude))];
  return DrawInfoColumnText(FormatZodiacPosition(longitude, style), color, sameLine);
}

void DrawChartInfoColumn() {
  GraphicSettings& gs = graphicSettings;
  const GraphicState& g = graphicState;
  // Drawn even when the column itself is off.
  if (settings.interpretation) DrawCornerDecoration();
  if (!IsInfoColumnShown()) return;

  const FormatStyle style{runState.showSeconds != 0, GraphicsSpecialCharacters()};
  // A transit chart shows the data of the transit moment.
  const ChartInput& chart = settings.relationMode == RelationTransit ? secondChart : mainChart;
  SetDrawColor(g.highlightColor);
  // This line marks the chart's own right edge, so it has to be drawn before the width grows.
  if (gs.showBorder) DrawLine(gs.width - 1, 0, gs.width - 1, gs.height - 1, 0);
  const int unit = TextUnit();
  gs.width += InfoColumnWidth * unit;
  // The width less the column is the chart's old width. For a chart 600 wide, with unit and
  // deviceScale both 1, the margin is 605 and the first baseline 14.
  DrawInfoColumnText(nullptr, gs.width - InfoColumnWidth * unit + CharacterWidth * unit - g.deviceScale,
                     LineHeight * unit * 7 / 5);
  DrawChartHeader(chart, style);
  DrawCuspRows();
  DrawObjectRows(style);
  DrawTallyRows();
}
