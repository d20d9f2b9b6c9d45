// The aspect and midpoint lists of two charts.
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/positions.h"
#include "reports/aspect_lists.h"
#include "reports/chart_text.h"
#include "reports/comparison_charts.h"
#include "reports/event_text.h"
#include "reports/interpretation.h"
#include "reports/list_lines.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

void PrintComparisonAspectList() {
  if (aspectGrid == nullptr) return;
  // f is the second chart's object, s the first chart's; scanned f first.
  std::vector<ListedPair> pairs;
  // Both loops run over all objects, because object 3 of one chart with object 5 of the other is a
  // different pair from 5 with 3, and an object may also aspect itself across the charts.
  for (int f = 0; f <= ObjLast; f++) {
    if (RestrictTable[f]) continue;
    for (int s = 0; s <= ObjLast; s++) {
      if (RestrictTable[s]) continue;
      const int aspect = aspectGrid->kind[f][s];
      if (aspect < 1 || aspect > AspectCount) continue;
      const int orb = aspectGrid->value[f][s];
      const int power = ComputeAspectPower(f, s, aspect, orb);
      // The grid index is f then s, but the pair is stored as s then f, so that pair.first is the
      // first chart's object. The printing loop relies on this order to pick the right position
      // set.
      if (power >= 0 && power <= MaximumListedPower) pairs.push_back({s, f, aspect, orb, power});
    }
  }
  SortByDescendingPower(pairs);

  AspectTallies aspectTally{};
  ObjectTallies objectTally{};
  int count = 0;
  double powerSum = 0.0;
  for (const ListedPair& pair : pairs) {
    const int s = pair.first;
    const int f = pair.second;
    count++;
    powerSum += pair.power / 1000.0;
    aspectTally[pair.aspect]++;
    // When f and s are the same object, it is tallied twice, once for each chart.
    objectTally[f]++;
    objectTally[s]++;
    if (settings.interpretation) {
      InterpretComparisonAspect(s, f);
      continue;
    }
    WriteFormatted("%3d: ", count);
    PrintAspectEventText(s, SignOfLongitude(chartPositions1.longitude[s]),
                         DirectionOfSpeed(chartPositions1.speed[s]), pair.aspect, f,
                         SignOfLongitude(chartPositions2.longitude[f]),
                         DirectionOfSpeed(chartPositions2.speed[f]), 'A');
    WriteListOrb("- orb: ", pair.value, ',');
    WritePowerColumn(pair.power);
  }
  PrintAspectSummary(aspectTally, objectTally, count, powerSum);
}

void PrintComparisonMidpointList() {
  if (aspectGrid == nullptr) return;
  // n is the first chart's object, p the second chart's; scanned n first.
  std::vector<ListedPair> pairs;
  for (int n = 0; n <= ObjLast; n++) {
    if (RestrictTable[n]) continue;
    for (int p = 0; p <= ObjLast; p++) {
      if (RestrictTable[p]) continue;
      const int position = MidpointCellPosition(p, n);
      // A negative position marks a cell with nothing to list. Aspect and power stay 0, since the
      // midpoint list uses neither.
      if (position >= 0) pairs.push_back({n, p, 0, position, 0});
    }
  }
  SortByAscendingPosition(pairs);

  SignTallies signTally{};
  int count = 0;
  // The sum needs 64 bits: a span of 180 degrees is 648000 seconds, so 3315 such spans would
  // overflow a 32-bit int, and 90 objects a side can give 8100 pairs.
  int64_t spanSum = 0;
  for (const ListedPair& pair : pairs) {
    const int n = pair.first;
    const int p = pair.second;
    const double longitude1 = chartPositions1.longitude[n];
    const double longitude2 = chartPositions2.longitude[p];
    // The span is the arc between the two objects in whole seconds: 10.5 degrees gives 37800.
    const int span = TruncateToInt(MeasureArcDistance(longitude1, longitude2) * 3600.0);
    count++;
    // In a midpoint grid the kind is the sign of the midpoint, and the second chart's object p is
    // the first index.
    signTally[aspectGrid->kind[p][n]]++;
    spanSum += span;
    if (settings.interpretation) {
      InterpretComparisonMidpoint(n, p);
      continue;
    }
    WriteFormatted("%4d: ", count);
    // Positions are kept in seconds of arc, so 450000 prints as longitude 125.
    WriteZodiacPosition(pair.value / 3600.0);
    WriteChar(' ');
    PrintAspectEventText(n, SignOfLongitude(longitude1), DirectionOfSpeed(chartPositions1.speed[n]),
                         0, p, SignOfLongitude(longitude2),
                         DirectionOfSpeed(chartPositions2.speed[p]), 'M');
    SetTextColor(-1);
    WriteSpanColumn(span);
  }
  PrintMidpointSummary(signTally, count, spanSum);
}
