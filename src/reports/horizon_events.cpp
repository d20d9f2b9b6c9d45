#include <algorithm>
#include <cmath>

#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "reports/horizon_charts.h"
#include "reports/search_events.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// FindHorizonCrossing fills only kind and value; the search loop adds the object, time, sign and
// motion.
struct HorizonEvent {
  int object;
  int kind;
  double minutes;  // after the local midnight that starts the chart's day
  int sign;
  int motion;
  double value;    // azimuth of a rising or setting, altitude of a culmination
};

// Kinds start at 1, so entry 0 is a filler. The words are padded to seven characters to keep the
// text after them aligned.
constexpr const char* HorizonWords[] = {"", "rises  ", "zeniths", "sets   ", "nadirs "};

struct Place {
  double longitude;  // radians, west positive
  double latitude;   // radians
};

// The sidereal angle of the chart just cast: the right ascension of its
// Midheaven, with the fixed obliquity of the conversion.
double MidheavenRightAscension() {
  // Both variables go in as ecliptic coordinates and are rotated in place; only the right
  // ascension is kept.
  double ra = currentPositions.longitude[ObjMidheaven] * RadiansPerDegree;
  double declination = currentPositions.latitude[ObjMidheaven] * RadiansPerDegree;
  RotateSphericalCoordinates(ra, declination, ConstObliquity);
  return ra;
}

// Starting from a fresh copy of the main chart keeps the date and place fixed. The day's last step
// passes 24.0 with the same date. The result is left in currentPositions.
void CastAtHour(double hours) {
  currentChart = mainChart;
  currentChart.time = ConvertDecimalToBase60(hours);
  ComputeChart(1);
}

// The crossing of one object within one step, if any: the horizon first,
// else the meridian. The kind of a meridian crossing follows the hour
// angle, which passes 0 at the upper culmination and 180 at the lower, on
// whichever side of the zenith the body culminates.
bool FindHorizonCrossing(int i, double angle1, double angle2, const Place& place,
                         HorizonEvent& event, double& fraction) {
  const PositionSet& p1 = chartPositions1;
  const PositionSet& p2 = chartPositions2;
  double az1, alt1, az2, alt2;
  ConvertEclipticToHorizon(az1, alt1, p1.longitude[i], p1.latitude[i], place.longitude,
                           place.latitude, angle1);
  ConvertEclipticToHorizon(az2, alt2, p2.longitude[i], p2.latitude[i], place.longitude,
                           place.latitude, angle2);
  // An altitude of exactly 0 counts as below the horizon, so a body at 0 on a step boundary is not
  // reported by both steps. One altitude is above 0 here and the other is not, so the divisor
  // cannot be 0. From -2 to 6 degrees the fraction is 2 / 8 = 0.25.
  if ((alt1 > 0.0) != (alt2 > 0.0)) {
    fraction = std::fabs(alt1) / (std::fabs(alt1) + std::fabs(alt2));
    // The signed arc carries the interpolation across 0 degrees: from 350 to 10 a fraction of 0.25
    // gives 355, not a point on the far side.
    const double azimuth = NormalizeDegrees(az1 + fraction * MeasureSignedArc(az1, az2));
    // Azimuth 0 is east and 180 west, so a crossing at 150 is a setting and one at 30 a rising.
    event.kind = MeasureArcDistance(azimuth, 180.0) < 90.0 ? HorizonSet : HorizonRise;
    event.value = azimuth;
    return true;
  }
  // The meridian lies at azimuths 90 and 270. The signed arc to 90 changes sign at either, so
  // equal signs mean the body stayed on one side.
  if (GetRealSign(MeasureSignedArc(az1, 90.0)) == GetRealSign(MeasureSignedArc(az2, 90.0)))
    return false;
  const double hour1 = ComputeHourAngle(p1.longitude[i], p1.latitude[i], angle1);
  const double hour2 = ComputeHourAngle(p2.longitude[i], p2.latitude[i], angle2);
  // The near midpoint copes with the wrap at 0: hour angles 355 and 9 meet at 2, which is the
  // upper meridian.
  const bool upper = MeasureArcDistance(ComputeNearMidpoint(hour1, hour2), 0.0) < 90.0;
  event.kind = upper ? HorizonZenith : HorizonNadir;
  // The azimuth crossed: north (90) or south (270).
  const double reference = MeasureArcDistance(az1, 90.0) < 90.0 ? 90.0 : 270.0;
  const double travelled = MeasureArcDistance(az1, az2);
  // From azimuth 80 to 95 the crossing of 90 lies at 10 / 15 of the step. The test avoids dividing
  // by an arc of 0, and the clamp below keeps the moment inside the step.
  fraction = travelled > 0.0 ? MeasureArcDistance(az1, reference) / travelled : 0.0;
  fraction = std::clamp(fraction, 0.0, 1.0);
  event.value = alt1 + fraction * (alt2 - alt1);
  return true;
}

void PrintHorizonEvent(const HorizonEvent& e) {
  // Each printed event overwrites lastChart, which ends up holding the moment of the last one in
  // the list.
  lastChart = mainChart;
  lastChart.time = ConvertDecimalToBase60(e.minutes / 60.0);
  PrintEventMoment(mainChart.month, mainChart.day, mainChart.year, e.minutes, true);
  SetTextColor(ObjectColor(e.object));
  WriteFormatted("%7.7s ", ObjectName(e.object));
  SetTextColor(SignColor(e.sign));
  const char open = e.motion > 0 ? '(' : e.motion < 0 ? '[' : '<';
  const char close = e.motion > 0 ? ')' : e.motion < 0 ? ']' : '>';
  WriteFormatted("%c%.3s%c ", open, SignName(e.sign), close);
  SetTextColor(ElementColorTable[e.kind - 1]);
  WriteText(HorizonWords[e.kind]);
  SetTextColor(-1);
  WriteText(" at ");
  // The kind decides how value is read: as an azimuth here, as an altitude in the other branch.
  if (e.kind == HorizonRise || e.kind == HorizonSet) {
    WriteText(FormatAbsoluteDegrees(e.value));
    WriteAzimuthDirection(e.value, 2, "ns");
  } else {
    WriteText(FormatSignedDegrees(e.value));
  }
  WriteChar('\n');
}

// The day's crossings, step by step, into the list.
void FindHorizonEvents(const Place& place, FixedEventList<HorizonEvent>& list) {
  // The steps read the unrestricted objects and the Midheaven, no houses.
  StepReads reads;
  reads.moon = !RestrictTable[ObjMoon];
  reads.houses = false;
  SteppedCasts casts(reads);
  const int steps = 4 * std::max(1, settings.searchDivisions);
  CastAtHour(0.0);
  double angle2 = MidheavenRightAscension();
  chartPositions2 = currentPositions;
  for (int k = 1; k <= steps; k++) {
    CastAtHour(24.0 * k / steps);
    const double angle1 = angle2;
    angle2 = MidheavenRightAscension();
    chartPositions1 = chartPositions2;
    chartPositions2 = currentPositions;
    // The sidereal angles come from the Midheaven at both ends.
    const bool anglesComputed = IsComputedInStep(ObjMidheaven);
    for (int i = 1; i <= ObjLast; i++) {
      if (RestrictTable[i] || (i >= ObjFortune && i <= ObjLastCusp)) continue;
      if (!anglesComputed || !IsComputedInStep(i)) continue;
      HorizonEvent event{};
      double fraction = 0.0;
      if (!FindHorizonCrossing(i, angle1, angle2, place, event, fraction)) continue;
      if (HorizonRestrictTable[event.kind - 1]) continue;
      event.object = i;
      event.minutes = 24.0 * (k - 1 + fraction) / steps * 60.0;
      event.sign = SignAtFraction(chartPositions1.longitude[i], chartPositions2.longitude[i],
                                  fraction);
      event.motion = MotionOfStep(chartPositions1.speed[i], chartPositions2.speed[i]);
      list.Add(event);
    }
  }
}

}  // namespace

double SearchRisingAndSetting() {
  const int savedSidereal = settings.siderealZodiac;
  settings.siderealZodiac = 0;
  const Place place{NormalizeDegrees(ConvertBase60ToDecimal(mainChart.longitude)) * RadiansPerDegree,
                    ConvertBase60ToDecimal(mainChart.latitude) * RadiansPerDegree};
  FixedEventList<HorizonEvent> list;
  FindHorizonEvents(place, list);
  list.SortBy([](const HorizonEvent& e) { return e.minutes; });
  for (int k = 0; k < list.Count(); k++) PrintHorizonEvent(list[k]);
  if (list.Count() == 0) WriteText("No horizon events found.\n");

  settings.siderealZodiac = savedSidereal;
  return RecastMainChart();
}
