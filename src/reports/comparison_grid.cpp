// The -g grid of two charts: a column for each object of the second chart, a
// row for each object of the first.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/positions.h"
#include "reports/aspect_grid_chart.h"
#include "reports/chart_text.h"
#include "reports/comparison_charts.h"
#include "reports/interpretation.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

// The list is in ascending object order and serves as both the rows and the columns, so header and
// cells stay aligned.
std::vector<int> ShownObjects() {
  std::vector<int> shown;
  for (int object = 0; object <= ObjLast; object++)
    if (!RestrictTable[object]) shown.push_back(object);
  return shown;
}

// Truncation keeps the result in 0 to 59: 95.75 gives 45, and 95.999 gives 59 rather than 60.
int MinutesOfLongitude(double longitude) {
  return TruncateToInt((longitude - std::floor(longitude)) * 60.0);
}

// One line of an object's label: name, degrees within the sign, sign, minutes.
void WriteObjectLabel(int line, int object, double longitude, char degree) {
  const int sign = SignOfLongitude(longitude);
  if (line == 0) {
    SetTextColor(ObjectColor(object));
    WriteFormatted("%.3s", ObjectName(object));
    return;
  }
  SetTextColor(SignColor(sign));
  if (line == 1) {
    // The remainder by 30 is the degree within the sign, so 95.75 shows as 5 in sign 4.
    WriteFormatted("%2d%c", TruncateToInt(longitude) % 30, degree);
  } else if (line == 2) {
    WriteFormatted("%.3s", SignName(sign));
  } else {
    WriteFormatted("%02d'", MinutesOfLongitude(longitude));
  }
}

// In a midpoint grid kind is a sign number; otherwise it is an aspect number. Both the colour and
// the valid range depend on which it is.
void WriteCell(int line, int kind, int value, bool midpoints, char degree) {
  SetTextColor(midpoints ? SignColor(kind) : AspectColor(kind));
  // An empty cell still writes three blanks, or the columns to its right would shift.
  if (kind < 1 || kind > (midpoints ? SignCount : AspectCount)) {
    WriteText("   ");
    return;
  }
  if (midpoints) {
    WriteMidpointCellText(line, kind, std::abs(value), degree);
  } else {
    WriteAspectCellText(line, kind, value);
  }
}

}  // namespace

void PrintComparisonGrid() {
  const bool midpoints = settings.pass.gridConfigurations != 0;
  // Only an aspect grid is replaced by paragraphs; a midpoint grid is drawn even with
  // interpretation on.
  if (settings.interpretation && !midpoints) {
    InterpretComparisonGrid();
    return;
  }
  if (aspectGrid == nullptr) return;
  const std::vector<int> shown = ShownObjects();
  const BoxCharacters box = CurrentBoxCharacters();
  // The fourth line holds the minutes in the labels, so HeaderLabels needs an entry for it.
  const int lines = settings.displaySeconds ? 4 : 3;
  const char degree = box.gridDegree;

  // The header: the second chart's objects with their positions.
  static constexpr const char* HeaderLabels[4] = {" 2>", "1  ", "V  ", "   "};
  for (int line = 0; line < lines; line++) {
    WriteText(HeaderLabels[line]);
    for (int c : shown) {
      WriteChar(box.vertical);
      WriteObjectLabel(line, c, chartPositions2.longitude[c], degree);
      SetTextColor(-1);
    }
    WriteChar('\n');
  }

  for (int r : shown) {
    WriteRepeatedChar(box.horizontal, 3);
    // Each column takes a crossing and three dashes, matching the bar and three characters of a
    // cell. Two columns make a rule of 3 + 2 * 4 = 11 characters.
    for (size_t column = 0; column < shown.size(); column++) {
      WriteChar(box.crossing);
      WriteRepeatedChar(box.horizontal, 3);
    }
    WriteChar('\n');
    for (int line = 0; line < lines; line++) {
      WriteObjectLabel(line, r, chartPositions1.longitude[r], degree);
      SetTextColor(-1);
      for (int c : shown) {
        WriteChar(box.vertical);
        // An object against itself in the other chart stands out.
        if (c == r) SetTextColor(-2);
        // The cells are not mirror images: c of the second chart with r of the first is a
        // different pair from r with c, so the full square is read.
        WriteCell(line, aspectGrid->kind[c][r], aspectGrid->value[c][r], midpoints, degree);
        SetTextColor(-1);
      }
      WriteChar('\n');
    }
  }
}
