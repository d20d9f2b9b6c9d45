// PostScript output: the header and prolog of both kinds of file, the page
// placement, the trailer, and the path, pen, colour and font state that the
// primitives, lines and glyph drawers write only when it changes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "device/lines.h"
#include "device/glyphs.h"
#include "device/postscript.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "shell/settings.h"
#include "vector_output_fixture.h"

namespace {

using Lines = std::vector<std::string>;

const Lines Prolog = {
    R"(/languagelevel where{pop languagelevel}{1}ifelse 2 lt{)",
    R"(/sf{exch findfont exch dup type/arraytype eq{makefont}{scalefont}ifelse setfont}bind def)",
    R"(/rf{gsave newpath)",
    R"(4 -2 roll moveto dup 0 exch rlineto exch 0 rlineto neg 0 exch rlineto closepath)",
    R"(fill grestore}bind def)",
    R"(/rc{newpath)",
    R"(4 -2 roll moveto dup 0 exch rlineto exch 0 rlineto neg 0 exch rlineto closepath)",
    R"(clip newpath}bind def)",
    R"(}{/sf/selectfont load def/rf/rectfill load def/rc/rectclip load def}ifelse)",
    R"(/center{0 begin gsave dup 4 2 roll translate newpath 0 0 moveto false charpath flattenpath pathbbox /URy exch def/URx exch def/LLy exch def/LLx exch def URx LLx sub 0.5 mul LLx add neg URy LLy sub 0.5 mul LLy add neg 0 0 moveto rmoveto show grestore end}bind def)",
    R"(/center load 0 4 dict put)",
    R"(/c{setrgbcolor}bind def)",
    R"(/d{moveto 0 0 rlineto}bind def)",
    R"(/l{4 2 roll moveto lineto}bind def)",
    R"(/t{lineto}bind def)",
    R"(/el{newpath matrix currentmatrix 5 1 roll translate scale 0 0 1 0 360 arc setmatrix stroke}bind def)",
};

// Keeps the parts in argument order and adds nothing between them, so the result can be compared
// directly with the lines of a file.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Counts whole-line matches only: "stroke" is not found inside a longer line such as the one
// defining el.
int Count(const Lines& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

class PostScriptOutputTest : public PostScriptTest {
 protected:
  // The base fixture has to be set up before the file is started. Tests that need another size or
  // kind, or a clean state per case, call StartPostScript again.
  void SetUp() override {
    PostScriptTest::SetUp();
    StartPostScript();
  }
  // The header of the file now started, at 640 by 480 pixels; returns the
  // notices it showed.
  std::string WriteHeader() {
    ::testing::internal::CaptureStderr();
    // The notice goes to stderr, so the call must sit between starting the capture and collecting
    // it.
    WritePostScriptHeader();
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(PostScriptOutputTest, EncapsulatedHeaderAndTrailer) {
  EXPECT_EQ(WriteHeader(), "Creating PostScript chart file.\n");
  // Index 9 is the line defining center; a line added to or taken from the prolog above it shifts
  // this index.
  EXPECT_EQ(Prolog[9].size(), 262u);  // kept whole, longer than a DSC line should be
  const Lines header = Join({{"%!PS-Adobe-2.0 EPSF-2.0", "%%Title: chart.eps", "%%Creator: Kestavon 6.10",
                              "%%CreationDate: March 2016", "%%BoundingBox: 0 0 640 480", "%%EndComments",
                              "%%BeginSetup"},
                             Prolog,
                             {"%%EndSetup", "0 0 640 480 rc", "/Kesta[253 0 0 -253 0 0]sf", "gsave",
                              "5 setlinewidth"}});
  EXPECT_EQ(AllLines(), header);
  // Marking after the header leaves just the drawing and the trailer to compare. The line is still
  // an open path when the trailer begins, so the expected "stroke" comes from the trailer; without
  // it the last path would not be painted. An encapsulated file ends without showpage.
  const size_t mark = Mark();
  SetDrawColor(15);
  DrawLine(1, 2, 3, 4, 0);
  WritePostScriptTrailer();
  EXPECT_EQ(LinesSince(mark), (Lines{"1.00 1.00 1.00 c", "1 setlinecap", "1 2 3 4 l", "stroke", "%%EOF"}));
}

TEST_F(PostScriptOutputTest, PageHeaderAndTrailerWithAndWithoutFonts) {
  // The values 1 and 2 must give the same header and trailer; only 0 leaves out the glyph font.
  for (const int fonts : {1, 0, 2}) {
    StartPostScript(640, 480, PsOutputPage);
    graphicState.graphicsPath = "chart.ps";
    graphicSettings.systemFontUse = fonts;
    WriteHeader();
    Lines expected = Join({{"%!PS-Adobe-2.0", "%%Title: chart.ps", "%%Creator: Kestavon 6.10",
                            "%%CreationDate: March 2016", "%%Pages: 1 1", "%%DocumentFonts: (atend)",
                            "%%BoundingBox: 9 9 603 783", "%%EndComments", "%%BeginProcSet: common"},
                           Prolog,
                           {"%%EndProcSet", "%%Page: 1 1"}});
    // With fonts off the glyph font is not selected in the header, and the trailer then names
    // Times-Roman alone.
    if (fonts) expected.push_back("/Kesta[253 0 0 -253 0 0]sf");
    expected.push_back("gsave");
    expected.push_back("5 setlinewidth");
    EXPECT_EQ(AllLines(), expected) << fonts;
    const size_t mark = Mark();
    // Nothing was drawn after the header, so no stroke line comes before showpage.
    WritePostScriptTrailer();
    Lines trailer = {"showpage", "%%PageTrailer", "%%Trailer", "%%DocumentFonts: Times-Roman"};
    if (fonts) trailer.insert(trailer.end(), {"%%+ Courier", "%%+ Kesta"});
    EXPECT_EQ(LinesSince(mark), trailer) << fonts;
  }
}

// A name typed with a control character in it cannot break the comment line.
TEST_F(PostScriptOutputTest, TitleKeepsToItsLine) {
  // The newline and the carriage return each become one space. Finding the creator on the very
  // next line shows that the title did not spill into an extra line.
  graphicState.graphicsPath = "a\nb\r.eps";
  WriteHeader();
  EXPECT_EQ(AllLines()[1], "%%Title: a b .eps");
  EXPECT_EQ(AllLines()[2], "%%Creator: Kestavon 6.10");
}

// One page and the lines that place it. Paper sizes are in inches, at 72 points each. An
// orientation of 1 is portrait, -1 landscape, and 0 lets the page's shape decide; orientationAfter
// is what the setting holds once the page is placed.
struct PlacementCase {
  const char* what;
  int kind;
  int width, height;
  int orientation;
  double paperWidth, paperHeight;
  Lines lines;
  int orientationAfter;
};

// Pages are centred on the paper, and the origin goes to the image's top left corner because y is
// flipped afterwards. For 480 by 640 on 612 by 792 points, x is (612 - 480) / 2 = 66 and y is (792
// + 640) / 2 = 716. In landscape the sides swap: 640 by 480 gives x = (612 + 480) / 2 = 546 and
// the same y. An encapsulated file ignores the paper and moves up by its own height.
TEST_F(PostScriptOutputTest, PagePlacement) {
  const PlacementCase cases[] = {
      {"encapsulated", PsOutputEncapsulated, 640, 480, 0, 8.5, 11.0, {"0 480 translate"}, 0},
      {"wide page, landscape by its shape", PsOutputPage, 640, 480, 0, 8.5, 11.0,
       {"546 716 translate", "-90 rotate"}, -1},
      {"tall page, portrait by its shape", PsOutputPage, 480, 640, 0, 8.5, 11.0, {"66 716 translate"}, 1},
      {"square page, portrait", PsOutputPage, 480, 480, 0, 8.5, 11.0, {"66 636 translate"}, 1},
      {"-YXp 1: a wide portrait page is placed off the paper's left edge", PsOutputPage, 640, 480, 1, 8.5,
       11.0, {"-14 636 translate"}, 1},
      {"-YXp -1 on A4 (595 by 842 points)", PsOutputPage, 480, 480, -1, 8.27, 11.69,
       {"537 661 translate", "-90 rotate"}, -1},
  };
  for (const PlacementCase& c : cases) {
    StartPostScript(c.width, c.height, c.kind);
    graphicSettings.paperOrientation = c.orientation;
    graphicSettings.paperWidth = c.paperWidth;
    graphicSettings.paperHeight = c.paperHeight;
    // Starting values other than 1 show that the scales are multiplied by 11, not set to it: 200
    // becomes 2200 and 2 becomes 22.
    graphicSettings.scalePercent = 200;
    graphicState.glyphScale = 2;
    PlacePostScriptPage();
    EXPECT_EQ(AllLines(), Join({c.lines, {"1 -1 scale", "1 11 div dup scale"}})) << c.what;
    EXPECT_EQ(graphicSettings.paperOrientation, c.orientationAfter) << c.what;
    // From here on the page is in units of 1/11 point.
    EXPECT_EQ(graphicSettings.width, 11 * c.width) << c.what;
    EXPECT_EQ(graphicSettings.height, 11 * c.height) << c.what;
    EXPECT_EQ(graphicSettings.scalePercent, 2200) << c.what;
    EXPECT_EQ(graphicState.glyphScale, 22) << c.what;
  }
}

// The second request for colour 9 writes nothing. Both -1 and 0x13, which lies outside the 16
// colours, fall back to the foreground.
TEST_F(PostScriptOutputTest, ColourLinesOnlyOnChange) {
  SetDrawColor(9);
  SetDrawColor(9);
  SetDrawColor(6);
  // No colour set yet, as under -Xj: the ink is the foreground colour.
  SetDrawColor(-1);
  // Changing the foreground from white to black makes the second fallback visible as a line of its
  // own.
  graphicState.foregroundColor = 0;
  SetDrawColor(0x13);
  EXPECT_EQ(AllLines(), (Lines{"1.00 0.00 0.00 c", "0.00 0.50 0.50 c", "1.00 1.00 1.00 c", "0.00 0.00 0.00 c"}));
  // A colour change strokes the path drawn so far first.
  const size_t mark = Mark();
  // PostScript paints a path in the colour current at the time of the stroke, so without the early
  // stroke this line would come out in colour 2.
  DrawLine(0, 0, 5, 5, 0);
  SetDrawColor(2);
  EXPECT_EQ(LinesSince(mark), (Lines{"1 setlinecap", "0 0 5 5 l", "stroke", "0.00 0.50 0.00 c"}));
}

// The drawing functions are lambdas without captures, so they convert to plain function pointers
// and work only on the shared graphics state. The expected lines start after the colour has been
// set.
struct LineCase {
  const char* what;
  void (*draw)();
  Lines lines;
};

// In the expected output l starts a subpath with its own moveto, while t only adds a lineto from
// the end of the previous line. Cap, dash and width apply to a whole path when it is stroked, so
// changing one of them has to stroke the pending path first.
TEST_F(PostScriptOutputTest, PathsCapsAndDashes) {
  const LineCase cases[] = {
      {"joined lines continue one path",
       [] {
         DrawLine(0, 0, 10, 0, 0);
         DrawLine(10, 0, 10, 10, 0);
         DrawLine(10, 10, 0, 10, 0);
       },
       {"1 setlinecap", "0 0 10 0 l", "10 10 t", "0 10 t"}},
      {"a colour change makes the third line a new one",
       [] {
         DrawLine(0, 0, 10, 0, 0);
         DrawLine(10, 0, 10, 10, 0);
         SetDrawColor(12);
         DrawLine(10, 10, 0, 10, 0);
       },
       {"1 setlinecap", "0 0 10 0 l", "10 10 t", "stroke", "0.00 0.00 1.00 c", "10 10 0 10 l"}},
      {"a line that does not join starts a subpath",
       [] {
         DrawLine(0, 0, 10, 0, 0);
         DrawLine(20, 0, 30, 0, 0);
       },
       {"1 setlinecap", "0 0 10 0 l", "20 0 30 0 l"}},
      {"two dashed lines write the dash once, a solid one clears it",
       [] {
         // A spacing of n gives a dash of 11 units and a gap of 11 x n, here [11 22].
         DrawLine(0, 0, 10, 0, 2);
         DrawLine(0, 5, 10, 5, 2);
         DrawLine(0, 9, 10, 9, 0);
       },
       {"1 setlinecap", "[11 22]0 setdash", "0 0 10 0 l", "0 5 10 5 l", "stroke", "[]0 setdash",
        "0 9 10 9 l"}},
      {"a negative spacing is solid", [] { DrawLine(0, 0, 10, 0, -3); }, {"1 setlinecap", "0 0 10 0 l"}},
      {"a point breaks the chain",
       [] {
         DrawLine(0, 0, 10, 0, 0);
         // The point lies exactly where the line ended, yet the next line must start with l:
         // drawing a point forgets the remembered end.
         DrawPoint(10, 0);
         DrawLine(10, 0, 20, 0, 0);
       },
       {"1 setlinecap", "0 0 10 0 l", "10 0 d", "10 0 20 0 l"}},
      {"a spot triples the width for its dot",
       [] { DrawSpot(7, 8); },
       {"15 setlinewidth", "1 setlinecap", "7 8 d", "stroke", "5 setlinewidth"}},
      {"an ellipse is stroked at once with the flat cap and no dash",
       [] {
         DrawLine(0, 0, 10, 0, 1);
         // The operands are the two radii, then the centre, with halves dropped: (300 - 100) / 2 =
         // 100, (301 - 200) / 2 = 50, and a centre of (200, 250). The solid line that follows
         // restores the round cap but needs no setdash, as the ellipse has already cleared the
         // dash.
         DrawEllipse(100, 200, 300, 301);
         DrawLine(10, 0, 20, 0, 0);
       },
       {"1 setlinecap", "[11 11]0 setdash", "0 0 10 0 l", "stroke", "0 setlinecap", "[]0 setdash",
        "100 50 200 250 el", "1 setlinecap", "10 0 20 0 l"}},
      // The forgotten end is (-1, -1): a line from there after a stroke is not
      // a continuation of a path that no longer exists.
      {"a line from (-1, -1) after a stroke",
       [] {
         DrawLine(5, 5, 6, 6, 0);
         StrokePostScriptPath();
         DrawLine(-1, -1, 4, 4, 0);
       },
       {"1 setlinecap", "5 5 6 6 l", "stroke", "-1 -1 4 4 l"}},
      {"a line ending at (-1, -1) is not continued either",
       [] {
         DrawLine(5, 5, -1, -1, 0);
         DrawLine(-1, -1, 4, 4, 0);
       },
       {"1 setlinecap", "5 5 -1 -1 l", "-1 -1 4 4 l"}},
  };
  for (const LineCase& c : cases) {
    StartPostScript();
    // The header is not written in these cases, so the width it would leave is set by hand. The
    // spot case depends on it: 3 x 5 = 15 for the dot, then back to 5.
    graphicState.psLineWidth = 5;
    SetDrawColor(15);
    const size_t mark = Mark();
    c.draw();
    EXPECT_EQ(LinesSince(mark), c.lines) << c.what;
  }
}

// Every line and dot counts two segments; the path is stroked once it holds
// more than 2000, and the next line starts a new one.
TEST_F(PostScriptOutputTest, LongPathsAreStroked) {
  // Separate subpaths and one long chain must reach the limit after the same number of lines.
  for (const bool joined : {false, true}) {
    StartPostScript();
    SetDrawColor(15);
    const size_t mark = Mark();
    for (int i = 0; i < 1001; i++) {
      // A step of 3 leaves a gap between one line's end at x + 1 and the next start, so those
      // lines do not join.
      const int x = joined ? i : 3 * i;
      DrawLine(x, 0, x + 1, 0, 0);
      // This is the thousandth line: 1000 x 2 = 2000 segments is still within the limit, and the
      // next line makes 2002 and triggers the stroke.
      if (i == 999) {
        EXPECT_EQ(Count(LinesSince(mark), "stroke"), 0);
      }
    }
    Lines lines = LinesSince(mark);
    EXPECT_EQ(lines.back(), "stroke") << joined;
    EXPECT_EQ(Count(lines, "stroke"), 1) << joined;
    // In the joined case this starts exactly at the last end, 1001, and must still be written with
    // l, because the stroke has consumed the path and its current point.
    DrawLine(joined ? 1001 : 4000, 0, 5000, 0, 0);
    EXPECT_EQ(LinesSince(mark).back(), (joined ? "1001 0 5000 0 l" : "4000 0 5000 0 l")) << joined;
    // The line just drawn is pending again, so the trailer adds the second stroke.
    WritePostScriptTrailer();
    EXPECT_EQ(Count(LinesSince(mark), "stroke"), 2) << joined;
  }
}

// The written corner is 2 less than the given one but not below 0, and each size is the difference
// of the ends plus 2: 100 to 199 becomes 98 with width 99 + 2 = 101. Clamping the corner does not
// shorten the size, so 1 to 10 gives 0 with width 11. The empty range writes no line, and the
// frame becomes four bars: top, left, right and bottom.
TEST_F(PostScriptOutputTest, RectanglesReachAQuarterOfTheLineWidthOut) {
  SetDrawColor(15);
  const size_t mark = Mark();
  FillRect(100, 50, 199, 59);
  FillRect(1, 0, 10, 10);
  FillRect(30, 30, 29, 40);  // an empty range
  DrawRectFrame(0, 0, 639, 479, 11, 11);
  EXPECT_EQ(LinesSince(mark), (Lines{"98 48 101 11 rf", "0 0 11 12 rf", "0 0 641 12 rf", "0 9 12 459 rf",
                                     "627 9 12 459 rf", "0 467 641 12 rf"}));
}

// Coordinates at the ends of the int range are written whole, without
// overflowing on the way.
TEST_F(PostScriptOutputTest, ExtremeCoordinates) {
  SetDrawColor(15);
  const size_t mark = Mark();
  // The width is 2147483647 + 2147483647 + 2 = 4294967296, which does not fit in an int, while the
  // far negative corner is clamped to 0.
  FillRect(INT_MIN + 1, 5, INT_MAX, 5);
  // The full range halves to a radius of 2147483647, and the centre, -1 / 2, rounds toward zero.
  DrawEllipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(LinesSince(mark), (Lines{"0 3 4294967296 2 rf", "2147483647 2147483647 0 0 el"}));
}

TEST_F(PostScriptOutputTest, TextInTheFontOrInStrokes) {
  SetDrawColor(15);
  size_t mark = Mark();
  // s = 11: the top left is (1000 + 11 - 3 x 6 x 11 / 2, 500 - 55); the text
  // is centred on its cells.
  DrawTextString("a(b", 1000, 500, 0);
  // Left and top aligned text starts one unit of 11 to the right, and center takes the middle: 11
  // + 3 x 66 / 2 = 110 across and 55 down. Brackets and backslashes are escaped, since they would
  // otherwise end or alter the PostScript string. The font line appears once because the three
  // strings share it.
  DrawTextString("c\\d", 0, 0, TextFlagLeft | TextFlagTop);
  DrawTextString("\xb0", 0, 0, TextFlagLeft | TextFlagTop);
  EXPECT_EQ(LinesSince(mark), (Lines{"/Courier[110 0 0 -110 0 0]sf", "1011 500(a\\(b)center",
                                     "110 55(c\\\\d)center", "44 55(\xb0)center"}));
  // Erased: the box in the background colour, then the text colour again.
  graphicState.backgroundColor = 4;
  mark = Mark();
  // The box runs from x = 11 to 142 and y = 0 to 88, and is widened as in FillRect to 9 0 133 90.
  // No font line is expected, as Courier is still selected.
  DrawTextString("ab", 0, 0, TextFlagLeft | TextFlagTop | TextFlagErase);
  EXPECT_EQ(LinesSince(mark), (Lines{"0.00 0.00 0.50 c", "9 0 133 90 rf", "1.00 1.00 1.00 c", "77 55(ab)center"}));

  // With fonts off the same text is drawn as line segments, so the test checks for a number of
  // lines and the absence of center, not for exact strokes.
  graphicSettings.systemFontUse = 0;
  mark = Mark();
  DrawTextString("a(b", 1000, 500, 0);
  const Lines stroked = LinesSince(mark);
  EXPECT_GT(stroked.size(), 5u);
  for (const std::string& line : stroked) EXPECT_EQ(line.find("center"), std::string::npos);
}

// The fonts field goes into systemFontUse: 0 strokes the glyphs, 1 uses fonts wherever a character
// exists, and 2 keeps them for signs and house numbers.
struct GlyphCase {
  const char* what;
  int fonts;
  void (*draw)();
  Lines lines;  // empty: the glyph is stroked
};

TEST_F(PostScriptOutputTest, GlyphsInTheirFonts) {
  const GlyphCase cases[] = {
      {"sign", 1, [] { DrawSignGlyph(SignAries, 30, 40); }, {"/Kesta[352 0 0 -352 0 0]sf", "30 40(A)center"}},
      {"Pisces", 1, [] { DrawSignGlyph(SignPisces, 30, 40); }, {"/Kesta[352 0 0 -352 0 0]sf", "30 40(L)center"}},
      {"house", 1, [] { DrawHouseNumber(12, 30, 40); }, {"/Times-Roman[286 0 0 -286 0 0]sf", "30 40(12)center"}},
      {"object", 1, [] { DrawObjectGlyph(ObjSun, 30, 40); }, {"30 40(Q)center"}},
      {"North Node", 1, [] { DrawObjectGlyph(ObjNorthNode, 30, 40); }, {"30 40(<)center"}},
      {"the ninth cusp", 1, [] { DrawObjectGlyph(CuspObject(9), 30, 40); }, {"30 40(b)center"}},
      {"Chiron has no character", 1, [] { DrawObjectGlyph(ObjChiron, 30, 40); }, {}},
      {"aspect", 1, [] { DrawAspectGlyph(AspSquare, 30, 40); }, {"30 40(#)center"}},
      {"semisquare", 1, [] { DrawAspectGlyph(AspSemisquare, 30, 40); }, {"30 40(\\()center"}},
      {"sesquiquadrate", 1, [] { DrawAspectGlyph(AspSesquiquadrate, 30, 40); }, {"30 40(\\))center"}},
      {"quintile", 1, [] { DrawAspectGlyph(AspQuintile, 30, 40); }, {"30 40(+)center"}},
      {"septile has no character", 1, [] { DrawAspectGlyph(AspSeptile, 30, 40); }, {}},
      {"fonts for signs only: object", 2, [] { DrawObjectGlyph(ObjSun, 30, 40); }, {}},
      {"fonts for signs only: aspect", 2, [] { DrawAspectGlyph(AspSquare, 30, 40); }, {}},
      {"fonts for signs only: house", 2, [] { DrawHouseNumber(3, 30, 40); },
       {"/Times-Roman[286 0 0 -286 0 0]sf", "30 40(3)center"}},
      {"no fonts: sign", 0, [] { DrawSignGlyph(SignAries, 30, 40); }, {}},
      // The parallel glyphs have no character: they are stroked.
      {"parallel", 1,
       [] {
         // Set inside the case, because the loop clears it before calling draw; otherwise the
         // conjunction would be drawn as an ordinary aspect.
         settings.pass.parallelAspects = 1;
         DrawAspectGlyph(AspConjunct, 30, 40);
       },
       {}},
  };
  for (const GlyphCase& c : cases) {
    StartPostScript();
    graphicSettings.systemFontUse = c.fonts;
    settings.pass.parallelAspects = 0;
    // Object and aspect cases expect no font line, which holds only while the glyph font counts as
    // already selected. Signs and house numbers use another size or font and so write their own.
    graphicState.psFont = PsFontGlyphs;  // as the header leaves it
    SetDrawColor(15);
    const size_t mark = Mark();
    c.draw();
    const Lines lines = LinesSince(mark);
    if (c.lines.empty()) {
      for (const std::string& line : lines) EXPECT_EQ(line.find("center"), std::string::npos) << c.what;
      // The absence of center alone would also pass if nothing were drawn; a round cap line shows
      // that strokes were written.
      EXPECT_GE(Count(lines, "1 setlinecap"), 1) << c.what;
    } else {
      EXPECT_EQ(lines, c.lines) << c.what;
    }
  }
}

// Stars are labelled with their names' first letters in the text font.
TEST_F(PostScriptOutputTest, StarsAreLabelledInCourier) {
  SetDrawColor(15);
  const size_t mark = Mark();
  // Three letters at the same place as "a(b" in the text test land on the same centre, 1000 + 11 =
  // 1011, so the label follows the ordinary text path.
  DrawObjectGlyph(ObjFirstStar, 1000, 500);
  EXPECT_EQ(LinesSince(mark), (Lines{"/Courier[110 0 0 -110 0 0]sf", "1011 500(Ach)center"}));
}

}  // namespace
