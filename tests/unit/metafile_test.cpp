// Metafile output: the fixed header and object table word for word, the
// selection records written only on change, the drawing records of points,
// rectangles, ellipses, lines, text and glyphs, the 16-bit limits of
// coordinates and point counts, the end of the file and the full buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "device/lines.h"
#include "device/glyphs.h"
#include "device/metafile.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "shell/settings.h"
#include "vector_output_fixture.h"

namespace {

using Words = std::vector<unsigned>;
using Records = std::vector<MetaRecord>;

// A text as words, two bytes to a word, with its closing zero byte.
Words TextWords(const std::string& text) {
  // The closing zero belongs to the text, and a second one pads an odd byte count to whole words.
  // "Wingdings" takes 10 bytes with its zero, so 5 words; "Kesta-SemiBold" takes 15 and is padded
  // to 16, so 8 words.
  std::string bytes = text + '\0';
  if (bytes.size() % 2 != 0) bytes += '\0';
  Words words;
  // The earlier byte goes into the low half of the word, as in the file. Reading bytes[i + 1]
  // stays in range because the length is even by now.
  for (size_t i = 0; i < bytes.size(); i += 2)
    words.push_back(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  return words;
}

void Append(Words& words, const Words& more) { words.insert(words.end(), more.begin(), more.end()); }

// Low word first, the order in which the format stores 32-bit values such as record sizes and
// colours.
Words Long(uint32_t value) { return {value & 0xFFFF, value >> 16}; }

// The size counts words: two for the size itself, one for the function and two for the colour. The
// casts keep the bits of each half, so a half above 0x7FFF shows up as a negative parameter.
MetaRecord TextColor(int color) {
  const uint32_t rgb = PaletteRgbTable[color];
  return {5, SetTextColor, {static_cast<int16_t>(rgb & 0xFFFF), static_cast<int16_t>(rgb >> 16)}};
}

class MetafileOutputTest : public MetafileTest {
 protected:
  // StartMetafile leaves no colour set, so the colour has to be chosen after it.
  void SetUp() override {
    MetafileTest::SetUp();
    StartMetafile();
    SetDrawColor(9);
  }
  Records Since(int64_t mark) const { return RecordsFrom(mark); }
};

// A 640 by 480 chart: 7680 by 5760 units, 1280 to the inch.
TEST_F(MetafileOutputTest, HeaderAndObjectTableWordForWord) {
  // Both nonzero settings write the same four fonts; only 0 leaves them out. The table is written
  // by StartMetafile, so the setting must come before it.
  for (const int fonts : {1, 0, 2}) {
    graphicSettings.systemFontUse = fonts;
    StartMetafile();
    // The last word is the XOR of the ten before it. The two key words give 0xCDD7 ^ 0x9AC6 =
    // 0x5711, the zeros change nothing, and the width, height and units to the inch remain.
    Words expected = {0xCDD7, 0x9AC6, 0, 0, 0, 7680, 5760, 1280, 0, 0, 0x5711 ^ 7680 ^ 5760 ^ 1280};
    // Four groups of 16 pens, 16 brushes and the hollow brush make 81 objects; four fonts make 85.
    // The file size and the longest record are still zero here and are filled in by the time the
    // file is written.
    Append(expected, {1, 9, 0x0300, 0, 0, fonts ? 85u : 81u, 0, 0, 0});
    // The 24 data bytes are 4 for the tag, 2 for the word 4, 4 for the length and 14 for the text.
    // Those 12 words and the 5 before them give the size of 17.
    Append(expected, {17, 0, 0x0626, 15, 24});
    Append(expected, {'K' | ('e' << 8), 's' | ('t' << 8)});
    Append(expected, {4});
    Append(expected, Long(14));
    Append(expected, TextWords("Kestavon 6.10"));
    // The window extent, 0x020C, takes the height before the width, so 5760 comes first.
    Append(expected, {3, 0, 0x001E, 5, 0, 0x020B, 0, 0, 5, 0, 0x020C, 5760, 7680, 4, 0, 0x0102, 1});
    // The order of creation fixes the object numbers: the pen of group g and colour c is 16 * g +
    // c, the brush is 64 + c, the hollow brush is 80 and the fonts are 81 to 84. The selections
    // expected in the other tests rest on this, so an object inserted here shifts all those after
    // it.
    const unsigned styles[4] = {0, 0, 1, 2};
    for (int group = 0; group < 4; group++) {
      for (int color = 0; color < 16; color++) {
        const unsigned width = group == 0 ? 10 : 0;
        Append(expected, {8, 0, 0x02FA, styles[group], width, width});
        Append(expected, Long(PaletteRgbTable[color]));
      }
    }
    for (int color = 0; color < 16; color++) {
      Append(expected, {7, 0, 0x02FC, 0});
      Append(expected, Long(PaletteRgbTable[color]));
      Append(expected, {0});
    }
    Append(expected, {7, 0, 0x02FC, 1, 0, 0, 0});
    // A negative height is stored as its 16-bit complement, so -192 becomes 0x10000 - 192. Each
    // size is 12 words plus the padded name: "Times New Roman" fills 16 bytes, 8 words, which
    // gives 20.
    if (fonts) {
      // Heights by the glyph step of 24 units: -8, -6 and -11 steps, or 120.
      Append(expected, {17, 0, 0x02FB, 0x10000 - 192, 0, 0, 0, 400, 0, 0x0200, 4, 0x1101});
      Append(expected, TextWords("Wingdings"));
      Append(expected, {20, 0, 0x02FB, 0x10000 - 144, 0, 0, 0, 400, 0, 0, 4, 0x1200});
      Append(expected, TextWords("Times New Roman"));
      Append(expected, {18, 0, 0x02FB, 120, 72, 0, 0, 400, 0, 0, 4, 0x3101});
      Append(expected, TextWords("Courier New"));
      Append(expected, {20, 0, 0x02FB, 0x10000 - 264, 0, 0, 0, 400, 0, 0, 4, 0x0200});
      Append(expected, TextWords("Kesta-SemiBold"));
    }
    EXPECT_EQ(BufferWords(), expected) << fonts;
  }
}

// Pen and brush are selected just ahead of the first record that needs them, so setting colour 9
// again writes nothing and colour 3 is selected only at the rectangle.
TEST_F(MetafileOutputTest, SelectionsAreWrittenOnlyWhenTheyChange) {
  const int64_t mark = Mark();
  DrawPoint(100, 200);
  DrawPoint(300, 400);
  SetDrawColor(9);
  DrawSpot(50, 60);
  SetDrawColor(3);
  FillRect(10, 20, 30, 40);
  // A box lists bottom, right, top and left. The point at (100, 200) reaches 5 units each way,
  // giving 205, 105, 195, 95; the spot reaches 10, and the filled rectangle grows by 5 on each
  // side.
  EXPECT_EQ(Since(mark), (Records{Select(9), Select(64 + 9), Box(MetaRecordEllipse, 205, 105, 195, 95),
                                  Box(MetaRecordEllipse, 405, 305, 395, 295),
                                  Box(MetaRecordEllipse, 70, 60, 50, 40), Select(3), Select(64 + 3),
                                  Box(MetaRecordRectangle, 45, 35, 15, 5)}));
}

// A frame of width 1 is a single rectangle with the hollow brush, object 64 + 16. Width 12 becomes
// four filled bars, so the brush of colour 9 is selected. The upper bar covers rows 0 to 11 and,
// grown by 5 units, runs from -5 to 16; the side bars cover rows 12 to 38, written as 7 to 43.
TEST_F(MetafileOutputTest, FramesAndEllipsesUseTheHollowBrush) {
  const int64_t mark = Mark();
  DrawRectFrame(0, 0, 100, 50, 1, 1);
  DrawEllipse(100, 200, 300, 401);
  DrawRectFrame(0, 0, 100, 50, 12, 12);
  EXPECT_EQ(Since(mark), (Records{Select(9), Select(64 + 16), Box(MetaRecordRectangle, 50, 100, 0, 0),
                                  Box(MetaRecordEllipse, 405, 304, 203, 103), Select(64 + 9),
                                  Box(MetaRecordRectangle, 16, 105, -5, -5), Box(MetaRecordRectangle, 43, 16, 7, -5),
                                  Box(MetaRecordRectangle, 43, 105, 7, 84),
                                  Box(MetaRecordRectangle, 55, 105, 34, -5)}));
}

// Pairs a drawing with the exact records it must leave. A plain function pointer is enough because
// the lambdas capture nothing and draw through global state.
struct LineCase {
  const char* what;
  void (*draw)();
  Records records;
};

// A line joins the open polyline only if it starts at the last point, uses the same pen and
// follows with no other record between. The dot spacing chooses the pen group: 0, 1 and 2 give the
// pens from 0, 16 and 32, and 7 gives those from 48.
TEST_F(MetafileOutputTest, LinesExtendOnePolylinePerPen) {
  const LineCase cases[] = {
      {"three joined lines of one colour",
       [] {
         DrawLine(0, 0, 10, 0, 0);
         DrawLine(10, 0, 10, 10, 0);
         DrawLine(10, 10, 0, 10, 0);
       },
       {Select(9), Polyline({0, 0, 10, 0, 10, 10, 0, 10})}},
      {"a colour change before the third",
       [] {
         DrawLine(0, 0, 10, 0, 0);
         DrawLine(10, 0, 10, 10, 0);
         SetDrawColor(12);
         DrawLine(10, 10, 0, 10, 0);
       },
       {Select(9), Polyline({0, 0, 10, 0, 10, 10}), Select(12), Polyline({10, 10, 0, 10})}},
      {"pen groups by dot spacing",
       [] {
         DrawLine(0, 0, 10, 0, 1);
         DrawLine(0, 5, 10, 5, 2);
         DrawLine(0, 9, 10, 9, 7);
         // Starts where the line before ended, but with another pen, so it needs its own polyline.
         DrawLine(10, 9, 20, 9, 0);
       },
       {Select(16 + 9), Polyline({0, 0, 10, 0}), Select(32 + 9), Polyline({0, 5, 10, 5}), Select(48 + 9),
        Polyline({0, 9, 10, 9}), Select(9), Polyline({10, 9, 20, 9})}},
      {"a zero-length line is a point",
       [] { DrawLine(5, 5, 5, 5, 0); },
       {Select(9), Select(64 + 9), Box(MetaRecordEllipse, 10, 10, 0, 0)}},
      {"a zero-length line continues a polyline",
       [] {
         // With a polyline open at (10, 0), the zero-length line adds that point once more, where
         // a lone one is drawn as an ellipse.
         DrawLine(0, 0, 10, 0, 0);
         DrawLine(10, 0, 10, 0, 0);
       },
       {Select(9), Polyline({0, 0, 10, 0, 10, 0})}},
      {"a point breaks the chain",
       [] {
         // Pen 9 stays selected across the point, so the second polyline follows without a new
         // selection. Only the ellipse between them keeps the two lines from joining at (10, 0).
         DrawLine(0, 0, 10, 0, 0);
         DrawPoint(10, 0);
         DrawLine(10, 0, 20, 0, 0);
       },
       {Select(9), Polyline({0, 0, 10, 0}), Select(64 + 9), Box(MetaRecordEllipse, 5, 15, -5, 5),
        Polyline({10, 0, 20, 0})}},
      // The forgotten end is (-1, -1): a line from there does not extend the
      // polyline of some earlier record.
      {"a line from (-1, -1) after another record",
       [] {
         DrawLine(3, 3, -1, -1, 0);
         FillRect(20, 20, 30, 30);
         DrawLine(-1, -1, 4, 4, 0);
       },
       {Select(9), Polyline({3, 3, -1, -1}), Select(64 + 9), Box(MetaRecordRectangle, 35, 35, 15, 15),
        Polyline({-1, -1, 4, 4})}},
  };
  for (const LineCase& c : cases) {
    // A new metafile has nothing selected and no polyline open, so each list begins with its own
    // pen selection whatever the case before it drew.
    StartMetafile();
    SetDrawColor(9);
    const int64_t mark = Mark();
    c.draw();
    EXPECT_EQ(Since(mark), c.records) << c.what;
  }
}

// No colour set yet (as under -Xj): pens, brushes and text colours are those
// of the foreground colour, never object -1 or a pen taken for a brush.
TEST_F(MetafileOutputTest, NoColourYetDrawsInTheForeground) {
  StartMetafile();
  graphicState.foregroundColor = 14;
  ASSERT_EQ(graphicState.currentColor, -1);
  const int64_t mark = Mark();
  DrawLine(0, 0, 5, 5, 1);
  DrawPoint(7, 7);
  DrawTextString("a", 0, 0, TextFlagLeft | TextFlagTop);
  // Setting -1 outright must act like the unset state: the solid line takes pen 14, the foreground
  // colour in group 0.
  SetDrawColor(-1);
  DrawLine(0, 0, 5, 5, 0);
  EXPECT_EQ(Since(mark), (Records{Select(16 + 14), Polyline({0, 0, 5, 5}), Select(64 + 14),
                                  Box(MetaRecordEllipse, 12, 12, 2, 2), Select(80 + MetaFontText), TextColor(14),
                                  {4, SetTextAlign, {6}}, TextRecord(0, 12, 1, 'a'), Select(14),
                                  Polyline({0, 0, 5, 5})}));
}

TEST_F(MetafileOutputTest, CoordinatesStayWithinSixteenBits) {
  const int64_t mark = Mark();
  // Edges beyond the range stop at its limits: 50000 and 40000 become 32767 and -40000 becomes
  // -32768. The upper edge, 10, is only grown by 5 units and becomes 5.
  FillRect(-40000, 10, 40000, 50000);
  // Cut where it leaves the range, the line keeps its direction.
  DrawLine(0, 0, 65534, 32767, 0);
  // At x = 32767 half the line is done, so y is 16383.5, rounded to 16384. The way back is cut at
  // the same point, yet it starts a polyline of its own instead of extending the first.
  DrawLine(65534, 32767, 0, 0, 0);
  DrawLine(-70000, -70000, -60000, -60000, 0);  // wholly outside: nothing
  EXPECT_EQ(Since(mark), (Records{Select(9), Select(64 + 9), Box(MetaRecordRectangle, 32767, 32767, 5, -32768),
                                  Polyline({0, 0, 32767, 16384}), Polyline({32767, 16384, 0, 0})}));
}

// A point count is a 16-bit word: the polyline ends at 32767 points and the
// next one starts at its last point.
TEST_F(MetafileOutputTest, LongPolylinesSplitBeforeTheirCountOverflows) {
  const int64_t mark = Mark();
  // Each line starts where the one before ended, so 40000 lines give 40001 points. The remainder
  // keeps x within 16 bits, and because 30000 is even, the step back to x = 0 does not break the
  // chain.
  for (int i = 0; i < 40000; i++) DrawLine(i % 30000, i % 2, (i + 1) % 30000, (i + 1) % 2, 0);
  const Records records = Since(mark);
  // One pen selection and two polylines: the pen is not selected again at the split.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].parameters[0], 32767);
  EXPECT_EQ(records[1].size, 4u + 2 * 32767);
  // The shared point counts in both records: 32767 + 7235 = 40002, one more than the points drawn.
  EXPECT_EQ(records[2].parameters[0], 40001 - 32766);
  EXPECT_EQ(records[2].size, 4u + 2 * (40001 - 32766));
  // Parameter 0 is the count, so point k, counted from zero, lies at 1 + 2k and 2 + 2k. The last
  // of 32767 points is therefore at 65533 and 65534.
  EXPECT_EQ(records[2].parameters[1], records[1].parameters[2 * 32767 - 1]);
  EXPECT_EQ(records[2].parameters[2], records[1].parameters[2 * 32767]);
}

TEST_F(MetafileOutputTest, TextIsOneRecordACharacter) {
  // Writes pending selections before the mark, which keeps them out of the records compared below.
  FlushMetafileSelections();
  const int64_t mark = Mark();
  // s = 12: the cells start at 100 + 12 and are 72 units apart.
  DrawTextString("abc", 100, 200, TextFlagLeft | TextFlagTop);
  // Font, colour and alignment are unchanged since the first string, so this one adds only its
  // character.
  DrawTextString("d", 100, 200, TextFlagLeft | TextFlagTop);
  EXPECT_EQ(Since(mark), (Records{Select(80 + MetaFontText), TextColor(9), {4, SetTextAlign, {6}},
                                  TextRecord(200, 112, 1, 'a'), TextRecord(200, 184, 1, 'b'),
                                  TextRecord(200, 256, 1, 'c'), TextRecord(200, 112, 1, 'd')}));
  graphicSettings.systemFontUse = 0;
  // The fonts enter the object table at the start of a metafile, so the setting needs a new start.
  // Without fonts the letters are stroked, and no text record may appear.
  StartMetafile();
  SetDrawColor(9);
  DrawTextString("abc", 100, 200, 0);
  for (const MetaRecord& r : Drawn()) EXPECT_NE(r.function, MetaRecordExtTextOut);
}

struct GlyphCase {
  const char* what;
  int fonts;
  void (*draw)();
  Records records;  // empty: the glyph is stroked
};

// Glyphs at (100, 200) with the glyph step 24: the baseline lies 4 steps
// (signs), 3 (house numbers) or 5 (other glyphs) below the centre.
TEST_F(MetafileOutputTest, GlyphsInTheirFonts) {
  // With 24 units a step, the baselines are 200 + 96 = 296, 200 + 72 = 272 and 200 + 120 = 320.
  // Both digits of house 11 go into one record, two bytes in a single word, and the Sun brings its
  // own colour, 15.
  const GlyphCase cases[] = {
      {"Aries", 1, [] { DrawSignGlyph(SignAries, 100, 200); },
       {Select(81), TextColor(9), {4, SetTextAlign, {14}}, TextRecord(296, 100, 1, 94)}},
      {"Pisces", 1, [] { DrawSignGlyph(SignPisces, 100, 200); },
       {Select(81), TextColor(9), {4, SetTextAlign, {14}}, TextRecord(296, 100, 1, 105)}},
      {"house 3", 1, [] { DrawHouseNumber(3, 100, 200); },
       {Select(82), TextColor(9), {4, SetTextAlign, {14}}, TextRecord(272, 100, 1, '3')}},
      {"house 11", 1, [] { DrawHouseNumber(11, 100, 200); },
       {Select(82), TextColor(9), {4, SetTextAlign, {14}}, TextRecord(272, 100, 2, '1' | ('1' << 8))}},
      {"the Sun", 1, [] { DrawObjectGlyph(ObjSun, 100, 200); },
       {Select(84), TextColor(15), {4, SetTextAlign, {14}}, TextRecord(320, 100, 1, 'Q')}},
      {"semisquare", 1, [] { DrawAspectGlyph(AspSemisquare, 100, 200); },
       {Select(84), TextColor(9), {4, SetTextAlign, {14}}, TextRecord(320, 100, 1, '(')}},
      {"fonts for signs only: the Sun", 2, [] { DrawObjectGlyph(ObjSun, 100, 200); }, {}},
      {"fonts for signs only: Aries", 2, [] { DrawSignGlyph(SignAries, 100, 200); },
       {Select(81), TextColor(9), {4, SetTextAlign, {14}}, TextRecord(296, 100, 1, 94)}},
      {"no fonts: Aries", 0, [] { DrawSignGlyph(SignAries, 100, 200); }, {}},
  };
  for (const GlyphCase& c : cases) {
    graphicSettings.systemFontUse = c.fonts;
    StartMetafile();
    SetDrawColor(9);
    FlushMetafileSelections();
    const int64_t mark = Mark();
    c.draw();
    Records records = Since(mark);
    if (!records.empty() && records[0] == Select(15)) records.erase(records.begin());  // the object's own pen
    // Having no text record is not enough, as a glyph that drew nothing would pass too; at least
    // one record must be there.
    if (c.records.empty()) {
      ASSERT_FALSE(records.empty()) << c.what;
      for (const MetaRecord& r : records) EXPECT_NE(r.function, MetaRecordExtTextOut) << c.what;
    } else {
      EXPECT_EQ(records, c.records) << c.what;
    }
  }
}

// The end of the file: RESTOREDC and the end record, the size of the file
// after the placeable header, and the longest record written.
TEST_F(MetafileOutputTest, EndOfTheFile) {
  // The zigzag joins into one polyline of 21 points, 4 + 2 * 21 = 46 words, longer than the
  // records of the header, whose largest take 20.
  for (int i = 0; i < 20; i++) DrawLine(i, i % 2, i + 1, (i + 1) % 2, 0);
  FILE* file = std::tmpfile();
  ASSERT_TRUE(WriteMetafileBuffer(file));
  const long length = std::ftell(file);
  std::rewind(file);
  Words words;
  // An odd last byte would be dropped by this loop; the comparison with the length below would
  // then fail.
  for (int low, high; (low = std::fgetc(file)) != EOF && (high = std::fgetc(file)) != EOF;) words.push_back(low | (high << 8));
  std::fclose(file);
  ASSERT_EQ(static_cast<long>(words.size()) * 2, length);
  EXPECT_EQ(words, BufferWords());
  const Words end(words.end() - 7, words.end());
  EXPECT_EQ(end, (Words{4, 0, 0x0127, 0xFFFF, 3, 0, 0}));
  // The size is counted in words and leaves out the placeable header, 11 words or 22 bytes.
  EXPECT_EQ(words[14] | (words[15] << 16), static_cast<unsigned>((length - 22) / 2));
  EXPECT_EQ(words[17] | (words[18] << 16), 4u + 2 * 21);  // the polyline of 21 points
  unsigned checksum = 0;
  for (int i = 0; i < 10; i++) checksum ^= words[i];
  EXPECT_EQ(words[10], checksum);
}

TEST_F(MetafileOutputTest, FullBufferIsAnErrorAndWritesNoFile) {
  StartMetafile(7680, 5760, 2000);
  ASSERT_EQ(Mark(), 760);  // the header with the fonts: 1520 bytes
  SetDrawColor(9);
  ::testing::internal::CaptureStderr();
  // Every line starts again at (0, 0), so none extends the one before and each needs a polyline of
  // 8 words, 16 bytes. The header leaves 480 bytes, so at most 30 of the 200 fit, yet the message
  // comes only once.
  for (int i = 0; i < 200; i++) DrawLine(0, 0, 100, i, 0);
  FILE* file = std::tmpfile();
  EXPECT_FALSE(WriteMetafileBuffer(file));
  EXPECT_EQ(std::ftell(file), 0);
  std::fclose(file);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kestavon: Metafile would be more than 2000 bytes.\n");
  // Mark counts words, so 1000 is the limit of 2000 bytes: the refused records did not move the
  // end past it.
  EXPECT_LE(Mark(), 1000);
  // The next file starts afresh.
  StartMetafile();
  EXPECT_EQ(Mark(), 760);
  file = std::tmpfile();
  EXPECT_TRUE(WriteMetafileBuffer(file));
  std::fclose(file);
}

}  // namespace
