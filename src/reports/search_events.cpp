/*
 * Finds where inside one time step a sign change, station or aspect falls, and prints the moment
 * and the tail of event lines. The finders take the values at the two ends of the step, assume
 * even motion between them and write their outputs only when they return true. Both aspect finders
 * shift one longitude by the angle, so that an exact aspect becomes a conjunction. SetSearchMoment
 * only fills currentChart, which must still be cast; RecastMainChart restores it from mainChart.
 */
#include "reports/search_events.h"

#include <cmath>

#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/positions.h"
#include "data/names.h"
#include "data/tables.h"
#include "reports/event_text.h"
#include "reports/interpretation.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

// One interpolation per step: a fraction outside the step (or none at all)
// would put the event on another day, so it is held to the step.
double WithinStep(double fraction) {
  // Negated so that a NaN from 0/0 also lands here and gives 0.
  if (!(fraction > 0.0)) return 0.0;
  return fraction < 1.0 ? fraction : 1.0;
}

int SpeedSign(double speed) { return static_cast<int>(GetRealSign(speed)); }


}  // namespace

// Takes off a single turn, enough for two longitudes in [0, 360): 359 - 1 = 358 becomes -2.
double ReduceArc(double difference) {
  if (std::fabs(difference) > 180.0) return difference - GetRealSign(difference) * 360.0;
  return difference;
}

bool FindSignChange(double p1, double p2, double& fraction) {
  const int s1 = SignIndexOfLongitude(p1);
  const int s2 = SignIndexOfLongitude(p2);
  if (s1 == s2) return false;
  // Forward motion enters s2 at its start, backward motion leaves s1 at its start: 29 to 31 and 31
  // to 29 both cross 30.
  const double boundary = 30.0 * (MeasureSignedArc(p1, p2) >= 0.0 ? s2 : s1);
  fraction = WithinStep(MeasureArcDistance(p1, boundary) / MeasureArcDistance(p1, p2));
  return true;
}

bool FindStation(double speed1, double speed2, double& fraction) {
  // Zero counts as direct, so past this test one speed is negative and the divisor below cannot be
  // zero.
  if ((speed1 < 0.0) == (speed2 < 0.0)) return false;
  fraction = WithinStep(std::fabs(speed1) / (std::fabs(speed1) + std::fabs(speed2)));
  return true;
}

bool FindMovingAspect(double a1, double a2, double b1, double b2, double angle,
                      double& fraction) {
  // a is the object that moved farther in the step.
  if (MeasureArcDistance(b1, b2) > MeasureArcDistance(a1, a2)) {
    SwapDoubles(a1, b1);
    SwapDoubles(a2, b2);
  }
  const double shift =
      MeasureArcDistance(b2, a2 + angle) > MeasureArcDistance(b1, a1 - angle) ? angle : -angle;
  b1 = NormalizeDegrees(b1 + shift);
  b2 = NormalizeDegrees(b2 + shift);
  const double d1 = ReduceArc(b1 - a1);
  const double d2 = ReduceArc(b2 - a2);
  // The differences also change sign at opposition, where they jump between 180 and -180; the
  // midpoints then lie far apart and the step is rejected.
  if (MeasureArcDistance(ComputeNearMidpoint(a1, a2), ComputeNearMidpoint(b1, b2)) >= 90.0 ||
      GetRealSign(d1) == GetRealSign(d2))
    return false;
  // Starting gap over closing motion: a 10 to 12, b 71 to 71.5, angle 60 shifts b to 11 and 11.5,
  // giving -1 / (0.5 - 2) = 0.67.
  fraction = WithinStep(ReduceArc(a1 - b1) / (ReduceArc(b2 - b1) - ReduceArc(a2 - a1)));
  return true;
}

bool FindFixedAspect(double t1, double t2, double fixed, double angle, double& fraction,
                     int& exactSign) {
  const bool raised =
      MeasureArcDistance(t2, fixed + angle) > MeasureArcDistance(t1, fixed - angle);
  const double shift = raised ? angle : -angle;
  t1 = NormalizeDegrees(t1 + shift);
  t2 = NormalizeDegrees(t2 + shift);
  const double d1 = ReduceArc(t1 - fixed);
  const double d2 = ReduceArc(t2 - fixed);
  if (MeasureArcDistance(fixed, ComputeNearMidpoint(t1, t2)) >= 90.0 ||
      GetRealSign(d1) == GetRealSign(d2))
    return false;
  fraction = WithinStep(std::fabs(d1) / (std::fabs(d1) + std::fabs(d2)));
  // Undoing the shift gives the moving object's true place: fixed 100, shift 90 is exact at 10,
  // sign 1.
  exactSign = SignIndexOfLongitude(NormalizeDegrees(fixed - shift)) + 1;
  return true;
}

int MotionOfStep(double speed1, double speed2) { return SpeedSign(speed1) + SpeedSign(speed2); }

int SignAtFraction(double p1, double p2, double fraction) {
  return SignIndexOfLongitude(NormalizeDegrees(p1 + fraction * MeasureSignedArc(p1, p2))) + 1;
}

void PrintEventSuffix(int firstObject, int eventCode, int second) {
  const char* mark = nullptr;
  // second is a sign here but an object in the next branch, so the event code must be tested
  // first.
  if (firstObject == ObjSun && eventCode == EventSignChange) {
    switch (second) {
      case SignAries: mark = " (Vernal Equinox)"; break;
      case SignCancer: mark = " (Summer Solstice)"; break;
      case SignLibra: mark = " (Autumnal Equinox)"; break;
      case SignCapricorn: mark = " (Winter Solstice)"; break;
      default: break;
    }
  } else if (firstObject == ObjSun && second == ObjMoon) {
    switch (eventCode) {
      case AspConjunct: mark = " (New Moon)"; break;
      case AspOpposite: mark = " (Full Moon)"; break;
      case AspSquare: mark = " (Half Moon)"; break;
      default: break;
    }
  }
  if (mark != nullptr) {
    SetTextColor(GeneralColorTable[1]);
    WriteText(mark);
  }
  WriteChar('\n');
  if (settings.interpretation) InterpretSearchEvent(firstObject, eventCode, second);
  SetTextColor(-1);
}

const char* FormatEventClock(double minutes) {
  // Truncated, not rounded, so 1439.9 stays 23:59.
  const int whole = TruncateToInt(minutes);
  const int seconds = settings.displaySeconds ? TruncateToInt(minutes * 60.0) % 60 : -1;
  return FormatClockTime(whole / 60, whole % 60, seconds);
}

void PrintEventMoment(int month, int day, int year, double minutes, bool withWeekday) {
  if (withWeekday) {
    const int weekday = ComputeWeekday(month, day, year);
    SetTextColor(RainbowColorTable[weekday + 1]);
    WriteFormatted("(%.3s) ", WeekdayNameTable[weekday]);
    SetTextColor(-1);
  }
  WriteFormatted("%s ", FormatCalendarDate(month, day, year, 0));
  WriteFormatted("%s ", FormatEventClock(minutes));
}

int RealDayOfMonth(int month, int year, int index) {
  const int day = index + 1;
  // Index 3 is the 4th, index 4 the 15th.
  return month == 10 && year == 1582 && day > 4 ? day + 10 : day;
}

void SetSearchMoment(const ChartInput& place, int month, int day, int year, double hours) {
  // The whole record is copied first; later it would overwrite the date and time.
  currentChart = place;
  currentChart.month = month;
  currentChart.day = day;
  currentChart.year = year;
  currentChart.time = ConvertDecimalToBase60(hours);
}

bool IsComputedInStep(int object) {
  return !chartPositions1.uncomputed[object] && !chartPositions2.uncomputed[object];
}

double RecastMainChart() {
  currentChart = mainChart;
  return ComputeChart(1);
}
