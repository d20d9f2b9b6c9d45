/*
 * Turns colours, points, spots and rectangles into PostScript lines, metafile records or nibbles
 * of a bitmap held in memory, the bitmap being the case left when neither other output is on.
 * SetDrawColor leaves the colour in graphicState, where the later shapes read it. Callers pass
 * page coordinates throughout; the bitmap paths subtract the top of the current band themselves.
 * BeginGraphicsPage has to run before other drawing, since it places the PostScript page and
 * starts the metafile buffer.
 */
#include "device/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/metafile.h"
#include "device/postscript.h"
#include "shell/constants.h"
#include "shell/helpers.h"

namespace {

constexpr int SpotWidthFactor = 3;
constexpr double ColorLevels = 255.0;

// Rows of the bitmap in memory: the band, or the whole image.
int RowsInMemory() {
  // Zero bandRows means the image is not banded.
  return graphicState.bandRows > 0 ? graphicState.bandRows : graphicSettings.height;
}

// Sets the nibble of a pixel of the band in memory; row is band-relative.
void SetPixel(int x, int row, int color) {
  // The column limit is the row's byte capacity, not the page width: a width of 5 takes 3 bytes,
  // so column 5 is still accepted as padding.
  if (graphicState.buffer == nullptr || x < 0 || row < 0) return;
  if (x >= 2 * graphicState.rowBytes || row >= RowsInMemory()) return;
  unsigned char& byte = graphicState.buffer[static_cast<size_t>(row) * graphicState.rowBytes + x / 2];
  // The even pixel is the high nibble: pixels 6 and 7 share byte 3. The colour must be 0..15, or
  // its extra bits would spoil the neighbour.
  if (x % 2 == 0)
    byte = static_cast<unsigned char>((byte & 0x0F) | (color << 4));
  else
    byte = static_cast<unsigned char>((byte & 0xF0) | color);
}

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// Clips to the page first, then to the band. A rectangle wholly outside the band ends with y1
// above y2, so the row loop does not run.
void FillBitmapRect(int x1, int y1, int x2, int y2) {
  const int width = graphicSettings.width;
  const int height = graphicSettings.height;
  if (x1 < 0) x1 = 0;
  if (x2 > width - 1) x2 = width - 1;
  if (y1 < 0) y1 = 0;
  if (y2 > height - 1) y2 = height - 1;
  if (x1 > x2 || y1 > y2) return;
  if (graphicState.bandRows > 0) {
    y1 -= graphicState.bandTop;
    y2 -= graphicState.bandTop;
    if (y1 < 0) y1 = 0;
    if (y2 > graphicState.bandRows - 1) y2 = graphicState.bandRows - 1;
  }
  if (graphicState.buffer == nullptr) return;
  // Whole bytes (two pixels each) are filled at once; a pixel that shares its
  // byte with one outside the range is set alone.
  const int color = PaletteColorOf(graphicState.currentColor);
  // For x1 = 3 and x2 = 8, the whole bytes are 2 and 3 (pixels 4 to 7), and pixels 3 and 8 are set
  // alone.
  const int firstPair = (x1 + 1) / 2;
  const int endPair = std::min((x2 + 1) / 2, graphicState.rowBytes);
  y2 = std::min(y2, RowsInMemory() - 1);
  const unsigned char pair = static_cast<unsigned char>(color * 0x11);
  for (int row = y1; row <= y2; row++) {
    if (x1 % 2 != 0) SetPixel(x1, row, color);
    if (endPair > firstPair)
      std::memset(graphicState.buffer + static_cast<size_t>(row) * graphicState.rowBytes + firstPair, pair,
                  static_cast<size_t>(endPair - firstPair));
    if (x2 % 2 == 0) SetPixel(x2, row, color);
  }
}

// Points, spots and filled rectangles are metafile shapes filled with the
// brush of the current colour.
void WantCurrentBrush() {
  // The wish must be set before the flush, which writes the selection ahead of the shape's own
  // record.
  graphicState.metaBrushWanted = PaletteColorOf(graphicState.currentColor);
  FlushMetafileSelections();
}

}  // namespace

void SetDrawColor(int color) {
  GraphicState& g = graphicState;
  if (g.outputOn && IsPostScriptOutput()) {
    if (color != g.currentColor) {
      // Lines already collected belong to the old colour, so they are stroked before the new one
      // is written.
      StrokePostScriptPath();
      // The lowest byte goes out first: 0x0000FF becomes "1.00 0.00 0.00 c".
      const uint32_t rgb = PaletteRgbTable[PaletteColorOf(color)];
      WritePostScriptLine("%.2f %.2f %.2f c", (rgb & 0xFF) / ColorLevels, ((rgb >> 8) & 0xFF) / ColorLevels,
                          ((rgb >> 16) & 0xFF) / ColorLevels);
    }
  } else if (g.outputOn && IsMetafileOutput()) {
    // Only noted here; the selection record waits for a flush.
    g.metaPenWanted = MetaPenWide * MetaPenGroupSize + PaletteColorOf(color);
  }
  g.currentColor = color;
}

void DrawPoint(int x, int y) {
  GraphicState& g = graphicState;
  if (!g.outputOn) return;
  if (IsPostScriptOutput()) {
    SetPostScriptLineCap(PostScriptRoundCap);
    WritePostScriptLine("%d %d d", x, y);
    AddPostScriptSegments(2);
  } else if (IsMetafileOutput()) {
    WantCurrentBrush();
    const int64_t half = g.lineWidth / 2;
    WriteMetafileBox(MetaRecordEllipse, int64_t{y} + half, int64_t{x} + half, int64_t{y} - half,
                     int64_t{x} - half);
  } else {
    // A point off the page is moved to its nearest edge, while one outside the band is dropped.
    x = Clamp(x, 0, graphicSettings.width - 1);
    y = Clamp(y, 0, graphicSettings.height - 1);
    if (g.bandRows > 0) {
      y -= g.bandTop;
      if (y < 0 || y >= g.bandRows) return;
    }
    SetPixel(x, y, PaletteColorOf(g.currentColor));
  }
  // A following line starts afresh.
  ForgetLastLine();
}

void DrawSpot(int x, int y) {
  GraphicState& g = graphicState;
  if (!g.outputOn) return;
  if (IsPostScriptOutput()) {
    SetPostScriptLineWidth(TruncateToInt(SpotWidthFactor * g.psLineWidth));
    DrawPoint(x, y);
    SetPostScriptLineWidth(TruncateToInt(g.psLineWidth / SpotWidthFactor));
  } else if (IsMetafileOutput()) {
    WantCurrentBrush();
    const int64_t r = g.lineWidth;
    WriteMetafileBox(MetaRecordEllipse, int64_t{y} + r, int64_t{x} + r, int64_t{y} - r, int64_t{x} - r);
    // The box is written without DrawPoint, which does this for the other outputs.
    ForgetLastLine();
  } else {
    DrawPoint(x, y);
    DrawPoint(x, y - 1);
    DrawPoint(x - 1, y);
    DrawPoint(x + 1, y);
    DrawPoint(x, y + 1);
  }
}

void FillRect(int x1, int y1, int x2, int y2) {
  const GraphicState& g = graphicState;
  if (!g.outputOn) return;
  // An empty range draws nothing in every output.
  if (x1 > x2 || y1 > y2) return;
  if (IsPostScriptOutput()) {
    // With a line width of 12, x from 10 to 20 is written as start 7 and size 13. A start held at
    // 0 keeps the enlarged size.
    const int64_t e = g.lineWidth / 4;
    int64_t x = x1 - e;
    int64_t y = y1 - e;
    if (x <= 0) x = 0;
    if (y <= 0) y = 0;
    WritePostScriptLine("%lld %lld %lld %lld rf", static_cast<long long>(x), static_cast<long long>(y),
                        static_cast<long long>(int64_t{x2} - x1 + e), static_cast<long long>(int64_t{y2} - y1 + e));
  } else if (IsMetafileOutput()) {
    // The 64-bit sums keep edges near the int limits from overflowing before they reach the record
    // writer.
    WantCurrentBrush();
    const int64_t half = g.lineWidth / 2;
    WriteMetafileBox(MetaRecordRectangle, int64_t{y2} + half, int64_t{x2} + half, int64_t{y1} - half,
                     int64_t{x1} - half);
  } else {
    FillBitmapRect(x1, y1, x2, y2);
  }
}

void DrawRectFrame(int x1, int y1, int x2, int y2, int thickX, int thickY) {
  GraphicState& g = graphicState;
  if (!g.outputOn) return;
  if (IsMetafileOutput() && thickX <= 1 && thickY <= 1) {
    // A hollow brush leaves the inside unpainted, so the pen alone draws the frame.
    g.metaBrushWanted = MetaBrushHollow;
    FlushMetafileSelections();
    WriteMetafileBox(MetaRecordRectangle, y2, x2, y1, x1);
    return;
  }
  // The sides run between the top and bottom bars: rows 0 to 9 at thickness 2 give bars 0-1 and
  // 8-9 and sides 2-7. In a low frame the side range is empty and FillRect skips it.
  FillRect(x1, y1, x2, y1 + thickY - 1);
  FillRect(x1, y1 + thickY, x1 + thickX - 1, y2 - thickY);
  FillRect(x2 - thickX + 1, y1 + thickY, x2, y2 - thickY);
  FillRect(x1, y2 - thickY + 1, x2, y2);
}

void BeginGraphicsPage() {
  if (!graphicState.outputOn) return;
  // Placement converts the page size to device units, so it must precede the background fill that
  // reads it. After that fill the background colour stays current, and callers choose their own
  // before drawing.
  if (IsPostScriptOutput()) PlacePostScriptPage();
  if (IsMetafileOutput()) WriteMetafileHeader();
  if (!graphicSettings.skipClear) {
    SetDrawColor(graphicState.backgroundColor);
    FillRect(0, 0, graphicSettings.width - 1, graphicSettings.height - 1);
  }
}
