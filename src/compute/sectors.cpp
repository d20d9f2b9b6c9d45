#include "compute/sectors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

constexpr int SectorsInCircle = 36;
constexpr double DegreesPerSector = 10.0;

// The samples start 18 hours before the chart and span 36 hours.
constexpr double HoursBefore = 18.0;
constexpr double SearchHours = 36.0;
// The chart's moment on the scale of Crossing::minute, 1080 minutes after the first sample.
constexpr double ChartMinute = HoursBefore * 60.0;
// At most this many horizon crossings are kept; later ones are dropped.
constexpr size_t EventLimit = 150;

enum CrossingKind : int { Rising = 1, Setting = 2 };

struct Crossing {
  int object;
  int kind;
  double minute;  // after the first sample
};

// A sample's horizon place of each sector object; none for an object the
// sample's cast could not place (it or the Midheaven uncomputed).
struct HorizonSample {
  double azimuth[ObjCount];
  double altitude[ObjCount];
  bool uncomputed[ObjCount];
};

// The chart's clock time moved by some hours, the date following across
// midnight (and across the calendar reform) by way of the day number.
void SetSampleMoment(double chartHours, double offsetHours) {
  currentChart = mainChart;
  double t = chartHours + offsetHours;
  // Rounding down also serves negative times: 10 hours less 18 is -8, so days is -1 and the clock
  // reads 16 on the previous day.
  const double days = std::floor(t / 24.0);
  t -= 24.0 * days;
  if (days != 0.0) {
    const double day = static_cast<double>(
        ConvertDateToJulian(mainChart.month, mainChart.day, mainChart.year));
    ConvertJulianToDate(currentChart.month, currentChart.day, currentChart.year, day + days);
  }
  currentChart.time = ConvertDecimalToBase60(t);
}

// The right ascension of the Midheaven of the last cast, in radians.
double SampleRamc() {
  // The Midheaven lies on the ecliptic, so it enters the rotation with latitude 0; the rotation
  // replaces ra in place.
  double ra = currentPositions.longitude[ObjMidheaven] * RadiansPerDegree;
  double declination = 0.0;
  RotateSphericalCoordinates(ra, declination, ConstObliquity);
  return ra;
}

void ConvertSample(HorizonSample& sample, double longitude, double latitude) {
  const double ramc = SampleRamc();
  for (int object = 0; object <= ObjLast; object++) {
    if (!IsSectorObject(object)) continue;
    sample.uncomputed[object] =
        currentPositions.uncomputed[object] || currentPositions.uncomputed[ObjMidheaven];
    ConvertEclipticToHorizon(sample.azimuth[object], sample.altitude[object],
                             currentPositions.longitude[object],
                             currentPositions.latitude[object], longitude, latitude, ramc);
  }
}

void FindCrossings(const HorizonSample& before, const HorizonSample& after, int step,
                   int steps, std::vector<Crossing>& events) {
  for (int object = 0; object <= ObjLast; object++) {
    if (!IsSectorObject(object) || before.uncomputed[object] || after.uncomputed[object]) continue;
    const double alt1 = before.altitude[object], alt2 = after.altitude[object];
    if ((alt1 > 0.0) == (alt2 > 0.0)) continue;
    const double a = std::fabs(alt1) / (std::fabs(alt1) + std::fabs(alt2));
    const double az1 = before.azimuth[object];
    const double z = NormalizeDegrees(az1 + a * MeasureSignedArc(az1, after.azimuth[object]));
    const int kind = MeasureArcDistance(z, 180.0) < 90.0 ? Setting : Rising;
    if (events.size() < EventLimit)
      events.push_back({object, kind, SearchHours * (step - 1 + a) / steps * 60.0});
  }
}

// The place P (0 at the rising, 180 at the setting) between the two crossings
// of the object that bracket the chart's moment, as S = 360 - P; false when
// there are none.
bool PlaceBetweenCrossings(int object, const std::vector<Crossing>& events, double& position) {
  // Pairs each crossing with the same object's preceding one, so the list must be in time order. A
  // rejected pair still passes its later crossing on as the start of the next.
  const Crossing* previous = nullptr;
  for (const Crossing& next : events) {
    if (next.object != object) continue;
    const Crossing* current = previous;
    previous = &next;
    if (current == nullptr) continue;
    if (current->kind == next.kind || current->minute > ChartMinute || next.minute < ChartMinute)
      continue;
    const double span = next.minute - current->minute;
    const double fraction = span > 0.0 ? (ChartMinute - current->minute) / span : 0.0;
    // Rising at 900 and setting at 1620 put minute 1080 at a quarter of the arc: p is 45 and the
    // position 315, which ComputeSectorFraction turns into 4.5, sector 5.
    const double p = fraction * 180.0 + (current->kind == Setting ? 180.0 : 0.0);
    position = NormalizeDegrees(360.0 - p);
    return true;
  }
  return false;
}

// -l0: the Placidus house positions of the chart.
void ComputePlacidusSectors() {
  // Both settings are shared by every cast, so they are changed for this one only and put back
  // afterwards.
  const int system = settings.houseSystem;
  const int asSigns = settings.housesAsSigns;
  settings.houseSystem = HouseSystemPlacidus;
  settings.housesAsSigns = !asSigns;
  ComputeChart(1);
  settings.houseSystem = system;
  settings.housesAsSigns = asSigns;
}

}  // namespace

double ComputeSectorFraction(double sectorPosition) {
  double degrees = std::fmod(360.0 - sectorPosition, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  // Also catches NaN, which would otherwise reach the integer conversion.
  if (!(degrees >= 0.0 && degrees < 360.0)) degrees = 0.0;
  return degrees / DegreesPerSector;
}

int ComputeSectorNumber(double sectorPosition) {
  const int sector = TruncateToInt(ComputeSectorFraction(sectorPosition)) + 1;
  return sector > SectorsInCircle ? SectorsInCircle : sector;
}

bool IsSectorObject(int object) {
  return !RestrictTable[object] && (object < ObjFortune || object > ObjLastCusp);
}

SectorRestrictions::~SectorRestrictions() {
  for (int object = 0; object < ObjCount; object++)
    if (leftOut_[object]) RestrictTable[object] = 0;
}

void SectorRestrictions::LeaveOut(int object) {
  // Only a sector object, unrestricted until now, is left out here.
  if (RestrictTable[object]) return;
  leftOut_[object] = true;
  RestrictTable[object] = 1;
}

bool ComputeGauquelinSectors(SectorRestrictions& leftOut) {
  if (settings.pass.sectorsByPlacidus) {
    ComputePlacidusSectors();
    return true;
  }
  if (mainChart.month == -1) return false;
  const int sidereal = settings.siderealZodiac;
  settings.siderealZodiac = 0;
  const double latitude = ConvertBase60ToDecimal(mainChart.latitude) * RadiansPerDegree;
  const double longitude = ConvertBase60ToDecimal(mainChart.longitude) * RadiansPerDegree;
  const double chartHours = ConvertBase60ToDecimal(mainChart.time);
  const int steps = 4 * std::max(settings.searchDivisions, 1);

  std::vector<Crossing> events;
  events.reserve(EventLimit);
  HorizonSample samples[2];
  SteppedCasts casts;
  SetSampleMoment(chartHours, -HoursBefore);
  ComputeChart(1);
  chartPositions2 = currentPositions;
  ConvertSample(samples[0], longitude, latitude);
  for (int k = 1; k <= steps; k++) {
    SetSampleMoment(chartHours, -HoursBefore + SearchHours * k / steps);
    ComputeChart(1);
    chartPositions1 = chartPositions2;
    chartPositions2 = currentPositions;
    HorizonSample& before = samples[(k - 1) % 2];
    HorizonSample& after = samples[k % 2];
    ConvertSample(after, longitude, latitude);
    FindCrossings(before, after, k, steps, events);
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const Crossing& a, const Crossing& b) { return a.minute < b.minute; });

  for (int object = 0; object <= ObjLast; object++) {
    if (!IsSectorObject(object)) continue;
    double position = 0.0;
    if (PlaceBetweenCrossings(object, events, position))
      currentPositions.longitude[object] = position;
    else
      leftOut.LeaveOut(object);
  }
  currentChart = mainChart;
  settings.siderealZodiac = sidereal;
  return true;
}
