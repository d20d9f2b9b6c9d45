// The aspect list of -a: every aspect of the filled grid, strongest first.
#include <cmath>
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/positions.h"
#include "data/influence.h"
#include "reports/aspect_lists.h"
#include "reports/chart_text.h"
#include "reports/event_text.h"
#include "reports/interpretation.h"
#include "reports/list_lines.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

int ComputeAspectPower(int first, int second, int aspect, int orbSeconds) {
  const double allowed = ComputeAspectOrb(first, second, aspect);
  const double objects = (ObjectInfluenceTable[ObjectTableEntry(first)] +
                          ObjectInfluenceTable[ObjectTableEntry(second)]) / 2.0;
  const double closeness = 1.0 - (std::fabs(static_cast<double>(orbSeconds)) / 3600.0) / allowed;
  return TruncateToInt(AspectInfluenceTable[aspect] * objects * closeness * 1000.0);
}

void PrintAspectList() {
  if (aspectGrid == nullptr) return;
  // Scan order: the higher-numbered object, then the lower one; sorting by
  // power keeps that order among equal powers.
  std::vector<ListedPair> pairs;
  for (int h = 1; h <= ObjLast; h++) {
    if (RestrictTable[h]) continue;
    for (int l = 0; l < h; l++) {
      if (RestrictTable[l]) continue;
      // The lower object is the first index, which the bound l < h guarantees.
      const int aspect = aspectGrid->kind[l][h];
      if (aspect < 1 || aspect > AspectCount) continue;
      const int orb = aspectGrid->value[l][h];
      const int power = ComputeAspectPower(l, h, aspect, orb);
      // A negative power means the orb exceeds the one allowed for the pair, so the pair is
      // dropped here.
      if (power >= 0 && power <= MaximumListedPower) pairs.push_back({l, h, aspect, orb, power});
    }
  }
  SortByDescendingPower(pairs);

  AspectTallies aspectTally{};
  ObjectTallies objectTally{};
  int count = 0;
  double powerSum = 0.0;
  const PositionSet& pos = currentPositions;
  for (const ListedPair& pair : pairs) {
    count++;
    // Powers are stored in thousandths, so 7500 adds 7.5 to the sum.
    powerSum += pair.power / 1000.0;
    aspectTally[pair.aspect]++;
    objectTally[pair.first]++;
    objectTally[pair.second]++;
    // Counts and tallies are updated before this branch, so the summary covers the same pairs
    // whether paragraphs or lines are printed.
    if (settings.interpretation) {
      InterpretAspect(pair.first, pair.second);
      continue;
    }
    WriteFormatted("%3d: ", count);
    PrintAspectEventText(pair.first, SignOfLongitude(pos.longitude[pair.first]),
                         DirectionOfSpeed(pos.speed[pair.first]), pair.aspect, pair.second,
                         SignOfLongitude(pos.longitude[pair.second]),
                         DirectionOfSpeed(pos.speed[pair.second]), 'a');
    WriteListOrb(" - orb: ", pair.value, ListDegreeCharacter());
    WritePowerColumn(pair.power);
  }
  PrintAspectSummary(aspectTally, objectTally, count, powerSum);
}
