// The text wheel: placing objects in cells on hand-made charts, the cusp
// labels, the slots and the centre lines.
#include "reports/text_wheel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace {

using TextWheelTest = ReportTest;

// Puts objects on hand-made charts and checks which cell and slot they land in, then checks the
// exact text of cusp labels, slots and centre lines. PlaceWheelObjects works from the positions
// and settings as they stand at the call, so a test sets them first and calls it again after a
// change. Cells are numbered 1 to 12, and -1 marks an empty slot. The centre-line tests add a
// fixed moment to the common fixture and read the lines back without their padding.
std::vector<int> Slots(const WheelCells& cells, int cell, int rows) {
  return std::vector<int>(cells[cell].begin(), cells[cell].begin() + rows);
}

TEST_F(TextWheelTest, AFullHouseSpillsIntoTheNextFromTwelveToOne) {
  settings.wheelRows = 2;
  ShowOnly({ObjSun, ObjMoon, ObjMercury});
  Place(ObjSun, 340.0);
  Place(ObjMoon, 335.0);
  Place(ObjMercury, 350.0);
  const WheelCells cells = PlaceWheelObjects();
  // Objects at 335, 340 and 350 degrees belong to house 12, which has two slots here. Mercury goes
  // on to cell 1, and the two that stay are listed by degree.
  EXPECT_EQ(Slots(cells, 12, 2), (std::vector<int>{ObjMoon, ObjSun}));
  EXPECT_EQ(Slots(cells, 1, 2), (std::vector<int>{ObjMercury, -1}));
}

TEST_F(TextWheelTest, AHouseAcrossAriesListsTheLateDegreesFirst) {
  ShowOnly({ObjSun, ObjMoon, ObjMercury, ObjVenus}, 345.0);
  Place(ObjSun, 10.0);
  Place(ObjMoon, 350.0);
  Place(ObjMercury, 0.0);
  Place(ObjVenus, 346.0);
  const WheelCells cells = PlaceWheelObjects();
  // The order follows the distance past the cusp at 345: Venus 1, Moon 5, Mercury 15, Sun 25.
  // Sorting by plain longitude would put Mercury first.
  EXPECT_EQ(Slots(cells, 1, 4), (std::vector<int>{ObjVenus, ObjMoon, ObjMercury, ObjSun}));
}

TEST_F(TextWheelTest, HousesFourToNineRunDownwardUnlessReversed) {
  ShowOnly({ObjSun, ObjMoon, ObjMars, ObjJupiter});
  Place(ObjSun, 140.0);
  Place(ObjMoon, 125.0);
  Place(ObjMars, 130.0);
  Place(ObjJupiter, 40.0);  // second house: never turned
  WheelCells cells = PlaceWheelObjects();
  // A turned cell is filled from the bottom, so the empty slot comes first and the degrees fall
  // from 140 to 125.
  EXPECT_EQ(Slots(cells, 5, 4), (std::vector<int>{-1, ObjSun, ObjMars, ObjMoon}));
  EXPECT_EQ(Slots(cells, 2, 4), (std::vector<int>{ObjJupiter, -1, -1, -1}));
  settings.pass.wheelReversed = 1;
  cells = PlaceWheelObjects();
  EXPECT_EQ(Slots(cells, 5, 4), (std::vector<int>{ObjMoon, ObjMars, ObjSun, -1}));
}

TEST_F(TextWheelTest, VedicCellsAreSignsWithTheirSlotsTurned) {
  settings.vedicWheel = 1;
  ShowOnly({ObjSun, ObjMoon, ObjMars, ObjJupiter}, 100.0);
  Place(ObjSun, 15.0);      // Aries: cell 10
  Place(ObjMoon, 5.0);      // Aries
  Place(ObjMars, 345.0);    // Pisces: cell 11
  Place(ObjJupiter, 130.0);  // Leo: cell 6, turned twice
  Place(ObjSaturn, 140.0);
  // ShowOnly left Saturn out, so its restriction is lifted by hand to give Leo a second object.
  RestrictTable[ObjSaturn] = 0;
  const WheelCells cells = PlaceWheelObjects();
  // Counting Aries as sign 1, a sign's cell is 11 minus its number, plus 12 if that falls below 1:
  // Aries 10, Pisces 11, Leo 6. The cusp at 100 plays no part.
  EXPECT_EQ(Slots(cells, 10, 4), (std::vector<int>{-1, -1, ObjSun, ObjMoon}));
  EXPECT_EQ(Slots(cells, 11, 4), (std::vector<int>{-1, -1, -1, ObjMars}));
  EXPECT_EQ(Slots(cells, 6, 4), (std::vector<int>{ObjJupiter, ObjSaturn, -1, -1}));
}

TEST_F(TextWheelTest, CuspsOnTheirCuspAndObjectsBeyondTheSlotsAreLeftOut) {
  settings.wheelRows = 1;
  std::vector<int> objects = {ObjAscendant, ObjMidheaven, ObjVulcan, ObjCupido};
  for (int object = ObjSun; object <= ObjPluto; object++) objects.push_back(object);
  ShowOnly(objects);
  for (int object = ObjSun; object <= ObjPluto; object++) Place(object, 30.0 * (object - 1) + 5.0);
  Place(ObjAscendant, 0.004);  // on cusp 1: the label shows it already
  Place(ObjMidheaven, 271.0);  // a degree past cusp 10: house 10 is full, so 11
  Place(ObjVulcan, 5.0);       // the last free slot
  Place(ObjCupido, 6.0);       // no room left
  const WheelCells cells = PlaceWheelObjects();
  std::vector<int> placed;
  for (int cell = 1; cell <= 12; cell++) placed.push_back(cells[cell][0]);
  // Pluto at 275 keeps cell 10 although the Midheaven at 271 comes earlier in the house, so degree
  // does not decide who stays. Vulcan finds cell 1 taken by the Sun and moves on through full
  // cells to 12.
  EXPECT_EQ(placed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ObjMidheaven, ObjVulcan}));
}

TEST_F(TextWheelTest, LabelsAndSlots) {
  ShowOnly({ObjSun});
  currentPositions.cusp[11] = 126.1;
  currentPositions.cusp[8] = 23.93;
  Place(ObjSun, 5.5, -1.0);
  PrintWheelCuspLabel(11, 1);
  PrintWheelCuspLabel(8, 0);
  PrintWheelObjectSlot(ObjSun);
  PrintWheelObjectSlot(-1);
  // One literal per call. Minutes are cut, not rounded: 23.93 is 23 degrees 55.8 minutes and
  // prints as 55. The second argument puts the house number before or after the position, and the
  // negative speed gives the r.
  EXPECT_EQ(Output(), "<11> 6Leo06" "23Ari55<8>" " Sun  5Ari30r " "              ");
  settings.vedicWheel = 1;
  runState.showSeconds = 1;
  PrintWheelCuspLabel(11, 1);
  PrintWheelCuspLabel(1, 0);
  PrintWheelObjectSlot(-1);
  // In the Vedic wheel the label shows sign 12 minus the cusp number, at 0 degrees: cusp 11 gives
  // Aries, cusp 1 Aquarius. Seconds widen the empty slot from 14 to 18 characters.
  EXPECT_EQ(Output(), "<1> 0Ari00'00\"" " 0Aqu00'00\"<11>" "                  ");
}

class WheelCenterTest : public TextWheelTest {
 protected:
  void SetUp() override {
    TextWheelTest::SetUp();
    // 21 June 2024, 12:00 UT at London: Julian day 2460483.0, ARMC 90.0592.
    runState.julianCenturies = (2460483.0 - 2415020.0) / 36525.0;
    // Sidereal time on the centre lines comes from this angle, stored in radians: 90.0592 / 15 is
    // about 6.004 hours, shown as 6:00.
    runState.mcRightAscension = 90.0591993 / DegreesPerRadian;
  }

  std::vector<std::string> CenterLines(int count) {
    std::vector<std::string> lines;
    for (int line = 0; line < count; line++) {
      PrintWheelCenterLine(line);
      std::string text = Output();
      // The width is checked before trimming, as the callers see bare text. EXPECT is used because
      // ASSERT cannot stand in a function that returns a value.
      EXPECT_EQ(text.size(), runState.showSeconds ? 37u : 29u) << text;
      const size_t first = text.find_first_not_of(' ');
      // A line of blanks becomes an empty string; without the test, substr would throw on npos.
      lines.push_back(first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1));
    }
    return lines;
  }
};

struct CenterCase {
  const char* what;
  const char* name;
  const char* place;
  std::vector<std::string> lines;
};

TEST_F(WheelCenterTest, MissingNameAndPlaceMoveTheDetailsUp) {
  const std::string date = "Fri Jun 21 2024 12:00pm";
  const std::string zone = "ST 0:00W,   0:07W 51:30N";
  const std::string times = "UT: 12:00, Sid.T:  6:00";
  const CenterCase cases[] = {
      {"neither: one line lower", "", "",
       {"", "Kestavon 6.10 chart", date, zone, times, "Placidus Houses", "Tropical, Geocentric",
        "Julian Day: 2460483.0000", ""}},
      {"a name only", "Anna", "",
       {"Kestavon 6.10 chart", "Anna", date, zone, times, "Placidus Houses",
        "Tropical, Geocentric", "Julian Day: 2460483.0000", ""}},
      {"a place only", "", "London",
       {"Kestavon 6.10 chart", date, "London", zone, times, "Placidus Houses",
        "Tropical, Geocentric", "Julian Day: 2460483.0000", ""}},
      {"both", "Anna", "London",
       {"Kestavon 6.10 chart", "Anna", date, "London", zone, times, "Placidus Houses",
        "Tropical, Geocentric", "Julian Day: 2460483.0000"}},
  };
  // The four cases each ask for nine lines, so an empty string in the list demands a blank line
  // there.
  for (const CenterCase& c : cases) {
    SCOPED_TRACE(c.what);
    mainChart.name = c.name;
    mainChart.place = c.place;
    EXPECT_EQ(CenterLines(static_cast<int>(c.lines.size())), c.lines);
  }
}

TEST_F(WheelCenterTest, UniversalTimeSiderealTimeAndTheView) {
  mainChart.name = "Anna";
  mainChart.place = "London";
  mainChart.time = 10.45;
  mainChart.zoneOffset = 0.30;
  settings.siderealZodiac = 1;
  settings.centerObject = ObjSun;
  // Time and offset are written as hours.minutes: 10:45 plus 0:30 is 11:15, where decimal hours
  // would give 10:45. The sidereal time stays, as it does not come from the clock time.
  EXPECT_EQ(CenterLines(8)[5], "UT: 11:15, Sid.T:  6:00");
  // Universal time prints without am or pm, and the 12-hour setting must still be in place
  // afterwards.
  EXPECT_EQ(settings.clock24Hour, 0);
  EXPECT_EQ(CenterLines(8)[7], "Sidereal, Heliocentric");
  settings.centerObject = ObjMars;
  settings.siderealZodiac = 0;
  EXPECT_EQ(CenterLines(8)[7], "Tropical, Mars");
  runState.showSeconds = 1;
  EXPECT_EQ(CenterLines(9)[8], "Julian Day: 2460483.000000");
}

TEST_F(WheelCenterTest, AChartGivenByPositionsHasNoDateTimeOrPlaceLines) {
  mainChart.month = -1;
  mainChart.name = "Test";
  mainChart.place = "Here";
  // With month -1 the zone, time and Julian day lines turn blank but keep their rows, so the lines
  // between them do not move up.
  EXPECT_EQ(CenterLines(9),
            (std::vector<std::string>{"Kestavon 6.10 chart", "Test", "(No time or space)",
                                      "Here", "", "", "Placidus Houses",
                                      "Tropical, Geocentric", ""}));
}

TEST_F(WheelCenterTest, ATextWiderThanTheCentreIsWrittenWhole) {
  const std::string name(40, 'N');
  mainChart.name = name.c_str();
  // Called directly because CenterLines insists on 29 characters, and this name has 40. It must
  // come out uncut and unpadded.
  PrintWheelCenterLine(1);
  EXPECT_EQ(Output(), name);
}

}  // namespace
