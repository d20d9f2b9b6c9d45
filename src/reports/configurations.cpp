/*
 * Searches the filled aspect grid for groups of three or four objects whose mutual aspects form a
 * known figure, and prints a line for each. The finder collects the unrestricted objects, tries
 * them in every ordered triple, and extends a triple by a fourth object only where its first two
 * links allow it. Index comparisons in each test keep one ordering of a figure, so it is not
 * reported once per permutation. The grid supplies the aspects and currentPositions the arcs and
 * printed longitudes, so both must belong to the same chart.
 */
#include "reports/configurations.h"

#include <vector>

#include "compute/aspect_grid.h"
#include "compute/positions.h"
#include "data/names.h"
#include "reports/chart_text.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

// Two corners of a grand cross, or the ends of a cradle, lie this far apart or more.
constexpr double OppositeArc = 150.0;

// The aspect of a pair, read from the cell whose first object is the lower one.
int AspectOf(int x, int y) { return x < y ? aspectGrid->kind[x][y] : aspectGrid->kind[y][x]; }

double ArcBetween(int x, int y) {
  return MeasureArcDistance(currentPositions.longitude[x], currentPositions.longitude[y]);
}

void WriteConfigurationObject(const char* joint, int object) {
  WriteFormatted(" %s ", joint);
  SetTextColor(ObjectColor(object));
  WriteFormatted("%.3s: ", ObjectName(object));
  WriteZodiacPosition(currentPositions.longitude[object]);
}

// Lists the configurations found in order of a, then b, then c, then d.
class ConfigurationFinder {
 public:
  ConfigurationFinder() {
    for (int object = 0; object <= ObjLast; object++)
      if (!RestrictTable[object]) objects_.push_back(object);
  }

  // Ordered triples are needed because the places differ in role: a is the apex of a T-square or
  // yod, and b is a middle link of a chain.
  int Run() {
    for (int a : objects_)
      for (int b : objects_)
        if (b != a)
          for (int c : objects_)
            if (c != a && c != b) Triple(a, b, c);
    return found_;
  }

 private:
  // Three-object kinds leave d at 0, which is also a valid object number; the printing goes by
  // kind and ignores it.
  void Report(int kind, int a, int b, int c, int d = 0) {
    PrintConfigurationLine(kind, a, b, c, d);
    found_++;
  }

  void Triple(int a, int b, int c) {
    const int ab = AspectOf(a, b), bc = AspectOf(b, c), ac = AspectOf(a, c);
    // The ascending order a < b < c accepts one of the six orderings of a symmetric figure. With
    // an apex, b < c alone is enough to drop the mirrored pair.
    if (a < b && b < c && ab == AspConjunct && bc == AspConjunct && ac == AspConjunct) {
      if (!HasFourthConjunct(a, b, c)) Report(ConfigStellium3, a, b, c);
    } else if (a < b && b < c && ab == AspTrine && bc == AspTrine && ac == AspTrine) {
      Report(ConfigGrandTrine, a, b, c);
    } else if (b < c && bc == AspOpposite && ab == AspSquare && ac == AspSquare) {
      Report(ConfigTSquare, a, b, c);
    } else if (b < c && bc == AspSextile && ab == AspInconjunct && ac == AspInconjunct) {
      Report(ConfigYod, a, b, c);
    }
    // Every four-object kind needs a-b and b-c alike: squares, sextiles or
    // conjunctions; the fourth object is tried only then.
    if (ab != bc || (ab != AspSquare && ab != AspSextile && ab != AspConjunct)) return;
    for (int d : objects_) {
      if (d == a || d == b || d == c) continue;
      const int cd = AspectOf(c, d), ad = AspectOf(a, d);
      // Making a the lowest and b < d leaves one of the eight ways to walk round the cross. The
      // arcs are needed as well: objects at 0, 90, 1 and 91 degrees are square at every step, yet
      // a and c lie only 1 degree apart.
      if (a < b && a < c && a < d && b < d && ab == AspSquare && cd == AspSquare &&
          ad == AspSquare && ArcBetween(a, c) > OppositeArc && ArcBetween(b, d) > OppositeArc) {
        Report(ConfigGrandCross, a, b, c, d);
      } else if (a < d && ab == AspSextile && cd == AspSextile && ArcBetween(a, d) > OppositeArc) {
        Report(ConfigCradle, a, b, c, d);
      } else if (a < b && b < c && c < d && ab == AspConjunct && ac == AspConjunct &&
                 ad == AspConjunct && AspectOf(b, d) == AspConjunct && cd == AspConjunct) {
        Report(ConfigStellium4, a, b, c, d);
      }
    }
  }

  // A triple inside a group of four conjunct objects is no Stellium-3.
  bool HasFourthConjunct(int a, int b, int c) const {
    // The fourth object must be conjunct to all three; one that touches only some of them leaves
    // the triple a Stellium-3. Five mutually conjunct objects therefore appear as five groups of
    // four.
    for (int d : objects_) {
      if (d == a || d == b || d == c) continue;
      if (AspectOf(a, d) == AspConjunct && AspectOf(b, d) == AspConjunct &&
          AspectOf(c, d) == AspConjunct)
        return true;
    }
    return false;
  }

  std::vector<int> objects_;
  int found_ = 0;
};

}  // namespace

void PrintAspectConfigurations() {
  if (aspectGrid == nullptr) return;
  // Lines are printed during the search, so the count is needed only to tell that nothing was
  // found.
  if (ConfigurationFinder().Run() == 0) WriteText("No major configurations in aspect grid.\n");
}

void PrintConfigurationLine(int kind, int object1, int object2, int object3, int object4) {
  // The kind indexes the aspect and name tables below, so an unknown one must leave here.
  if (kind < 0 || kind >= ConfigurationKindCount) return;
  const bool fourObjects = kind == ConfigGrandCross || kind == ConfigCradle || kind == ConfigStellium4;
  const bool listed = kind == ConfigStellium3 || kind == ConfigGrandTrine || kind == ConfigStellium4;
  // The joints follow the figure: a T-square reads from a to b and c, a cradle from a to b to c to
  // d, and a stellium with a and b and c.
  const bool fromApex = kind == ConfigTSquare || kind == ConfigYod || kind == ConfigCradle;
  const bool chain = kind == ConfigGrandCross || kind == ConfigCradle;

  SetTextColor(AspectColor(ConfigurationAspectTable[kind]));
  WriteFormatted("%-11s", ConfigurationNameTable[kind]);
  SetTextColor(-1);
  WriteConfigurationObject(fromApex ? "from" : "with", object1);
  WriteConfigurationObject(listed ? "and" : "to ", object2);
  WriteConfigurationObject(chain ? "to " : "and", object3);
  if (fourObjects) WriteConfigurationObject(chain ? "to" : "and", object4);
  WriteChar('\n');
}
