/*
 * Sorts the pairs of the aspect and midpoint lists and writes columns of their lines. Angles
 * arrive as whole seconds of arc and are split into degrees, minutes and, when
 * runState.showSeconds is set, seconds. The position from MidpointCellPosition can serve as the
 * value that the ascending sort compares.
 */
#include "reports/list_lines.h"

#include <algorithm>
#include <cstdlib>

#include "compute/aspect_grid.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr int SecondsPerSign = 108000;

void WriteSeconds(int seconds) {
  if (runState.showSeconds) WriteFormatted("%02d\"", seconds % 60);
}

}  // namespace

void SortByDescendingPower(std::vector<ListedPair>& pairs) {
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const ListedPair& a, const ListedPair& b) { return a.power > b.power; });
}

void SortByAscendingPosition(std::vector<ListedPair>& pairs) {
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const ListedPair& a, const ListedPair& b) { return a.value < b.value; });
}

char OrbSignLetter(int orbSeconds) {
  if (settings.pass.applyingOrbs) return orbSeconds < 0 ? 'a' : 's';
  return orbSeconds < 0 ? '-' : '+';
}

void WriteListOrb(const char* label, int orbSeconds, char separator) {
  // Letter and colour carry the sign, so the digits use the size: -5430 prints as 1 degree 30',
  // plus 30" with seconds shown.
  const int size = std::abs(orbSeconds);
  SetTextColor(orbSeconds < 0 ? GeneralColorTable[1] : GeneralColorTable[2]);
  WriteFormatted("%s%c%d%c%02d'", label, OrbSignLetter(orbSeconds), size / 3600, separator,
                 size / 60 % 60);
  WriteSeconds(size);
}

void WritePowerColumn(int power) {
  SetTextColor(GeneralColorTable[5]);
  WriteFormatted(" - power:%6.2f\n", power / 1000.0);
  SetTextColor(-1);
}

void WriteSpanColumn(int spanSeconds) {
  WriteFormatted("-%4d%c%02d'", spanSeconds / 3600, ListDegreeCharacter(), spanSeconds / 60 % 60);
  WriteSeconds(spanSeconds);
  WriteText(" degree span.\n");
}

// The grid must exist before this call. Sign 3 with 3600 seconds gives 2 * 108000 + 3600 = 219600.
int MidpointCellPosition(int first, int second) {
  const int sign = aspectGrid->kind[first][second];
  const int within = aspectGrid->value[first][second];
  if (sign < 1 || sign > 12 || within < 0 || within >= SecondsPerSign) return -1;
  return (sign - 1) * SecondsPerSign + within;
}
