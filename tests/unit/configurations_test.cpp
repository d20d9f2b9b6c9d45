// The configuration finder on hand-made charts, against a finder written here
// from the rules as sets of objects, and the line of each kind.
#include "reports/configurations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "report_fixture.h"
#include "shell/helpers.h"

namespace {

using ConfigurationsTest = ReportTest;

// One configuration as the rules find it. The key decides the place in the list, while objects
// holds the arguments for PrintConfigurationLine; there a 0 fills the fourth place of three-object
// kinds.
struct Found {
  std::array<int, 4> key;  // the order the lines print in; -1 for no fourth object
  int kind;
  std::array<int, 4> objects;
};

// The aspect is looked up with the lower object number first, so callers may pass a pair in either
// order.
int AspectBetween(int x, int y) { return aspectGrid->kind[std::min(x, y)][std::max(x, y)]; }

// True when every pair in the set has the given aspect: three objects need 3 matching pairs, four
// need 6. A set with fewer than two objects passes.
bool AllPairs(const std::vector<int>& set, int aspect) {
  for (size_t i = 0; i < set.size(); i++)
    for (size_t j = i + 1; j < set.size(); j++)
      if (AspectBetween(set[i], set[j]) != aspect) return false;
  return true;
}

// The grid tells which aspect two objects form but not whether a chain of aspects turns back on
// itself; this distance settles that for crosses and cradles.
double Arc(int x, int y) {
  return MeasureArcDistance(currentPositions.longitude[x], currentPositions.longitude[y]);
}

// Every configuration of the grid: stelliums and grand trines as sorted sets,
// T-squares and yods by apex and sorted base, grand crosses as square cycles
// from their lowest corner, cradles as sextile chains from their lower end.
std::vector<Found> FindIndependently(const std::vector<int>& objects) {
  // The objects must come in ascending order, since the index loops below rely on it to produce
  // sorted sets and keys.
  std::vector<Found> found;
  const size_t n = objects.size();
  // With i < j < k each set of three is visited once, so symmetrical kinds need no check for
  // duplicates.
  for (size_t i = 0; i < n; i++)
    for (size_t j = i + 1; j < n; j++)
      for (size_t k = j + 1; k < n; k++) {
        const int x = objects[i], y = objects[j], z = objects[k];
        // A Stellium-3 counts only if no other object is conjunct all three. The search for w runs
        // over the whole list, because the fourth object may have a lower number than x.
        if (AllPairs({x, y, z}, AspConjunct)) {
          bool inFour = false;
          for (int w : objects)
            if (w != x && w != y && w != z && AllPairs({x, y, z, w}, AspConjunct)) inFour = true;
          if (!inFour) found.push_back({{x, y, z, -1}, ConfigStellium3, {x, y, z, 0}});
        }
        if (AllPairs({x, y, z}, AspTrine))
          found.push_back({{x, y, z, -1}, ConfigGrandTrine, {x, y, z, 0}});
        // Larger clusters are not merged: five mutually conjunct objects give five separate
        // Stellium-4 entries, one for each choice of four.
        for (size_t l = k + 1; l < n; l++) {
          const int w = objects[l];
          if (AllPairs({x, y, z, w}, AspConjunct))
            found.push_back({{x, y, z, w}, ConfigStellium4, {x, y, z, w}});
        }
      }
  // The apex may be any object, but the base counts once, through b < c. In a cross at 0, 90, 180
  // and 270 each corner is the apex over the opposition beside it, which gives four T-squares.
  for (int apex : objects)
    for (int b : objects)
      for (int c : objects) {
        if (apex == b || apex == c || b >= c) continue;
        if (AspectBetween(b, c) == AspOpposite && AspectBetween(apex, b) == AspSquare &&
            AspectBetween(apex, c) == AspSquare)
          found.push_back({{apex, b, c, -1}, ConfigTSquare, {apex, b, c, 0}});
        // For example, objects at 0 and 60 are sextile and both lie 150 degrees from an apex at
        // 210.
        if (AspectBetween(b, c) == AspSextile && AspectBetween(apex, b) == AspInconjunct &&
            AspectBetween(apex, c) == AspInconjunct)
          found.push_back({{apex, b, c, -1}, ConfigYod, {apex, b, c, 0}});
      }
  // All orderings are tried here, because the order of the four objects is part of a cross or a
  // cradle; the conditions below keep one ordering of each.
  for (int a : objects)
    for (int b : objects)
      for (int c : objects)
        for (int d : objects) {
          if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
          const bool squareCycle = AspectBetween(a, b) == AspSquare &&
                                   AspectBetween(b, c) == AspSquare &&
                                   AspectBetween(c, d) == AspSquare &&
                                   AspectBetween(d, a) == AspSquare;
          // A cycle can be read from four corners in two directions. Making a the lowest number
          // fixes the corner and b < d the direction. The arcs rule out folded cycles: at 0, 90,
          // 1, 91 all four sides are squares, but the diagonals are only 1 degree.
          if (squareCycle && a < std::min({b, c, d}) && b < d && Arc(a, c) > 150.0 &&
              Arc(b, d) > 150.0)
            found.push_back({{a, b, c, d}, ConfigGrandCross, {a, b, c, d}});
          const bool sextileChain = AspectBetween(a, b) == AspSextile &&
                                    AspectBetween(b, c) == AspSextile &&
                                    AspectBetween(c, d) == AspSextile;
          // A chain reads the same from both ends, so a < d keeps one reading. Sextiles that
          // double back, such as 0, 60, 1, 61, fail on the distance between the ends, which is
          // near 180 in a real cradle.
          if (sextileChain && a < d && Arc(a, d) > 150.0)
            found.push_back({{a, b, c, d}, ConfigCradle, {a, b, c, d}});
        }
  // Keys compare element by element, so the -1 puts a three-object entry before a four-object one
  // with the same first three. The printed report is compared as one text, which makes this order
  // part of the test.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& p, const Found& q) { return p.key < q.key; });
  return found;
}

// An empty kinds list means that nothing should be found; the loop below then skips the comparison
// of kinds.
struct ConfigurationCase {
  const char* what;
  std::vector<std::pair<int, double>> positions;
  std::vector<int> kinds;  // the kinds found, in order
};

TEST_F(ConfigurationsTest, FinderAgreesWithTheRulesOnHandMadeCharts) {
  settings.aspectCount = 6;  // yods need the inconjunct
  const ConfigurationCase cases[] = {
      {"four mutually conjunct: one Stellium-4, no Stellium-3; three more: a Stellium-3",
       {{ObjSun, 10}, {ObjMoon, 12}, {ObjMercury, 14}, {ObjVenus, 16}, {ObjMars, 230},
        {ObjJupiter, 100}, {ObjSaturn, 102}, {ObjUranus, 104}},
       {ConfigStellium4, ConfigStellium3}},
      {"one opposition squared by one object: one T-Square", {{ObjSun, 0}, {ObjMoon, 180},
        {ObjMars, 90}}, {ConfigTSquare}},
      {"a second apex: a grand cross and four T-squares",
       {{ObjSun, 0}, {ObjMoon, 180}, {ObjMars, 90}, {ObjJupiter, 270}},
       {ConfigGrandCross, ConfigTSquare, ConfigTSquare, ConfigTSquare, ConfigTSquare}},
      {"grand trine, yod and cradle",
       {{ObjSun, 10}, {ObjMoon, 130}, {ObjMercury, 250}, {ObjVenus, 300}, {ObjMars, 0},
        {ObjJupiter, 60}, {ObjSaturn, 210}, {ObjUranus, 120}, {ObjNeptune, 180}},
       {ConfigGrandTrine, ConfigCradle, ConfigGrandTrine, ConfigCradle, ConfigTSquare, ConfigYod}},
      {"nothing", {{ObjSun, 10}, {ObjMoon, 55}, {ObjMars, 200}}, {}},
  };
  for (const ConfigurationCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> objects;
    for (const auto& [object, longitude] : c.positions) objects.push_back(object);
    std::sort(objects.begin(), objects.end());
    // Visibility is set anew for each case, so that objects of the case before do not take part.
    // Positions must be in place before FillAspectGrid, and the grid before FindIndependently,
    // which reads both.
    ShowOnly(objects);
    for (const auto& [object, longitude] : c.positions) Place(object, longitude);
    ASSERT_TRUE(FillAspectGrid(false));
    const std::vector<Found> expected = FindIndependently(objects);
    // The kinds written by hand check the finder in this file, so that the two finders cannot pass
    // merely by sharing a mistake.
    if (!c.kinds.empty()) {
      std::vector<int> kinds;
      for (const Found& f : expected) kinds.push_back(f.kind);
      EXPECT_EQ(kinds, c.kinds);
    }
    std::string lines;
    for (const Found& f : expected) {
      PrintConfigurationLine(f.kind, f.objects[0], f.objects[1], f.objects[2], f.objects[3]);
      // Output() is emptied after each expected line, which leaves only the report itself for the
      // comparison below.
      lines += Output();
    }
    PrintAspectConfigurations();
    EXPECT_EQ(Output(), expected.empty() ? "No major configurations in aspect grid.\n" : lines);
  }
}

TEST_F(ConfigurationsTest, FinderAgreesWithTheRulesOnACrowdedChart) {
  settings.aspectCount = 6;
  // Thirty objects near multiples of 30 degrees make every kind many times over.
  std::vector<int> objects;
  // The numbers rise through the loop, which gives FindIndependently the ascending list it needs.
  for (int object = ObjSun; object <= ObjPoseidon; object++)
    if (object != ObjSouthNode && (object < ObjFirstCusp || object > ObjLastCusp))
      objects.push_back(object);
  ShowOnly(objects);
  unsigned seed = 12345;
  for (int object : objects) {
    // A fixed seed and unsigned arithmetic, which wraps around by definition, give the same chart
    // on every run.
    seed = seed * 1103515245u + 12345u;
    // The upper bits choose one of twelve multiples of 30 and the seed modulo 300 adds 0 to 2.99
    // degrees. The largest longitude is 332.99, and the distance of two objects is never more than
    // 2.99 degrees from a multiple of 30.
    Place(object, 30.0 * ((seed >> 16) % 12) + (seed % 300) / 100.0);
  }
  ASSERT_TRUE(FillAspectGrid(false));
  const std::vector<Found> expected = FindIndependently(objects);
  std::vector<bool> seen(ConfigurationKindCount);
  std::string lines;
  for (const Found& f : expected) {
    seen[f.kind] = true;
    PrintConfigurationLine(f.kind, f.objects[0], f.objects[1], f.objects[2], f.objects[3]);
  }
  lines = Output();
  // Without this check the comparison below could pass on a chart that lacks some kind altogether.
  for (int kind = 0; kind < ConfigurationKindCount; kind++) EXPECT_TRUE(seen[kind]) << kind;
  PrintAspectConfigurations();
  EXPECT_EQ(Output(), lines);
}

// The printer takes kind and objects as given, so no grid is filled and the positions need not
// form the aspects named.
TEST_F(ConfigurationsTest, LineOfEachKind) {
  ShowOnly({ObjSun, ObjMoon, ObjMars, ObjPluto});
  Place(ObjSun, 10.5);
  Place(ObjMoon, 135.25);
  Place(ObjMars, 250.0);
  Place(ObjPluto, 359.99);
  // The index is the kind's number, so these lines must follow the order of the kind constants.
  // Three-object kinds get Pluto too but leave it out. Pluto at 359.99 prints as 29Pis59: 0.99 of
  // a degree is 59.4 minutes, which does not carry over into Aries.
  const char* const expected[] = {
      "Stellium-3  with Sun: 10Ari30 and Moo: 15Leo15 and Mar: 10Sag00\n",
      "Grand Trine with Sun: 10Ari30 and Moo: 15Leo15 and Mar: 10Sag00\n",
      "T-Square    from Sun: 10Ari30 to  Moo: 15Leo15 and Mar: 10Sag00\n",
      "Yod         from Sun: 10Ari30 to  Moo: 15Leo15 and Mar: 10Sag00\n",
      "Grand Cross with Sun: 10Ari30 to  Moo: 15Leo15 to  Mar: 10Sag00 to Plu: 29Pis59\n",
      "Cradle      from Sun: 10Ari30 to  Moo: 15Leo15 to  Mar: 10Sag00 to Plu: 29Pis59\n",
      "Stellium-4  with Sun: 10Ari30 and Moo: 15Leo15 and Mar: 10Sag00 and Plu: 29Pis59\n",
  };
  for (int kind = 0; kind < ConfigurationKindCount; kind++) {
    PrintConfigurationLine(kind, ObjSun, ObjMoon, ObjMars, ObjPluto);
    EXPECT_EQ(Output(), expected[kind]);
  }
}

}  // namespace
