/*
 * Writes PostScript text straight to graphicState.graphicsFile, line by line. The header goes
 * first, while the page size is still in pixels; PlacePostScriptPage then sets up the coordinates
 * and turns the sizes into device units. Drawing code adds segments to one pending path and
 * reports them to AddPostScriptSegments. The setters compare with the values remembered in
 * graphicState and write only changes, stroking the pending path first where the setting affects
 * it. The trailer strokes what is left.
 */
#include "device/postscript.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// A path is stroked once it holds more segments than this, which keeps paths
// within what printers accept; a line or a dot counts 2.
constexpr int SegmentLimit = 2000;
constexpr int PointsPerInch = 72;
// In points; the bounding box of a complete page is inset by this much on each side.
constexpr int PageMargin = 9;
constexpr int DashUnit = 11;
constexpr const char* CreationDate = "March 2016";

// Interpreters below language level 2 get procedures for sf, rf and rc; the others get the
// built-in operators under those names, so callers pass the same operands to both. The d procedure
// draws a segment of no length, which shows as a dot only with round caps. The el procedure
// restores the matrix before it strokes, so that the pen is not stretched along with the ellipse.
constexpr const char* Prolog[] = {
    "/languagelevel where{pop languagelevel}{1}ifelse 2 lt{",
    "/sf{exch findfont exch dup type/arraytype eq{makefont}{scalefont}ifelse setfont}bind def",
    "/rf{gsave newpath",
    "4 -2 roll moveto dup 0 exch rlineto exch 0 rlineto neg 0 exch rlineto closepath",
    "fill grestore}bind def",
    "/rc{newpath",
    "4 -2 roll moveto dup 0 exch rlineto exch 0 rlineto neg 0 exch rlineto closepath",
    "clip newpath}bind def",
    "}{/sf/selectfont load def/rf/rectfill load def/rc/rectclip load def}ifelse",
    "/center{0 begin gsave dup 4 2 roll translate newpath 0 0 moveto false charpath flattenpath "
    "pathbbox /URy exch def/URx exch def/LLy exch def/LLx exch def URx LLx sub 0.5 mul LLx add neg "
    "URy LLy sub 0.5 mul LLy add neg 0 0 moveto rmoveto show grestore end}bind def",
    "/center load 0 4 dict put",
    "/c{setrgbcolor}bind def",
    "/d{moveto 0 0 rlineto}bind def",
    "/l{4 2 roll moveto lineto}bind def",
    "/t{lineto}bind def",
    "/el{newpath matrix currentmatrix 5 1 roll translate scale 0 0 1 0 360 arc setmatrix stroke}bind def",
};

// Sizes are in device units. The empty first entry lines the table up with the font numbers.
struct FontLine {
  const char* name;
  int size;
};
// By PsFont: the glyph font for signs and other glyphs, Times-Roman for house
// numbers, Courier for text.
constexpr FontLine Fonts[] = {{nullptr, 0}, {"Kesta", 352}, {"Kesta", 253}, {"Times-Roman", 286}, {"Courier", 110}};

// Does no formatting, so percent signs are written as they stand here, while WritePostScriptLine
// needs each one doubled.
void WriteLiteral(const char* line) {
  FILE* file = graphicState.graphicsFile;
  if (file == nullptr) return;
  std::fputs(line, file);
  std::fputc('\n', file);
}

// The paper's size in points.
int64_t PaperPoints(double inches) { return TruncateToInt(PointsPerInch * inches + 0.5); }

// A file name on a comment line: a control character would end the comment
// and leave the rest of the name to the interpreter.
std::string CommentText(const char* text) {
  // A null path gives an empty title. The cast below keeps bytes from 0x80 up, which could
  // otherwise compare as negative and be blanked.
  std::string result = text != nullptr ? text : "";
  for (char& c : result)
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = ' ';
  return result;
}

}  // namespace

void WritePostScriptLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = FormatTextV(format, args);
  va_end(args);
  WriteLiteral(line.c_str());
}

// Without the backslashes an unpaired parenthesis would end the string early or leave it open. The
// four bytes of f(x) become six. The text must not be null.
std::string EscapePostScriptText(const char* text) {
  std::string result;
  for (const char* p = text; *p != '\0'; p++) {
    if (*p == '\\' || *p == '(' || *p == ')') result += '\\';
    result += *p;
  }
  return result;
}

// Must run before PlacePostScriptPage, since the encapsulated bounding box takes the width and
// height as points.
void WritePostScriptHeader() {
  const GraphicSettings& gs = graphicSettings;
  GraphicState& g = graphicState;
  const std::string title = CommentText(g.graphicsPath);
  if (g.encapsulated) {
    WriteLiteral("%!PS-Adobe-2.0 EPSF-2.0");
  } else {
    WriteLiteral("%!PS-Adobe-2.0");
  }
  WritePostScriptLine("%%%%Title: %s", title.c_str());
  WritePostScriptLine("%%%%Creator: %s %s", programName, programVersion);
  WritePostScriptLine("%%%%CreationDate: %s", CreationDate);
  if (g.encapsulated) {
    WritePostScriptLine("%%%%BoundingBox: 0 0 %d %d", gs.width, gs.height);
    WriteLiteral("%%EndComments");
    WriteLiteral("%%BeginSetup");
    for (const char* line : Prolog) WriteLiteral(line);
    WriteLiteral("%%EndSetup");
    // Clips the drawing to the bounding box; a complete page gets no such clip.
    WritePostScriptLine("0 0 %d %d rc", gs.width, gs.height);
  } else {
    WriteLiteral("%%Pages: 1 1");
    WriteLiteral("%%DocumentFonts: (atend)");
    // Paper of 8.5 by 11 inches is 612 by 792 points, which gives the box 9 9 603 783.
    WritePostScriptLine("%%%%BoundingBox: %d %d %lld %lld", PageMargin, PageMargin,
                        static_cast<long long>(PaperPoints(gs.paperWidth) - PageMargin),
                        static_cast<long long>(PaperPoints(gs.paperHeight) - PageMargin));
    WriteLiteral("%%EndComments");
    WriteLiteral("%%BeginProcSet: common");
    for (const char* line : Prolog) WriteLiteral(line);
    WriteLiteral("%%EndProcSet");
    WriteLiteral("%%Page: 1 1");
  }
  SelectPostScriptFont(PsFontGlyphs);
  WriteLiteral("gsave");
  SetPostScriptLineWidth(g.lineWidth / 2);
  // Needed even though the setter above forgets the line too, because it returns early when the
  // width is unchanged.
  ForgetLastLine();
  ShowNotice("Creating PostScript chart file.");
}

void WritePostScriptTrailer() {
  // Must come before showpage, or the last lines would be missing from the page.
  StrokePostScriptPath();
  // An encapsulated file ends without showpage, as the document that includes it puts out the
  // page.
  if (graphicState.encapsulated) {
    WriteLiteral("%%EOF");
    return;
  }
  WriteLiteral("showpage");
  WriteLiteral("%%PageTrailer");
  WriteLiteral("%%Trailer");
  WriteLiteral("%%DocumentFonts: Times-Roman");
  // Completes the font list that the header deferred with (atend).
  if (graphicSettings.systemFontUse != FontUseNone) {
    WriteLiteral("%%+ Courier");
    WriteLiteral("%%+ Kesta");
  }
}

// Call once for each file: the sizes and scales are multiplied in place, so a second call would
// enlarge them again.
void PlacePostScriptPage() {
  GraphicSettings& gs = graphicSettings;
  GraphicState& g = graphicState;
  if (g.encapsulated) {
    // Moves the origin to the top left corner; the flip further down then makes y grow downwards.
    WritePostScriptLine("0 %d translate", gs.height);
  } else {
    // Still in pixels here: the image is centred on the paper at one pixel
    // a point.
    if (gs.paperOrientation == 0) gs.paperOrientation = gs.width > gs.height ? -1 : 1;
    const int64_t p = PaperPoints(gs.paperWidth);
    const int64_t q = PaperPoints(gs.paperHeight);
    if (gs.paperOrientation < 0) {
      // An image of 720 by 540 on 612 by 792 paper starts at 576 756. Turned, its width runs down
      // the page to 36 and its height runs left to 36, so the margins are equal.
      WritePostScriptLine("%lld %lld translate", static_cast<long long>((p + gs.height) / 2),
                          static_cast<long long>((q + gs.width) / 2));
      WriteLiteral("-90 rotate");
    } else {
      // An image of 540 by 720 on the same paper starts at 36 756, its top left corner.
      WritePostScriptLine("%lld %lld translate", static_cast<long long>((p - gs.width) / 2),
                          static_cast<long long>((q + gs.height) / 2));
    }
  }
  WriteLiteral("1 -1 scale");
  gs.scalePercent *= DeviceUnitPostScript;
  gs.width *= DeviceUnitPostScript;
  gs.height *= DeviceUnitPostScript;
  g.glyphScale *= DeviceUnitPostScript;
  WritePostScriptLine("1 %d div dup scale", static_cast<int>(DeviceUnitPostScript));
}

// Writes nothing when no segments are pending. Stroking clears the current point, so the last line
// is forgotten and the next one has to begin with its own starting point.
void StrokePostScriptPath() {
  GraphicState& g = graphicState;
  if (g.psPendingSegments >= 1) WriteLiteral("stroke");
  g.psPendingSegments = 0;
  ForgetLastLine();
}

// Call after the segments are written, as this may stroke them at once. With 2 for each line, 1000
// lines stay pending and the next one brings the count to 2002 and the stroke.
void AddPostScriptSegments(int count) {
  GraphicState& g = graphicState;
  g.psPendingSegments += count;
  if (g.psPendingSegments > SegmentLimit) StrokePostScriptPath();
}

void SetPostScriptLineCap(int cap) {
  GraphicState& g = graphicState;
  if (cap == g.psLineCap) return;
  // A stroke uses the settings in force when it happens, so lines already collected must be
  // stroked before the change. The dash and width setters keep the same order.
  StrokePostScriptPath();
  WritePostScriptLine("%d setlinecap", cap);
  g.psLineCap = cap;
}

void SetPostScriptDash(int spacing) {
  GraphicState& g = graphicState;
  if (spacing == g.psDash) return;
  StrokePostScriptPath();
  if (spacing > 0)
    WritePostScriptLine("[%d %lld]0 setdash", DashUnit, static_cast<long long>(DashUnit) * spacing);
  else
    WriteLiteral("[]0 setdash");
  g.psDash = spacing;
}

void SetPostScriptLineWidth(int width) {
  GraphicState& g = graphicState;
  if (width == g.psLineWidth) return;
  StrokePostScriptPath();
  WritePostScriptLine("%d setlinewidth", width);
  g.psLineWidth = width;
}

// The pending path is left alone, since the font plays no part in stroking.
void SelectPostScriptFont(int font) {
  GraphicState& g = graphicState;
  if (graphicSettings.systemFontUse == FontUseNone || font == g.psFont) return;
  if (font < PsFontSigns || font > PsFontText) return;
  const FontLine& line = Fonts[font];
  // The negative vertical scale cancels the page's flipped y axis; without it the characters would
  // be upside down.
  WritePostScriptLine("/%s[%d 0 0 -%d 0 0]sf", line.name, line.size, line.size);
  g.psFont = font;
}
