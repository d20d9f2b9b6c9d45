#include <algorithm>
#include <cstdint>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "data/tables.h"
#include "reports/event_text.h"
#include "reports/search_events.h"
#include "reports/time_searches.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// The years a search may reach.
constexpr int LastSearchYear = 32000;

struct DayOfSearch {
  int month;
  int day;
  int year;
  int steps;
  bool progressed;
};

// The objects of the day search: the unrestricted ones that both ends of the
// step computed, the angles and cusps only in a progressed chart, where they
// move slowly enough to follow.
bool IsSearchedObject(int object, bool progressed) {
  if (RestrictTable[object] || !IsComputedInStep(object)) return false;
  return progressed || object < ObjFortune || object > ObjLastCusp;
}

// Sets the moment `hours` into the day; a progressed step moves the
// progression date by the same share of a day and casts the main chart.
void SetDayStep(const DayOfSearch& d, double hours) {
  settings.progressedChart = d.progressed ? 1 : 0;
  if (d.progressed) {
    runState.progressionJulianDay =
        ConvertDateTimeToJulian(d.month, d.day, d.year, 0.0, mainChart.daylightOffset,
                                mainChart.zoneOffset) +
        hours / 24.0;
    currentChart = mainChart;
  } else {
    SetSearchMoment(mainChart, d.month, d.day, d.year, hours);
  }
}

// What the day's steps read: the objects of IsSearchedObject, whose angles
// and cusps only a progressed search follows, and no houses.
StepReads ReadsOfDaySearch(bool progressed) {
  StepReads reads;
  reads.angles = false;
  for (int i = ObjFortune; i <= ObjLastCusp; i++)
    reads.angles = reads.angles || (progressed && !RestrictTable[i]);
  reads.moon = !RestrictTable[ObjMoon];
  reads.houses = false;
  return reads;
}

// The events between chartPositions1 and chartPositions2, step k of the day.
void FindStepEvents(SearchEventList& list, int k, double stepMinutes, bool progressed) {
  const PositionSet& p1 = chartPositions1;
  const PositionSet& p2 = chartPositions2;
  auto add = [&](int object, int code, int second, double fraction, int sign1, int sign2) {
    list.Add(SearchEvent{object, code, second, (k - 1 + fraction) * stepMinutes, sign1, sign2, 0});
  };
  double motion[ObjCount];
  for (int i = 0; i <= ObjLast; i++) motion[i] = MeasureArcDistance(p1.longitude[i], p2.longitude[i]);
  const int aspects = std::min(settings.aspectCount, int{AspectCount});
  for (int i = 0; i <= ObjLast; i++) {
    if (!IsSearchedObject(i, progressed)) continue;
    const int leftSign = SignIndexOfLongitude(p1.longitude[i]) + 1;
    double fraction = 0.0;
    if (!settings.restrictSignChanges && FindSignChange(p1.longitude[i], p2.longitude[i], fraction))
      add(i, EventSignChange, SignIndexOfLongitude(p2.longitude[i]) + 1, fraction, leftSign,
          leftSign);
    if (!settings.restrictDirectionChanges && FindStation(p1.speed[i], p2.speed[i], fraction))
      add(i, EventStation, p2.speed[i] < 0.0 ? 1 : 0, fraction, leftSign, leftSign);
    for (int j = i + 1; j <= ObjLast; j++) {
      if (!IsSearchedObject(j, progressed)) continue;
      const double separation = MeasureArcDistance(p1.longitude[i], p1.longitude[j]);
      const double reach = motion[i] + motion[j];
      for (int aspect = 1; aspect <= aspects; aspect++) {
        if (IsAspectOutOfReach(separation, AspectAngleTable[aspect], reach) ||
            !FindMovingAspect(p1.longitude[i], p2.longitude[i], p1.longitude[j],
                              p2.longitude[j], AspectAngleTable[aspect], fraction) ||
            !IsAspectAllowed(i, aspect, j))
          continue;
        add(i, aspect, j, fraction, SignAtFraction(p1.longitude[i], p2.longitude[i], fraction),
            SignAtFraction(p1.longitude[j], p2.longitude[j], fraction));
      }
    }
  }
}

void PrintDayEvent(const DayOfSearch& d, const SearchEvent& e) {
  lastChart = mainChart;
  lastChart.month = d.month;
  lastChart.day = d.day;
  lastChart.year = d.year;
  lastChart.time = ConvertDecimalToBase60(e.minutes / 60.0);

  PrintEventMoment(d.month, d.day, d.year, e.minutes, true);
  // The motions are those of the day's last step, for every event of the day.
  const PositionSet& p1 = chartPositions1;
  const PositionSet& p2 = chartPositions2;
  const int second = std::clamp(e.second, 0, int{ObjLast});
  PrintAspectEventText(e.firstObject, e.firstSign,
                       MotionOfStep(p1.speed[e.firstObject], p2.speed[e.firstObject]),
                       e.eventCode, e.second, e.secondSign,
                       MotionOfStep(p1.speed[second], p2.speed[second]), d.progressed ? 'e' : 'd');
  PrintEventSuffix(e.firstObject, e.eventCode, e.second);
}

// One day: its steps, then its events in time order. Returns their number.
int SearchOneDay(const DayOfSearch& d, SearchEventList& list) {
  list.Clear();
  const double stepMinutes = 1440.0 / d.steps;
  // The day starts where the day before ended: at the same moment its last
  // step stays as it is.
  SetDayStep(d, 0.0);
  if (!IsLastStepMoment()) {
    ComputeChart(1);
    chartPositions2 = currentPositions;
  }
  for (int k = 1; k <= d.steps; k++) {
    SetDayStep(d, 24.0 * k / d.steps);
    ComputeChart(1);
    chartPositions1 = chartPositions2;
    chartPositions2 = currentPositions;
    FindStepEvents(list, k, stepMinutes, d.progressed);
  }
  list.SortBy([](const SearchEvent& e) { return e.minutes; });
  for (int i = 0; i < list.Count(); i++) PrintDayEvent(d, list[i]);
  return list.Count();
}

// The whole span, day by day; the main chart is recast after it.
void SearchDaySpan(bool progressed) {
  SteppedCasts steps(ReadsOfDaySearch(progressed));
  const ChartInput savedTransit = transitChart;
  const bool span = settings.pass.searchSpan != 0;
  const bool yearMode = span && transitChart.month == 0;
  DayOfSearch d{};
  d.progressed = progressed;
  d.steps = yearMode || d.progressed ? 1 : std::max(1, settings.searchDivisions);
  const int firstYear = d.progressed ? transitChart.year : mainChart.year;
  const int64_t lastYear =
      yearMode ? std::min<int64_t>(int64_t{firstYear} + settings.yearCount - 1, LastSearchYear)
               : firstYear;
  // A progressed search walks the month of the search date; one left without
  // a month (after -ty) walks the chart's.
  const bool searchMonth = d.progressed && transitChart.month >= 1 && transitChart.month <= 12;
  const int spanMonth = searchMonth ? transitChart.month : mainChart.month;

  SearchEventList list;
  int64_t total = 0;
  for (int year = firstYear; year <= lastYear; year++) {
    d.year = year;
    if (!span) {
      d.month = spanMonth;
      d.day = mainChart.day;
      total += SearchOneDay(d, list);
      continue;
    }
    // Every real day of the span: a year, or the one month.
    const int firstMonth = yearMode ? 1 : spanMonth;
    const int lastMonth = yearMode ? 12 : spanMonth;
    for (int month = firstMonth; month <= lastMonth; month++) {
      d.month = month;
      const int days = CountDaysInMonth(month, year);
      for (int day = 1; day <= days; day = AddDaysAcrossReform(month, day, year, 1)) {
        d.day = day;
        total += SearchOneDay(d, list);
      }
    }
  }
  if (total == 0) WriteText("No transit events found.\n");

  transitChart = savedTransit;
}

}  // namespace

double SearchDayEvents(int progressed) {
  SearchDaySpan(progressed != 0);
  return RecastMainChart();
}
