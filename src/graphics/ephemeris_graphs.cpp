#include "graphics/ephemeris_graphs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "data/names.h"
#include "device/glyphs.h"
#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "device/lines.h"
#include "device/primitives.h"
#include "device/shapes.h"
#include "device/strokes.h"
#include "graphics/shown_objects.h"
#include "graphics/wheel.h"
#include "reports/influence.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr int RayCount = 7;
constexpr int RayColumns = RayCount + 1;  // the seven rays and their average
constexpr int ShareOfWhole = 420;         // ray shares are in 1/420 of an object
constexpr double NoGlyph = -10000.0;

bool HasMonth(const ChartInput& chart) { return chart.month >= 1 && chart.month <= 12; }
bool IsYearMode() { return settings.yearCount != 0; }

// The plot: its left and right edges, its top and lower edge, and the days
// it spans (the last sample, the 1st of the next month or year, lies on the
// lower edge).
struct Plot {
  int left, right, top, lower;
  int days;
  int Width() const { return right - left; }
  int Height() const { return lower - top; }
  // With 30 days between rows 12 and 312, day 16 lies at 12 + 300 * 15 / 30 = 162 and the closing
  // sample, day 31, at 312. The product is taken in 64 bits so that a large height cannot overflow
  // it.
  int RowOf(int d) const {
    return top + static_cast<int>(static_cast<int64_t>(Height()) * (d - 1) / std::max(days, 1));
  }
};

int SpanDays() {
  const int year = mainChart.year;
  if (!IsYearMode()) return CountDaysInMonth(mainChart.month, year);
  int days = 0;
  for (int month = 1; month <= 12; month++) days += CountDaysInMonth(month, year);
  return days;
}

Plot MakePlot(int margin, int top) {
  const GraphicSettings& gs = graphicSettings;
  return {margin, gs.width - margin, top, gs.height - top, SpanDays()};
}

// One sample: its day index 1..days + 1 and its date.
struct Sample {
  int d;
  int month, day, year;
};

// Every sample in order: each day of the month, or in year mode every
// `step` days from the 1st of each month; then the 1st of the next month or
// year. 5 to 14 October 1582 do not exist and are stepped over.
template <typename Visit>
void WalkSamples(int step, Visit visit) {
  const int year = mainChart.year;
  if (!IsYearMode()) {
    const int month = mainChart.month;
    const int days = CountDaysInMonth(month, year);
    // The step is not used for a single month, which is sampled daily. The loop ends when the
    // returned day number exceeds the length of the month.
    for (int day = 1; day <= days; day = AddDaysAcrossReform(month, day, year, 1))
      visit(Sample{day, month, day, year});
    visit(month == 12 ? Sample{days + 1, 1, 1, year + 1} : Sample{days + 1, month + 1, 1, year});
    return;
  }
  int before = 0;
  for (int month = 1; month <= 12; month++) {
    const int days = CountDaysInMonth(month, year);
    // Each month starts again at day 1, which gives it the sample HasDayLine looks for. With step
    // 4 a month of 31 days is sampled on 1, 5, 9 and so on to 29, and the next sample follows
    // after only three days.
    for (int day = 1; day <= days; day = AddDaysAcrossReform(month, day, year, step))
      visit(Sample{before + day, month, day, year});
    // The full length of the month is added whatever day was sampled last, so 1 February has index
    // 32. After December the sum is the length of the year, and the closing index is one more.
    before += days;
  }
  visit(Sample{before + 1, 1, 1, year + 1});
}

// Only the date changes; everything else in the chart stays as in the main chart. It must run
// before ComputeRayValues or PlotValue, which read the positions of the chart just cast.
void CastSample(const Sample& sample) {
  currentChart = mainChart;
  currentChart.month = sample.month;
  currentChart.day = sample.day;
  currentChart.year = sample.year;
  ComputeChart(1);
}

// Whether a sample has a day line and label, and whether its label names the
// main chart's day (month mode) or month (year mode).
bool HasDayLine(const Sample& sample, const Plot& plot) {
  // The first test leaves out the closing sample, which in year mode also falls on a 1st and whose
  // row belongs to the frame.
  return sample.d <= plot.days && (!IsYearMode() || sample.day == 1);
}
bool NamesChartDay(const Sample& sample) {
  return IsYearMode() ? sample.month == mainChart.month : sample.day == mainChart.day;
}
std::string DayLabel(const Sample& sample) {
  return IsYearMode() ? FormatText("%.3s", MonthNameTable[sample.month]) : FormatText("%2d", sample.day);
}

void DrawDayLine(const Plot& plot, int y) {
  SetDrawColor(graphicState.dimColor);
  DrawLine(plot.left, y, plot.right, y, 1);
}

void DrawFrame(const Plot& plot) {
  const int s = graphicState.deviceScale;
  SetDrawColor(graphicState.highlightColor);
  DrawRectFrame(plot.left, plot.top, plot.right, plot.lower, s, s);
}

// The strength of each ray and their average at the chart as cast; an object
// the sample could not compute counts for nothing in it.
void ComputeRayValues(double (&values)[RayColumns + 1]) {
  unsigned char restricted[RestrictTableSize];
  std::copy(std::begin(RestrictTable), std::end(RestrictTable), restricted);
  for (int object = 0; object <= ObjLast; object++)
    if (currentPositions.uncomputed[object]) RestrictTable[object] = 1;
  ObjectPowers positionPower, aspectPower;
  ComputeObjectInfluence(positionPower, aspectPower);
  std::fill(std::begin(values), std::end(values), 0.0);
  for (int object = 0; object <= ObjLastUranian; object++) {
    if (RestrictTable[object]) continue;
    const double power = positionPower[object] + aspectPower[object];
    const int sign = SignIndexOfLongitude(currentPositions.longitude[object]) + 1;
    for (int ray = 1; ray <= RayCount; ray++) {
      const int share = SignRayShareTable[sign][ray];
      if (share == 0) continue;
      // -Xi divides the power among the sign's rays.
      values[ray] += graphicSettings.modifiedForm ? power * share / ShareOfWhole : power;
    }
  }
  std::copy(std::begin(restricted), std::end(restricted), std::begin(RestrictTable));
  double sum = 0.0;
  for (int ray = 1; ray <= RayCount; ray++) sum += values[ray];
  values[RayColumns] = sum / RayCount;
}

// The plotting value of an object: its longitude, or under -ap its
// declination on a scale from -e to +e across the plot.
double PlotValue(int object, double declinationRange) {
  const PositionSet& pos = currentPositions;
  if (!settings.pass.parallelAspects) return pos.longitude[object];
  double longitude = pos.longitude[object] * RadiansPerDegree;
  double latitude = pos.latitude[object] * RadiansPerDegree;
  const double declination = RotateSphericalCoordinates(longitude, latitude, ConstObliquity) * DegreesPerRadian;
  // With a range of 30, declination 0 gives 180, the middle of the plot, +15 gives 270, and +30 or
  // more stays at 360 on the right edge. The range must not be 0, which DrawEphemerisGraph sees
  // to.
  return std::clamp(180.0 * declination / declinationRange + 180.0, 0.0, 360.0);
}

int ColumnX(const Plot& plot, double value) { return plot.left + TruncateToInt(plot.Width() * value / 360.0); }

void DrawSignColumns(const Plot& plot) {
  const GraphicState& g = graphicState;
  // There is one line more than there are signs: the last closes the circle at the right edge and
  // bears sign 1 again.
  for (int n = 1; n <= SignCount + 1; n++) {
    const int x = plot.left + static_cast<int>(static_cast<int64_t>(plot.Width()) * (n - 1) / SignCount);
    SetDrawColor(g.dimColor);
    DrawLine(x, plot.top, x, plot.lower, 2);
    const int sign = n > SignCount ? 1 : n;
    SetDrawColor(GraphObjectColorTable[CuspObject(sign)]);
    DrawSignGlyph(sign, x, plot.lower + 6 * g.glyphScale);
  }
}

void DrawDeclinationColumns(const Plot& plot, int range) {
  const GraphicState& g = graphicState;
  const int step = range > 30 ? 10 : (range < 7 ? 1 : 5);
  // Counting starts at -90, a multiple of all three steps, so the labels fall on round degrees
  // with 0 among them. A range of 23 is labelled from -20 to 20 in fives.
  for (int f = -90; f <= 90; f += step) {
    if (f < -range || f > range) continue;
    // This is the same scale as PlotValue followed by ColumnX, so a change to one needs the same
    // change to the other, or the curves no longer match the labels.
    const int x = plot.left + plot.Width() * (f + range) / (2 * range);
    SetDrawColor(f == 0 ? g.foregroundColor : g.highlightColor);
    DrawTextString(FormatText("%s%d", f > 0 ? "+" : "", f).c_str(), x, plot.lower + 2 * g.deviceScale, TextFlagTop);
    SetDrawColor(g.dimColor);
    DrawLine(x, plot.top, x, plot.lower, 2);
  }
}

// The object glyphs across the top, spread apart, with chart 2's places of
// a two-chart pass among them; those places get dotted lines down the plot.
void DrawGlyphRow(const Plot& plot, const double* values) {
  const bool twoCharts = settings.relationMode < 0;
  double slots[2 * ObjCount];
  // Each object has two slots, the even one for chart 2 and the odd one for the value plotted
  // here, so slot / 2 gives the object back. NoGlyph is negative and fails the test for 0 or more
  // below.
  for (int object = 0; object <= ObjLast; object++) {
    const bool shown = IsObjectShownInGraph(object);
    slots[2 * object] = twoCharts && shown ? chartPositions2.longitude[object] : NoGlyph;
    slots[2 * object + 1] = shown ? values[object] : NoGlyph;
  }
  SpreadGlyphsOnLine(slots);
  for (int slot = 2 * ObjCount - 1; slot >= 0; slot--)
    if (slots[slot] >= 0.0) DrawObjectGlyph(slot / 2, ColumnX(plot, slots[slot]), 6 * graphicState.glyphScale);
  if (!twoCharts) return;
  // The lines use the stored longitudes, since spreading may have moved the slots away from the
  // true places.
  for (int object = 0; object <= ObjLast; object++) {
    if (!IsObjectShownInGraph(object)) continue;
    SetDrawColor(GraphObjectColorTable[object]);
    const int x = ColumnX(plot, chartPositions2.longitude[object]);
    DrawLine(x, plot.top, x, plot.lower, 1);
  }
}

}  // namespace

void DrawEsotericEphemeris() {
  if (!HasMonth(mainChart)) return;
  const GraphicState& g = graphicState;
  const int ts = g.textScale * g.deviceScale;
  const Plot plot = MakePlot((IsYearMode() ? 30 : 24) * ts, 12 * ts);
  const int width = plot.Width();
  ComputeSignRayShares();

  int columnX[RayColumns + 1] = {};
  for (int r = 1; r <= RayColumns; r++) {
    columnX[r] = plot.left + width * (r - 1) / RayColumns;
    SetDrawColor(g.dimColor);
    DrawLine(columnX[r], plot.top, columnX[r], plot.lower, 2);
    SetDrawColor(r <= RayCount ? GraphRayColorTable[r] : g.foregroundColor);
    const std::string label = r <= RayCount ? FormatText("Ray %d", r) : std::string("Average");
    DrawTextString(label.c_str(), columnX[r], plot.top - 3 * ts, TextFlagLeft | TextFlagBaseline | TextFlagTextScale);
  }

  CastChartState pass;
  SaveCastChart(pass);
  SteppedCasts samples;
  const double scale = static_cast<double>(width) / RayColumns / std::max(graphicSettings.influenceWidth, 1);
  double previous[RayColumns + 1] = {};
  int previousY = 0;
  bool first = true;
  const int step = settings.displaySeconds ? 1 : 4;
  WalkSamples(step, [&](const Sample& sample) {
    const int y = plot.RowOf(sample.d);
    if (HasDayLine(sample, plot)) {
      DrawDayLine(plot, y);
      SetDrawColor(NamesChartDay(sample) && graphicSettings.showLabels ? g.foregroundColor : g.highlightColor);
      const std::string label = DayLabel(sample);
      for (const int x : {6 * ts, plot.right + 6 * ts - g.deviceScale})
        DrawTextString(label.c_str(), x, y + g.deviceScale, TextFlagLeft | TextFlagTop | TextFlagTextScale);
    }
    CastSample(sample);
    double values[RayColumns + 1];
    ComputeRayValues(values);
    if (!first) {
      // Huge influence weights give huge values: the column's offset is added
      // before the checked conversion, so the sum cannot wrap.
      auto rayX = [&](int r, double value) { return TruncateToInt(columnX[r] + value * scale); };
      for (int r = 1; r <= RayColumns; r++) {
        SetDrawColor(r <= RayCount ? GraphRayColorTable[r] : g.foregroundColor);
        DrawLine(rayX(r, previous[r]), previousY, rayX(r, values[r]), y, 0);
      }
    }
    std::copy(std::begin(values), std::end(values), previous);
    previousY = y;
    first = false;
  });
  RestoreCastChart(pass);
  DrawFrame(plot);
}

void DrawEphemerisGraph() {
  if (!HasMonth(mainChart)) return;
  const GraphicState& g = graphicState;
  const int s = g.deviceScale;
  const Plot plot = MakePlot((IsYearMode() ? 30 : 24) * s, 12 * g.glyphScale);
  const bool declinations = settings.pass.parallelAspects != 0;
  const int range = std::clamp(graphicSettings.influenceWidth / 10, 1, 90);
  if (declinations)
    DrawDeclinationColumns(plot, range);
  else
    DrawSignColumns(plot);

  CastChartState pass;
  SaveCastChart(pass);
  SteppedCasts samples;
  double previous[ObjCount] = {};
  int previousY = 0;
  bool first = true;
  const int step = settings.displaySeconds ? 2 : 4;
  WalkSamples(step, [&](const Sample& sample) {
    const int y = plot.RowOf(sample.d);
    if (HasDayLine(sample, plot)) {
      DrawDayLine(plot, y);
      SetDrawColor(NamesChartDay(sample) ? g.foregroundColor : g.highlightColor);
      const std::string label = DayLabel(sample);
      for (const int x : {6 * s, plot.right + 5 * s})
        DrawTextString(label.c_str(), x, y + 8 * s, TextFlagLeft | TextFlagBaseline);
    }
    CastSample(sample);
    double values[ObjCount];
    // An object the sample could not compute has no glyph or line there.
    for (int object = 0; object <= ObjLast; object++)
      values[object] = currentPositions.uncomputed[object] ? NoGlyph : PlotValue(object, range);
    if (first) {
      DrawGlyphRow(plot, values);
    } else {
      for (int object = ObjLast; object >= 0; object--) {
        if (!IsObjectShownInGraph(object) || previous[object] == NoGlyph || values[object] == NoGlyph)
          continue;
        SetDrawColor(GraphObjectColorTable[object]);
        // Forward motion in longitude wraps rightward only.
        const bool rightward = currentPositions.speed[object] > 0.0 && !declinations;
        DrawWrappedLine(ColumnX(plot, previous[object]), previousY, ColumnX(plot, values[object]), y,
                        rightward ? -plot.left : plot.left, plot.right);
      }
    }
    std::copy(std::begin(values), std::end(values), previous);
    previousY = y;
    first = false;
  });
  RestoreCastChart(pass);
  DrawFrame(plot);
}
