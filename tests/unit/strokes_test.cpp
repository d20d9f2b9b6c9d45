// The stroke language, the glyph drawers with their fine and alternate forms,
// and the stroke font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/glyph_strokes.h"
#include "device/glyphs.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "graphics_fixture.h"
#include "shell/settings.h"

namespace {

using PixelList = std::vector<std::pair<int, int>>;

// Each drawing goes onto a fresh bitmap and is read back as a sorted list of (x, y) pixels, so two
// drawings compare equal whatever order their strokes were inked in.
class StrokeTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    Restart();
  }
  // Puts the scale back to 1 as well, because DrawnBy and some tests leave another one behind; a
  // test that wants a different scale must set it after this call.
  void Restart() {
    StartBitmap(64, 64);
    SetDrawColor(15);
    graphicState.glyphScale = 1;
  }
  PixelList Drawn() {
    PixelList drawn = InkedPixels();
    std::sort(drawn.begin(), drawn.end());
    return drawn;
  }
  PixelList DrawnBy(const char* strokes, int x, int y, int scale = 1) {
    Restart();
    graphicState.glyphScale = scale;
    DrawStrokeString(strokes, x, y);
    return Drawn();
  }
};

TEST_F(StrokeTest, LanguageCases) {
  EXPECT_EQ(DrawnBy("D0", 10, 10), (PixelList{{10, 10}}));
  // The unit is multiplied by the scale even for a move without ink: 2 units at scale 3 take x
  // from 10 to 16, where D0 leaves its dot.
  EXPECT_EQ(DrawnBy("BR2D0", 10, 10, 3), (PixelList{{16, 10}}));
  // Four right, back to the start, then two down from it.
  EXPECT_EQ(DrawnBy("NR4D2", 10, 10),
            (PixelList{{10, 10}, {10, 11}, {10, 12}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}));
  // "N" after "B" has no effect: the pen stays where the move took it.
  EXPECT_EQ(DrawnBy("BNR3D0", 10, 10), (PixelList{{13, 10}}));
  // A count of 0 written with several digits is still a dot; diagonals move
  // one unit on each axis.
  EXPECT_EQ(DrawnBy("E00F2", 10, 10), (PixelList{{10, 10}, {11, 11}, {12, 12}}));
  // y grows downwards: h2 goes up and left from (10,10) to (8,8), then g without a count goes one
  // unit down and left to (7,9). The expected list is in sorted order, not drawing order.
  EXPECT_EQ(DrawnBy("h2g", 10, 10), (PixelList{{7, 9}, {8, 8}, {9, 9}, {10, 10}}));
}

TEST_F(StrokeTest, LowerCaseDrawsLikeUpperCase) {
  for (const char* strokes : {"BD6U4E2F2D2NL4D2", "NL4NR4BH4F2D4G2BR8H2U4E2", "BR3NFLGDNRNLD2NRNLDFRE"}) {
    std::string lower(strokes);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(DrawnBy(lower.c_str(), 30, 30, 2), DrawnBy(strokes, 30, 30, 2)) << strokes;
  }
}

// The reader moves the caller's pointer past the digits it uses. The second call therefore starts
// at R, finds no digit, returns 1 and leaves the pointer there.
TEST_F(StrokeTest, CountsReadDigitsOrOne) {
  const char* text = "12R";
  EXPECT_EQ(ReadStrokeCount(text), 12);
  EXPECT_EQ(*text, 'R');
  EXPECT_EQ(ReadStrokeCount(text), 1);
  const char* zeros = "000";
  EXPECT_EQ(ReadStrokeCount(zeros), 0);
  EXPECT_EQ(*zeros, '\0');
  const char* huge = "99999999999999999999";
  // Twenty nines exceed even a 64-bit integer, so no exact value is expected, just that the count
  // does not turn into zero or a negative number.
  EXPECT_GT(ReadStrokeCount(huge), 0);
}

TEST_F(StrokeTest, ALetterOutsideTheLanguageIsABadDraw) {
  ::testing::internal::CaptureStderr();
  Restart();
  // Drawing ends at the X but keeps what came before it: the first R2 inks x 10 to 12, and the
  // second would have added 13 and 14.
  DrawStrokeString("R2XR2", 10, 10);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kestavon: Bad draw.\n");
  EXPECT_EQ(Drawn(), (PixelList{{10, 10}, {11, 10}, {12, 10}}));
}

TEST_F(StrokeTest, FineGlyphsAtEvenScalesAtHalfTheScale) {
  auto glyph = [this](int sign, int scale) {
    Restart();
    graphicState.glyphScale = scale;
    DrawSignGlyph(sign, 32, 32);
    // The fine form is drawn at half the scale, so the drawer has to put the caller's scale back
    // or later glyphs would shrink.
    EXPECT_EQ(graphicState.glyphScale, scale);
    return Drawn();
  };
  EXPECT_EQ(glyph(1, 2), DrawnBy(SignStrokeFineTable[1], 32, 32, 1));
  EXPECT_EQ(glyph(1, 3), DrawnBy(SignStrokeTable[1], 32, 32, 3));
  EXPECT_EQ(glyph(7, 2), DrawnBy(SignStrokeTable[7], 32, 32, 2));  // Libra has no fine form
  Restart();
  graphicState.glyphScale = 2;
  DrawObjectGlyph(1, 32, 32);
  EXPECT_EQ(Drawn(), DrawnBy(ObjectStrokeFineTable[1], 32, 32, 1));
}

// Each decimal digit of the choice stands for one glyph, from the left Capricorn, Uranus, Pluto
// and Lilith, and 1 selects the standard form. In 2121 Capricorn and Pluto change while Uranus
// stays; a 3 in the tens place gives Pluto its second alternate, entry 46.
TEST_F(StrokeTest, GlyphChoiceSelectsTheAlternates) {
  auto object = [this](int number) {
    Restart();
    DrawObjectGlyph(number, 32, 32);
    return Drawn();
  };
  auto sign = [this](int number) {
    Restart();
    DrawSignGlyph(number, 32, 32);
    return Drawn();
  };
  graphicSettings.glyphChoice = 2121;
  EXPECT_EQ(sign(SignCapricorn), DrawnBy(SignStrokeTable[13], 32, 32));
  EXPECT_EQ(object(ObjPluto), DrawnBy(ObjectStrokeTable[44], 32, 32));
  EXPECT_EQ(object(ObjUranus), DrawnBy(ObjectStrokeTable[ObjUranus], 32, 32));
  graphicSettings.glyphChoice = 1131;
  EXPECT_EQ(object(ObjPluto), DrawnBy(ObjectStrokeTable[46], 32, 32));
  EXPECT_EQ(sign(SignCapricorn), DrawnBy(SignStrokeTable[SignCapricorn], 32, 32));
  graphicSettings.glyphChoice = 1212;
  EXPECT_EQ(object(ObjUranus), DrawnBy(ObjectStrokeTable[43], 32, 32));
  EXPECT_EQ(object(ObjLilith), DrawnBy(ObjectStrokeTable[45], 32, 32));
  graphicSettings.glyphChoice = 1111;
  for (const int number : {ObjUranus, ObjPluto, ObjLilith})
    EXPECT_EQ(object(number), DrawnBy(ObjectStrokeTable[number], 32, 32));
}

TEST_F(StrokeTest, ParallelAspectsDrawTheirOwnGlyphs) {
  settings.pass.parallelAspects = 1;
  Restart();
  DrawAspectGlyph(AspConjunct, 32, 32);
  EXPECT_EQ(Drawn(), DrawnBy(AspectStrokeTable[19], 32, 32));
  Restart();
  DrawAspectGlyph(AspOpposite, 32, 32);
  EXPECT_EQ(Drawn(), DrawnBy(AspectStrokeTable[20], 32, 32));
}

TEST_F(StrokeTest, ObjectGlyphsTakeTheirColourAndStarsAreNamed) {
  // Restart sets colour 12's rival, 15, so finding 12 afterwards shows that the glyph drawer chose
  // the colour itself.
  GraphObjectColorTable[ObjMars] = 12;
  Restart();
  DrawObjectGlyph(ObjMars, 32, 32);
  EXPECT_EQ(graphicState.currentColor, 12);
  EXPECT_FALSE(Drawn().empty());

  // Aldebaran is written "Ald", centred on the point.
  Restart();
  DrawObjectGlyph(47, 32, 32);
  const PixelList star = Drawn();
  Restart();
  DrawTextString("Ald", 32, 32, 0);
  EXPECT_EQ(star, Drawn());

  graphicSettings.showLabels = 0;
  Restart();
  DrawObjectGlyph(ObjMars, 32, 32);
  EXPECT_TRUE(Drawn().empty());
}

TEST(FontStrokes, TheGivenStringsAreKept) {
  const std::pair<int, const char*> given[] = {
      {32, ""}, {127, ""}, {141, ""}, {143, ""}, {144, ""}, {157, ""}, {160, ""},
      {33, "BR2D4BD2D0"}, {48, "BDD4NE4FR2EU4HL2G"}, {65, "BD6U4E2F2D2NL4D2"},
      {103, "BD8R3EU4HL2GD2FR2E"}, {128, "BR3NFLGDNRNLD2NRNLDFRE"}, {176, "BR2FGHE"},
      {196, "BD6U4E2F2D2NL4D2BU8BLD0BL2D0"},
  };
  // The table begins at character code 32, so code 65 is looked up at index 33.
  for (const auto& [code, strokes] : given) EXPECT_STREQ(FontStrokeTable[code - 32], strokes) << code;
}

// Every character is drawable and stays in its column of the cell; only the
// given empty codes are blank.
TEST_F(StrokeTest, EveryCharacterDrawsInsideItsCell) {
  const std::vector<int> blank = {32, 127, 141, 143, 144, 157, 160};
  for (int code = 32; code <= 255; code++) {
    ::testing::internal::CaptureStderr();
    const PixelList drawn = DrawnBy(FontStrokeTable[code - 32], 20, 20);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << code;
    const bool empty = std::find(blank.begin(), blank.end(), code) != blank.end();
    EXPECT_EQ(drawn.empty(), empty) << code;
    for (const auto& [x, y] : drawn) {
      // Relative to the starting point the cell spans columns 0 to 5 and rows -2 to 9. Starting at
      // 20 leaves room on every side, so a stroke that strays a little still lands on the bitmap
      // and is caught.
      EXPECT_TRUE(x >= 20 && x < 26 && y >= 18 && y < 30) << code << ": " << x - 20 << "," << y - 20;
    }
  }
}

}  // namespace
