#include "device/lines.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "device/graphic_state.h"
#include "device/metafile.h"
#include "device/postscript.h"
#include "device/primitives.h"
#include "shell/helpers.h"

namespace {

// Bitmap lines are plotted pixel by pixel; ends beyond this distance from the
// origin are first moved along the line onto it, so that no line can take
// billions of steps. Real pages are at most 2730 pixels on a side.
constexpr int BitmapLineLimit = 1 << 15;
// Metafile pens: solid wide, solid thin, dashed and dotted by the dot spacing.
constexpr int MetaPenGroupLast = MetaPenDot;

int SaturateToInt(__int128 value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Bresenham's rule with fixed tie-breaks: a line drawn backwards plots the
// same pixels as the line drawn forwards.
void PlotBitmapLine(int x1, int y1, int x2, int y2, int skip) {
  const int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
  const int64_t dy = std::llabs(static_cast<int64_t>(y2) - y1);
  const int xStep = x2 >= x1 ? 1 : -1;
  const int yStep = y2 >= y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int64_t major = xMajor ? dx : dy;
  const int64_t minor = xMajor ? dy : dx;
  const bool backwards = xMajor ? xStep < 0 : yStep < 0;
  int64_t error = major / 2;
  if (major % 2 == 0 && backwards) error--;
  int x = x1;
  int y = y1;
  int counter = 0;
  for (int64_t i = 0; i <= major; i++) {
    if (counter == 0) DrawPoint(x, y);
    counter = counter < skip ? counter + 1 : 0;
    if (xMajor) x += xStep; else y += yStep;
    error += minor;
    if (error - major >= 0) {
      error -= major;
      if (xMajor) y += yStep; else x += xStep;
    }
  }
}

// Moves the ends onto the rectangle in a fixed order. False when the line
// misses the rectangle (an end cannot be brought inside it).
bool ClipLineToRectangle(int& x1, int& y1, int& x2, int& y2, int xMin, int yMin, int xMax,
                         int yMax) {
  struct Step {
    bool second;
    bool alongX;  // the edge is a vertical one (x is moved onto it)
    bool upper;
  };
  static constexpr Step Steps[8] = {
      {false, true, false}, {true, true, false}, {false, false, false}, {true, false, false},
      {false, true, true},  {true, true, true},  {false, false, true},  {true, false, true},
  };
  for (const Step& step : Steps) {
    int& across = step.alongX ? (step.second ? x2 : x1) : (step.second ? y2 : y1);
    int& along = step.alongX ? (step.second ? y2 : y1) : (step.second ? x2 : x1);
    const int otherAcross = step.alongX ? (step.second ? x1 : x2) : (step.second ? y1 : y2);
    const int otherAlong = step.alongX ? (step.second ? y1 : y2) : (step.second ? x1 : x2);
    const int edge = step.alongX ? (step.upper ? xMax : xMin) : (step.upper ? yMax : yMin);
    const bool beyond = step.upper ? across > edge : across < edge;
    if (!beyond) continue;
    // A line whose two ends lie beyond one edge never reaches the rectangle.
    const bool otherBeyond = step.upper ? otherAcross > edge : otherAcross < edge;
    if (otherBeyond) return false;
    if (step.upper)
      ClipPointToMax(across, along, otherAcross, otherAlong, edge);
    else
      ClipPointToMin(across, along, otherAcross, otherAlong, edge);
  }
  auto inside = [&](int x, int y) { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; };
  return inside(x1, y1) && inside(x2, y2);
}

// True when a line from (x, y) joins the end of the last one; (-1, -1) is
// the forgotten end, which no line continues.
bool ContinuesLastLine(int x, int y) {
  const GraphicState& g = graphicState;
  if (g.lastLineX == -1 && g.lastLineY == -1) return false;
  return x == g.lastLineX && y == g.lastLineY;
}

bool IsFar(int x1, int y1, int x2, int y2, int limit) {
  return std::max({std::abs(static_cast<int64_t>(x1)), std::abs(static_cast<int64_t>(y1)),
                   std::abs(static_cast<int64_t>(x2)), std::abs(static_cast<int64_t>(y2))}) > limit;
}

// Joined lines continue one path with "t"; the path is stroked when it grows
// long or when the pen changes.
void DrawPostScriptLine(int x1, int y1, int x2, int y2, int skip) {
  SetPostScriptLineCap(PostScriptRoundCap);
  SetPostScriptDash(skip);
  if (ContinuesLastLine(x1, y1))
    WritePostScriptLine("%d %d t", x2, y2);
  else
    WritePostScriptLine("%d %d %d %d l", x1, y1, x2, y2);
  graphicState.lastLineX = x2;
  graphicState.lastLineY = y2;
  AddPostScriptSegments(2);
}

// Joined lines of one pen extend one POLYLINE record. Metafile coordinates
// are 16-bit words: a line reaching beyond them is first cut to their range,
// so that what lies on the page keeps its direction.
void DrawMetafileLine(int x1, int y1, int x2, int y2, int skip) {
  GraphicState& g = graphicState;
  bool endMoved = false;
  if (IsFar(x1, y1, x2, y2, INT16_MAX)) {
    // A cut line starts a polyline of its own.
    ForgetLastLine();
    const int endX = x2, endY = y2;
    if (!ClipLineToRectangle(x1, y1, x2, y2, INT16_MIN + 1, INT16_MIN + 1, INT16_MAX, INT16_MAX)) return;
    endMoved = x2 != endX || y2 != endY;
  }
  const int pen = std::min(skip, MetaPenGroupLast) * MetaPenGroupSize + PaletteColorOf(g.currentColor);
  if (ContinuesLastLine(x1, y1) && pen == g.metaPenSelected && CanExtendMetafilePolyline()) {
    ExtendMetafilePolyline(x2, y2);
  } else {
    if (x1 == x2 && y1 == y2) {
      DrawPoint(x1, y1);
      return;
    }
    g.metaPenWanted = pen;
    FlushMetafileSelections();
    StartMetafilePolyline(x1, y1, x2, y2);
  }
  g.lastLineX = x2;
  g.lastLineY = y2;
  if (endMoved) ForgetLastLine();
}

}  // namespace

void ClipPointToMin(int& across, int& along, int otherAcross, int otherAlong, int edge) {
  const __int128 divisor = static_cast<__int128>(otherAcross) - across;
  if (divisor != 0) {
    const __int128 product = (static_cast<__int128>(across) - edge) * (static_cast<__int128>(otherAlong) - along);
    along = SaturateToInt(along - product / divisor);
  }
  across = edge;
}

void ClipPointToMax(int& across, int& along, int otherAcross, int otherAlong, int edge) {
  const __int128 divisor = static_cast<__int128>(otherAcross) - across;
  if (divisor != 0) {
    const __int128 product = (static_cast<__int128>(edge) - across) * (static_cast<__int128>(otherAlong) - along);
    along = SaturateToInt(along + product / divisor);
  }
  across = edge;
}

void DrawLine(int x1, int y1, int x2, int y2, int skip) {
  if (!graphicState.outputOn) return;
  if (skip < 0) skip = 0;
  if (IsPostScriptOutput()) {
    DrawPostScriptLine(x1, y1, x2, y2, skip);
  } else if (IsMetafileOutput()) {
    DrawMetafileLine(x1, y1, x2, y2, skip);
  } else {
    const int limit = BitmapLineLimit;
    if (IsFar(x1, y1, x2, y2, limit) && !ClipLineToRectangle(x1, y1, x2, y2, -limit, -limit, limit, limit))
      return;
    PlotBitmapLine(x1, y1, x2, y2, skip);
  }
}

void DrawWrappedLine(int x1, int y1, int x2, int y2, int xMin, int xMax) {
  if (x1 < 0) {
    DrawPoint(x2, y2);
    return;
  }
  const bool rightward = xMin < 0;
  if (xMin < 0) xMin = xMin == INT_MIN ? INT_MAX : -xMin;
  const int64_t half = (static_cast<int64_t>(xMax) - xMin) / 2;
  int64_t threshold = half;
  if (rightward) threshold = x1 < x2 ? (7 * half) / 4 : half / 4;
  const int64_t distance = std::llabs(static_cast<int64_t>(x2) - x1);
  if (distance < threshold) {
    DrawLine(x1, y1, x2, y2, 0);
    return;
  }
  const bool leavesLeft = !rightward && x1 < half;
  const int64_t span = static_cast<int64_t>(xMax) - xMin + 1;
  const int64_t d = leavesLeft ? static_cast<int64_t>(x1) - x2 : static_cast<int64_t>(x2) - x1;
  int64_t divisor = span + d;
  if (divisor == 0) divisor = 1;
  const int64_t run = leavesLeft ? static_cast<int64_t>(x1) - xMin : static_cast<int64_t>(xMax) - x1;
  const int ym = TruncateToInt(static_cast<double>(y1) +
                               TruncateToInt(static_cast<double>(y2 - static_cast<int64_t>(y1)) *
                                                 static_cast<double>(run) / static_cast<double>(divisor) +
                                             0.5));
  DrawLine(x1, y1, leavesLeft ? xMin : xMax, ym, 0);
  DrawLine(rightward || x2 < half ? xMin : xMax, ym, x2, y2, 0);
}

void DrawClippedLine(int x1, int y1, int x2, int y2, int xMin, int yMin, int xMax, int yMax,
                     int skip) {
  if (!ClipLineToRectangle(x1, y1, x2, y2, xMin, yMin, xMax, yMax)) return;
  DrawLine(x1, y1, x2, y2, skip);
}
