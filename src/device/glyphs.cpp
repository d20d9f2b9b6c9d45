#include "device/glyphs.h"

#include <cstring>
#include <string>

#include "data/glyph_strokes.h"
#include "data/names.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/metafile.h"
#include "device/postscript.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "shell/constants.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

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

// Glyphs as characters of named fonts, in PostScript and metafile files:
// signs and house numbers whenever fonts are in use, the other glyphs only
// while fonts are in use for everything.
bool FontGlyphsWanted(bool signOrHouse) {
  if (!IsPostScriptOutput() && !IsMetafileOutput()) return false;
  const int use = graphicSettings.systemFontUse;
  return signOrHouse ? use != FontUseNone : use == FontUseAll;
}

struct GlyphFont {
  int postScript;
  int metafile;
  int lift;  // the metafile baseline lies this many glyph steps below the centre
};
constexpr GlyphFont SignFont = {PsFontSigns, MetaFontSigns, 4};
constexpr GlyphFont HouseFont = {PsFontHouses, MetaFontHouses, 3};
constexpr GlyphFont GlyphsFont = {PsFontGlyphs, MetaFontGlyphs, 5};
// The Wingdings character of sign 1 is this plus 1.
constexpr int WingdingsSignBase = 93;
constexpr int GlyphFontSignBase = 64;

// The glyph centred on (x, y): a PostScript "center" of the text, or one
// metafile EXTTEXTOUT of count characters packed in one word, the first in
// its low byte.
void DrawFontGlyph(const GlyphFont& font, const std::string& text, int count, int characters, int x, int y) {
  GraphicState& g = graphicState;
  if (IsPostScriptOutput()) {
    SelectPostScriptFont(font.postScript);
    WritePostScriptLine("%d %d(%s)center", x, y, EscapePostScriptText(text.c_str()).c_str());
    return;
  }
  g.metaFontWanted = font.metafile;
  g.metaTextColorWanted = PaletteColorOf(g.currentColor);
  g.metaAlignWanted = MetaAlignGlyph;
  FlushMetafileSelections();
  WriteMetafileText(int64_t{y} + int64_t{font.lift} * g.glyphScale, x, count, characters);
}

// A character of the glyph font, or a blank for none.
char FontCharacterOf(const char* table, int index) {
  return index >= 0 && index < static_cast<int>(std::strlen(table)) ? table[index] : ' ';
}

void DrawGlyphCharacter(char character, int x, int y) {
  DrawFontGlyph(GlyphsFont, std::string(1, character), 1, static_cast<unsigned char>(character), x, y);
}

}  // namespace

void DrawSignGlyph(int sign, int x, int y) {
  if (sign < SignAries || sign > SignPisces) return;
  if (FontGlyphsWanted(true)) {
    DrawFontGlyph(SignFont, std::string(1, static_cast<char>(GlyphFontSignBase + sign)), 1,
                  WingdingsSignBase + sign, x, y);
    return;
  }
  int index = sign;
  if (sign == SignCapricorn && GlyphChoiceDigit(1000) > 1) index = SignGlyphAlternateCapricorn;
  DrawGlyphStrokes(SignStrokeTable[index], SignStrokeFineTable[index], x, y);
}

void DrawHouseNumber(int house, int x, int y) {
  if (house < 1 || house > 12) return;
  if (FontGlyphsWanted(true)) {
    // Houses 10 to 12 are two digits in one word.
    const int characters = house < 10 ? '0' + house : '1' | (('0' + house - 10) << 8);
    DrawFontGlyph(HouseFont, FormatText("%d", house), house < 10 ? 1 : 2, characters, x, y);
    return;
  }
  DrawGlyphStrokes(HouseStrokeTable[house], HouseStrokeFineTable[house], x, y);
}

void DrawAspectGlyph(int aspect, int x, int y) {
  if (aspect < 1 || aspect > AspectCount) return;
  int index = aspect;
  if (settings.pass.parallelAspects) {
    if (aspect == AspParallel) index = AspectGlyphParallel;
    if (aspect == AspContraparallel) index = AspectGlyphContraparallel;
  }
  // The parallel glyphs have no character in the glyph font.
  const char character = index == aspect ? FontCharacterOf(AspectFontCharTable, aspect - 1) : ' ';
  if (character != ' ' && FontGlyphsWanted(false)) {
    DrawGlyphCharacter(character, x, y);
    return;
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
  const char character = FontCharacterOf(ObjectFontCharTable, object);
  if (character != ' ' && FontGlyphsWanted(false)) {
    DrawGlyphCharacter(character, x, y);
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
