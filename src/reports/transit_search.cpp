/*
 * Moves a transiting or progressed chart through a month or a run of years and prints each exact
 * aspect it makes to the natal positions. Every step compares two casts, chartPositions1 at its
 * start and chartPositions2 at its end, and places the events between them by interpolation.
 * Events are sorted and printed step by step, so the output stays in time order without holding
 * the whole span. Casting overwrites currentPositions, so the natal positions are copied before
 * the first step and the main chart is recast after the last.
 */
#include <algorithm>
#include <cstdint>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "reports/event_text.h"
#include "reports/interpretation.h"
#include "reports/search_events.h"
#include "reports/time_searches.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Years beyond these limits are cut off, which also keeps the later narrowing from 64 bits to int
// within range.
constexpr int FirstSearchYear = -32000;
constexpr int LastSearchYear = 32000;
// Transiting cusps move a sign in about two hours: at least this many steps
// a month follow them.
constexpr int CuspStepsPerMonth = 96;

// Worked out once for a search and then only read. steps counts the steps in a month, and aspects
// is the highest aspect number tried.
struct TransitSpan {
  int steps;
  int aspects;
  bool progressed;
  bool anglesLeftOut;  // the transiting objects 19..33
};

// The transiting chart is cast with the transit restrictions.
void CastWithTransitRestrictions() {
  // The two tables trade places for the length of the cast, and the same swap afterwards undoes
  // it. Leaving between the two would keep them exchanged for the rest of the run.
  for (int i = 0; i <= ObjLastUranian; i++) std::swap(RestrictTable[i], TransitRestrictTable[i]);
  ComputeChart(1);
  for (int i = 0; i <= ObjLastUranian; i++) std::swap(RestrictTable[i], TransitRestrictTable[i]);
}

// Sets the moment `dayOffset` days after the start of a month that has
// `days` real days.
void SetMonthStep(const TransitSpan& span, int month, int year, int days, double dayOffset) {
  // An offset of 10.25 splits into day index 10 and 6 hours.
  int index = TruncateToInt(dayOffset);
  double hours = (dayOffset - index) * 24.0;
  int m = month, y = year, day;
  if (index >= days) {
    // The end of the month is the first moment of the next.
    m = month % 12 + 1;
    y = month == 12 ? year + 1 : year;
    day = 1;
    hours = 0.0;
  } else {
    // The index counts from 0 over days that exist, so in a month shortened by the calendar reform
    // the date cannot be had by adding 1.
    day = RealDayOfMonth(month, year, index);
  }
  settings.progressedChart = span.progressed ? 1 : 0;
  if (span.progressed) {
    // A progressed search keeps the main chart as the one to cast and moves only the progression
    // date.
    runState.progressionJulianDay = ConvertDateTimeToJulian(
        m, day, y, 0.0, transitChart.daylightOffset, transitChart.zoneOffset);
    currentChart = mainChart;
  } else {
    SetSearchMoment(transitChart, m, day, y, hours);
  }
}

// Whether an object may transit at all: -tr lets each object of the chart
// return to itself, the transit restrictions left aside.
bool MayTransit(const TransitSpan& span, int transiting) {
  if (span.anglesLeftOut && transiting >= ObjFortune && transiting <= ObjLastCusp) return false;
  return runState.transitReturns ? !RestrictTable[transiting] : !TransitRestrictTable[transiting];
}

bool IsTransitingObject(const TransitSpan& span, int transiting, int natal) {
  if (!IsComputedInStep(transiting)) return false;
  // A return is an object meeting its own natal place, so pairs of different objects drop out.
  if (runState.transitReturns && transiting != natal) return false;
  return MayTransit(span, transiting);
}

// What the steps read: the transiting objects and no houses.
StepReads ReadsOfTransits(const TransitSpan& span) {
  StepReads reads;
  reads.angles = false;
  // One object in this range that may transit is enough to make the steps work out the angles.
  for (int i = ObjFortune; i <= ObjLastCusp; i++)
    reads.angles = reads.angles || MayTransit(span, i);
  reads.moon = MayTransit(span, ObjMoon);
  reads.houses = false;
  return reads;
}

void FindStepTransits(SearchEventList& list, const TransitSpan& span, const PositionSet& natal,
                      int step, double stepMinutes) {
  const PositionSet& p1 = chartPositions1;
  const PositionSet& p2 = chartPositions2;
  double motion[ObjLastUranian + 1];
  // The distance each object covers in the step does not depend on the natal object or the aspect,
  // so it is measured once, ahead of the loops.
  for (int t = 0; t <= ObjLastUranian; t++)
    motion[t] = MeasureArcDistance(p1.longitude[t], p2.longitude[t]);
  for (int n = 0; n <= ObjLast; n++) {
    if (RestrictTable[n]) continue;
    for (int t = 0; t <= ObjLastUranian; t++) {
      if (!IsTransitingObject(span, t, n)) continue;
      const double separation = MeasureArcDistance(p1.longitude[t], natal.longitude[n]);
      for (int aspect = 1; aspect <= span.aspects; aspect++) {
        double fraction = 0.0;
        int exactSign = 0;
        // The test for reach goes first, so that aspects too far off for this step's motion skip
        // the interpolation, which fills in fraction and exactSign.
        if (IsAspectOutOfReach(separation, AspectAngleTable[aspect], motion[t]) ||
            !FindFixedAspect(p1.longitude[t], p2.longitude[t], natal.longitude[n],
                             AspectAngleTable[aspect], fraction, exactSign) ||
            !IsAspectAllowed(n, aspect, t))
          continue;
        // The moment is kept in minutes from the start of the month. With 10 steps in 30 days a
        // step is 4320 minutes, so halfway through step 3 gives 2.5 * 4320 = 10800, which is day
        // index 7 at noon.
        list.Add(SearchEvent{t, aspect, n, (step - 1 + fraction) * stepMinutes, exactSign, 0,
                             MotionOfStep(p1.speed[t], p2.speed[t])});
      }
    }
  }
}

void PrintTransitEvent(const TransitSpan& span, const PositionSet& natal, int month, int year,
                       const SearchEvent& e) {
  const int dayIndex = TruncateToInt(e.minutes / 1440.0);
  const double dayMinutes = e.minutes - 1440.0 * dayIndex;
  const int day = RealDayOfMonth(month, year, dayIndex);
  // lastChart is overwritten for each event, so after the search it holds the moment of the last
  // one printed.
  lastChart = transitChart;
  lastChart.month = month;
  lastChart.day = day;
  lastChart.year = year;
  // The time is stored as hours.minutes: 750 minutes are 12.5 hours and become 12.30.
  lastChart.time = ConvertDecimalToBase60(dayMinutes / 60.0);

  PrintEventMoment(month, day, year, dayMinutes, false);
  const int n = e.second;
  PrintAspectEventText(e.firstObject, e.firstSign, e.firstMotion, e.eventCode, n,
                       SignOfLongitude(natal.longitude[n]), DirectionOfSpeed(natal.speed[n]),
                       span.progressed ? 'u' : 't');
  if (e.eventCode == AspConjunct && e.firstObject == n) {
    SetTextColor(GeneralColorTable[1]);
    const char* name = n == ObjSun ? "Solar" : n == ObjMoon ? "Lunar" : ObjectName(n);
    WriteFormatted(" (%s Return)", name);
  }
  WriteChar('\n');
  if (settings.interpretation) InterpretTransit(e.firstObject, e.eventCode, n);
  SetTextColor(-1);
}

// One month: its steps, each step's events printed in time order.
int SearchOneMonth(const TransitSpan& span, const PositionSet& natal, int month, int year,
                   SearchEventList& list) {
  const int days = CountDaysInMonthWithReform(month, year);
  const double stepMinutes = days * 1440.0 / span.steps;
  // The month before ended at this month's first moment.
  SetMonthStep(span, month, year, days, 0.0);
  // If the last cast already stands at this moment, chartPositions2 is used as it is; otherwise
  // the opening cast is made here. The moment has to be set before this can be asked.
  if (!IsLastStepMoment()) {
    CastWithTransitRestrictions();
    chartPositions2 = currentPositions;
  }
  int count = 0;
  for (int i = 1; i <= span.steps; i++) {
    list.Clear();
    // The offset is worked out from i each time, not added up, so the last step lands exactly on
    // the month's end without rounding drift.
    SetMonthStep(span, month, year, days, static_cast<double>(days) * i / span.steps);
    CastWithTransitRestrictions();
    // The end of the step before becomes the start of this one, and must be moved before the new
    // cast replaces it.
    chartPositions1 = chartPositions2;
    chartPositions2 = currentPositions;
    FindStepTransits(list, span, natal, i, stepMinutes);
    // Events are found by natal object, then by transiting object, so they are not yet in order of
    // time.
    list.SortBy([](const SearchEvent& e) { return e.minutes; });
    for (int k = 0; k < list.Count(); k++) PrintTransitEvent(span, natal, month, year, list[k]);
    count += list.Count();
  }
  return count;
}

// The whole span, month by month; the main chart is recast after it.
void SearchTransitSpan(bool progressed) {
  const ChartInput savedTransit = transitChart;
  // The natal positions are those of the chart the pass cast.
  const PositionSet natal = currentPositions;

  TransitSpan span{};
  span.progressed = progressed;
  bool cuspInUse = false;
  for (int i = ObjFirstCusp; i <= ObjLastCusp; i++) cuspInUse = cuspInUse || !TransitRestrictTable[i];
  // A setting of zero or less becomes one step, which keeps the step length from being divided by
  // zero.
  const int divisions = std::max(1, settings.searchDivisions);
  // With a cusp among the transiting objects, a setting of 10 is raised to 96 and one of 200
  // stays; a progressed search keeps the setting as it is.
  span.steps = !span.progressed && cuspInUse ? std::max(divisions, CuspStepsPerMonth) : divisions;
  span.anglesLeftOut = !span.progressed && !cuspInUse;
  span.aspects = runState.transitReturns ? 1 : std::min(settings.aspectCount, int{AspectCount});
  SteppedCasts steps(ReadsOfTransits(span));

  const int month = transitChart.month;
  int64_t firstYear = transitChart.year, lastYear = transitChart.year;
  // A negative month asks for whole years, and the day field then holds how many. From 2000, a
  // count of 3 covers 2000 to 2002, and -3 covers 1998 to 2000.
  if (month < 0) {
    const int64_t count = transitChart.day;
    if (count >= 1) {
      lastYear = firstYear + count - 1;
    } else {
      firstYear = firstYear + count + 1;
    }
  }
  firstYear = std::max<int64_t>(firstYear, FirstSearchYear);
  lastYear = std::min<int64_t>(lastYear, LastSearchYear);
  // A month outside 1 to 12 searches all twelve months of each year.
  const int firstMonth = month >= 1 && month <= 12 ? month : 1;
  const int lastMonth = month >= 1 && month <= 12 ? month : 12;

  SearchEventList list;
  int64_t total = 0;
  for (int64_t y = firstYear; y <= lastYear; y++) {
    for (int m = firstMonth; m <= lastMonth; m++) {
      total += SearchOneMonth(span, natal, m, static_cast<int>(y), list);
    }
  }
  if (total == 0) WriteText("No transits found.\n");

  // The steps have changed the transit chart and the progression flag, and both must be put back
  // before the main chart is recast.
  transitChart = savedTransit;
  settings.progressedChart = 0;
}

}  // namespace

double SearchTransits(int progressed) {
  SearchTransitSpan(progressed != 0);
  return RecastMainChart();
}
