// make_font_strokes: makes the stroke font of graphic text (FontStrokeTable)
// from a 6x10 bitmap font and writes it as a C++ source.
//
//   make_font_strokes FONT.bdf OUTPUT.cpp    (normally tools/fonts/6x10-cp1252.bdf
//                                             and src/data/font_strokes.cpp)
//   make_font_strokes --subset FULL.bdf OUTPUT.bdf
//
// The font: the "misc-fixed" 6x10 font (-Misc-Fixed-Medium-R-Normal--10-100-
// 75-75-C-60-ISO10646-1) of the Debian package xfonts-base, file
// /usr/share/fonts/X11/misc/6x10.pcf.gz, whose licence reads "Public domain
// font. Share and enjoy." It was turned into BDF text with the Debian package
// pcf2bdf (zcat 6x10.pcf.gz > 6x10.pcf; pcf2bdf -o 6x10.bdf 6x10.pcf), and the
// --subset form of this program kept the glyphs the table needs, so that
// tools/fonts/6x10-cp1252.bdf (committed) is all the table is made from.
//
// How the table is made:
//  1. Codes. Entry code - 32 for each code 32..255 of the Windows-1252
//     character set, looked up in the font by its Unicode code point. Code 129
//     has no character in that set; it shows the font's glyph 0, a dotted box.
//  2. Cell. The font's cell is 6 pixels wide and 10 high with 8 rows above the
//     baseline. Every glyph is moved up one row, so that capitals and digits
//     fill rows 0 to 6 of the stroke cell and descenders reach rows 8 and 9;
//     the accents of capitals move to row -1.
//  3. Strokes. Each pair of ink pixels that touch along a side is joined; a
//     pair that touches only at a corner is joined diagonally unless one of the
//     two other pixels of their 2x2 square is ink (those are joined through
//     it). Joins in one direction that follow each other become one stroke;
//     a pixel with no join is a dot (D0).
//  4. Order. The pen starts at the top left of the cell. It draws a stroke that
//     begins where it stands when there is one, returning with N from a stroke
//     that leads to nothing more while others still start there; else it moves
//     (B) to the nearest end of a stroke left, preferring ends where an odd
//     number of strokes meet. Drawn at one unit a pixel, every string is checked
//     to plot exactly the pixels of its glyph.
//  5. Fixed strings. The blank, 127, 141, 143, 144, 157 and 160 are empty, and
//     "!", "0", "A", "g", the euro sign, the degree sign and "A" with diaeresis
//     keep the strings they were given by hand; they replace what the font gives.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int FirstCode = 32;
constexpr int CodeCount = 224;
constexpr int RowShift = 1;  // glyphs move up one row
constexpr int Ascent = 8;
constexpr int UndefinedGlyph = 0;  // the font's glyph 0: a dotted box

// Unicode code points of Windows-1252 codes 128..159; 0 where the set has none.
constexpr int Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Strings that are given, not made from the font.
const std::map<int, std::string> FixedStrings = {
    {32, ""},
    {33, "BR2D4BD2D0"},
    {48, "BDD4NE4FR2EU4HL2G"},
    {65, "BD6U4E2F2D2NL4D2"},
    {103, "BD8R3EU4HL2GD2FR2E"},
    {127, ""},
    {128, "BR3NFLGDNRNLD2NRNLDFRE"},
    {141, ""},
    {143, ""},
    {144, ""},
    {157, ""},
    {160, ""},
    {176, "BR2FGHE"},
    {196, "BD6U4E2F2D2NL4D2BU8BLD0BL2D0"},
};

// The font glyph of a code: its Unicode code point, or glyph 0 for 129.
int GlyphOfCode(int code) {
  if (code >= 128 && code < 160) {
    const int point = Cp1252High[code - 128];
    return point != 0 ? point : UndefinedGlyph;
  }
  return code;
}

using Pixel = std::pair<int, int>;  // x, y in stroke-cell rows
using PixelSet = std::set<Pixel>;

struct Glyph {
  std::vector<std::string> lines;  // the glyph's BDF block, ENCODING to ENDCHAR
  PixelSet ink;
};

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "make_font_strokes: " << message << "\n";
  std::exit(1);
}

// The glyphs of a BDF file by encoding, with the header lines before them.
std::map<int, Glyph> ReadBdf(const std::string& path, std::vector<std::string>& header) {
  std::ifstream in(path);
  if (!in) Fail("cannot read " + path);
  std::map<int, Glyph> glyphs;
  std::string line;
  bool inChars = false;
  bool seenChars = false;
  std::vector<std::string> block;
  int encoding = -1, width = 0, height = 0, xOffset = 0, yOffset = 0, row = -1;
  PixelSet ink;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "STARTCHAR") {
      inChars = true;
      seenChars = true;
      block.assign(1, line);
      ink.clear();
      encoding = -1;
      row = -1;
      continue;
    }
    if (!inChars) {
      // The subset writes its own count of glyphs.
      if (!seenChars && keyword != "CHARS") header.push_back(line);
      continue;
    }
    block.push_back(line);
    if (keyword == "ENCODING") {
      words >> encoding;
    } else if (keyword == "BBX") {
      words >> width >> height >> xOffset >> yOffset;
    } else if (keyword == "BITMAP") {
      row = 0;
    } else if (keyword == "ENDCHAR") {
      if (encoding >= 0) glyphs[encoding] = Glyph{block, ink};
      row = -1;
      inChars = false;
    } else if (row >= 0) {
      const unsigned long bits = std::strtoul(line.c_str(), nullptr, 16);
      const int bitCount = static_cast<int>(line.size()) * 4;
      for (int i = 0; i < width; i++) {
        if (bits & (1UL << (bitCount - 1 - i))) {
          const int y = Ascent - (yOffset + height) + row - RowShift;
          ink.insert({xOffset + i, y});
        }
      }
      row++;
    }
  }
  return glyphs;
}

constexpr int DirX[8] = {0, 0, -1, 1, 1, 1, -1, -1};
constexpr int DirY[8] = {-1, 1, 0, 0, -1, 1, 1, -1};
constexpr char DirLetter[8] = {'U', 'D', 'L', 'R', 'E', 'F', 'G', 'H'};

int DirectionOf(int dx, int dy) {
  for (int d = 0; d < 8; d++)
    if (DirX[d] == dx && DirY[d] == dy) return d;
  Fail("no direction");
}

int Sign(int v) { return (v > 0) - (v < 0); }

struct Stroke {
  Pixel a, b;
  bool used = false;
};

// The strokes and dots that cover the ink (step 3).
void FindStrokes(const PixelSet& ink, std::vector<Stroke>& strokes, std::vector<Pixel>& dots) {
  auto has = [&ink](int x, int y) { return ink.count({x, y}) > 0; };
  // Join directions that point forward: right, down, down-right, down-left.
  const int forward[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
  std::set<std::pair<Pixel, int>> joins;  // pixel and forward direction index
  std::set<Pixel> joined;
  for (const auto& [x, y] : ink) {
    for (int f = 0; f < 4; f++) {
      const int nx = x + forward[f][0], ny = y + forward[f][1];
      if (!has(nx, ny)) continue;
      if (f >= 2 && (has(nx, y) || has(x, ny))) continue;  // joined through a side
      joins.insert({{x, y}, f});
      joined.insert({x, y});
      joined.insert({nx, ny});
    }
  }
  for (const auto& [start, f] : joins) {
    const int px = start.first - forward[f][0], py = start.second - forward[f][1];
    if (joins.count({{px, py}, f})) continue;  // not the first join of its run
    Pixel end = start;
    while (joins.count({end, f})) end = {end.first + forward[f][0], end.second + forward[f][1]};
    strokes.push_back({start, end});
  }
  for (const Pixel& p : ink)
    if (!joined.count(p)) dots.push_back(p);
}

void AppendMove(std::string& out, char letter, int count, bool move, bool back) {
  if (count == 0) return;
  if (move) out += 'B';
  if (back) out += 'N';
  out += letter;
  if (count != 1) out += std::to_string(count);
}

// Pen moves without drawing: diagonal first, then straight.
void AppendTravel(std::string& out, Pixel from, Pixel to) {
  int dx = to.first - from.first, dy = to.second - from.second;
  const int diagonal = std::min(std::abs(dx), std::abs(dy));
  if (diagonal > 0) {
    AppendMove(out, DirLetter[DirectionOf(Sign(dx), Sign(dy))], diagonal, true, false);
    dx -= Sign(dx) * diagonal;
    dy -= Sign(dy) * diagonal;
  }
  if (dx != 0 || dy != 0)
    AppendMove(out, DirLetter[DirectionOf(Sign(dx), Sign(dy))], std::max(std::abs(dx), std::abs(dy)),
               true, false);
}

std::string MakeStrokeString(const PixelSet& ink) {
  std::vector<Stroke> strokes;
  std::vector<Pixel> dots;
  FindStrokes(ink, strokes, dots);
  std::vector<bool> dotDone(dots.size(), false);

  auto strokesAt = [&strokes](Pixel p) {
    int n = 0;
    for (const Stroke& s : strokes)
      if (!s.used && (s.a == p || s.b == p)) n++;
    return n;
  };
  std::string out;
  Pixel pen{0, 0};
  for (;;) {
    // A stroke that starts at the pen: one that leads on, else a dead end.
    int chosen = -1;
    bool deadEnd = false;
    for (size_t i = 0; i < strokes.size(); i++) {
      Stroke& s = strokes[i];
      if (s.used || (s.a != pen && s.b != pen)) continue;
      const Pixel far = s.a == pen ? s.b : s.a;
      s.used = true;
      const bool leadsOn = strokesAt(far) > 0;
      s.used = false;
      if (chosen < 0 || (leadsOn && deadEnd)) {
        chosen = static_cast<int>(i);
        deadEnd = !leadsOn;
      }
    }
    if (chosen >= 0) {
      Stroke& s = strokes[chosen];
      const Pixel far = s.a == pen ? s.b : s.a;
      s.used = true;
      const bool back = deadEnd && strokesAt(pen) > 0;
      const int dx = far.first - pen.first, dy = far.second - pen.second;
      AppendMove(out, DirLetter[DirectionOf(Sign(dx), Sign(dy))],
                 std::max(std::abs(dx), std::abs(dy)), false, back);
      if (!back) pen = far;
      continue;
    }
    // Nothing starts here: travel to the nearest end or dot left.
    int bestCost = 1 << 30;
    Pixel target{};
    bool found = false;
    auto consider = [&](Pixel p, int extra) {
      const int cost = 4 * std::max(std::abs(p.first - pen.first), std::abs(p.second - pen.second)) + extra;
      if (!found || cost < bestCost || (cost == bestCost && std::make_pair(p.second, p.first) <
                                                                 std::make_pair(target.second, target.first))) {
        bestCost = cost;
        target = p;
        found = true;
      }
    };
    for (const Stroke& s : strokes) {
      if (s.used) continue;
      for (const Pixel& p : {s.a, s.b}) consider(p, strokesAt(p) % 2 == 1 ? 0 : 1);
    }
    for (size_t i = 0; i < dots.size(); i++)
      if (!dotDone[i]) consider(dots[i], 2);
    if (!found) break;
    AppendTravel(out, pen, target);
    pen = target;
    for (size_t i = 0; i < dots.size(); i++) {
      if (!dotDone[i] && dots[i] == pen) {
        out += "D0";
        dotDone[i] = true;
      }
    }
  }
  return out;
}

// The pixels a stroke string plots at one unit a pixel.
PixelSet PlotStrokeString(const std::string& text) {
  PixelSet plotted;
  Pixel pen{0, 0};
  size_t i = 0;
  while (i < text.size()) {
    bool move = false, back = false;
    char c = text[i++];
    if (c == 'B') {
      move = true;
      c = text[i++];
    }
    if (c == 'N') {
      back = true;
      c = text[i++];
    }
    int d = 0;
    while (d < 8 && DirLetter[d] != c) d++;
    if (d == 8) Fail("bad letter in " + text);
    int count = 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      count = count * 10 + (text[i++] - '0');
      digits = true;
    }
    if (!digits) count = 1;
    const Pixel start = pen;
    for (int k = 0; k <= count; k++) {
      const Pixel p{start.first + DirX[d] * k, start.second + DirY[d] * k};
      if (!move) plotted.insert(p);
    }
    pen = {start.first + DirX[d] * count, start.second + DirY[d] * count};
    if (back && !move) pen = start;
  }
  return plotted;
}

// A C++ comment naming the character; printable ASCII is shown itself.
std::string Describe(int code, int glyph) {
  char text[64];
  if (code > 32 && code < 127 && code != '\\')
    std::snprintf(text, sizeof text, "%d '%c'", code, code);
  else
    std::snprintf(text, sizeof text, "%d U+%04X", code, glyph);
  return text;
}

int WriteTable(const std::string& fontPath, const std::string& outputPath) {
  std::vector<std::string> header;
  const std::map<int, Glyph> glyphs = ReadBdf(fontPath, header);
  std::ostringstream out;
  out << "// The stroke font of graphic text: one string for each Windows-1252 code\n"
         "// 32..255, drawn from the top left of a cell 6 units wide and 10 high.\n"
         "// Generated by tools/make_font_strokes.cpp from tools/fonts/6x10-cp1252.bdf,\n"
         "// the public-domain misc-fixed 6x10 font of Debian's xfonts-base; do not edit.\n"
         "#include \"data/glyph_strokes.h\"\n\n"
         "const char* const FontStrokeTable[FontCodeCount] = {\n";
  for (int code = FirstCode; code < FirstCode + CodeCount; code++) {
    const int glyph = GlyphOfCode(code);
    std::string strokes;
    const auto fixed = FixedStrings.find(code);
    if (fixed != FixedStrings.end()) {
      strokes = fixed->second;
    } else {
      const auto found = glyphs.find(glyph);
      if (found == glyphs.end()) Fail("the font has no glyph " + std::to_string(glyph));
      strokes = MakeStrokeString(found->second.ink);
      if (PlotStrokeString(strokes) != found->second.ink)
        Fail("the strokes of code " + std::to_string(code) + " miss its pixels");
    }
    out << "    \"" << strokes << "\",  // " << Describe(code, glyph) << "\n";
  }
  out << "};\n";
  std::ofstream file(outputPath, std::ios::binary);
  if (!file) Fail("cannot write " + outputPath);
  file << out.str();
  return 0;
}

int WriteSubset(const std::string& fontPath, const std::string& outputPath) {
  std::vector<std::string> header;
  const std::map<int, Glyph> glyphs = ReadBdf(fontPath, header);
  std::set<int> wanted;
  for (int code = FirstCode; code < FirstCode + CodeCount; code++)
    if (!FixedStrings.count(code)) wanted.insert(GlyphOfCode(code));
  std::ofstream file(outputPath, std::ios::binary);
  if (!file) Fail("cannot write " + outputPath);
  for (const std::string& line : header) file << line << "\n";
  file << "CHARS " << wanted.size() << "\n";
  for (const int glyph : wanted) {
    const auto found = glyphs.find(glyph);
    if (found == glyphs.end()) Fail("the font has no glyph " + std::to_string(glyph));
    for (const std::string& line : found->second.lines) file << line << "\n";
  }
  file << "ENDFONT\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--subset") return WriteSubset(argv[2], argv[3]);
  if (argc == 3) return WriteTable(argv[1], argv[2]);
  std::cerr << "usage: make_font_strokes FONT.bdf OUTPUT.cpp\n"
               "       make_font_strokes --subset FULL.bdf OUTPUT.bdf\n";
  return 2;
}
