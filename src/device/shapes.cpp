/*
 * Draws ellipses and text in the current colour. PostScript and metafile output get an operation
 * of their own where one serves, while bitmaps get chords from DrawLine and characters from
 * DrawStrokeString. The stroke routine reads its size from graphicState.glyphScale, so the text
 * routine changes that field while it works and puts it back on both ways out.
 */
#include "device/shapes.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/glyph_strokes.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/metafile.h"
#include "device/postscript.h"
#include "device/primitives.h"
#include "device/strokes.h"
#include "shell/constants.h"
#include "shell/helpers.h"

namespace {

constexpr int CharacterWidth = 6;
constexpr int CharacterHeight = 10;
constexpr int CharacterBaseline = 7;
constexpr int EraseHeight = 8;
constexpr int EllipseStepDegrees = 2;

}  // namespace

void DrawEllipse(int x1, int y1, int x2, int y2) {
  GraphicState& g = graphicState;
  if (!g.outputOn) return;
  const int cx = static_cast<int>((int64_t{x1} + x2) / 2);
  const int cy = static_cast<int>((int64_t{y1} + y2) / 2);
  const int64_t rx = (int64_t{x2} - x1) / 2;
  const int64_t ry = (int64_t{y2} - y1) / 2;
  if (IsPostScriptOutput()) {
    SetPostScriptLineCap(PostScriptButtCap);
    // Lines still waiting in the path are stroked before the dash is reset, so that they keep
    // their own pattern.
    StrokePostScriptPath();
    SetPostScriptDash(0);
    WritePostScriptLine("%lld %lld %d %d el", static_cast<long long>(rx), static_cast<long long>(ry), cx, cy);
  } else if (IsMetafileOutput()) {
    g.metaBrushWanted = MetaBrushHollow;
    FlushMetafileSelections();
    const int64_t third = g.lineWidth / 3;
    // Metafile ellipses leave out the right and bottom edges of their box, hence the extra unit on
    // those two sides.
    WriteMetafileBox(MetaRecordEllipse, int64_t{y2} + 1 + third, int64_t{x2} + 1 + third, int64_t{y1} + third,
                     int64_t{x1} + third);
  } else {
    int x = TruncateToInt(static_cast<double>(cx + rx));
    int y = cy;
    // The outline is 180 chords; the pass at 0 degrees merely starts at the rightmost point.
    for (int a = 0; a <= 360; a += EllipseStepDegrees) {
      const double radians = a * RadiansPerDegree;
      // The half unit keeps truncation from flattening the curve: with rx = 10 at 2 degrees, 10.5
      // * cos gives 10.49 and so 10, where 10 * cos would give 9.
      const int nextX = TruncateToInt(cx + std::trunc((rx + 0.5) * std::cos(radians)));
      const int nextY = TruncateToInt(cy + std::trunc((ry + 0.5) * std::sin(radians)));
      DrawLine(x, y, nextX, nextY, 0);
      x = nextX;
      y = nextY;
    }
  }
}

void DrawTextString(const char* text, int x, int y, int flags) {
  GraphicState& g = graphicState;
  if (!g.outputOn) return;
  const int savedScale = g.glyphScale;
  const int savedColor = g.currentColor;
  int s = g.deviceScale;
  // The text scale wins when both scale flags are given; with neither, the text is drawn at the
  // device scale.
  if (flags & TextFlagTextScale)
    s = g.textScale * g.deviceScale;
  else if (flags & TextFlagKeepScale)
    s = g.glyphScale;
  g.glyphScale = s;
  const int n = static_cast<int>(std::strlen(text));

  // From here x and y are the top left corner of the first character cell. Four characters at s =
  // 2 are 48 units wide, so a centre at x = 100 becomes 100 + 2 - 24 = 78.
  x += s;
  if (!(flags & TextFlagLeft)) x -= n * CharacterWidth * s / 2;
  if (flags & TextFlagBaseline)
    y -= CharacterBaseline * s;
  else if (!(flags & TextFlagTop))
    y -= CharacterHeight * s / 2;

  if (flags & TextFlagErase) {
    SetDrawColor(g.backgroundColor);
    // The cells are painted in the background colour before the text goes over them, and the
    // caller's colour is restored for the text.
    FillRect(x, y, x + CharacterWidth * s * n - 1, y + EraseHeight * s);
    SetDrawColor(savedColor);
  }
  const bool fonts = graphicSettings.systemFontUse != FontUseNone;
  if (fonts && IsPostScriptOutput()) {
    // The viewer's Courier, centred on the middle of the text's cells.
    SelectPostScriptFont(PsFontText);
    // The operator centres the text itself, so half the width and height are added back to the
    // corner computed above.
    WritePostScriptLine("%d %d(%s)center", x + CharacterWidth * s * n / 2, y + CharacterHeight * s / 2,
                        EscapePostScriptText(text).c_str());
    g.glyphScale = savedScale;
    return;
  }
  // Every byte is a Windows-1252 code: bytes of 128 and above (the degree
  // sign, the bytes of UTF-8 names) are characters like the others.
  for (const char* p = text; *p != '\0'; p++) {
    const int code = static_cast<unsigned char>(*p);
    if (fonts && IsMetafileOutput()) {
      g.metaFontWanted = MetaFontText;
      g.metaTextColorWanted = PaletteColorOf(g.currentColor);
      g.metaAlignWanted = MetaAlignText;
      FlushMetafileSelections();
      WriteMetafileText(y, x, 1, code);
    } else if (code >= FontFirstCode) {
      DrawStrokeString(FontStrokeTable[code - FontFirstCode], x, y);
    }
    x += CharacterWidth * s;
  }
  g.glyphScale = savedScale;
}
