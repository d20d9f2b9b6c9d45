// Every chart kind in every output format, each file read back by the
// Debian tool for its format: identify for the X11 bitmaps, the BMP files and
// the colour ASCII picture wrapped as an XPM, netpbm's bmptopnm, atobm for
// the monochrome ASCII picture; the PostScript and metafile files with every
// drawing coordinate they write on the page (Ghostscript, epstool and libwmf
// read them in the validators of vector_files_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "chart_pictures.h"
#include "device/graphic_state.h"
#include "graphics_file_fixture.h"

namespace {

const char* const ChartKinds[] = {
    "-r0 one.kv two.kv",
    "-rt one.kv two.kv -Xi",
    "-rp one.kv two.kv -Xl",
    "-r2 -i2 two.kv",
    "-r3 -i2 two.kv -i3 three.kv -Xi",
    "-r4 -i2 two.kv -i3 three.kv -i4 four.kv",
    "-r4 -i2 two.kv -i3 three.kv -i4 four.kv -Xi -Xl -w",
    "-Z",
    "-Z0 -Xi",
    "-S -Xs 100",
    "-S",
    "-S -Xs 300",
    "-S -Xs 400",
    "-l",
    "-l -Xi -Xs 300",
    "-g",
    "-m -Xi -Xs 300",
    "-ga -Xs 400 -YXg 8",
    "-g -r0 one.kv two.kv",
    "-m -r0 one.kv two.kv -Xs 300",
    "-K",
    "-K -Xi",
    "-Ky",
    "-Ky -Xw 720 480",
    "-Ky -Xw 1500 400",
    "-Ky -Xw 400 1500",
    "-rb one.kv two.kv",
    "-rb one.kv two.kv -Yb 40",
    "-7",
    "-7 -Ey -Xi",
    "-E",
    "-Ey",
    "-E -ap",
    "-Ey -b0",
    "-E -r0 one.kv two.kv",
    "-j",
    "-j -Xi -Xu",
};

class ChartFormatTest : public GraphicsFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChartFormatTest, EveryFormatIsReadAndStaysOnThePage) {
  const std::string chart = GetParam();
  const std::vector<std::string> colour = Rows(Draw("-XbA " + chart, "c.txt"));
  ASSERT_FALSE(colour.empty());
  const int width = static_cast<int>(colour[0].size());
  const int height = static_cast<int>(colour.size());
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  // Not blank: ink of several colours inside the border.
  std::set<char> colours;
  int inked = 0;
  for (int y = 2; y < height - 2; y++)
    for (int x = 2; x < width - 2; x++)
      if (colour[y][x] != '0') {
        inked++;
        colours.insert(colour[y][x]);
      }
  EXPECT_GT(inked, 300);
  EXPECT_GE(colours.size(), 2u);

  std::ofstream(folder_ / "c.xpm") << WrapAsXpm(colour);
  EXPECT_EQ(Shell("identify c.xpm | cut -d' ' -f2,3"), "XPM " + size + "\n");

  for (const char* layout : {"N", "C", "V"}) {
    Draw(std::string("-Xb") + layout + " " + chart, "w.xbm");
    EXPECT_EQ(Shell("identify w.xbm 2>&1 | cut -d' ' -f2,3"), "XBM " + size + "\n") << layout;
  }
  Draw("-XbB " + chart, "w.bmp");
  EXPECT_EQ(Shell("identify w.bmp 2>&1 | cut -d' ' -f2,3"), "BMP3 " + size + "\n");
  EXPECT_EQ(Shell("bmptopnm w.bmp 2>/dev/null | pnmtoplainpnm | head -2 | tail -1"),
            std::to_string(width) + " " + std::to_string(height) + "\n");
  Draw("-XbB -Xm " + chart, "m.bmp");
  EXPECT_NE(Shell("file -b m.bmp").find(" x 1, "), std::string::npos);
  Draw("-XbA -Xm " + chart, "m.txt");
  EXPECT_EQ(Shell("atobm -chars '-#' m.txt > m.xbm && identify m.xbm | cut -d' ' -f2,3"), "XBM " + size + "\n");

  // PostScript is 11 units a pixel, a metafile 12.
  for (const char* kind : {"-Xp", "-Xp0", "-Xp -YXf 0"}) {
    const std::string file = Draw(std::string(kind) + " " + chart, "w.ps");
    const auto points = PostScriptPoints(file);
    EXPECT_GT(points.size(), 20u) << kind;
    // A filled box reaches a quarter pen (2 units) past its last row and
    // column, as the device fills it.
    EXPECT_EQ(PointsOffThePage(points, 11 * width, 11 * height, 2), "") << kind;
  }
  for (const char* kind : {"-XM", "-XM0"}) {
    const std::string file = Draw(std::string(kind) + " " + chart, "w.wmf");
    const auto points = MetafilePoints(file);
    EXPECT_GT(points.size(), 20u) << kind;
    // Points and boxes reach half a pen (10 units) beyond what they mark.
    EXPECT_EQ(PointsOffThePage(points, 12 * width, 12 * height, 6), "") << kind;
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartFormatTest, ::testing::ValuesIn(ChartKinds),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = std::to_string(info.index) + "_";
                           for (const char* c = info.param; *c != '\0'; c++)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
