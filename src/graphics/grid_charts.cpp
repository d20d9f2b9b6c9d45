/*
 * Draws the aspect and midpoint grid of one chart, or the table between two charts, as square
 * cells of glyphs. Each drawing first fills the shared aspectGrid through FillGridAside and gives
 * up if that fails, then finds how many cells fit on the page. It walks the cells row by row, and
 * NextObject picks the object of each row and column, so filtered objects take up no cell. On
 * large scales a line of text goes under each glyph, and the glyph is raised to make room.
 */
#include "graphics/grid_charts.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "compute/aspect_grid.h"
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
#include "shell/text_format.h"

namespace {

// Side of a cell before scaling. At three times the device scale a cell is 42 device pixels wide.
constexpr int CellUnits = 14;
// Glyphs rise this many device pixels when a text line goes under them.
constexpr int TextRoom = 5;
// Distance from the bottom of a cell up to the top of its text line. DrawCellText puts the
// baseline 7 below that top, which leaves 3 under the text.
constexpr int TextRise = 10;
constexpr int DegreeCharacter = 176;

// glyphScale already contains the device scale, which GlyphLevel divides out again.
int CellSize() { return CellUnits * graphicState.glyphScale; }

// From -Xs 300 on, a text line goes under each glyph (with labels on).
int GlyphLevel() { return graphicState.glyphScale / graphicState.deviceScale; }
bool TextsWanted() { return GlyphLevel() > 2 && graphicSettings.showLabels; }

// Depends on the scale alone, so glyphs sit at the same height with labels on or off.
int GlyphLift() { return GlyphLevel() >= 3 ? TextRoom * graphicState.deviceScale : 0; }

char DegreeMark() { return settings.specialCharacters ? static_cast<char>(DegreeCharacter) : ' '; }

// The next object at or after `from` that passes the filter; past the last
// object when there is none.
template <typename Shown>
int NextObject(int from, Shown shown) {
  while (from <= ObjLast && !shown(from)) from++;
  // The bound is tested before the filter, so the filter never sees an object past ObjLast. Once
  // past the end, later calls stay past it, and callers can keep testing for > ObjLast.
  return from;
}

// A text line whose top is `top`, centred at x, in the current colour.
void DrawCellText(const std::string& text, int x, int top) {
  const int s = graphicState.deviceScale;
  DrawTextString(text.c_str(), x, top + 7 * s, TextFlagBaseline);
}

// The value is in seconds of arc: 7384 gives m = 123 minutes and prints 2 degrees 03. A negative
// value shows as "a" or "-", while zero counts as positive.
std::string AspectText(int value) {
  const int m = std::abs(value) / 60;
  const bool negative = value < 0;
  const char sign = settings.pass.applyingOrbs ? (negative ? 'a' : 's') : (negative ? '-' : '+');
  return FormatText("%c%d%c%02d'", sign, m / 60, DegreeMark(), m % 60);
}

// Uses the same seconds as AspectText but drops the sign.
std::string MidpointText(int value) {
  const int m = std::abs(value) / 60;
  return FormatText("%2d%c%02d'", m / 60, DegreeMark(), m % 60);
}

// The sign's name and the whole degrees within it.
std::string PlaceText(int sign, int degrees) {
  // The name is cut to three letters. An index that is no sign reads entry 0, so the table is
  // never read out of bounds.
  return FormatText("%.3s %02d", SignNameTable[IsSignOrHouseNumber(sign) ? sign : 0], degrees);
}

// A sign takes the colour of the house cusp with the same number; anything that is no sign takes
// that of cusp 1.
int SignColor(int sign) { return GraphObjectColorTable[CuspObject(IsSignOrHouseNumber(sign) ? sign : 1)]; }

// An aspect cell, or a midpoint cell, with its text under it.
void DrawInnerCell(bool midpoints, int kind, int value, int x, int y, int textX, int textTop) {
  // kind means a sign in a midpoint cell and an aspect in the others. A kind outside its range
  // leaves the cell empty, which is how a pair without an aspect appears.
  if (midpoints) {
    if (!IsSignOrHouseNumber(kind)) return;
    SetDrawColor(SignColor(kind));
    DrawSignGlyph(kind, x, y);
    if (TextsWanted()) DrawCellText(MidpointText(value), textX, textTop);
    return;
  }
  if (kind < 1 || kind > AspectCount) return;
  SetDrawColor(GraphAspectColorTable[kind]);
  DrawAspectGlyph(kind, x, y);
  if (TextsWanted()) DrawCellText(AspectText(value), textX, textTop);
}

// The cells along a side that lie on the page: a grid larger than the
// largest page is cut where the page ends, rather than drawn beyond it.
int CellsOnPage(int headers) {
  // The lower limit of 1 protects the division below from a zero scale.
  const int c = std::max(CellSize(), 1);
  const int side = std::min(graphicSettings.width, graphicSettings.height);
  // The last grid line lies at cells times c and must not pass pixel side - 1. With a side of 500
  // and cells of 14, 499 / 14 gives 35 cells and a last line at 490. A header takes one cell away,
  // and the clamp turns a negative result into 0.
  return std::clamp(std::min(graphicSettings.gridCells, (side - 1) / c - headers), 0, ObjCount);
}

// Grid lines are dotted in monochrome.
int GridLineSkip() { return graphicSettings.colorOutput ? 0 : 1; }

// Fills the grid with skipMinorCuspAspects switched off and puts the setting back afterwards, also
// when the fill fails, so the rest of the program sees it unchanged.
bool FillGridAside(bool comparison, bool midpoints) {
  const int skip = settings.skipMinorCuspAspects;
  settings.skipMinorCuspAspects = 0;
  const bool filled = comparison ? FillComparisonGrid(midpoints) : FillAspectGrid(graphicSettings.modifiedForm != 0);
  settings.skipMinorCuspAspects = skip;
  return filled;
}

}  // namespace

void DrawAspectGrid() {
  if (!FillGridAside(false, false)) return;
  const GraphicState& g = graphicState;
  const int cells = CellsOnPage(0);
  const int c = CellSize();
  const int s = g.deviceScale;
  // The same setting went into FillAspectGrid, so the choice of triangle below must follow it.
  // Otherwise signs would be read as aspects.
  const bool swapped = graphicSettings.modifiedForm != 0;
  int k = -1;
  for (int j = 1; j <= cells; j++) {
    SetDrawColor(g.dimColor);
    DrawLine(0, j * c, cells * c, j * c, GridLineSkip());
    DrawLine(j * c, 0, j * c, cells * c, GridLineSkip());
    k = NextObject(k + 1, IsObjectShownInGraph);
    // Continues instead of breaking, so the grid lines of the remaining rows are still drawn when
    // the objects run out.
    if (k > ObjLast) continue;
    int i = -1;
    for (int l = 1; l <= cells; l++) {
      i = NextObject(i + 1, IsObjectShownInGraph);
      if (i > ObjLast) break;
      const int x = l * c - c / 2;
      const int y = j * c - c / 2 - GlyphLift();
      const int textTop = j * c - TextRise * s;
      const int kind = aspectGrid->kind[i][k];
      const int value = aspectGrid->value[i][k];
      // On the diagonal, value counts minutes and not seconds, so one division gives whole
      // degrees: 925 prints as 15.
      if (l == j) {
        SetDrawColor(g.highlightColor);
        DrawRectFrame((j - 1) * c, (j - 1) * c, j * c, j * c, s, s);
        DrawObjectGlyph(i, x, y);
        if (TextsWanted()) {
          SetDrawColor(GraphObjectColorTable[i]);
          DrawCellText(PlaceText(kind, std::abs(value) / 60), x, textTop);
        }
      } else {
        // A column beyond the row lies above the diagonal and holds a midpoint, unless swapped
        // reverses it.
        DrawInnerCell((l > j) != swapped, kind, value, x, y, x, textTop);
      }
    }
  }
}

void DrawRelationshipGrid() {
  // The two settings cancel out: midpoints appear when exactly one of them is on.
  const bool midpoints = (graphicSettings.modifiedForm != 0) != (settings.pass.gridConfigurations != 0);
  if (!FillGridAside(true, midpoints)) return;
  const GraphicState& g = graphicState;
  const int cells = CellsOnPage(1);
  const int c = CellSize();
  const int s = g.deviceScale;
  const int side = (cells + 1) * c;
  // This table filters by RestrictTable alone, not by IsObjectShownInGraph as the single grid
  // does.
  auto unrestricted = [](int object) { return RestrictTable[object] == 0; };
  int k = -1;
  for (int j = 0; j <= cells; j++) {
    SetDrawColor(g.dimColor);
    DrawLine(0, (j + 1) * c, side, (j + 1) * c, GridLineSkip());
    DrawLine((j + 1) * c, 0, (j + 1) * c, side, GridLineSkip());
    SetDrawColor(g.highlightColor);
    DrawRectFrame(0, j * c, c, (j + 1) * c, s, s);
    DrawRectFrame(j * c, 0, (j + 1) * c, c, s, s);
    DrawRectFrame(j * c, j * c, (j + 1) * c, (j + 1) * c, s, s);
    // Row 0 is the header and takes no object, so the first object falls to row 1. The columns
    // below follow the same rule.
    if (j > 0) {
      k = NextObject(k + 1, unrestricted);
      if (k > ObjLast) continue;
    }
    int i = -1;
    for (int l = 0; l <= cells; l++) {
      if (l > 0) {
        i = NextObject(i + 1, unrestricted);
        if (i > ObjLast) break;
      }
      const int x = c / 2 + l * c;
      const int y = c / 2 + j * c - GlyphLift();
      const int textTop = (j + 1) * c - TextRise * s;
      if (j > 0 && l > 0) {
        // The first index is the column's object from chart 2, the second the row's from chart 1.
        // Exchanging them would mirror the table.
        DrawInnerCell(midpoints, aspectGrid->kind[i][k], aspectGrid->value[i][k], x, y, x, textTop);
        continue;
      }
      if (j == 0 && l == 0) {
        if (TextsWanted()) {
          SetDrawColor(g.highlightColor);
          DrawCellText("1v 2->", x, textTop);
        }
        continue;
      }
      // A header: the row's object of chart 1, or the column's of chart 2.
      const int object = l == 0 ? k : i;
      const double longitude = (l == 0 ? chartPositions1 : chartPositions2).longitude[object];
      DrawObjectGlyph(object, x, y);
      if (TextsWanted()) {
        const int sign = SignIndexOfLongitude(longitude) + 1;
        SetDrawColor(SignColor(sign));
        // Longitude 95.7 lies in sign 4, and 95.7 - 90 leaves 05. The range 0 to 29 keeps a value
        // at the edge within two digits.
        DrawCellText(PlaceText(sign, TruncateToRange(longitude - 30.0 * (sign - 1), 0, 29)), x, textTop);
      }
    }
  }
}
