/*
 * Ranks aspects by a computed power and prints them strongest first, either within the current
 * chart or from a transiting or progressed chart to the natal one. Both listings fill aspectGrid
 * with signed orbs, score each aspect found as object weights times aspect influence times
 * closeness, then sort and print. The printed orb is read from aspectGrid again, so the grid has
 * to stay as filled until the last line is out. The transit listing also borrows global settings
 * and the position sets, and casts the main chart again at its end.
 */
#include "reports/influence_lists.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/positions.h"
#include "data/influence.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "reports/event_text.h"
#include "reports/interpretation.h"
#include "reports/search_events.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// The two objects are also the row and column of the aspect's cell in aspectGrid. In the transit
// list first is the moving object and second the natal one; in the day list first is the lower
// index.
struct InfluenceEntry {
  int first;
  int aspect;
  int second;
  double power;
};

using InfluenceList = FixedEventList<InfluenceEntry>;

// How near the aspect is to exact within the orb allowed: 1 exact, 0 at the
// edge of the orb.
double Closeness(int first, int second, int aspect, int orbSeconds) {
  const double allowed = ComputeAspectOrb(first, second, aspect);
  // An orb of zero or less would make the division below meaningless, so such an aspect gets no
  // power.
  if (!(allowed > 0.0)) return 0.0;
  // The sign, which only tells applying from separating, is dropped. With 8 degrees allowed, an
  // orb of -7200 seconds is 2 degrees and gives 1 - 2/8 = 0.75.
  return 1.0 - std::abs(orbSeconds) / 3600.0 / allowed;
}

// Fills the grid with applying orbs negative and separating ones positive.
bool FillWithApplyingOrbs(bool comparison) {
  const int saved = settings.pass.applyingOrbs;
  settings.pass.applyingOrbs = 1;
  const bool filled = comparison ? FillComparisonGrid(false) : FillAspectGrid(false);
  // Put back whether or not the fill succeeded, so the caller's own setting survives.
  settings.pass.applyingOrbs = saved;
  return filled;
}

// " - app 1:05'" without the leading blank in the transit list.
void WriteOrb(int orbSeconds, const char* lead) {
  // An orb of exactly 0 counts as separating. Minutes are cut, not rounded: 3959 seconds show as 1
  // degree 05, and the 59 appears only with seconds on.
  const int a = std::abs(orbSeconds);
  SetTextColor(orbSeconds < 0 ? GeneralColorTable[1] : GeneralColorTable[2]);
  WriteFormatted("%s- %s%2d%c%02d'", lead, orbSeconds < 0 ? "app" : "sep", a / 3600,
                 ListDegreeCharacter(), a % 3600 / 60);
  if (runState.showSeconds) WriteFormatted("%02d\"", a % 60);
}

void WritePower(double power) {
  SetTextColor(GeneralColorTable[5]);
  WriteFormatted(" - power:%6.2f", power);
}

void SortStrongestFirst(InfluenceList& list) {
  // The sort is ascending, so the negated power puts the largest first.
  list.SortBy([](const InfluenceEntry& e) { return -e.power; });
}

// A numbered line of an influence list up to its power: the event text of
// object first in positions a and object second in positions b, and the orb.
void WriteRankedAspect(int rank, const InfluenceEntry& e, const PositionSet& a,
                       const PositionSet& b, char mode, const char* orbGap) {
  WriteFormatted("%3d: ", rank);
  PrintAspectEventText(e.first, SignOfLongitude(a.longitude[e.first]),
                       DirectionOfSpeed(a.speed[e.first]), e.aspect, e.second,
                       SignOfLongitude(b.longitude[e.second]), DirectionOfSpeed(b.speed[e.second]),
                       mode);
  WriteOrb(aspectGrid->value[e.first][e.second], orbGap);
  WritePower(e.power);
}

double TransitWeight(int object) { return TransitInfluenceTable[ObjectTableEntry(object)]; }
double ObjectWeight(int object) { return ObjectInfluenceTable[ObjectTableEntry(object)]; }

}  // namespace

bool PrintDayAspectsByInfluence() {
  if (!FillWithApplyingOrbs(false)) return false;
  InfluenceList list;
  for (int j = 1; j <= ObjLast; j++) {
    if (RestrictTable[j]) continue;
    // Each pair is visited once, with the lower index as the row.
    for (int i = 0; i < j; i++) {
      if (RestrictTable[i]) continue;
      const int aspect = aspectGrid->kind[i][j];
      if (aspect == 0) continue;
      const int orb = aspectGrid->value[i][j];
      // Weights of 8 and 6 with an aspect influence of 1 and a closeness of 0.75 give 2 * 1.5 *
      // 0.75 = 2.25.
      const double power = TransitWeight(i) / 4.0 * (TransitWeight(j) / 4.0) *
                           AspectInfluenceTable[aspect] * Closeness(i, j, aspect, orb);
      list.Add(InfluenceEntry{i, aspect, j, power});
    }
  }
  SortStrongestFirst(list);
  for (int k = 0; k < list.Count(); k++) {
    const InfluenceEntry& e = list[k];
    WriteRankedAspect(k + 1, e, currentPositions, currentPositions, 'D', " ");
    PrintEventSuffix(e.first, e.aspect, e.second);
  }
  if (list.Count() == 0) WriteText("Empty transit aspect list.\n");
  return true;
}

bool PrintTransitsByInfluence(int progressed) {
  const int savedProgressed = settings.progressedChart;
  PositionSet& natal = chartPositions1;
  PositionSet& moving = chartPositions2;
  // Copied before the cast below, which overwrites currentPositions.
  natal = currentPositions;

  // The transiting chart: the date of the search with the chart's time of
  // day and place, cast with the transit restrictions.
  unsigned char savedRestrictions[RestrictTableSize];
  std::memcpy(savedRestrictions, RestrictTable, sizeof RestrictTable);
  std::memcpy(RestrictTable, TransitRestrictTable, sizeof RestrictTable);
  currentChart = mainChart;
  currentChart.month = transitChart.month;
  currentChart.day = transitChart.day;
  currentChart.year = transitChart.year;
  settings.progressedChart = progressed ? 1 : 0;
  if (progressed) {
    runState.progressionJulianDay =
        ConvertDateTimeToJulian(transitChart.month, transitChart.day, transitChart.year,
                                mainChart.time, mainChart.daylightOffset, mainChart.zoneOffset);
    // A progressed cast keeps the birth date; the search date enters only through
    // progressionJulianDay.
    currentChart = mainChart;
  }
  ComputeChart(1);
  moving = currentPositions;
  // Restored before the list is built, because the natal objects are filtered by RestrictTable.
  std::memcpy(RestrictTable, savedRestrictions, sizeof RestrictTable);

  // Applying or separating follows the transiting object's motion alone:
  // the natal speeds are 0 while the grid is filled.
  double natalSpeeds[ObjCount];
  std::memcpy(natalSpeeds, natal.speed, sizeof natalSpeeds);
  for (double& speed : natal.speed) speed = 0.0;
  const bool filled = FillWithApplyingOrbs(true);
  // The printed lines take the natal direction from these speeds.
  std::memcpy(natal.speed, natalSpeeds, sizeof natalSpeeds);

  if (filled) {
    InfluenceList list;
    for (int t = 0; t <= ObjLast; t++) {
      if (TransitRestrictTable[t]) continue;
      for (int n = 0; n <= ObjLast; n++) {
        // For returns only an object's aspects to its own natal place remain.
        if (RestrictTable[n] || (runState.transitReturns && n != t)) continue;
        const int aspect = aspectGrid->kind[t][n];
        if (aspect == 0) continue;
        const int orb = aspectGrid->value[t][n];
        // Only the natal weight is divided by 4, so these powers are on a larger scale than those
        // of the day list.
        const double power = TransitWeight(t) * (ObjectWeight(n) / 4.0) *
                             AspectInfluenceTable[aspect] * Closeness(t, n, aspect, orb);
        list.Add(InfluenceEntry{t, aspect, n, power});
      }
    }
    SortStrongestFirst(list);
    for (int k = 0; k < list.Count(); k++) {
      const InfluenceEntry& e = list[k];
      WriteRankedAspect(k + 1, e, moving, natal, progressed ? 'U' : 'T', "");
      if (e.aspect == AspConjunct && e.first == e.second) {
        SetTextColor(GeneralColorTable[1]);
        WriteText(" R");
      }
      WriteChar('\n');
      if (settings.interpretation) InterpretTransit(e.first, e.aspect, e.second);
      SetTextColor(-1);
    }
    if (list.Count() == 0) WriteText("Empty transit list.\n");
  }

  // Must precede the final cast, which also runs when the grid could not be filled.
  settings.progressedChart = savedProgressed;
  currentChart = mainChart;
  ComputeChart(1);
  return filled;
}
