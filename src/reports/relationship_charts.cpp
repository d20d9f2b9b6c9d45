#include "reports/relationship_charts.h"

#include <cmath>
#include <cstring>

#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/positions.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

double Interpolate(double a, double b, double ratio) { return a + (b - a) * ratio; }

// A geographic longitude (decimal degrees, west positive) brought into (-180, 180].
double NormalizeGeographicLongitude(double longitude) {
  const double x = NormalizeDegrees(longitude);
  return x > 180.0 ? x - 360.0 : x;
}

// A chart's zone in decimal hours as its cast used it: zone 24, local mean
// time, is the time of the longitude.
double ZoneOfCast(const ChartInput& chart) {
  if (std::fabs(chart.zoneOffset) == 24.0) return ConvertBase60ToDecimal(chart.longitude) / 15.0;
  return ConvertBase60ToDecimal(chart.zoneOffset);
}

// The second cast: the transiting chart leaves out only what both tables
// leave out; the progressed chart is chart 1 moved to chart 2's moment.
double CastSecondChart() {
  // Chart 2 given by positions alone is cast from the positions its file gave
  // (the progressed chart is chart 1 instead).
  if (currentChart.month == -1 && settings.relationMode != RelationProgressed)
    RestorePositions(slotChartPositions[0]);
  if (settings.relationMode == RelationTransit) {
    unsigned char saved[RestrictTableSize];
    std::memcpy(saved, RestrictTable, sizeof saved);
    for (int i = 0; i < RestrictTableSize; i++)
      RestrictTable[i] = (RestrictTable[i] && TransitRestrictTable[i]) ? 1 : 0;
    const double t = ComputeChart(1);
    std::memcpy(RestrictTable, saved, sizeof saved);
    return t;
  }
  if (settings.relationMode == RelationProgressed) {
    const int progressed = settings.progressedChart;
    settings.progressedChart = 1;
    runState.progressionJulianDay = ConvertDateTimeToJulian(
        secondChart.month, secondChart.day, secondChart.year, secondChart.time,
        secondChart.daylightOffset, ConvertDecimalToBase60(ZoneOfCast(secondChart)));
    currentChart = mainChart;
    const double t = ComputeChart(1);
    settings.progressedChart = progressed;
    return t;
  }
  return ComputeChart(1);
}

// Interpolating two charts can land a cusp, or a cusp object, across the
// chart from where its house belongs: such a one is turned by 180 degrees.
void PutCuspsOnTheirSide(PositionSet& pos) {
  // Each cusp is expected 30 i + 60 degrees past the Midheaven, or under -Yp
  // 30 i - 30 degrees past the Ascendant.
  const bool fromAscendant = settings.polarKeepsAscendant != 0;
  const int reference = fromAscendant ? 1 : 10;
  const double offset = fromAscendant ? -30.0 : 60.0;
  for (int i = 1; i <= 12; i++) {
    const double expected = NormalizeDegrees(pos.cusp[i] - (30.0 * i + offset));
    if (MeasureArcDistance(pos.cusp[reference], expected) > 90.0)
      pos.cusp[i] = NormalizeDegrees(pos.cusp[i] + 180.0);
  }
  for (int i = 1; i <= 12; i++) {
    double& object = pos.longitude[CuspObject(i)];
    if (MeasureArcDistance(pos.cusp[i], object) > 90.0) object = NormalizeDegrees(object + 180.0);
  }
}

void ComputeComposite(double ratio) {
  PositionSet& pos = currentPositions;
  const PositionSet& one = chartPositions1;
  const PositionSet& two = chartPositions2;
  for (int i = 0; i <= ObjLast; i++) {
    pos.longitude[i] = InterpolateLongitude(one.longitude[i], two.longitude[i], ratio);
    pos.latitude[i] = Interpolate(one.latitude[i], two.latitude[i], ratio);
    pos.speed[i] = Interpolate(one.speed[i], two.speed[i], ratio);
  }
  for (int i = 1; i <= 12; i++) pos.cusp[i] = InterpolateLongitude(one.cusp[i], two.cusp[i], ratio);
  PutCuspsOnTheirSide(pos);
}

// The chart of the moment and place r of the way from chart 1 to chart 2.
void CastTimeSpaceMidpoint(double t1, double t2, double ratio) {
  const ChartInput& one = mainChart;
  const ChartInput& two = secondChart;
  const double t = Interpolate(t1, t2, ratio);
  runState.julianCenturies = t;
  const double x = DaysPerJulianCentury * t + 0.5;
  runState.julianDay = std::floor(x) + JulianDayOfT0;
  const double universalTime = (x - std::floor(x)) * 24.0;

  auto mean = [ratio](double a, double b) {
    return Interpolate(ConvertBase60ToDecimal(a), ConvertBase60ToDecimal(b), ratio);
  };
  const double zone = Interpolate(ZoneOfCast(one), ZoneOfCast(two), ratio);
  const double daylight = mean(one.daylightOffset, two.daylightOffset);
  // The clock is taken to the second before the day is carried: a moment a
  // hair before midnight is the next day's 0:00, not the old day's 24:00, so
  // the date and clock name the moment that is cast.
  double local = std::round((universalTime - (zone - daylight)) * 3600.0) / 3600.0;
  const double days = std::floor(local / 24.0);
  local -= 24.0 * days;
  runState.julianDay += days;
  ConvertJulianToDate(currentChart.month, currentChart.day, currentChart.year,
                      runState.julianDay);
  const double g1 = ConvertBase60ToDecimal(one.longitude);
  const double g2 = ConvertBase60ToDecimal(two.longitude);
  const double longitude = NormalizeGeographicLongitude(g1 + ratio * MeasureSignedArc(g1, g2));
  const double latitude = mean(one.latitude, two.latitude);

  currentChart.time = ConvertDecimalToBase60(local);
  currentChart.daylightOffset = ConvertDecimalToBase60(daylight);
  currentChart.zoneOffset = ConvertDecimalToBase60(zone);
  currentChart.longitude = ConvertDecimalToBase60(longitude);
  currentChart.latitude = ConvertDecimalToBase60(latitude);
  mainChart = currentChart;
  ComputeChart(0);
  settings.relationMode = RelationNone;
}

}  // namespace

double ComputeWeightRatio() {
  const double w1 = settings.chartWeight1, w2 = settings.chartWeight2;
  const double sum = w1 + w2;
  return sum != 0.0 ? w1 / sum : 0.5;
}

double InterpolateLongitude(double a, double b, double ratio) {
  return NormalizeDegrees(a + ratio * MeasureSignedArc(a, b));
}

void ComputeRelationshipCharts() {
  mainChart = currentChart;
  const double t1 = ComputeChart(1);
  chartPositions1 = currentPositions;
  currentChart = secondChart;
  const double t2 = CastSecondChart();
  chartPositions2 = currentPositions;
  currentChart = mainChart;

  const double ratio = ComputeWeightRatio();
  switch (settings.relationMode) {
    case RelationComposite:
      ComputeComposite(ratio);
      break;
    case RelationMidpoint:
      CastTimeSpaceMidpoint(t1, t2, ratio);
      break;
    case RelationDateSpan:
    case RelationBiorhythm:
      runState.julianDay = std::fabs(t2 - t1) * DaysPerJulianCentury;
      break;
    default:
      for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = chartPositions1.cusp[i];
      break;
  }
  AssignObjectHouses();
}
