/*
 * Interprets short strings of direction letters and counts as line drawings. DrawStrokeString
 * reads up to two prefixes, a letter and its count, scales the step by graphicState.glyphScale and
 * draws from the pen position kept in graphicState. The pen is left where the string ends, and the
 * scale must be set before the call.
 */
#include "device/strokes.h"

#include <cctype>
#include <climits>
#include <cstdint>

#include "device/graphic_state.h"
#include "device/lines.h"
#include "shell/output.h"

namespace {

// Units of one step in each direction letter.
bool DirectionOfLetter(char letter, int& dx, int& dy) {
  // Rows grow downwards, so U is negative in y. E, F, G and H are the diagonals, clockwise from up
  // and right.
  switch (letter) {
    case 'U': dx = 0; dy = -1; return true;
    case 'D': dx = 0; dy = 1; return true;
    case 'L': dx = -1; dy = 0; return true;
    case 'R': dx = 1; dy = 0; return true;
    case 'E': dx = 1; dy = -1; return true;
    case 'F': dx = 1; dy = 1; return true;
    case 'G': dx = -1; dy = 1; return true;
    case 'H': dx = -1; dy = -1; return true;
    default: return false;
  }
}

char NextLetter(const char*& p) {
  const char c = *p;
  // The position stays on the terminator, so a string that ends after a prefix yields '\0' again,
  // which is reported as a bad letter.
  if (c != '\0') p++;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int SaturatingProduct(long long a, long long b) {
  const long long product = a * b;
  if (product > INT_MAX) return INT_MAX;
  if (product < INT_MIN) return INT_MIN;
  return static_cast<int>(product);
}

}  // namespace

int ReadStrokeCount(const char*& position) {
  if (*position < '0' || *position > '9') return 1;
  long long count = 0;
  for (; *position >= '0' && *position <= '9'; position++) {
    // Once the count reaches INT_MAX further digits are skipped but still consumed, so the next
    // letter is found correctly.
    if (count < INT_MAX) count = count * 10 + (*position - '0');
  }
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

void DrawStrokeString(const char* strokes, int x, int y) {
  graphicState.penX = x;
  graphicState.penY = y;
  const char* p = strokes;
  for (;;) {
    char letter = NextLetter(p);
    if (letter == '\0') return;
    bool move = false;
    bool back = false;
    // B moves without drawing and N draws without moving the pen; B must come first. At scale 2
    // from (10, 10), "NR3D2" draws to (16, 10), returns, then draws to (10, 14).
    if (letter == 'B') {
      move = true;
      letter = NextLetter(p);
    }
    if (letter == 'N') {
      back = true;
      letter = NextLetter(p);
    }
    int dx = 0;
    int dy = 0;
    if (!DirectionOfLetter(letter, dx, dy)) {
      ShowError("Bad draw.");
      return;
    }
    const int step = SaturatingProduct(ReadStrokeCount(p), graphicState.glyphScale);
    const int toX = SaturatingProduct(dx, step) + graphicState.penX;
    const int toY = SaturatingProduct(dy, step) + graphicState.penY;
    if (!move) DrawLine(graphicState.penX, graphicState.penY, toX, toY, 0);
    // With both prefixes B wins and the pen moves.
    if (move || !back) {
      graphicState.penX = toX;
      graphicState.penY = toY;
    }
  }
}
