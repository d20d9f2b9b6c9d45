/*
 * Draws the square grid of one chart from aspectGrid, with a row and a column for each
 * unrestricted object. Cells are three characters wide and three or four text lines high, so each
 * grid row is built line by line across all columns. The stored kind and value change meaning with
 * the cell's place: below the diagonal an aspect and its orb, above it a midpoint, and on it the
 * object's own position. The two public cell writers print text only and leave the colour to the
 * caller.
 */
#include "reports/aspect_grid_chart.h"

#include <cstdlib>
#include <vector>

#include "compute/aspect_grid.h"
#include "reports/chart_text.h"
#include "reports/interpretation.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

void WriteAspectCell(int line, int aspect, int orb) {
  if (aspect < 1 || aspect > AspectCount) {
    // Blanks of full cell width keep the columns to the right in place.
    WriteText("   ");
    return;
  }
  SetTextColor(AspectColor(aspect));
  WriteAspectCellText(line, aspect, orb);
}


// The diagonal holds the object's sign and its minutes of arc within the sign.
void WriteOwnCell(int line, int object, int sign, int minutes, char degree) {
  SetTextColor(-2);
  if (line == 0) {
    SetTextColor(ObjectColor(object));
    WriteFormatted("%.3s", ObjectName(object));
    return;
  }
  SetTextColor(SignColor(sign));
  if (line == 1) {
    WriteFormatted("%2d%c", minutes / 60, degree);
  } else if (line == 2) {
    WriteFormatted("%.3s", SignName(sign));
  } else {
    WriteFormatted("%2d'", minutes % 60);
  }
}

}  // namespace

void WriteMidpointCellText(int line, int sign, int within, char degree) {
  if (line == 0) {
    WriteFormatted("%.3s", SignName(sign));
  } else if (line == 1) {
    WriteFormatted("%2d%c", within / 3600, degree);
  } else if (line == 2) {
    WriteFormatted("%02d'", within / 60 % 60);
  } else {
    WriteFormatted("%02d\"", within % 60);
  }
}

void WriteAspectCellText(int line, int aspect, int orb) {
  // An orb this large (100 degrees, in seconds of arc) leaves no room for its sign.
  constexpr int WideOrbSeconds = 360000;
  // The sign is written as a character of its own, so the divisions work on the size: -5025 is "-
  // 1", then 23 minutes and 45 seconds.
  const int size = std::abs(orb);
  if (line == 0) {
    WriteFormatted("%.3s", GetAspectAbbreviation(aspect));
  } else if (line == 1) {
    if (size >= WideOrbSeconds) {
      WriteFormatted("%3d", size / 3600);
    } else if (settings.pass.applyingOrbs) {
      // A negative orb is an applying aspect, a zero or positive one a separating aspect.
      WriteFormatted("%c%2d", orb < 0 ? 'a' : 's', size / 3600);
    } else {
      WriteFormatted("%c%2d", orb < 0 ? '-' : '+', size / 3600);
    }
  } else if (line == 2) {
    WriteFormatted("%02d'", size / 60 % 60);
  } else {
    WriteFormatted("%02d\"", size % 60);
  }
}

void PrintAspectGrid() {
  if (settings.interpretation) {
    InterpretAspectGrid();
    return;
  }
  // Without a filled grid nothing is printed.
  if (aspectGrid == nullptr) return;
  std::vector<int> shown;
  // Objects are gathered in ascending number, so comparing c with r below also tells which side of
  // the diagonal a cell is on.
  for (int object = 0; object <= ObjLast; object++)
    if (!RestrictTable[object]) shown.push_back(object);
  if (shown.empty()) {
    WriteText("Empty aspect grid.\n");
    return;
  }

  const BoxCharacters box = CurrentBoxCharacters();
  const int lines = settings.displaySeconds ? 4 : 3;
  for (size_t row = 0; row < shown.size(); row++) {
    const int r = shown[row];
    // Separators go between rows, not above the first; three dashes per column match the cell
    // width.
    if (row > 0) {
      for (size_t column = 0; column < shown.size(); column++) {
        if (column > 0) WriteChar(box.crossing);
        WriteRepeatedChar(box.horizontal, 3);
      }
      WriteChar('\n');
    }
    for (int line = 0; line < lines; line++) {
      for (size_t column = 0; column < shown.size(); column++) {
        const int c = shown[column];
        if (column > 0) WriteChar(box.vertical);
        // The column object is the first index and the row object the second; swapping them would
        // exchange aspects and midpoints.
        const int kind = aspectGrid->kind[c][r];
        const int value = aspectGrid->value[c][r];
        if (c < r) {
          WriteAspectCell(line, kind, value);
        } else if (c > r) {
          SetTextColor(SignColor(kind));
          WriteMidpointCellText(line, kind, value, box.gridDegree);
        } else {
          WriteOwnCell(line, c, kind, value, box.gridDegree);
        }
        // Resets the cell's colour before the next vertical bar or line end is written.
        SetTextColor(-1);
      }
      WriteChar('\n');
    }
  }
}
