#include "compute/chart.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "compute/dates.h"
#include "compute/houses.h"
#include "compute/matrix.h"
#include "compute/pass_casts.h"
#include "compute/placalc.h"
#include "compute/positions.h"
#include "compute/stars.h"
#include "compute/swiss.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Latitudes are kept this far inside the poles, where tan(latitude) is finite.
constexpr double LatitudeLimit = 89.9999999982547;

// What an object, angle or cusp holds during a cast while nothing has computed
// it: it spreads to every value derived from it, and the end of the cast
// leaves every object that holds it out of the charts of the pass.
constexpr double Uncomputed = std::numeric_limits<double>::quiet_NaN();

// The years the program accepts, -32000 to 32000: from 1 January -32000 of
// the Julian calendar to 1 January 32001 of the Gregorian, with two days
// either side for the time, zone and daylight offset of the first and last
// dates. No moment outside goes to any ephemeris.
constexpr double FirstAcceptedJulianDay = -9966942.5 - 2.0;
constexpr double EndOfAcceptedJulianDays = 13409185.5 + 2.0;

constexpr char TimeOutsideYears[] =
    "The time of the chart lies outside the years -32000 to 32000: it is not computed.";
constexpr char PositionsLeftOut[] = "Positions that could not be computed are left out of the chart.";

bool IsAcceptedCastTime(double T) {
  const double julianDay = JulianDayFromCenturies(T);
  return julianDay >= FirstAcceptedJulianDay && julianDay < EndOfAcceptedJulianDays;
}

// Placidus and Koch houses are undefined beyond the polar circles, where
// casting warns once a pass; nearer the equator than this (the obliquity
// stays below 28 degrees at every accepted date) they never are.
constexpr double HousesAlwaysDefinedLatitude = 60.0 / DegreesPerRadian;

// The universal time of day of a chart record in decimal hours.
double ComputeUniversalHours(const ChartInput& chart) {
  return ConvertBase60ToDecimal(chart.time) + ConvertBase60ToDecimal(chart.zoneOffset) -
         ConvertBase60ToDecimal(chart.daylightOffset);
}

// T of a chart record at that time of day; the day number comes back too.
double ComputeChartCenturies(const ChartInput& chart, double hours, double& julianDay) {
  julianDay = static_cast<double>(ConvertDateToJulian(chart.month, chart.day, chart.year));
  double x = julianDay + hours / 24.0;
  if (settings.progressedChart && !settings.solarArc)
    x = (runState.progressionJulianDay - x) / settings.progressionDays + x;
  return (x - 0.5 - JulianDayOfT0) / DaysPerJulianCentury;
}

// A zone of 24 keeps local mean time: the zone of the longitude.
void ApplyLocalMeanTime(ChartInput& chart) {
  if (std::fabs(chart.zoneOffset) == 24.0)
    chart.zoneOffset = ConvertDecimalToBase60(ConvertBase60ToDecimal(chart.longitude) / 15.0);
}

bool IsSameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// One object as the ephemeris gives it.
struct EphemerisValues {
  double longitude;  // degrees, without the sidereal offset
  double latitude;   // degrees
  double speed;      // degrees a day
  double distance;   // AU
};

bool IsFiniteValues(const EphemerisValues& v) {
  return std::isfinite(v.longitude) && std::isfinite(v.latitude) && std::isfinite(v.speed) &&
         std::isfinite(v.distance);
}

bool UsesSwissLibrary() { return settings.ephemerisFiles && !settings.placalcFiles; }

// Whether this cast leaves the angles and cusps out: no step reads them, no
// -f moves every object by its house, and computing them could not give the
// polar warning of Placidus and Koch that a pass shows once. The working
// latitude of currentChart is in radians.
bool AreAnglesLeftOut() {
  if (ReadsOfCasts().angles || settings.housesAsSigns) return false;
  const int system = settings.houseSystem;
  return runState.houseWarningShown ||
         (system != HouseSystemPlacidus && system != HouseSystemKoch) ||
         std::fabs(currentChart.latitude) < HousesAlwaysDefinedLatitude;
}

// Whether this cast leaves the house of each object unassigned.
bool AreHousesLeftOut() { return !ReadsOfCasts().houses && !settings.housesAsSigns; }

// The library is asked for the Moon, restricted or not, for Fortune; not in
// a step that reads neither. The older files keep a Moon of their own, which
// the other bodies use.
bool IsMoonLeftOut() {
  const StepReads& reads = ReadsOfCasts();
  return !reads.moon && !reads.angles && UsesSwissLibrary();
}

// The moment of a cast at T and that universal time of day.
CastMoment MakeCastMoment(double T, double hours) {
  CastMoment moment{};
  moment.julianCenturies = T;
  // The library's angles come from T; the program's own formulas read the
  // time of day as well.
  if (!UsesSwissLibrary()) moment.hours = hours;
  if (settings.progressedChart) moment.progressionJulianDay = runState.progressionJulianDay;
  return moment;
}

// The moment a cast of currentChart would compute now.
CastMoment ComputeCastMoment() {
  ChartInput chart = currentChart;
  ApplyLocalMeanTime(chart);
  const double hours = ComputeUniversalHours(chart);
  double julianDay = 0.0;
  return MakeCastMoment(ComputeChartCenturies(chart, hours, julianDay), hours);
}

bool IsRestricted(int object) { return RestrictTable[object] != 0; }

// Share a / b of a house's width; a house of no width (or no number) gives 0.
double FractionOfHouse(double a, double b) {
  const double f = a / b;
  return std::isfinite(f) ? f : 0.0;
}

// An object of 1..42 that the ephemeris step looks up.
bool IsEphemerisObjectWanted(int object) {
  if (object >= ObjFortune && object <= ObjLastCusp) return false;
  if (object == ObjSouthNode) return false;  // derived from the North Node
  if (settings.skipEphemerisAsteroids && object >= ObjCeres && object <= ObjVesta) return false;
  return !IsRestricted(object) || object == settings.centerObject || object == ObjSun ||
         (object == ObjMoon && !IsMoonLeftOut()) ||
         (object == ObjNorthNode && !IsRestricted(ObjSouthNode));
}

void ClearSpaceVector(int object) { spaceX[object] = spaceY[object] = spaceZ[object] = 0.0; }

void MarkUncomputed(int object) {
  PositionSet& pos = currentPositions;
  pos.longitude[object] = pos.latitude[object] = pos.speed[object] = Uncomputed;
  if (object <= ObjLastUranian) spaceX[object] = spaceY[object] = spaceZ[object] = Uncomputed;
}

bool HoldsFiniteValues(int object) {
  const PositionSet& pos = currentPositions;
  if (!std::isfinite(pos.longitude[object]) || !std::isfinite(pos.latitude[object]) ||
      !std::isfinite(pos.speed[object]))
    return false;
  return object > ObjLastUranian || (std::isfinite(spaceX[object]) &&
                                     std::isfinite(spaceY[object]) && std::isfinite(spaceZ[object]));
}

void ClearChartPositions() {
  currentPositions = PositionSet{};
  ClearSpaceCoordinates();
  for (double& speed : currentPositions.speed) speed = 1.0;
}

// Ascendant, Midheaven, RAMC, obliquity and cusps; the Vertex and the East
// Point come back. The library replaces the sidereal correction by its own.
void ComputeAnglesAndCusps(double& vertex, double& eastPoint, double& correction) {
  const ChartInput& chart = currentChart;
  if (UsesSwissLibrary()) {
    const SwissHouses houses = ComputeSwissHouses(settings.houseSystem, runState.julianCenturies,
                                                  chart.longitude,
                                                  chart.latitude * DegreesPerRadian);
    runState.ascendant = houses.ascendant;
    runState.midheaven = houses.midheaven;
    runState.mcRightAscension = houses.ramc;
    runState.obliquity = houses.obliquity;
    vertex = houses.vertex;
    eastPoint = houses.eastPoint;
    correction = houses.siderealCorrection;
    for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = houses.cusp[i];
    // The library's fallback cusps serve as they are, with the same warning
    // as the program's own formulas give; the system keeps its name.
    if (houses.fellBack) WarnHouseSystemUndefined(settings.houseSystem);
    // The own routines work from the angles in runState; their quadrant fix
    // may turn one of them.
    if (houses.ownFormulaCusps) ComputeHouseCusps(settings.houseSystem);
    return;
  }
  ComputeRamcAndVertex(vertex);
  if (settings.geographicHouses)
    runState.mcRightAscension = NormalizeDegrees(-chart.longitude) / DegreesPerRadian;
  runState.midheaven = ComputeMidheaven();
  runState.ascendant = ComputeAscendant();
  eastPoint = ComputeEastPoint();
  ComputeHouseCusps(settings.houseSystem);
}

// A moment outside the accepted years: no angle or cusp, nor the date's
// sidereal correction.
void LeaveAnglesUncomputed(double& vertex, double& eastPoint, double& correction) {
  runState.ascendant = runState.midheaven = runState.mcRightAscension = Uncomputed;
  vertex = eastPoint = correction = Uncomputed;
  for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = Uncomputed;
  runState.obliquity = ConstObliquity;
  runState.siderealOffset = settings.siderealAdjustment;
}

// Angles and cusps that no step reads: finite values that stand for none
// (the signs themselves as cusps), so that nothing made from them counts as
// uncomputed. The sidereal offset is still the date's.
void LeaveAnglesUnread(double& vertex, double& eastPoint, double& correction) {
  runState.ascendant = runState.midheaven = runState.mcRightAscension = 0.0;
  vertex = eastPoint = 0.0;
  for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = 30.0 * (i - 1);
  if (UsesSwissLibrary()) correction = ComputeSwissSiderealCorrection(runState.julianCenturies);
}

void ComputeDerivedPoints(double vertex, double eastPoint) {
  PositionSet& pos = currentPositions;
  const int centre = settings.centerObject;
  const int seen = centre == ObjEarth ? ObjSun : ObjEarth;
  pos.longitude[centre] = NormalizeDegrees(pos.longitude[seen] + 180.0);
  pos.speed[centre] = pos.speed[seen];

  pos.longitude[ObjSouthNode] = NormalizeDegrees(pos.longitude[ObjNorthNode] + 180.0);
  if (!settings.ephemerisFiles) {
    pos.speed[ObjNorthNode] = pos.speed[ObjSouthNode] = -0.0009250245035569946;
    pos.speed[ObjMoon] = 0.2129301687433082;
  }

  double arc = pos.longitude[ObjMoon] - pos.longitude[ObjSun];
  if (settings.nightPartsRule < 0 ||
      (settings.nightPartsRule == 0 && FindHouseOfLongitude(pos.longitude[ObjSun]) < 7))
    arc = -arc;
  pos.longitude[ObjFortune] = NormalizeDegrees(runState.ascendant + arc);

  pos.longitude[ObjVertex] = vertex;
  pos.longitude[ObjEastPoint] = eastPoint;

  for (int i = 1; i <= 12; i++) pos.longitude[ObjEastPoint + i] = pos.cusp[i];
  if (!settings.angularCuspsAsHouses) {
    pos.longitude[ObjAscendant] = runState.ascendant;
    pos.longitude[ObjMidheaven] = runState.midheaven;
    pos.longitude[ObjDescendant] = NormalizeDegrees(runState.ascendant + 180.0);
    pos.longitude[ObjNadir] = NormalizeDegrees(runState.midheaven + 180.0);
  }
  for (int i = ObjFortune; i <= ObjLastCusp; i++) pos.speed[i] = TwoPi;
}

// -sr: right ascension and declination in place of longitude and latitude.
void ConvertToRightAscension() {
  PositionSet& pos = currentPositions;
  for (int i = 0; i <= ObjLast; i++) {
    if (IsRestricted(i)) continue;
    double lon = (pos.longitude[i] - runState.siderealOffset + settings.siderealAdjustment) /
                 DegreesPerRadian;
    double lat = pos.latitude[i] / DegreesPerRadian;
    RotateSphericalCoordinates(lon, lat, ConstObliquity);
    pos.longitude[i] = NormalizeDegrees(lon * DegreesPerRadian);
    pos.latitude[i] = lat * DegreesPerRadian;
  }
}

void ApplySolarArc() {
  PositionSet& pos = currentPositions;
  const double arc =
      (runState.progressionJulianDay - JulianDayFromCenturies(runState.julianCenturies) - 0.5) /
      settings.progressionDays;
  for (double& lon : pos.longitude) lon = NormalizeDegrees(lon + arc);
  for (int i = 1; i <= 12; i++) pos.cusp[i] = NormalizeDegrees(pos.cusp[i] + arc);
}

void ApplyHarmonic() {
  for (double& lon : currentPositions.longitude)
    lon = NormalizeDegrees(lon * settings.harmonicFactor);
}

// -1 and -2: the cusps turn so that the chosen object stands on the
// Ascendant or the Midheaven; the objects stay where they are.
void RotateCuspsToObject() {
  PositionSet& pos = currentPositions;
  const int stored = settings.angleObject;
  const int object = (stored > 0 ? stored : -stored) - 1;
  if (object < 0 || object > ObjLast) return;
  const double offset =
      pos.longitude[object] - (stored > 0 ? runState.ascendant : runState.midheaven);
  // An object or angle that was not computed turns nothing.
  if (!std::isfinite(offset)) return;
  for (int i = 1; i <= 12; i++) pos.cusp[i] = NormalizeDegrees(pos.cusp[i] + offset);
}

void ApplyForcedPositions() {
  PositionSet& pos = currentPositions;
  for (int i = 0; i <= ObjLast; i++) {
    if (ForcedPositionTable[i] == 0.0) continue;
    pos.longitude[i] = ForcedPositionTable[i] - 360.0;
    pos.speed[i] = 0.0;
    pos.latitude[i] = 0.0;
  }
}

// -f: each house is stretched or squeezed into 30 degrees, so an object's
// place in its house becomes its place in a sign; the house field takes the
// object's real sign and the cusps show where the signs begin.
void ShowHousesAsSigns() {
  PositionSet& pos = currentPositions;
  for (int i = 0; i <= ObjLast; i++) {
    const int h = pos.house[i];
    const int next = h % 12 + 1;
    const double a = MeasureArcDistance(pos.cusp[h], pos.longitude[i]);
    const double b = MeasureArcDistance(pos.cusp[h], pos.cusp[next]);
    pos.house[i] = static_cast<uint8_t>(SignIndexOfLongitude(pos.longitude[i]) + 1);
    pos.longitude[i] = NormalizeDegrees((h - 1) * 30.0 + 30.0 * FractionOfHouse(a, b));
  }
  double signCusp[13];
  for (int i = 1; i <= 12; i++) {
    const double signStart = (i - 1) * 30.0;
    const int f = FindHouseOfLongitude(signStart);
    const int next = f % 12 + 1;
    const double a = MeasureArcDistance(pos.cusp[f], signStart);
    const double b = MeasureArcDistance(pos.cusp[f], pos.cusp[next]);
    signCusp[i] = NormalizeDegrees((f - 1) * 30.0 + 30.0 * FractionOfHouse(a, b));
  }
  for (int i = 1; i <= 12; i++) pos.cusp[i] = signCusp[i];
}

// The built-in formulas serve every body without an ephemeris, and the
// hypothetical bodies beside the older files, which lack them.
bool MatrixStepRuns() {
  return settings.matrixFallback &&
         (!settings.ephemerisFiles || (settings.placalcFiles && settings.includeUranians));
}

bool MatrixMoonStepRuns() {
  return !(IsRestricted(ObjMoon) && IsRestricted(ObjNorthNode) && IsRestricted(ObjSouthNode) &&
           IsRestricted(ObjFortune));
}

// Whether the Matrix step of this cast gave an object of the ephemeris step a
// value, which it keeps when the ephemeris fails: the Sun always, Mercury to
// Vesta as the formulas choose them, the Moon and the node with their series.
bool IsGivenByMatrixStep(int object) {
  if (!MatrixStepRuns()) return false;
  if (object == ObjSun) return true;
  if (object == ObjMoon || object == ObjNorthNode) return MatrixMoonStepRuns();
  return object >= ObjMercury && object <= ObjVesta &&
         (!IsRestricted(object) || object == settings.centerObject);
}

void ComputeMatrixStep(bool accepted) {
  if (!MatrixStepRuns()) return;
  if (!accepted) {
    for (int i = ObjEarth; i <= ObjLilith; i++) MarkUncomputed(i);
    for (int i = ObjFirstUranian; i <= ObjLastUranian; i++) MarkUncomputed(i);
    return;
  }
  PositionSet& pos = currentPositions;
  ComputeMatrixPlanets();
  if (!MatrixMoonStepRuns()) return;
  ComputeMatrixMoonAndNode(pos.longitude[ObjMoon], pos.latitude[ObjMoon],
                           pos.longitude[ObjNorthNode], pos.latitude[ObjNorthNode]);
  pos.speed[ObjNorthNode] = -1.0;
}

// Every object that holds a value that is not finite was not computed (or,
// in a chart given by positions, not given): it gets the values of an object
// no source computed, a cusp object those of its house, and it is marked
// uncomputed; outside the steps of a report that steps through time it is
// also left out of the charts of the pass. Cusps that are not finite become
// the signs themselves, so that every object still falls in a house (and a
// positions file, which always holds the houses, holds these). The warning is
// for objects a cast could not compute.
void LeaveOutUncomputedObjects(bool warn) {
  PositionSet& pos = currentPositions;
  bool cuspsFinite = true;
  for (int i = 1; i <= 12; i++) cuspsFinite = cuspsFinite && std::isfinite(pos.cusp[i]);
  if (!cuspsFinite)
    for (int i = 1; i <= 12; i++) pos.cusp[i] = 30.0 * (i - 1);
  for (double* angle : {&runState.ascendant, &runState.midheaven, &runState.mcRightAscension})
    if (!std::isfinite(*angle)) *angle = 0.0;
  bool leftOut = false;
  for (int i = 0; i <= ObjLast; i++) {
    if (HoldsFiniteValues(i)) continue;
    const bool cusp = i >= ObjFirstCusp && i <= ObjLastCusp;
    pos.longitude[i] = cusp ? pos.cusp[i - ObjEastPoint] : 0.0;
    pos.latitude[i] = 0.0;
    pos.speed[i] = cusp ? TwoPi : 1.0;
    if (i <= ObjLastUranian) ClearSpaceVector(i);
    pos.uncomputed[i] = true;
    if (IsRestricted(i)) continue;
    leftOut = true;
    if (!IsSteppingCasts()) LeaveOutForPass(i);
  }
  // The ephemeris has said why already, when it could.
  if (leftOut && warn) ShowEphemerisWarning(PositionsLeftOut);
}

}  // namespace

double ComputeChart(int computeTime) {
  ChartInput& chart = currentChart;
  ApplyLocalMeanTime(chart);
  const ChartInput saved = chart;
  PassCastRecord& steps = runState.passCasts;
  steps.lastMomentKnown = false;
  PositionSet& pos = currentPositions;
  // The date's sidereal correction; a chart given by positions has none.
  double correction = 0.0;

  std::fill(std::begin(pos.uncomputed), std::end(pos.uncomputed), false);
  if (chart.month == -1) {
    // Given by positions alone: the angles are the cusp objects as forced;
    // T, the obliquity and the sidereal offset stay from the last cast.
    runState.midheaven = pos.longitude[ObjMidheaven];
    runState.ascendant = pos.longitude[ObjAscendant];
    // The bodies its positions do not give belong to no chart.
    LeaveOutUncomputedObjects(false);
  } else {
    ClearChartPositions();
    correction = PrepareChartTimeAndPlace(computeTime);
    // A step's moment, for the next step to compare with its own.
    if (steps.stepping && computeTime) {
      steps.lastMoment = MakeCastMoment(runState.julianCenturies, chart.time);
      steps.lastMomentKnown = true;
    }
    const bool accepted = IsAcceptedCastTime(runState.julianCenturies);
    double vertex = 0.0, eastPoint = 0.0;
    if (accepted && AreAnglesLeftOut()) {
      LeaveAnglesUnread(vertex, eastPoint, correction);
    } else if (accepted) {
      ComputeAnglesAndCusps(vertex, eastPoint, correction);
    } else {
      ShowEphemerisWarning(TimeOutsideYears);
      LeaveAnglesUncomputed(vertex, eastPoint, correction);
    }
    ComputeMatrixStep(accepted);
    if (settings.ephemerisFiles) ComputeEphemerisPlanets(runState.julianCenturies);
    ComputeDerivedPoints(vertex, eastPoint);
  }
  if (settings.fixedStars)
    ComputeFixedStars((settings.siderealZodiac ? 0.0 : -correction) + settings.siderealAdjustment);

  if (settings.rightAscensionPositions) ConvertToRightAscension();
  if (settings.progressedChart && settings.solarArc) ApplySolarArc();
  if (settings.harmonicFactor != 1.0) ApplyHarmonic();
  if (settings.angleObject != 0) RotateCuspsToObject();
  ApplyForcedPositions();
  LeaveOutUncomputedObjects(true);
  const bool houses = !AreHousesLeftOut();
  if (houses) AssignObjectHouses();
  if (settings.housesAsSigns) ShowHousesAsSigns();
  if (settings.decanPositions) {
    for (double& lon : pos.longitude) lon = ComputeDecanPosition(lon);
    if (houses) AssignObjectHouses();
  }
  if (settings.navamsaPositions) {
    for (double& lon : pos.longitude) lon = ComputeNavamsaPosition(lon);
    if (houses) AssignObjectHouses();
  }

  chart = saved;
  return runState.julianCenturies;
}

double PrepareChartTimeAndPlace(int computeTime) {
  ChartInput& chart = currentChart;
  chart.time = ComputeUniversalHours(chart);
  chart.longitude = ConvertBase60ToDecimal(chart.longitude);
  // The limit is in degrees: clamping the base-60 value would let 90.00
  // through as 90 degrees 99.99 minutes.
  double latitude = ConvertBase60ToDecimal(chart.latitude);
  if (latitude > LatitudeLimit) latitude = LatitudeLimit;
  if (latitude < -LatitudeLimit) latitude = -LatitudeLimit;
  chart.latitude = latitude / DegreesPerRadian;

  if (computeTime)
    runState.julianCenturies = ComputeChartCenturies(chart, chart.time, runState.julianDay);
  if (UsesSwissLibrary()) return 0.0;

  const double T = runState.julianCenturies;
  runState.obliquity = (23.452294 - 0.0130125 * T) / DegreesPerRadian;
  const double node = NormalizeDegrees((933060.0 - 6962911.0 * T + 7.5 * T * T) / 3600.0);
  const double sunLongitude = NormalizeDegrees((259205536.0 * T + 2013816.0) / 3600.0);
  const double correction =
      (17.23 * std::sin(node / DegreesPerRadian) +
       1.27 * std::sin(sunLongitude / DegreesPerRadian) - (5025.64 + 1.11 * T) * T - 84038.27) /
      3600.0;
  runState.siderealOffset =
      (settings.siderealZodiac ? correction : 0.0) + settings.siderealAdjustment;
  return correction;
}

void ComputeEphemerisPlanets(double T) {
  PositionSet& pos = currentPositions;
  const double julianDay = JulianDayFromCenturies(T);
  const int centre = settings.centerObject;
  const int heliocentric = centre != ObjEarth ? 1 : 0;
  const bool accepted = IsAcceptedCastTime(T);
  // Only objects looked up in this cast are moved to another centre; the
  // others hold no vector of their own.
  bool computed[ObjTableCount] = {};

  for (int i = ObjSun; i <= ObjLastUranian; i++) {
    if (!IsEphemerisObjectWanted(i)) continue;
    // The older files know nothing beyond Lilith; the Matrix vectors of the
    // hypothetical bodies stay as they are.
    if (settings.placalcFiles && i > ObjLilith) continue;
    EphemerisValues v{};
    const bool found =
        accepted &&
        (settings.placalcFiles ? ComputePlacalcObject(i, heliocentric, v.longitude, v.latitude,
                                                      v.speed, v.distance, julianDay)
                               : ComputeSwissObject(i, heliocentric, v.longitude, v.latitude,
                                                    v.speed, v.distance, julianDay)) != 0 &&
        IsFiniteValues(v);
    if (!found) {
      // A Matrix value of this cast stays, without a vector of its own.
      if (IsGivenByMatrixStep(i))
        ClearSpaceVector(i);
      else
        MarkUncomputed(i);
      continue;
    }
    pos.longitude[i] = NormalizeDegrees(v.longitude + runState.siderealOffset);
    pos.latitude[i] = v.latitude;
    pos.speed[i] = v.speed / DegreesPerRadian;
    computed[i] = true;
    ConvertSphericalToRectangular(spaceX[i], spaceY[i], spaceZ[i], v.distance, pos.longitude[i],
                                  pos.latitude[i]);
  }
  if (!IsRestricted(ObjSouthNode)) {
    spaceX[ObjSouthNode] = -spaceX[ObjNorthNode];
    spaceY[ObjSouthNode] = -spaceY[ObjNorthNode];
    spaceZ[ObjSouthNode] = -spaceZ[ObjNorthNode];
    pos.speed[ObjSouthNode] = pos.speed[ObjNorthNode];
    computed[ObjSouthNode] = computed[ObjNorthNode];
  }
  if (centre == ObjEarth) return;

  MoveHeliocentricEarthToItsSlot();
  pos.speed[ObjSun] = 0.0;
  computed[ObjEarth] = computed[ObjSun];
  computed[ObjSun] = true;  // the Sun stands at the origin
  // The nodes and Lilith are points about the Earth.
  for (int i = ObjNorthNode; i <= ObjLilith; i++) {
    if (IsRestricted(i) || !computed[i]) continue;
    spaceX[i] += spaceX[ObjEarth];
    spaceY[i] += spaceY[ObjEarth];
    spaceZ[i] += spaceZ[ObjEarth];
  }
  if (centre == ObjSun) return;

  // The Earth moves too, restricted or not: the centre's own slot is derived
  // from it, as the centre seen from the Earth.
  bool moved[ObjTableCount] = {};
  for (int i = ObjEarth; i <= ObjLastUranian; i++)
    moved[i] = computed[i] && (!IsRestricted(i) || i == ObjEarth);
  MoveSpaceVectorsToCentre(moved, centre);
  for (int i = ObjEarth; i <= ObjLastUranian; i++) {
    // The vectors were built from longitudes that already hold the sidereal
    // offset; passing it as the light-time term keeps it from counting twice.
    if (moved[i] && i != centre) ConvertSpaceToPosition(i, runState.siderealOffset);
  }
  pos.speed[centre] = pos.latitude[centre] = pos.longitude[centre] = 0.0;
}

bool IsLastStepMoment() {
  const PassCastRecord& steps = runState.passCasts;
  if (!steps.stepping || !steps.lastMomentKnown || currentChart.month == -1) return false;
  const CastMoment now = ComputeCastMoment();
  const CastMoment& last = steps.lastMoment;
  return IsSameBits(now.julianCenturies, last.julianCenturies) &&
         IsSameBits(now.hours, last.hours) &&
         IsSameBits(now.progressionJulianDay, last.progressionJulianDay);
}

int FindHouseOfLongitude(double longitude) {
  const double* cusp = currentPositions.cusp;
  const double x = NormalizeDegrees(longitude + RoundingNudge);
  for (int i = 1; i <= 11; i++) {
    const double from = cusp[i], to = cusp[i + 1];
    if (from <= x && x < to) return i;
    if (from > to && (x >= from || x < to)) return i;
  }
  return 12;
}

void AssignObjectHouses() {
  PositionSet& pos = currentPositions;
  for (int i = 0; i <= ObjLast; i++)
    pos.house[i] = static_cast<uint8_t>(FindHouseOfLongitude(pos.longitude[i]));
}

double ComputeDecanPosition(double longitude) {
  const double lon = NormalizeDegrees(longitude);
  if (!std::isfinite(lon)) return longitude;
  const int s = SignIndexOfLongitude(lon);
  const double d = lon - 30.0 * s;
  const int k = TruncateToRange(d / 10.0, 0, 2);
  return 30.0 * (WrapSignNumber(s + 4 * k + 1) - 1) + (d - 10.0 * k) * 3.0;
}

double ComputeNavamsaPosition(double longitude) {
  const double lon = NormalizeDegrees(longitude);
  if (!std::isfinite(lon)) return longitude;
  const int s = SignIndexOfLongitude(lon);
  const double d = lon - 30.0 * s;
  // 0, 9, 6, 3 for fire, earth, air and water: the element's cardinal sign.
  const int start = ((s & 3) ^ ((s & 1) * 2)) * 3;
  return 30.0 * (WrapSignNumber(start + TruncateToRange(0.3 * d, 0, 8) + 1) - 1) + d;
}

void SaveCastChart(CastChartState& state) {
  state.chart = currentChart;
  state.positions = currentPositions;
  std::copy(std::begin(spaceX), std::end(spaceX), state.spaceX);
  std::copy(std::begin(spaceY), std::end(spaceY), state.spaceY);
  std::copy(std::begin(spaceZ), std::end(spaceZ), state.spaceZ);
  state.julianDay = runState.julianDay;
  state.julianCenturies = runState.julianCenturies;
  state.siderealOffset = runState.siderealOffset;
  state.midheaven = runState.midheaven;
  state.ascendant = runState.ascendant;
  state.mcRightAscension = runState.mcRightAscension;
  state.obliquity = runState.obliquity;
}

void RestoreCastChart(const CastChartState& state) {
  currentChart = state.chart;
  currentPositions = state.positions;
  std::copy(std::begin(state.spaceX), std::end(state.spaceX), spaceX);
  std::copy(std::begin(state.spaceY), std::end(state.spaceY), spaceY);
  std::copy(std::begin(state.spaceZ), std::end(state.spaceZ), spaceZ);
  runState.julianDay = state.julianDay;
  runState.julianCenturies = state.julianCenturies;
  runState.siderealOffset = state.siderealOffset;
  runState.midheaven = state.midheaven;
  runState.ascendant = state.ascendant;
  runState.mcRightAscension = state.mcRightAscension;
  runState.obliquity = state.obliquity;
}
