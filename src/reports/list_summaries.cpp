// The summaries under the aspect and midpoint lists.
#include <algorithm>

#include "data/names.h"
#include "data/tables.h"
#include "reports/aspect_lists.h"
#include "reports/chart_text.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr int ItemsPerLine = 8;

// Items follow one another three blanks apart, eight to a line.
void SeparateItem(int index) {
  // The separator goes before an item, so no line ends in blanks. Index 8 starts the second line.
  if (index == 0) return;
  if (index % ItemsPerLine == 0) {
    WriteChar('\n');
  } else {
    WriteText("   ");
  }
}

}  // namespace

void PrintAspectSummary(const AspectTallies& aspectTally, const ObjectTallies& objectTally,
                        int count, double powerSum) {
  if (!settings.pass.aspectSummary) return;
  SetTextColor(-1);
  // Returning here also keeps the average below from dividing by zero.
  if (count == 0) {
    WriteText("No aspects in list.\n");
    return;
  }
  WriteChar('\n');
  WriteFormatted("Sum power: %.2f - Average power: %.2f\n", powerSum, powerSum / count);

  // Parallel mode knows only the parallel and the contraparallel.
  const int lastAspect = settings.pass.parallelAspects
                             ? std::min(settings.aspectCount, int{AspContraparallel})
                             : settings.aspectCount;
  int item = 0;
  // The second condition holds the index within the aspect tables even if the setting is larger.
  for (int aspect = 1; aspect <= lastAspect && aspect <= AspectCount; aspect++) {
    // An aspect with a negative orb is left out of the summary.
    if (AspectOrbTable[aspect] < 0.0) continue;
    // item counts what was printed, not the aspect number, so skipped aspects leave no gaps in the
    // rows of eight.
    SeparateItem(item++);
    SetTextColor(AspectColor(aspect));
    WriteFormatted("%s:%3d", GetAspectAbbreviation(aspect), aspectTally[aspect]);
  }
  WriteChar('\n');
  item = 0;
  for (int object = 0; object <= ObjLast; object++) {
    if (RestrictTable[object]) continue;
    SeparateItem(item++);
    SetTextColor(ObjectColor(object));
    // Names are cut to three letters and tallies padded to three places, which keeps the columns
    // aligned for counts up to 999.
    WriteFormatted("%.3s:%3d", ObjectNameTable[object], objectTally[object]);
  }
  WriteChar('\n');
}

void PrintMidpointSummary(const SignTallies& signTally, int count, int64_t spanSum) {
  if (!settings.pass.midpointSummary) return;
  if (count == 0) {
    WriteText("No midpoints in list.\n");
    return;
  }
  WriteChar('\n');
  // The average is cut to whole seconds: a sum of 500000 over 3 midpoints gives 166666, printed as
  // 46 degrees 17', plus 46" with seconds shown. The empty list has already returned, so count is
  // not zero.
  const int average = static_cast<int>(spanSum / count);
  WriteFormatted("Average span:%4d%c%02d'", average / 3600, ListDegreeCharacter(),
                 average / 60 % 60);
  if (runState.showSeconds) WriteFormatted("%02d\"", average % 60);
  WriteChar('\n');
  for (int sign = 1; sign <= SignCount; sign++) {
    // Breaking before Libra, the seventh sign, gives two rows of six. Every sign is printed, even
    // with a tally of zero.
    if (sign == SignLibra) {
      WriteChar('\n');
    } else if (sign > 1) {
      WriteText("   ");
    }
    SetTextColor(SignColor(sign));
    WriteFormatted("%.3s:%3d", SignNameTable[sign], signTally[sign]);
  }
  WriteChar('\n');
}
