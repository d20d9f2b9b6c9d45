// The midpoint list of -m: every midpoint of the filled grid in zodiac order,
// with the aspects objects make to it under -ma.
#include <cmath>
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/positions.h"
#include "data/names.h"
#include "data/tables.h"
#include "reports/aspect_lists.h"
#include "reports/chart_text.h"
#include "reports/event_text.h"
#include "reports/interpretation.h"
#include "reports/list_lines.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

constexpr int ObjectNameWidth = 10;

// Zero counts as positive, so multiplying by this factor can flip an orb but not wipe it out.
double SignFactor(double x) { return x < 0.0 ? -1.0 : 1.0; }

// Under -ma: each object k within orb of an allowed aspect to the midpoint of
// i and j, the highest aspect number first; the orb is measured with i.
void PrintMidpointAspects(int i, int j, double midpoint) {
  const PositionSet& pos = currentPositions;
  for (int k = 0; k <= ObjLast; k++) {
    if (RestrictTable[k]) continue;
    const double distance = MeasureArcDistance(pos.longitude[k], midpoint);
    // The search goes on after a match, so one object can print several lines if the orbs are wide
    // enough.
    for (int aspect = settings.aspectCount; aspect >= 1; aspect--) {
      if (!IsAspectAllowed(k, aspect, i)) continue;
      double orb = distance - AspectAngleTable[aspect];
      if (settings.pass.applyingOrbs) {
        // The midpoint moves at the mean speed of i and j. Its motion relative to k and the side k
        // stands on set the sign of the orb, which OrbSignLetter then shows as 'a' or 's'; the
        // size is unchanged.
        orb *= SignFactor((pos.speed[i] + pos.speed[j]) / 2.0 - pos.speed[k]) *
               SignFactor(MeasureSignedArc(pos.longitude[k], midpoint));
      }
      // An orb exactly at the limit does not count. With a distance of 92 and an aspect angle of
      // 90, the orb of 2 needs a limit above 2.
      if (!(ComputeAspectOrb(k, i, aspect) > std::fabs(orb))) continue;
      WriteText("      Midpoint ");
      WriteZodiacPosition(midpoint);
      WriteText(" makes ");
      SetTextColor(AspectColor(aspect));
      WriteText(GetAspectAbbreviation(aspect));
      SetTextColor(-1);
      WriteText(" to ");
      SetTextColor(ObjectColor(k));
      const char* name = ObjectNameTable[k];
      WriteFormatted("%.10s", name);
      const int length = MeasureTextLength(name);
      // Longer names were cut to ten characters above and shorter ones are padded here, so the
      // orbs line up.
      if (length < ObjectNameWidth) WriteRepeatedChar(' ', ObjectNameWidth - length);
      WriteListOrb("- orb: ", TruncateToInt(orb * 3600.0), ListDegreeCharacter());
      WriteChar('\n');
      SetTextColor(-1);
    }
  }
}

}  // namespace

// Collects the midpoints, sorts them by zodiac position, then prints and tallies them in that
// order. The grid must have been filled from the chart in currentPositions, because spans, signs
// and directions are taken from there.
void PrintMidpointList() {
  if (aspectGrid == nullptr) return;
  std::vector<ListedPair> pairs;
  for (int i = 0; i < ObjLast; i++) {
    if (RestrictTable[i]) continue;
    for (int j = i + 1; j <= ObjLast; j++) {
      if (RestrictTable[j]) continue;
      // The higher object comes first because midpoints lie in that half of the grid; a result of
      // -1 marks a cell without one, which is skipped.
      const int position = MidpointCellPosition(j, i);
      if (position >= 0) pairs.push_back({i, j, 0, position, 0});
    }
  }
  SortByAscendingPosition(pairs);

  SignTallies signTally{};
  int count = 0;
  int64_t spanSum = 0;
  const PositionSet& pos = currentPositions;
  for (const ListedPair& pair : pairs) {
    const int i = pair.first;
    const int j = pair.second;
    const int span = TruncateToInt(MeasureArcDistance(pos.longitude[i], pos.longitude[j]) * 3600.0);
    count++;
    // Only cells with a sign from 1 to 12 were collected, so this index is in range.
    signTally[aspectGrid->kind[j][i]]++;
    spanSum += span;
    // The tallies are updated before this branch, so the summary counts the same midpoints with or
    // without interpretation.
    if (settings.interpretation) {
      InterpretMidpoint(i, j);
      continue;
    }
    const double midpoint = pair.value / 3600.0;
    WriteFormatted("%4d: ", count);
    WriteZodiacPosition(midpoint);
    WriteChar(' ');
    PrintAspectEventText(i, SignOfLongitude(pos.longitude[i]), DirectionOfSpeed(pos.speed[i]), 0,
                         j, SignOfLongitude(pos.longitude[j]), DirectionOfSpeed(pos.speed[j]),
                         'm');
    SetTextColor(-1);
    WriteSpanColumn(span);
    if (settings.pass.midpointAspects) PrintMidpointAspects(i, j, midpoint);
  }
  PrintMidpointSummary(signTally, count, spanSum);
}
