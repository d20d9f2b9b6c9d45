// The bitmap file layouts written byte for byte: the three X11 layouts, the
// ASCII picture and the Windows BMP file, in colour and monochrome, whole and
// in bands.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "device/bitmap_files.h"
#include "device/primitives.h"
#include "graphics_fixture.h"

namespace {

// Appends one byte at a time, so zero bytes stay in the text; a string built from a C literal
// would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string text;
  for (const int v : values) text += static_cast<char>(v);
  return text;
}

// Low byte first, the order of the multi-byte numbers in a BMP header: 118 becomes 76 00 00 00 in
// hex.
std::string LittleEndian32(unsigned value) {
  return Bytes({static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF), static_cast<int>(value >> 24)});
}

// The 16 palette entries as blue, green, red, 0.
std::string ColorPalette() {
  return Bytes({0, 0, 0, 0,       0, 0, 0x7F, 0,    0, 0x7F, 0, 0,       0, 0x7F, 0x7F, 0,
                0x7F, 0, 0, 0,    0x7F, 0, 0x7F, 0, 0x7F, 0x7F, 0, 0,    0xBF, 0xBF, 0xBF, 0,
                0x7F, 0x7F, 0x7F, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0,       0, 0xFF, 0xFF, 0,
                0xFF, 0, 0, 0,    0xFF, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0,    0xFF, 0xFF, 0xFF, 0});
}

// Builds the expected header independently of the writer. Rows are padded to whole groups of 4
// bytes, which hold 8 pixels at 4 bits or 32 pixels at 1 bit: a width of 10 gives 8 bytes in
// colour and 4 in monochrome.
std::string BmpHeader(unsigned width, unsigned height, bool color) {
  const unsigned rowSize = color ? 4 * (((width - 1) >> 3) + 1) : 4 * (((width - 1) >> 5) + 1);
  // 14 bytes of file header and 40 of info header, then 16 or 2 palette entries of 4 bytes: 54 +
  // 64 = 118, 54 + 8 = 62.
  const unsigned headerSize = color ? 118 : 62;
  std::string header = "BM" + LittleEndian32(height * rowSize + headerSize) + LittleEndian32(0) +
                       LittleEndian32(headerSize) + LittleEndian32(40) + LittleEndian32(width) +
                       LittleEndian32(height) + Bytes({1, 0, color ? 4 : 1, 0}) + std::string(24, '\0');
  // The monochrome palette is black, then white, so a set bit is a white pixel.
  return header + (color ? ColorPalette() : Bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}));
}

// Draws one known picture and collects a writer's output through a temporary file, so that a test
// can compare whole files as strings.
class BitmapFileTest : public GraphicsTest {
 protected:
  // Two rows of ten pixels: 0 f 0 7 0 0 f f 0 0 and f 0 f f f f f f f 0.
  void DrawSample() {
    StartBitmap(10, 2);
    const char* rows[2] = {"0f0700ff00", "f0fffffff0"};
    for (int y = 0; y < 2; y++) {
      for (int x = 0; x < 10; x++) {
        SetDrawColor(std::stoi(std::string(1, rows[y][x]), nullptr, 16));
        DrawPoint(x, y);
      }
    }
  }
  // B and A select their own writers; any other letter is handed on as the X11 layout. The fixed
  // name t.xbm turns up in the expected X11 text.
  std::string Written(char layout) {
    FILE* file = std::tmpfile();
    if (layout == 'B')
      WriteBmpBitmap(file);
    else if (layout == 'A')
      WriteAsciiBitmap(file);
    else
      WriteX11Bitmap(file, "t.xbm", layout);
    return ReadBack(file);
  }
  // Closes the file as well, so the caller must not use it afterwards.
  static std::string ReadBack(FILE* file) {
    std::string text;
    std::rewind(file);
    // The character is kept as an int so that a 0xFF byte is not taken for the end of the file.
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
  }
};

struct WriterCase {
  char layout;
  bool color;
  bool reversed;
  std::string expected;
};

TEST_F(BitmapFileTest, TenPixelsWideInEveryLayout) {
  const std::string define = "#define t.xbm_width 10\n#define t.xbm_height 2\n";
  // In X11 items the leftmost pixel is the lowest bit: in the first row colour 0 stands at x = 0,
  // 2, 4, 5, 8 and 9, giving 0x35 and 0x03, or 0x0335 as one short. BMP rows run from the bottom
  // up with the leftmost pixel in the highest bits, so the second row comes first: in monochrome
  // f0fffffff0 is 1011 1111 10, or BF 80, plus two bytes of padding.
  const WriterCase cases[] = {
      {'N', true, false, define + "static char t.xbm_bits[] = {\n   0x35, 0x03, 0x02, 0x02};\n"},
      {'C', true, false, define + "static char t.xbm_bits[] = {\n 0x35,0x03,0x02,0x02};\n"},
      {'V', true, false, define + "static short t.xbm_bits[] = {\n0x0335,0x0202};\n"},
      // Reversed: ink is every colour but white.
      {'C', true, true, define + "static char t.xbm_bits[] = {\n 0x3d,0x03,0x02,0x02};\n"},
      {'A', true, false, "0f0700ff00\nf0fffffff0\n"},
      {'A', false, false, "#-#-##--##\n-#-------#\n"},
      {'B', true, false,
       BmpHeader(10, 2, true) + Bytes({0xF0, 0xFF, 0xFF, 0xFF, 0xF0, 0, 0, 0}) +
           Bytes({0x0F, 0x07, 0x00, 0xFF, 0x00, 0, 0, 0})},
      {'B', false, false, BmpHeader(10, 2, false) + Bytes({0xBF, 0x80, 0, 0}) + Bytes({0x53, 0, 0, 0})},
  };
  for (const WriterCase& c : cases) {
    DrawSample();
    graphicSettings.colorOutput = c.color ? 1 : 0;
    graphicSettings.reverseColors = c.reversed ? 1 : 0;
    EXPECT_EQ(Written(c.layout), c.expected) << c.layout << " colour " << c.color << " reversed " << c.reversed;
  }
}

TEST_F(BitmapFileTest, HeaderSizesOfLargerImages) {
  StartBitmap(480, 480);
  std::string bmp = Written('B');
  // 480 pixels take 240 bytes a row: 480 * 240 + 118 = 115318.
  EXPECT_EQ(bmp.size(), 115318u);
  EXPECT_EQ(bmp.substr(0, 118), BmpHeader(480, 480, true));
  graphicSettings.colorOutput = 0;
  bmp = Written('B');
  EXPECT_EQ(bmp.size(), 480u * 60u + 62u);
  EXPECT_EQ(bmp.substr(0, 62), BmpHeader(480, 480, false));
  StartBitmap(640, 480);
  graphicSettings.colorOutput = 1;
  // 640 pixels take 320 bytes a row: 480 * 320 + 118 = 153718.
  EXPECT_EQ(Written('B').size(), 153718u);
}

// Items per line, the indent and the item width of each X11 layout, for a
// 480 by 480 image.
TEST_F(BitmapFileTest, X11LinesOfLargerImages) {
  struct Layout {
    char letter;
    size_t itemsPerLine;
    std::string indent;
    size_t itemsPerRow;
    std::string item;
  };
  const Layout layouts[] = {{'N', 12, "   ", 60, "0xff"}, {'C', 15, " ", 60, "0xff"}, {'V', 11, "", 30, "0xffff"}};
  for (const Layout& layout : layouts) {
    StartBitmap(480, 480);  // every pixel colour 0: every bit is ink
    const std::string text = Written(layout.letter);
    ASSERT_EQ(text.rfind("#define t.xbm_width 480\n#define t.xbm_height 480\nstatic ", 0), 0u);
    std::vector<std::string> lines;
    size_t start = text.find("{\n") + 2;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    const size_t total = 480 * layout.itemsPerRow;
    // Rounded up, since the last line may be short: V has 480 * 30 = 14400 items at 11 a line,
    // which makes 1309 full lines and one line with a single item.
    ASSERT_EQ(lines.size(), (total + layout.itemsPerLine - 1) / layout.itemsPerLine) << layout.letter;
    size_t items = 0;
    for (size_t i = 0; i < lines.size(); i++) {
      std::string line = lines[i];
      ASSERT_EQ(line.rfind(layout.indent, 0), 0u) << layout.letter << " line " << i;
      if (i + 1 == lines.size()) {
        ASSERT_EQ(line.substr(line.size() - 2), "};");
        line = line.substr(0, line.size() - 2);
      } else {
        ASSERT_EQ(line.back(), ',');
      }
      size_t count = 0;
      for (size_t p = line.find(layout.item); p != std::string::npos; p = line.find(layout.item, p + 1)) count++;
      // The last line is left out here because it may be short; its items still count towards the
      // total below.
      if (i + 1 < lines.size()) {
        EXPECT_EQ(count, layout.itemsPerLine) << layout.letter << " line " << i;
      }
      items += count;
    }
    EXPECT_EQ(items, total) << layout.letter;
  }
}

TEST_F(BitmapFileTest, LastItemOfARowHoldsOnlyThePixelsInsideTheWidth) {
  StartBitmap(10, 1);
  graphicSettings.reverseColors = 1;  // ink is every colour but white
  EXPECT_EQ(Written('N'), "#define t.xbm_width 10\n#define t.xbm_height 1\nstatic char t.xbm_bits[] = {\n   0xff, 0x03};\n");
}

// An odd width leaves half of the last byte of each row in memory outside the
// picture: whatever it holds, the files show nothing of it.
TEST_F(BitmapFileTest, NibblePastAnOddWidthIsNotWritten) {
  struct OddWidthCase {
    char layout;
    bool color;
    bool reversed;
    int pixels;   // the colour of the nine pixels (two to a byte)
    int outside;  // the colour of the tenth, outside the picture
    std::string expected;
  };
  const std::string define = "#define t.xbm_width 9\n#define t.xbm_height 1\n";
  // The tenth pixel is chosen so that a leak would show: in the X11 cases it is ink and would turn
  // 0x01 into 0x03, in the BMP cases it is 15 and would change the low half of the fifth byte or
  // set one more bit.
  const OddWidthCase cases[] = {
      // Ink is colour 0, and every colour but white when reversed.
      {'N', true, false, 0, 0, define + "static char t.xbm_bits[] = {\n   0xff, 0x01};\n"},
      {'V', true, true, 1, 1, define + "static short t.xbm_bits[] = {\n0x01ff};\n"},
      {'B', true, false, 0, 15, BmpHeader(9, 1, true) + Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0, 0, 0})},
      {'B', true, false, 1, 15, BmpHeader(9, 1, true) + Bytes({0x11, 0x11, 0x11, 0x11, 0x10, 0, 0, 0})},
      {'B', false, false, 0, 15, BmpHeader(9, 1, false) + Bytes({0x00, 0x00, 0, 0})},
      {'B', false, false, 1, 15, BmpHeader(9, 1, false) + Bytes({0xFF, 0x80, 0, 0})},
  };
  for (const OddWidthCase& c : cases) {
    StartBitmap(9, 1);
    graphicSettings.colorOutput = c.color ? 1 : 0;
    graphicSettings.reverseColors = c.reversed ? 1 : 0;
    // Multiplying by 0x11 puts the colour into both halves of a byte; nine pixels need five bytes.
    std::memset(graphicState.buffer, c.pixels * 0x11, 5);
    // The high half is the ninth pixel, the low half the one outside the picture.
    graphicState.buffer[4] = static_cast<unsigned char>(c.pixels << 4 | c.outside);
    EXPECT_EQ(Written(c.layout), c.expected) << c.layout << " colour " << c.color << " pixels " << c.pixels;
  }
}

// The rows of the band in memory come from the whole picture.
TEST_F(BitmapFileTest, ThreeBandsMakeTheSameFileAsOne) {
  for (const bool color : {true, false}) {
    StartBitmap(10, 7);
    graphicSettings.colorOutput = color;
    for (int y = 0; y < 7; y++) {
      for (int x = 0; x < 10; x++) {
        // 7 is odd, so the ten pixels of a row all differ in colour, and each of the seven rows
        // starts with another colour; a misplaced row changes the colour file.
        SetDrawColor((x * 7 + y * 3) % 16);
        DrawPoint(x, y);
      }
    }
    // The buffer is reused for the bands below, so the whole picture is copied out first.
    const std::vector<unsigned char> whole(graphicState.buffer, graphicState.buffer + 5 * 7);
    const std::string single = Written('B');

    FILE* file = std::tmpfile();
    graphicState.bandRows = 3;
    int bands = 0;
    // Bands go from the bottom up, as BMP rows do: tops 6, 3 and 0, where the first band holds row
    // 6 alone.
    for (int top = 6; top >= 0; top -= 3) {
      graphicState.bandTop = top;
      std::memset(graphicState.buffer, 0, 5 * 3);
      for (int r = 0; r < 3 && top + r < 7; r++)
        std::memcpy(graphicState.buffer + 5 * r, whole.data() + 5 * (top + r), 5);
      // The calls append to one file, so the result matches only if the header is written once,
      // with the first band, and the unused rows of that band are left out.
      WriteBmpBitmap(file);
      bands++;
    }
    EXPECT_EQ(bands, 3);
    EXPECT_EQ(ReadBack(file), single) << "colour " << color;
  }
}

}  // namespace
