// -rd and -rb: the span between the two charts of a relationship pass.
#include <algorithm>
#include <cmath>

#include "data/tables.h"
#include "reports/relationship_charts.h"
#include "shell/constants.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr double EarthCircumferenceKm = 40075.0;
constexpr double EarthCircumferenceMiles = 24901.0;

struct Biorhythm {
  int color;  // entry of RainbowColorTable
  const char* name;
  int period;  // days
};
constexpr Biorhythm Biorhythms[3] = {{1, "Physical", 23}, {6, "Emotional", 28}, {4, "Intellectual", 33}};

// The arc in degrees between two places on the globe, by latitude (degrees)
// and difference of longitude (degrees). Rounding can carry the cosine of a
// zero arc a hair past 1, where acos has no value.
double ComputeGreatCircleArc(double latitude1, double latitude2, double longitudeDifference) {
  const double b1 = latitude1 * RadiansPerDegree, b2 = latitude2 * RadiansPerDegree;
  // The cosine rule for a sphere. The cosine has a period of 360 degrees, so a longitude
  // difference of 340 gives the same arc as one of 20.
  const double c = std::sin(b1) * std::sin(b2) +
                   std::cos(b1) * std::cos(b2) * std::cos(longitudeDifference * RadiansPerDegree);
  return std::acos(std::clamp(c, -1.0, 1.0)) * DegreesPerRadian;
}

// Expects runState.julianDay to hold the number of days between the charts already, not a date;
// the places come from mainChart and secondChart.
void PrintTimeSpan() {
  const double n = runState.julianDay;
  WriteText("Differences between the dates in the two charts:\n");
  // A month is a twelfth of the year of 365.25 days, so 730.5 days print as 2.00 years and 24.00
  // months.
  const struct {
    const char* format;
    double value;
  } spans[] = {
      {"Years  : %.2f\n", n / 365.25},  {"Months : %.2f\n", n / 30.4375},
      {"Weeks  : %.2f\n", n / 7.0},     {"Days   : %.2f\n", n},
      {"Hours  : %.2f\n", 24.0 * n},    {"Minutes: %.2f\n", 1440.0 * n},
      {"Seconds: %.2f\n", 86400.0 * n},
  };
  // The seven spans take entries 1 to 7 of RainbowColorTable; one more line here would read entry
  // 8.
  int color = 1;
  for (const auto& span : spans) {
    SetTextColor(RainbowColorTable[color++]);
    WriteFormatted(span.format, span.value);
  }
  SetTextColor(-1);
  // Coordinates are held as degrees.minutes and must be made decimal before any arithmetic: 47.36
  // becomes 47.6.
  const double longitude1 = ConvertBase60ToDecimal(mainChart.longitude);
  const double longitude2 = ConvertBase60ToDecimal(secondChart.longitude);
  const double latitude1 = ConvertBase60ToDecimal(mainChart.latitude);
  const double latitude2 = ConvertBase60ToDecimal(secondChart.latitude);
  const double longitudeDifference = std::fabs(longitude2 - longitude1);
  WriteFormatted("Longitude: %.2f\n", longitudeDifference);
  WriteFormatted("Latitude : %.2f\n", std::fabs(latitude2 - latitude1));
  const double arc = ComputeGreatCircleArc(latitude1, latitude2, longitudeDifference);
  const bool metric = settings.metricUnits != 0;
  // A quarter of the globe, 90 degrees, comes to 10018.75 km.
  WriteFormatted("Distance : %.2f (%.2f %s)\n", arc,
                 arc / 360.0 * (metric ? EarthCircumferenceKm : EarthCircumferenceMiles),
                 metric ? "km" : "miles");
  SetTextColor(-1);
}

void PrintBiorhythm() {
  // The span is rounded to the nearest whole day, which becomes T+0; a setting of 14 days gives
  // lines from T-7 to T+7.
  const double day = std::floor(runState.julianDay + 0.5);
  const int half = settings.biorhythmDays / 2;
  for (int i = -half; i <= half; i++) {
    if (i == 0) SetTextColor(GeneralColorTable[1]);
    if (i == 1) SetTextColor(-1);
    const int size = std::abs(i);
    // Blanks stand in for a second digit and for the plural s, so the columns line up for offsets
    // below 100.
    WriteFormatted("T%c%d%sDay%c:", i >= 0 ? '+' : '-', size, size < 10 ? " " : "",
                   size == 1 ? ' ' : 's');
    for (int k = 0; k < 3; k++) {
      const Biorhythm& rhythm = Biorhythms[k];
      WriteChar(' ');
      SetTextColor(RainbowColorTable[rhythm.color]);
      WriteText(rhythm.name);
      SetTextColor(i == 0 ? GeneralColorTable[1] : -1);
      // Each cycle starts from zero at day 0: seven days on, the 28-day one has done a quarter
      // turn, its sine is 1, and it prints +100% with ')'.
      const double v = 100.0 * std::sin(TwoPi * (day + i) / rhythm.period);
      WriteFormatted(" at %c%3.0f%%", v < 0.0 ? '-' : '+', std::fabs(v));
      SetTextColor(RainbowColorTable[7]);
      WriteFormatted(" :%c", v > 50.0 ? ')' : v < -50.0 ? '(' : '|');
      SetTextColor(i == 0 ? GeneralColorTable[1] : -1);
      if (k < 2) WriteChar(',');
    }
    WriteChar('\n');
  }
}

}  // namespace

void PrintTimeSpanOrBiorhythm() {
  if (settings.relationMode == RelationBiorhythm)
    PrintBiorhythm();
  else
    PrintTimeSpan();
}
