#include "device/strokes.h"

#include <cctype>
#include <climits>

#include "data/glyph_strokes.h"
#include "data/names.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "shell/constants.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

// Units of one step in each direction letter.
bool DirectionOfLetter(char letter, int& dx, int& dy) {
  switch (letter) {
    case 'U': dx = 0; dy = -1; return true;
    case 'D': dx = 0; dy = 1; return true;
    case 'L': dx = -1; dy = 0; return true;
    case 'R': dx = 1; dy = 0; return true;
    case 'E': dx = 1; dy = -1; return true;
    case 'F': dx = 1; dy = 1; return true;
    case 'G': dx = -1; dy = 1; return true;
    case 'H': dx = -1; dy = -1; return true;
    default: return false;
  }
}

char NextLetter(const char*& p) {
  const char c = *p;
  if (c != '\0') p++;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int SaturatingProduct(long long a, long long b) {
  const long long product = a * b;
  if (product > INT_MAX) return INT_MAX;
  if (product < INT_MIN) return INT_MIN;
  return static_cast<int>(product);
}

// The star whose label names its belt star "Aln" on the sky map.
constexpr int OrionObject = StarObject(10);

// The decimal digit of glyphChoice at the given place (1000, 100, 10, 1).
int GlyphChoiceDigit(int place) { return graphicSettings.glyphChoice / place % 10; }

// The coarse string, or the fine one at half the scale when the scale is even
// and the glyph has one.
void DrawGlyphStrokes(const char* coarse, const char* fine, int x, int y) {
  const int scale = graphicState.glyphScale;
  if (scale % 2 == 0 && fine != nullptr && fine[0] != '\0') {
    graphicState.glyphScale = scale / 2;
    DrawStrokeString(fine, x, y);
    graphicState.glyphScale = scale;
    return;
  }
  if (coarse != nullptr) DrawStrokeString(coarse, x, y);
}

}  // namespace

int ReadStrokeCount(const char*& position) {
  if (*position < '0' || *position > '9') return 1;
  long long count = 0;
  for (; *position >= '0' && *position <= '9'; position++) {
    if (count < INT_MAX) count = count * 10 + (*position - '0');
  }
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

void DrawStrokeString(const char* strokes, int x, int y) {
  graphicState.penX = x;
  graphicState.penY = y;
  const char* p = strokes;
  for (;;) {
    char letter = NextLetter(p);
    if (letter == '\0') return;
    bool move = false;
    bool back = false;
    if (letter == 'B') {
      move = true;
      letter = NextLetter(p);
    }
    if (letter == 'N') {
      back = true;
      letter = NextLetter(p);
    }
    int dx = 0;
    int dy = 0;
    if (!DirectionOfLetter(letter, dx, dy)) {
      ShowError("Bad draw.");
      return;
    }
    const int step = SaturatingProduct(ReadStrokeCount(p), graphicState.glyphScale);
    const int toX = SaturatingProduct(dx, step) + graphicState.penX;
    const int toY = SaturatingProduct(dy, step) + graphicState.penY;
    if (!move) DrawLine(graphicState.penX, graphicState.penY, toX, toY, 0);
    if (move || !back) {
      graphicState.penX = toX;
      graphicState.penY = toY;
    }
  }
}

void DrawSignGlyph(int sign, int x, int y) {
  if (sign < SignAries || sign > SignPisces) return;
  int index = sign;
  if (sign == SignCapricorn && GlyphChoiceDigit(1000) > 1) index = SignGlyphAlternateCapricorn;
  DrawGlyphStrokes(SignStrokeTable[index], SignStrokeFineTable[index], x, y);
}

void DrawHouseNumber(int house, int x, int y) {
  if (house < 1 || house > 12) return;
  DrawGlyphStrokes(HouseStrokeTable[house], HouseStrokeFineTable[house], x, y);
}

void DrawAspectGlyph(int aspect, int x, int y) {
  if (aspect < 1 || aspect > AspectCount) return;
  int index = aspect;
  if (settings.pass.parallelAspects) {
    if (aspect == AspParallel) index = AspectGlyphParallel;
    if (aspect == AspContraparallel) index = AspectGlyphContraparallel;
  }
  DrawGlyphStrokes(AspectStrokeTable[index], AspectStrokeFineTable[index], x, y);
}

void DrawObjectGlyph(int object, int x, int y) {
  if (!graphicSettings.showLabels) return;
  if (object < 0 || object > ObjLast) return;
  SetDrawColor(GraphObjectColorTable[object]);
  if (object >= ObjFirstStar) {
    // Orion's label names its belt star, and the Andromeda galaxy its catalogue
    // number, on the sky map.
    char label[4] = {0, 0, 0, 0};
    const char* name = ObjectNameTable[object];
    if (graphicSettings.constellationMap && object == OrionObject) name = "Aln";
    if (graphicSettings.constellationMap && object == ObjLastStar) name = "M31";
    for (int i = 0; i < 3 && name[i] != '\0'; i++) label[i] = name[i];
    DrawTextString(label, x, y, 0);
    return;
  }
  int index = object;
  if (object == ObjUranus && GlyphChoiceDigit(100) > 1) index = ObjectGlyphAlternateUranus;
  if (object == ObjPluto) {
    const int digit = GlyphChoiceDigit(10);
    if (digit == 2) index = ObjectGlyphAlternatePlutoA;
    if (digit >= 3) index = ObjectGlyphAlternatePlutoB;
  }
  if (object == ObjLilith && GlyphChoiceDigit(1) > 1) index = ObjectGlyphAlternateLilith;
  DrawGlyphStrokes(ObjectStrokeTable[index], ObjectStrokeFineTable[index], x, y);
}
