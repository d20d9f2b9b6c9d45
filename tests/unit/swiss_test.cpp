// The ephemeris-library interface, checked against the library's own
// command-line program swetest run at test time. swetest shares the library,
// so these tests check what the program hands it and makes of its answers:
// body numbers, flags, universal or ephemeris time, the observer's place and
// the house letters, not the positions themselves.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "angle_helpers.h"
#include "saved_globals.h"
#include "swetest_oracle.h"
#include "compute/houses.h"
#include "compute/positions.h"
#include "compute/swiss.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

std::string JulianDayArgument(double julianDayUT) { return FormatText("-bj%.8f -ut", julianDayUT); }

struct BodyCase {
  int object;
  char letter;  // swetest's body letter
};

// Objects 1 to 16, 18 and 34 to 42 with the default hypothetical-body table.
const BodyCase GeocentricBodies[] = {
    {ObjSun, '0'},       {ObjMoon, '1'},   {ObjMercury, '2'}, {ObjVenus, '3'},   {ObjMars, '4'},
    {ObjJupiter, '5'},   {ObjSaturn, '6'}, {ObjUranus, '7'},  {ObjNeptune, '8'}, {ObjPluto, '9'},
    {ObjChiron, 'D'},    {ObjCeres, 'F'},  {ObjPallas, 'G'},  {ObjJuno, 'H'},    {ObjVesta, 'I'},
    {ObjNorthNode, 'm'}, {ObjLilith, 'A'}, {ObjVulcan, 'Y'},  {ObjCupido, 'J'},  {ObjHades, 'K'},
    {ObjZeus, 'L'},      {ObjKronos, 'M'}, {ObjApollon, 'N'}, {ObjAdmetos, 'O'}, {ObjVulkanus, 'P'},
    {ObjPoseidon, 'Q'},
};

// Heliocentric: the Sun's slot asks for the Earth; the nodes and Lilith stay
// geocentric and are left out here.
const BodyCase HeliocentricBodies[] = {
    {ObjSun, 'C'},     {ObjMoon, '1'},   {ObjMercury, '2'},  {ObjVenus, '3'},   {ObjMars, '4'},
    {ObjJupiter, '5'}, {ObjSaturn, '6'}, {ObjUranus, '7'},   {ObjNeptune, '8'}, {ObjPluto, '9'},
    {ObjChiron, 'D'},  {ObjCeres, 'F'},  {ObjPallas, 'G'},   {ObjJuno, 'H'},    {ObjVesta, 'I'},
    {ObjVulcan, 'Y'},  {ObjCupido, 'J'}, {ObjPoseidon, 'Q'},
};

// 1800 June, 1899 December 31, 1990 January 1, 2024 March 20, 2200 and
// 2399 December 31 (the data files cover 1800 to 2399).
const double TestDates[] = {2378661.7, 2415020.25, 2447893.0, 2460389.63, 2524593.3, 2597640.6};

class SwissCallTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    settings.trueNode = 0;
    settings.truePositions = 0;
    settings.topocentric = 0;
    settings.siderealZodiac = 0;
    settings.siderealAdjustment = 0.0;
    settings.geographicHouses = 0;
    settings.polarKeepsAscendant = 0;
    runState.ephemerisErrorShown = 0;
  }

  // Every body of the list against one swetest run with the given options.
  template <size_t N>
  void ExpectBodiesMatchSwetest(const BodyCase (&bodies)[N], int heliocentric, double julianDayUT,
                                const std::string& options) {
    std::string letters;
    for (const BodyCase& body : bodies) letters += body.letter;
    const std::vector<std::string> lines =
        RunSwetest(JulianDayArgument(julianDayUT) + " -p" + letters + " -fPlbRs " + options);
    ASSERT_EQ(lines.size(), N) << "swetest " << options << " at " << julianDayUT;
    for (size_t i = 0; i < N; i++) {
      const std::vector<double> expected = TrailingNumbers(lines[i], 4);
      double longitude = -1.0, latitude = -1.0, speed = -1.0, distance = -1.0;
      const std::string where = lines[i] + " at " + std::to_string(julianDayUT) + " " + options;
      ASSERT_EQ(ComputeSwissObject(bodies[i].object, heliocentric, longitude, latitude, speed,
                                   distance, julianDayUT),
                1)
          << where;
      EXPECT_NEAR(AngleGap(longitude, expected[0]), 0.0, 1e-6) << where;
      EXPECT_NEAR(latitude, expected[1], 1e-6) << where;
      EXPECT_NEAR(distance, expected[2], 1e-8 * std::max(1.0, expected[2])) << where;
      EXPECT_NEAR(speed, expected[3], 1e-6) << where;
    }
    EXPECT_EQ(runState.ephemerisErrorShown, 0);
  }

};

TEST_F(SwissCallTest, GeocentricBodyNumbersAndTimesMatchSwetest) {
  for (double julianDay : TestDates) ExpectBodiesMatchSwetest(GeocentricBodies, 0, julianDay, "");
  EXPECT_EQ(swissPathSet, 1);
}

TEST_F(SwissCallTest, HeliocentricFlagAndEarthMatchSwetest) {
  for (double julianDay : {2415020.25, 2460389.63})
    ExpectBodiesMatchSwetest(HeliocentricBodies, 1, julianDay, "-hel");
  // The lunar nodes and the apogee are never asked for heliocentric.
  const BodyCase lunarPoints[] = {{ObjNorthNode, 'm'}, {ObjLilith, 'A'}};
  ExpectBodiesMatchSwetest(lunarPoints, 1, 2460389.63, "");
}

TEST_F(SwissCallTest, TrueNodeAndTruePositionFlagsMatchSwetest) {
  settings.trueNode = 1;
  const BodyCase trueNode[] = {{ObjNorthNode, 't'}};
  ExpectBodiesMatchSwetest(trueNode, 0, 2447893.0, "");
  settings.trueNode = 0;
  settings.truePositions = 1;
  ExpectBodiesMatchSwetest(GeocentricBodies, 0, 2447893.0, "-true");
  ExpectBodiesMatchSwetest(HeliocentricBodies, 1, 2447893.0, "-hel -true");
}

TEST_F(SwissCallTest, TopocentricFlagAndPlaceMatchSwetest) {
  settings.topocentric = 1;
  settings.defaultElevation = 250.0;
  // Working values of a chart at 13.4 east (west positive, decimal) and
  // 52.5 north (radians).
  currentChart.longitude = -13.4;
  currentChart.latitude = 52.5 / DegreesPerRadian;
  ExpectBodiesMatchSwetest(GeocentricBodies, 0, 2460389.63, "-topo13.4,52.5,250");
  currentChart.longitude = 70.25;
  currentChart.latitude = -33.75 / DegreesPerRadian;
  const BodyCase moon[] = {{ObjMoon, '1'}, {ObjSun, '0'}};
  ExpectBodiesMatchSwetest(moon, 0, 2415020.25, "-topo-70.25,-33.75,250");
  // A heliocentric chart has no observer's place.
  ExpectBodiesMatchSwetest(HeliocentricBodies, 1, 2460389.63, "-hel");
}

TEST_F(SwissCallTest, ObjectsWithoutBodyAreNotComputed) {
  for (int object :
       {+ObjEarth, +ObjSouthNode, +ObjFortune, +ObjVertex, +ObjEastPoint, +ObjAscendant,
        +ObjMidheaven, +ObjCusp12, +ObjFirstStar, +ObjLastStar, -1, 90}) {
    double longitude = 7.0, latitude = 7.0, speed = 7.0, distance = 7.0;
    EXPECT_EQ(ComputeSwissObject(object, 0, longitude, latitude, speed, distance, 2447893.0), 0)
        << object;
    EXPECT_EQ(longitude, 7.0);
    EXPECT_EQ(latitude, 7.0);
    EXPECT_EQ(speed, 7.0);
    EXPECT_EQ(distance, 7.0);
  }
  EXPECT_EQ(runState.ephemerisErrorShown, 0);
}

// A date outside the data files, and a date inside them with no data files
// at all: the library falls back to its built-in theory for the Sun as
// swetest does, and Chiron and the asteroids cannot be computed.
struct FallbackCase {
  const char* label;
  double julianDayUT;
  bool withoutDataFiles;
  const char* missingFile;  // as the library's warning names it
};

const FallbackCase FallbackCases[] = {
    {"Year1000", 2086307.5, false, "seas_06.se1"},
    {"Year1990WithoutDataFiles", 2447893.0, true, "seas_18.se1"},
};

class SwissFallbackTest : public SwissCallTest,
                          public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(SwissFallbackTest, FailuresWarnOncePerRunAndFallbackIsNoFailure) {
  const FallbackCase& c = GetParam();
  if (c.withoutDataFiles) UseBuiltInTheory();
  double longitude = 7.0, latitude = 7.0, speed = 7.0, distance = 7.0;

  // The Sun from the library's own theory, as in swetest, without a warning.
  testing::internal::CaptureStderr();
  ASSERT_EQ(ComputeSwissObject(ObjSun, 0, longitude, latitude, speed, distance, c.julianDayUT), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(runState.ephemerisErrorShown, 0);
  std::vector<double> sun;
  for (const std::string& line : RunSwetest(JulianDayArgument(c.julianDayUT) + " -p0 -fPlbRs"))
    if (line.rfind("Sun", 0) == 0) sun = TrailingNumbers(line, 4);
  ASSERT_EQ(sun.size(), 4u);
  EXPECT_NEAR(AngleGap(longitude, sun[0]), 0.0, 1e-6);
  EXPECT_NEAR(speed, sun[3], 1e-6);

  // Chiron and the asteroids need their file: the first failure warns in
  // the library's words, the second is silent, and nothing is written.
  longitude = latitude = speed = distance = 7.0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ComputeSwissObject(ObjChiron, 0, longitude, latitude, speed, distance, c.julianDayUT),
            0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(c.missingFile), std::string::npos);
  EXPECT_EQ(runState.ephemerisErrorShown, 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ComputeSwissObject(ObjCeres, 0, longitude, latitude, speed, distance, c.julianDayUT),
            0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(longitude, 7.0);
  EXPECT_EQ(latitude, 7.0);
  EXPECT_EQ(speed, 7.0);
  EXPECT_EQ(distance, 7.0);

  // The next run clears the flag and may warn again.
  runState.ephemerisErrorShown = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ComputeSwissObject(ObjVesta, 0, longitude, latitude, speed, distance, c.julianDayUT),
            0);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Dates, SwissFallbackTest, ::testing::ValuesIn(FallbackCases),
                         [](const ::testing::TestParamInfo<FallbackCase>& info) {
                           return std::string(info.param.label);
                         });

// Angles and cusps as swetest prints them for -house.
struct SwetestHouses {
  double cusp[13] = {};
  double ascendant = -1.0, midheaven = -1.0, armc = -1.0, vertex = -1.0, eastPoint = -1.0;
};

SwetestHouses RunSwetestHouses(double julianDayUT, double eastLongitude, double latitude,
                               char letter, const std::string& options = "") {
  SwetestHouses result;
  const std::vector<std::string> lines = RunSwetest(
      JulianDayArgument(julianDayUT) +
      FormatText(" -p0 -fPl -house%.6f,%.6f,%c ", eastLongitude, latitude, letter) + options);
  for (const std::string& line : lines) {
    const double value = TrailingNumbers(line, 1)[0];
    if (line.rfind("house", 0) == 0)
      result.cusp[std::atoi(line.c_str() + 5)] = value;
    else if (line.rfind("Ascendant", 0) == 0)
      result.ascendant = value;
    else if (line.rfind("MC", 0) == 0)
      result.midheaven = value;
    else if (line.rfind("ARMC", 0) == 0)
      result.armc = value;
    else if (line.rfind("Vertex", 0) == 0)
      result.vertex = value;
    else if (line.rfind("equat. Asc.", 0) == 0)
      result.eastPoint = value;
  }
  return result;
}

// The mean ayanamsa, true minus nutation in longitude, and the mean and true
// obliquity, from swetest.
struct SwetestFrame {
  double meanAyanamsa, meanObliquity, trueObliquity;
};

SwetestFrame RunSwetestFrame(double julianDayUT) {
  const std::vector<std::string> lines =
      RunSwetest(JulianDayArgument(julianDayUT) + " -pbno -fPlb");
  SwetestFrame frame{};
  if (lines.size() != 3) return frame;
  const double ayanamsa = TrailingNumbers(lines[0], 2)[0];
  const double nutation = TrailingNumbers(lines[1], 2)[0];
  frame.meanAyanamsa = ayanamsa - nutation;
  frame.trueObliquity = TrailingNumbers(lines[2], 2)[0];
  frame.meanObliquity = TrailingNumbers(lines[2], 2)[1];
  return frame;
}

struct HouseCase {
  int system;
  char letter;  // swetest's letter of the same system
  double julianDayUT;
  double eastLongitude;
  double latitude;
};

const HouseCase LibraryHouseCases[] = {
    {HouseSystemPlacidus, 'P', 2447893.0, 13.4, 52.5},
    {HouseSystemPlacidus, 'P', 2460389.63, 151.21, -33.87},
    {HouseSystemPlacidus, 'P', 2460389.63, -147.5, 70.2},  // the library's polar fallback
    {HouseSystemKoch, 'K', 2447893.0, 13.4, 52.5},
    {HouseSystemKoch, 'K', 2524593.3, -58.38, -34.6},
    {HouseSystemEqual, 'E', 2447893.0, 13.4, 52.5},
    {HouseSystemCampanus, 'C', 2447893.0, 13.4, 52.5},
    {HouseSystemMeridian, 'X', 2447893.0, -73.97, 40.78},
    {HouseSystemRegiomontanus, 'R', 2447893.0, 13.4, 52.5},
    {HouseSystemPorphyry, 'O', 2378661.7, -0.12, 51.5},
    {HouseSystemMorinus, 'M', 2447893.0, 13.4, 52.5},
    {HouseSystemTopocentric, 'T', 2447893.0, 139.7, 35.7},
    {HouseSystemAlcabitius, 'B', 2447893.0, 13.4, 52.5},
    {HouseSystemKrusinski, 'U', 2447893.0, 13.4, 52.5},
    {HouseSystemWhole, 'W', 2447893.0, 13.4, 52.5},
    {HouseSystemVedic, 'V', 2447893.0, 77.2, 28.6},
    // Computed by the program's own formulas from the library's angles.
    {HouseSystemEqualMC, 'D', 2447893.0, 13.4, 52.5},
    {HouseSystemSRatio, 'Q', 2447893.0, 13.4, 52.5},
    {HouseSystemSDelta, 'L', 2460389.63, 151.21, -33.87},
    {HouseSystemNull, 'N', 2447893.0, 13.4, 52.5},
};

using OwnHouses = SwissHouses;

// The library's angles and cusps, the cusps of a system the library lacks
// recomputed by the program's own formulas from those angles, as a cast does.
OwnHouses CastSwissHouses(int system, double julianDayUT, double eastLongitude, double latitude) {
  OwnHouses h = ComputeSwissHouses(system, (julianDayUT - JulianDayOfT0) / DaysPerJulianCentury,
                                   -eastLongitude, latitude);
  runState.ascendant = h.ascendant;
  runState.midheaven = h.midheaven;
  runState.mcRightAscension = h.ramc;
  runState.obliquity = h.obliquity;
  for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = h.cusp[i];
  if (h.ownFormulaCusps) {
    ComputeHouseCusps(system);
    h.ascendant = runState.ascendant;
    h.midheaven = runState.midheaven;
  }
  return h;
}

TEST_F(SwissCallTest, HouseLettersAndPlaceMatchSwetest) {
  for (const HouseCase& c : LibraryHouseCases) {
    const std::string where =
        std::string("system ") + c.letter + " at " + std::to_string(c.julianDayUT);
    const SwetestHouses expected =
        RunSwetestHouses(c.julianDayUT, c.eastLongitude, c.latitude, c.letter);
    ASSERT_GE(expected.armc, 0.0) << where;
    const OwnHouses own = CastSwissHouses(c.system, c.julianDayUT, c.eastLongitude, c.latitude);
    EXPECT_NEAR(AngleGap(own.ascendant, expected.ascendant), 0.0, 1e-6) << where;
    EXPECT_NEAR(AngleGap(own.midheaven, expected.midheaven), 0.0, 1e-6) << where;
    EXPECT_NEAR(AngleGap(own.ramc * DegreesPerRadian, expected.armc), 0.0, 1e-6) << where;
    EXPECT_NEAR(AngleGap(own.vertex, expected.vertex), 0.0, 1e-6) << where;
    EXPECT_NEAR(AngleGap(own.eastPoint, expected.eastPoint), 0.0, 1e-6) << where;
    for (int i = 1; i <= 12; i++) {
      EXPECT_GE(currentPositions.cusp[i], 0.0) << where;
      EXPECT_LT(currentPositions.cusp[i], 360.0) << where;
      EXPECT_NEAR(AngleGap(currentPositions.cusp[i], expected.cusp[i]), 0.0, 1e-6)
          << where << " cusp " << i;
    }
    EXPECT_EQ(runState.siderealOffset, 0.0);
  }
}

TEST_F(SwissCallTest, HousesAskForTheMeanObliquityAndAyanamsa) {
  // The fixed stars read the sidereal correction of a tropical chart.
  settings.fixedStars = 1;
  for (double julianDay : {2378661.7, 2447893.0, 2597640.6}) {
    const SwetestFrame frame = RunSwetestFrame(julianDay);
    ASSERT_GT(frame.meanObliquity, 23.0);
    const OwnHouses own = CastSwissHouses(HouseSystemPlacidus, julianDay, 13.4, 52.5);
    EXPECT_NEAR(own.obliquity * DegreesPerRadian, frame.meanObliquity, 1e-6);
    EXPECT_NEAR(own.siderealCorrection, -frame.meanAyanamsa, 1e-6);
    EXPECT_NEAR(ComputeSwissSiderealCorrection((julianDay - JulianDayOfT0) / DaysPerJulianCentury),
                -frame.meanAyanamsa, 1e-6);
  }
}

TEST_F(SwissCallTest, NoSiderealCorrectionWithoutSiderealZodiacOrStars) {
  settings.fixedStars = 0;
  settings.siderealAdjustment = 1.25;
  const OwnHouses own = CastSwissHouses(HouseSystemPlacidus, 2447893.0, 13.4, 52.5);
  EXPECT_EQ(own.siderealCorrection, 0.0);
  EXPECT_EQ(runState.siderealOffset, 1.25);
}

TEST_F(SwissCallTest, SiderealHousesMoveByTheMeanAyanamsa) {
  constexpr double JulianDay = 2460389.63;
  const SwetestHouses tropical = RunSwetestHouses(JulianDay, 151.21, -33.87, 'R');
  const SwetestFrame frame = RunSwetestFrame(JulianDay);
  ASSERT_GT(frame.meanAyanamsa, 20.0);
  for (double adjustment : {0.0, 1.5}) {
    settings.siderealZodiac = 1;
    settings.siderealAdjustment = adjustment;
    const double offset = adjustment - frame.meanAyanamsa;
    const OwnHouses own = CastSwissHouses(HouseSystemRegiomontanus, JulianDay, 151.21, -33.87);
    EXPECT_NEAR(runState.siderealOffset, offset, 1e-6);
    EXPECT_NEAR(AngleGap(own.ramc * DegreesPerRadian, tropical.armc), 0.0, 1e-6);
    EXPECT_NEAR(AngleGap(own.ascendant, tropical.ascendant + offset), 0.0, 1e-6);
    EXPECT_NEAR(AngleGap(own.midheaven, tropical.midheaven + offset), 0.0, 1e-6);
    EXPECT_NEAR(AngleGap(own.vertex, tropical.vertex + offset), 0.0, 1e-6);
    EXPECT_NEAR(AngleGap(own.eastPoint, tropical.eastPoint + offset), 0.0, 1e-6);
    for (int i = 1; i <= 12; i++)
      EXPECT_NEAR(AngleGap(currentPositions.cusp[i], tropical.cusp[i] + offset), 0.0, 1e-6) << i;
  }
  // A -s adjustment alone moves a tropical chart by itself; the stars still
  // read the correction.
  settings.siderealZodiac = 0;
  settings.fixedStars = 1;
  settings.siderealAdjustment = -2.25;
  const OwnHouses own = CastSwissHouses(HouseSystemRegiomontanus, JulianDay, 151.21, -33.87);
  EXPECT_EQ(runState.siderealOffset, -2.25);
  EXPECT_NEAR(own.siderealCorrection, -frame.meanAyanamsa, 1e-6);
  EXPECT_NEAR(AngleGap(currentPositions.cusp[1], tropical.cusp[1] - 2.25), 0.0, 1e-6);
}

TEST_F(SwissCallTest, GeographicHousesUseTheLongitudeAsRamc) {
  constexpr double JulianDay = 2447893.0;
  const SwetestFrame frame = RunSwetestFrame(JulianDay);
  ASSERT_GT(frame.trueObliquity, 23.0);
  settings.geographicHouses = 1;
  for (double eastLongitude : {13.4, -75.0}) {
    const OwnHouses own = CastSwissHouses(HouseSystemPlacidus, JulianDay, eastLongitude, 52.5);
    const double ramc = std::fmod(eastLongitude + 360.0, 360.0);
    EXPECT_NEAR(AngleGap(own.ramc * DegreesPerRadian, ramc), 0.0, 1e-9);
    double cusps[13], angles[10];
    swe_houses_armc(ramc, 52.5, frame.trueObliquity, 'P', cusps, angles);
    for (int i = 1; i <= 12; i++)
      EXPECT_NEAR(AngleGap(currentPositions.cusp[i], cusps[i]), 0.0, 1e-6) << i;
    EXPECT_NEAR(AngleGap(own.ascendant, angles[SE_ASC]), 0.0, 1e-6);
  }
}

TEST_F(SwissCallTest, OwnSystemsUseTheLibrarysAngles) {
  // Equal (MC) in library mode: the library's Midheaven, then the program's
  // own division; the angles end up in the run state as well.
  const OwnHouses own = CastSwissHouses(HouseSystemEqualMC, 2447893.0, 13.4, 52.5);
  EXPECT_EQ(runState.midheaven, own.midheaven);
  EXPECT_EQ(runState.ascendant, own.ascendant);
  EXPECT_NEAR(AngleGap(currentPositions.cusp[10], own.midheaven), 0.0, 1e-12);
  EXPECT_NEAR(AngleGap(currentPositions.cusp[1], own.midheaven + 90.0), 0.0, 1e-12);
  // Null ignores the sidereal offset.
  settings.siderealZodiac = 1;
  CastSwissHouses(HouseSystemNull, 2447893.0, 13.4, 52.5);
  for (int i = 1; i <= 12; i++) EXPECT_EQ(currentPositions.cusp[i], 30.0 * (i - 1));
}

}  // namespace
