// Map files in PostScript (encapsulated and full page) and as Windows
// placeable metafiles, read by Ghostscript, epstool and libwmf: every map kind
// renders, the drawn box lies within the declared one, the metafile's records
// walk to its end, and the angle-line map in PostScript, drawn in two passes,
// shows the curves of the bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "device/graphic_state.h"
#include "map_runs.h"

namespace {

const char* const VectorKinds[] = {
    "-XW",         "-XW 90", "-XW0",  "-XW -Xi", "-XF",    "-XF -Xi",  "-XF -Xs 300", "-XW0 -XF",
    "-XG 30 20",   "-XG -Xi", "-XF -XG", "-XP",  "-XP -Xi", "-L -X",   "-L0 -X",      "-L -X -Xi",
    "-L -X -Xl",
};

class MapVectorFileTest : public MapFileTest {};

// The declared and the drawn bounding boxes of an EPS: the drawn one, by
// Ghostscript's bbox device, lies within the declared one (a unit of slack for
// half a line width).
TEST_F(MapVectorFileTest, EncapsulatedPostScriptMapsRenderWithinTheirBox) {
  for (const char* kind : VectorKinds) {
    const std::string eps = Draw(std::string(kind) + " -Xp -YXf 0", "m.eps");
    int w = 0, h = 0;
    const size_t box = eps.find("%%BoundingBox: 0 0 ");
    ASSERT_NE(box, std::string::npos) << kind;
    std::istringstream(eps.substr(box + 19)) >> w >> h;
    int status = -1;
    Shell("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -sOutputFile=m.png m.eps >/dev/null 2>&1",
          &status);
    EXPECT_EQ(status, 0) << kind;
    std::istringstream drawn(Shell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox m.eps 2>&1 | grep '^%%BoundingBox'"));
    std::string label;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    drawn >> label >> x1 >> y1 >> x2 >> y2;
    EXPECT_EQ(label, "%%BoundingBox:") << kind;
    EXPECT_GE(x1, -1) << kind;
    EXPECT_GE(y1, -1) << kind;
    EXPECT_LE(x2, w + 1) << kind;
    EXPECT_LE(y2, h + 1) << kind;
    EXPECT_NE(Shell("epstool --test-eps m.eps 2>&1").find("PASS"), std::string::npos) << kind;
  }
}

TEST_F(MapVectorFileTest, FullPagePostScriptMapsRender) {
  for (const char* kind : VectorKinds) {
    Draw(std::string(kind) + " -Xp0 -YXf 0", "m.ps");
    int status = -1;
    Shell("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile=m.png m.ps >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << kind;
  }
}

uint16_t Word(const std::string& file, size_t index) {
  return static_cast<uint16_t>(static_cast<unsigned char>(file.at(2 * index)) |
                               static_cast<unsigned char>(file.at(2 * index + 1)) << 8);
}
uint32_t DoubleWord(const std::string& file, size_t index) { return Word(file, index) | Word(file, index + 1) << 16; }

// The metafile's records, from word 20 (after the 11 words of the placeable
// header and the 9 of the metafile header), add up to the header's size; each
// is a function the metafile writer uses; POLYLINE records are 4 + 2n words;
// the file ends with RESTOREDC -1 and the end record. wmf2gd and wmf2svg
// render it.
TEST_F(MapVectorFileTest, MetafileMapsWalkToTheirEndAndRender) {
  const std::set<uint16_t> functions = {0x001E, 0x020B, 0x020C, 0x0102, 0x02FA, 0x02FC, 0x02FB, 0x012D,
                                        0x0209, 0x012E, 0x0418, 0x041B, 0x0325, 0x0A32, 0x0626, 0x0127};
  for (const char* kind : VectorKinds) {
    const std::string wmf = Draw(std::string(kind) + " -XM -YXf 0", "m.wmf");
    ASSERT_GE(wmf.size(), 40u + 6u) << kind;
    ASSERT_EQ(wmf.size() % 2, 0u) << kind;
    uint16_t checksum = 0;
    for (size_t i = 0; i < 10; i++) checksum ^= Word(wmf, i);
    EXPECT_EQ(checksum, Word(wmf, 10)) << kind;
    EXPECT_EQ(DoubleWord(wmf, 14), (wmf.size() - 22) / 2) << kind;
    size_t position = 20;
    size_t last = 0, beforeLast = 0;
    uint32_t largest = 0;
    while (position + 3 <= wmf.size() / 2) {
      const uint32_t size = DoubleWord(wmf, position);
      const uint16_t function = Word(wmf, position + 2);
      ASSERT_GE(size, 3u) << kind << " at word " << position;
      largest = std::max(largest, size);
      beforeLast = last;
      last = position;
      if (function == 0) break;
      EXPECT_TRUE(functions.count(function)) << kind << " function " << function;
      if (function == 0x0325) {
        EXPECT_EQ(size, 4u + 2u * Word(wmf, position + 3)) << kind;
      }
      position += size;
    }
    EXPECT_EQ(last + 3, wmf.size() / 2) << kind;
    EXPECT_EQ(DoubleWord(wmf, last), 3u) << kind;
    EXPECT_EQ(Word(wmf, beforeLast + 2), 0x0127) << kind;
    EXPECT_EQ(static_cast<int16_t>(Word(wmf, beforeLast + 3)), -1) << kind;
    EXPECT_GE(DoubleWord(wmf, 17), largest) << kind;
    int status = -1;
    Shell("wmf2gd -t png -o m.png m.wmf >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << kind;
    Shell("wmf2svg -o m.svg m.wmf >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << kind;
  }
}

// A PPM decoded by netpbm: width, height and an RGB value a pixel.
struct Rgb {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : 0;
  }
};
Rgb ReadPlainPpm(const std::string& text) {
  std::istringstream in(text);
  std::string magic;
  Rgb image;
  int maxval = 0;
  in >> magic >> image.width >> image.height >> maxval;
  if (magic != "P3") return image;
  for (int i = 0; i < image.width * image.height; i++) {
    int r = 0, g = 0, b = 0;
    in >> r >> g >> b;
    image.pixels.push_back(static_cast<uint32_t>(r << 16 | g << 8 | b));
  }
  return image;
}

// The angle-line map in PostScript is drawn in two passes, the Ascendant
// curves first, then the Descendant ones, so that each pass keeps one colour;
// rendered at one pixel a point it shows the bitmap's curves and lines: the
// pixels of each line colour of the bitmap have that colour within 2 pixels
// in the rendering.
TEST_F(MapVectorFileTest, AngleLineMapInPostScriptShowsTheBitmapsCurves) {
  Draw("-L -X -Xbb -Xt", "m.bmp");
  Draw("-L -X -Xp -Xt -YXf 0", "m.eps");
  const Rgb bitmap = ReadPlainPpm(Shell("bmptopnm m.bmp 2>/dev/null | pnmtoplainpnm"));
  Shell("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -sOutputFile=m.png m.eps >/dev/null 2>&1");
  const Rgb rendered = ReadPlainPpm(Shell("pngtopnm m.png 2>/dev/null | pnmtoplainpnm"));
  ASSERT_EQ(rendered.width, bitmap.width);
  ASSERT_EQ(rendered.height, bitmap.height);
  // The four line colours of the default element colours 9, 11, 10 and 12.
  for (const int color : {9, 11, 10, 12}) {
    const uint32_t bgr = PaletteRgbTable[color];
    const uint32_t rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | bgr >> 16;
    int total = 0, found = 0;
    for (int y = 0; y < bitmap.height; y++) {
      for (int x = 0; x < bitmap.width; x++) {
        if (bitmap.At(x, y) != rgb) continue;
        total++;
        bool near = false;
        for (int dy = -2; dy <= 2 && !near; dy++)
          for (int dx = -2; dx <= 2 && !near; dx++) near = rendered.At(x + dx, y + dy) == rgb;
        found += near;
      }
    }
    ASSERT_GT(total, 100) << color;
    EXPECT_GE(found, total * 9 / 10) << color;
  }
}

}  // namespace
