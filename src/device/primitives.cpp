#include "device/primitives.h"

#include <cmath>
#include <cstring>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/strokes.h"
#include "data/glyph_strokes.h"
#include "shell/constants.h"
#include "shell/helpers.h"

namespace {

constexpr int CharacterWidth = 6;
constexpr int CharacterHeight = 10;
constexpr int CharacterBaseline = 7;
constexpr int EraseHeight = 8;
constexpr int EllipseStepDegrees = 2;

// The colour a pixel takes: the current colour, or the ordinary ink while no
// colour has been set (or a colour outside the palette was asked for).
int InkColor() {
  const int color = graphicState.currentColor;
  return color >= 0 && color < ColorCount ? color : graphicState.foregroundColor & 0x0F;
}

// Rows of the bitmap in memory: the band, or the whole image.
int RowsInMemory() {
  return graphicState.bandRows > 0 ? graphicState.bandRows : graphicSettings.height;
}

// Sets the nibble of a pixel of the band in memory; row is band-relative.
void SetPixel(int x, int row, int color) {
  if (graphicState.buffer == nullptr || x < 0 || row < 0) return;
  if (x >= 2 * graphicState.rowBytes || row >= RowsInMemory()) return;
  unsigned char& byte = graphicState.buffer[static_cast<size_t>(row) * graphicState.rowBytes + x / 2];
  if (x % 2 == 0)
    byte = static_cast<unsigned char>((byte & 0x0F) | (color << 4));
  else
    byte = static_cast<unsigned char>((byte & 0xF0) | color);
}

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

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
  const int color = InkColor();
  for (int row = y1; row <= y2; row++)
    for (int x = x1; x <= x2; x++) SetPixel(x, row, color);
}

}  // namespace

void SetDrawColor(int color) { graphicState.currentColor = color; }

void DrawPoint(int x, int y) {
  if (!graphicState.outputOn) return;
  if (IsBitmapOutput()) {
    x = Clamp(x, 0, graphicSettings.width - 1);
    y = Clamp(y, 0, graphicSettings.height - 1);
    if (graphicState.bandRows > 0) {
      y -= graphicState.bandTop;
      if (y < 0 || y >= graphicState.bandRows) return;
    }
    SetPixel(x, y, InkColor());
  }
}

void DrawSpot(int x, int y) {
  if (!graphicState.outputOn) return;
  if (IsBitmapOutput()) {
    DrawPoint(x, y);
    DrawPoint(x, y - 1);
    DrawPoint(x - 1, y);
    DrawPoint(x + 1, y);
    DrawPoint(x, y + 1);
  }
}

void FillRect(int x1, int y1, int x2, int y2) {
  if (!graphicState.outputOn) return;
  if (IsBitmapOutput()) FillBitmapRect(x1, y1, x2, y2);
}

void DrawRectFrame(int x1, int y1, int x2, int y2, int thickX, int thickY) {
  if (!graphicState.outputOn) return;
  FillRect(x1, y1, x2, y1 + thickY - 1);
  FillRect(x1, y1 + thickY, x1 + thickX - 1, y2 - thickY);
  FillRect(x2 - thickX + 1, y1 + thickY, x2, y2 - thickY);
  FillRect(x1, y2 - thickY + 1, x2, y2);
}

void BeginGraphicsPage() {
  if (!graphicState.outputOn) return;
  if (!graphicSettings.skipClear) {
    SetDrawColor(graphicState.backgroundColor);
    FillRect(0, 0, graphicSettings.width - 1, graphicSettings.height - 1);
  }
}

void DrawEllipse(int x1, int y1, int x2, int y2) {
  if (!graphicState.outputOn) return;
  const int cx = (x1 + x2) / 2;
  const int cy = (y1 + y2) / 2;
  const int rx = (x2 - x1) / 2;
  const int ry = (y2 - y1) / 2;
  if (IsBitmapOutput()) {
    int x = cx + rx;
    int y = cy;
    for (int a = 0; a <= 360; a += EllipseStepDegrees) {
      const double radians = a * RadiansPerDegree;
      const int nextX = cx + TruncateToInt((rx + 0.5) * std::cos(radians));
      const int nextY = cy + TruncateToInt((ry + 0.5) * std::sin(radians));
      DrawLine(x, y, nextX, nextY, 0);
      x = nextX;
      y = nextY;
    }
  }
}

void DrawTextString(const char* text, int x, int y, int flags) {
  if (!graphicState.outputOn) return;
  const int savedScale = graphicState.glyphScale;
  const int savedColor = graphicState.currentColor;
  int s = graphicState.deviceScale;
  if (flags & TextFlagTextScale)
    s = graphicState.textScale * graphicState.deviceScale;
  else if (flags & TextFlagKeepScale)
    s = graphicState.glyphScale;
  graphicState.glyphScale = s;
  const int n = static_cast<int>(std::strlen(text));

  x += s;
  if (!(flags & TextFlagLeft)) x -= n * CharacterWidth * s / 2;
  if (flags & TextFlagBaseline)
    y -= CharacterBaseline * s;
  else if (!(flags & TextFlagTop))
    y -= CharacterHeight * s / 2;

  if (flags & TextFlagErase) {
    SetDrawColor(graphicState.backgroundColor);
    FillRect(x, y, x + CharacterWidth * s * n - 1, y + EraseHeight * s);
    SetDrawColor(savedColor);
  }
  // Every byte is a Windows-1252 code: bytes of 128 and above (the degree
  // sign, the bytes of UTF-8 names) are characters like the others.
  for (const char* p = text; *p != '\0'; p++) {
    const int code = static_cast<unsigned char>(*p);
    if (code >= FontFirstCode) DrawStrokeString(FontStrokeTable[code - FontFirstCode], x, y);
    x += CharacterWidth * s;
  }
  graphicState.glyphScale = savedScale;
}
