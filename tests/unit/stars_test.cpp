// Fixed stars: their places from the catalogue, checked by hand and against
// swetest's own star catalogue, and the four display orders of -U.
#include "swetest_oracle.h"
#include "compute/stars.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "compute/positions.h"
#include "data/names.h"
#include "data/stars.h"
#include "angle_helpers.h"
#include "saved_globals.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr double Exact = 1e-9;  // degrees

class FixedStarsTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    settings.fixedStars = 1;
  }

  // The star numbers in display order, starOrder[1..47].
  static std::vector<int> DisplayOrder() { return {starOrder + 1, starOrder + 48}; }
};

// Worked by hand for Spica (star 32): RA 13h 25m 11.5s, Dec -11 9' 41".
//   alpha = 15*13 + 25/4 + 11.5/240 = 201.29791667 deg
//   delta = -(11 + 9/60 + 41/3600) = -11.16138889 deg (the minus covers all three)
//   epsilon = 0.4092062118580066 rad = 23.44578889 deg
//   cos d = 0.98108583, sin d = -0.19357325, cos a = -0.93170444,
//   sin a = -0.36321735, cos e = 0.91743695, sin e = 0.39788120
//   x = cos d cos a                     = -0.91408201
//   y = cos d sin a cos e + sin d sin e = -0.32690914 - 0.07701968 = -0.40394542
//   z = sin d cos e - cos d sin a sin e = -0.17759040 + 0.14178308 = -0.03580732
//   lambda = 180 + atan(0.40394542 / 0.91408201) = 180 + 23.84129514 = 203.84129514
//   beta = asin(z) = -2.05204702
// The precession term then takes 24.736467 off and adds the offset: with
// offset 0 Spica stands at 179.10482814 (29 Virgo 06' 17"), within a quarter
// of a minute of the 29 Virgo 06' 05" that defines the Fagan-Bradley zodiac.
// The other rows follow the same steps.
struct HandCase {
  int star;
  double longitude;  // ecliptic longitude of the catalogue place, degrees
  double latitude;
};
constexpr HandCase HandCases[] = {
    {32, 203.84129514384907, -2.052047019052973},   // Spica
    {10, 83.46278906001062, -24.51284376146823},    // Orion: Dec -1.20194444, not -0.79
    {26, 149.82904198130072, 0.4615700230489736},   // Regulus, near the ecliptic
    {2, 88.56818857405271, 66.09494441950729},      // Polaris, near the pole
    {14, 104.96801673034493, -75.83001789343818},   // Canopus, far south
    {47, 27.728063501774212, 33.398479525913984},   // Andromeda, RA near 0h
};

TEST_F(FixedStarsTest, HandWorkedPlacesWithThePrecessionTerm) {
  for (double offset : {0.0, 24.736467, 23.5, -3.25}) {
    ComputeFixedStars(offset);
    for (const HandCase& c : HandCases) {
      const int object = StarObject(c.star);
      SCOPED_TRACE(FormatText("%s, offset %g", ObjectNameTable[object], offset));
      double expected = c.longitude - 24.736467 + offset;
      if (expected < 0.0) expected += 360.0;
      EXPECT_NEAR(currentPositions.longitude[object], expected, Exact);
      EXPECT_NEAR(currentPositions.latitude[object], c.latitude, Exact);
    }
  }
  ComputeFixedStars(0.0);
  EXPECT_NEAR(currentPositions.longitude[StarObject(32)], 179.10482814384906, Exact);
}

TEST_F(FixedStarsTest, LongitudesWrapIntoOneTurnForAnyOffset) {
  // Andromeda at 2.99159650 less 10 goes below 0; huge offsets reduce in one step.
  const struct {
    double offset;
    double andromeda;
  } cases[] = {
      {-10.0, 352.99159650177421},
      {3600.0 + 1.5, 4.49159650177421},
      {-7200.0 - 1.5, 1.49159650177421},
      {1.0e7, std::fmod(2.99159650177421 + 1.0e7, 360.0)},
  };
  for (const auto& c : cases) {
    ComputeFixedStars(c.offset);
    EXPECT_NEAR(currentPositions.longitude[ObjLastStar], c.andromeda, 1e-7) << c.offset;
    for (int object = ObjFirstStar; object <= ObjLastStar; object++) {
      EXPECT_GE(currentPositions.longitude[object], 0.0) << object;
      EXPECT_LT(currentPositions.longitude[object], 360.0) << object;
    }
  }
}

TEST_F(FixedStarsTest, EveryStarGetsThePrecessionSpeedAndOnlyStarsAreWritten) {
  // Restrictions do not stop a star from being computed.
  for (int object = ObjFirstStar; object <= ObjLastStar; object++) RestrictTable[object] = 1;
  for (int object = 0; object < ObjCount; object++) {
    currentPositions.longitude[object] = -1.0;
    currentPositions.latitude[object] = -1.0;
    currentPositions.speed[object] = -1.0;
  }
  ComputeFixedStars(0.0);
  // One turn in 26,000 years of 365.25 days.
  const double speed = TwoPi / (26000.0 * 365.25);
  for (int object = 0; object < ObjCount; object++) {
    if (object < ObjFirstStar) {
      EXPECT_EQ(currentPositions.longitude[object], -1.0) << object;
      EXPECT_EQ(currentPositions.speed[object], -1.0) << object;
    } else {
      EXPECT_NE(currentPositions.longitude[object], -1.0) << object;
      EXPECT_NE(currentPositions.latitude[object], -1.0) << object;
      EXPECT_NEAR(currentPositions.speed[object], speed, 1e-20) << object;
    }
  }
}

// swetest's apparent place of a star on several dates: one run per star,
// stepping from 1 January 1950 by 25 years; longitude and latitude per line.
std::vector<std::pair<double, double>> SwetestStar(const char* name, int count, double step) {
  std::vector<std::pair<double, double>> places;
  for (const std::string& line :
       RunSwetest(FormatText("-b1.1.1950 -ut12 -pf -xf%s -fPlb -n%d -s%g", name, count, step))) {
    std::istringstream words(line);
    std::string label;
    double longitude = 0.0, latitude = 0.0;
    if (words >> label >> longitude >> latitude) places.emplace_back(longitude, latitude);
  }
  return places;
}

TEST_F(FixedStarsTest, TropicalPlacesAgreeWithSwetestFrom1950To2050) {
  // Bright stars of small proper motion, by star number.
  const struct {
    int star;
    const char* swetestName;
  } stars[] = {{5, "Aldebaran"}, {26, "Regulus"}, {32, "Spica"},
               {37, "Antares"},  {41, "Vega"},    {46, "Fomalhaut"}};
  constexpr int Dates = 5;
  constexpr double Step = 9131.25;  // 25 years in days
  const double firstDate = swe_julday(1950, 1, 1, 12.0, SE_GREG_CAL);

  for (const auto& s : stars) {
    const auto places = SwetestStar(s.swetestName, Dates, Step);
    ASSERT_EQ(places.size(), static_cast<size_t>(Dates)) << s.swetestName;
    for (int k = 0; k < Dates; k++) {
      // A tropical chart passes the library's ayanamsa of the date.
      const double julianDay = firstDate + k * Step;
      ComputeFixedStars(swe_get_ayanamsa(julianDay + swe_deltat(julianDay)));
      const int object = StarObject(s.star);
      SCOPED_TRACE(FormatText("%s at JD %.2f", s.swetestName, julianDay));
      EXPECT_LT(std::fabs(AngleGap(currentPositions.longitude[object], places[k].first)), 0.05);
      EXPECT_LT(std::fabs(currentPositions.latitude[object] - places[k].second), 0.05);
    }
  }
}

TEST_F(FixedStarsTest, SiderealPlacesStandStillAndTropicalOnesAdvanceWithTheAyanamsa) {
  // Casting passes only the -s adjustment in a sidereal chart, the date's
  // ayanamsa in a tropical one.
  ComputeFixedStars(0.5);
  const PositionSet sidereal = currentPositions;
  EXPECT_NEAR(sidereal.longitude[StarObject(32)], 179.10482814384906 + 0.5, Exact);

  const double ayanamsa1950 = 24.0, ayanamsa2050 = 25.4;
  ComputeFixedStars(ayanamsa1950);
  const PositionSet early = currentPositions;
  ComputeFixedStars(ayanamsa2050);
  for (int object = ObjFirstStar; object <= ObjLastStar; object++) {
    EXPECT_NEAR(AngleGap(currentPositions.longitude[object], early.longitude[object]), 1.4, 1e-9);
    EXPECT_EQ(currentPositions.latitude[object], sidereal.latitude[object]);
  }
}

// The star numbers 1..47 ordered by a stable sort on the given "comes before".
template <typename Before>
std::vector<int> StableOrder(Before before) {
  std::vector<int> stars(47);
  std::iota(stars.begin(), stars.end(), 1);
  std::stable_sort(stars.begin(), stars.end(), before);
  return stars;
}

std::vector<const char*> StarNames(const std::vector<int>& stars) {
  std::vector<const char*> names;
  for (int n : stars) names.push_back(ObjectNameTable[StarObject(n)]);
  return names;
}

TEST_F(FixedStarsTest, WithoutASortLetterTheOrderIsTheCatalogue) {
  settings.fixedStars = 'b';
  ComputeFixedStars(0.0);
  settings.fixedStars = 1;
  ComputeFixedStars(0.0);
  std::vector<int> catalogue(47);
  std::iota(catalogue.begin(), catalogue.end(), 1);
  EXPECT_EQ(DisplayOrder(), catalogue);
}

TEST_F(FixedStarsTest, ByNameComparesCharacterCodes) {
  settings.fixedStars = 'n';
  ComputeFixedStars(0.0);
  const std::vector<const char*> names = StarNames(DisplayOrder());
  const std::vector<std::string> first(names.begin(), names.begin() + 6);
  EXPECT_EQ(first, (std::vector<std::string>{"Achernar", "Acrux", "Adara", "Agena", "Aldebaran",
                                             "Alhena"}));
  const std::vector<std::string> last(names.end() - 3, names.end());
  EXPECT_EQ(last, (std::vector<std::string>{"Vega", "Wezen", "Zeta Retic."}));
  // "Rigel" is a prefix of "Rigel Kent." and comes first.
  const auto rigel = std::find_if(names.begin(), names.end(),
                                  [](const char* n) { return std::strcmp(n, "Rigel") == 0; });
  ASSERT_NE(rigel, names.end());
  ASSERT_NE(rigel + 1, names.end());
  EXPECT_STREQ(*(rigel + 1), "Rigel Kent.");
  EXPECT_EQ(DisplayOrder(), StableOrder([](int a, int b) {
              return std::strcmp(ObjectNameTable[StarObject(a)], ObjectNameTable[StarObject(b)]) < 0;
            }));
}

TEST_F(FixedStarsTest, ByMagnitudeBrightestFirstAndTiesKeepCatalogueOrder) {
  settings.fixedStars = 'b';
  ComputeFixedStars(0.0);
  const std::vector<int> order = DisplayOrder();
  // Sirius -1.46, Canopus -0.72, Arcturus -0.04, Rigel Kent. -0.01, Vega 0.03, Capella 0.08.
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6),
            (std::vector<int>{16, 14, 35, 36, 41, 6}));
  // Stars of equal magnitude: Murzim and Alphard 1.98, Avior and Alkaid 1.86,
  // Gacrux and Shaula 1.63, Becrux and Deneb 1.25; the lower star number first.
  const auto at = [&](int star) { return std::find(order.begin(), order.end(), star); };
  for (auto [a, b] : {std::pair{13, 25}, std::pair{23, 33}, std::pair{29, 38},
                      std::pair{30, 44}}) {
    EXPECT_EQ(at(a) + 1, at(b)) << a << " " << b;
  }
  EXPECT_EQ(order, StableOrder([](int a, int b) {
              return StarMagnitudeTable[a] < StarMagnitudeTable[b];
            }));
  // The order is the display order only; each star keeps its own place.
  EXPECT_NEAR(currentPositions.longitude[StarObject(32)], 179.10482814384906, Exact);
}

TEST_F(FixedStarsTest, ByLongitudeAscendingAfterTheOffset) {
  settings.fixedStars = 'z';
  for (double offset : {0.0, 200.0}) {
    ComputeFixedStars(offset);
    const std::vector<int> order = DisplayOrder();
    EXPECT_EQ(order, StableOrder([](int a, int b) {
                return currentPositions.longitude[StarObject(a)] < currentPositions.longitude[StarObject(b)];
              }))
        << offset;
    for (size_t i = 1; i < order.size(); i++)
      EXPECT_LE(currentPositions.longitude[StarObject(order[i - 1])],
                currentPositions.longitude[StarObject(order[i])]);
  }
}

TEST_F(FixedStarsTest, ByLatitudeDescending) {
  settings.fixedStars = 'l';
  ComputeFixedStars(0.0);
  const std::vector<int> order = DisplayOrder();
  EXPECT_EQ(order.front(), 2);  // Polaris, 66.09 north
  EXPECT_EQ(order.back(), 14);  // Canopus, 75.83 south
  EXPECT_EQ(order, StableOrder([](int a, int b) {
              return currentPositions.latitude[StarObject(a)] > currentPositions.latitude[StarObject(b)];
            }));
}

}  // namespace
