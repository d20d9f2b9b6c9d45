// The -Y switches of orbital elements (-YE) and of forced whole positions
// (-YF, the lines of a positions file).
#include <cmath>
#include <initializer_list>

#include "compute/positions.h"
#include "data/orbital_elements.h"
#include "shell/helpers.h"
#include "shell/settings.h"
#include "shell/switches/families.h"
#include "shell/value_parse.h"

namespace {

constexpr int OrbitalValueCount = 16;
constexpr int ForcedValueCount = 8;

// The row of the Matrix formulas that an object reads.
int OrbitalElementRow(int object) {
  if (object <= ObjSun) return 0;
  if (object <= ObjVesta) return object - 2;
  return object - 21;
}

bool HasOrbitalElements(int object) {
  return object >= 0 && object <= ObjPoseidon && object != ObjMoon &&
         !(object >= ObjNorthNode && object <= ObjCusp12);
}

void SetTriple(double (&triple)[3], const double* values) {
  for (int i = 0; i < 3; i++) triple[i] = values[i];
}

// Whether a number word carries a minus sign, as "-0" does for a value of 0.
bool HasMinusSign(const char* text) {
  while (*text == ' ' || *text == '\t') text++;
  return *text == '-';
}

// The cusp object of the house opposite an object's house.
int OppositeCuspObject(int object) { return CuspObject(WrapSignNumber(object - ObjEastPoint + 6)); }

}  // namespace

int ParseOrbitalElementSwitch(const SwitchWord& word) {
  if (!word.Has(OrbitalValueCount + 1)) return FailTooFewOptions("YE");
  const int object = ParseIntegerOrName(word.Argument(0), ParseKindObject);
  if (!HasOrbitalElements(object)) return FailOutOfRange("YE", object);
  double values[OrbitalValueCount];
  for (int i = 0; i < OrbitalValueCount; i++) {
    values[i] = ConvertPlainReal(word.Argument(i + 1));
    if (!std::isfinite(values[i])) return FailOutOfRange("YE", values[i]);
  }
  // Given as axis, eccentricity, inclination, perihelion, node, mean anomaly.
  OrbitalElements& row = OrbitalElementTable[OrbitalElementRow(object)];
  row.semiMajorAxis = values[0];
  SetTriple(row.eccentricity, values + 1);
  SetTriple(row.inclination, values + 4);
  SetTriple(row.perihelion, values + 7);
  SetTriple(row.ascendingNode, values + 10);
  SetTriple(row.meanAnomaly, values + 13);
  return OrbitalValueCount + 1;
}

int ParseForcedPositionSwitch(const SwitchWord& word) {
  if (!word.Has(ForcedValueCount)) return FailTooFewOptions("YF");
  const int object = ParseIntegerOrName(word.Argument(0), ParseKindObject);
  if (object < 0 || object > ObjLast) return FailOutOfRange("YF", object);
  const int degrees = ConvertPlainInteger(word.Argument(1));
  const int sign = ParseIntegerOrName(word.Argument(2), ParseKindSign);
  const double minutes = ConvertPlainReal(word.Argument(3));
  const int latitudeDegrees = ConvertPlainInteger(word.Argument(4));
  const double latitudeMinutes = ConvertPlainReal(word.Argument(5));
  const double speed = ConvertPlainReal(word.Argument(6));
  const double distance = ConvertPlainReal(word.Argument(7));
  for (const double value : {minutes, latitudeMinutes, speed, distance})
    if (!std::isfinite(value)) return FailOutOfRange("YF", value);

  const double longitude =
      NormalizeDegrees((static_cast<double>(sign) - 1.0) * 30.0 + degrees + minutes / 60.0);
  double latitude = std::fabs(static_cast<double>(latitudeDegrees)) + latitudeMinutes / 60.0;
  // South when the degrees are below 0, or "-0": the positions file writes
  // that for a southern latitude of less than a degree. A plain 0 is north.
  if (HasMinusSign(word.Argument(4))) latitude = -latitude;
  latitude = NormalizeDegrees((90.0 + latitude) * 2.0) / 2.0 - 90.0;

  // The first position of a chart given by positions alone: what its lines
  // do not give belongs to no chart.
  if (currentChart.month != -1) {
    StartChartOfPositions(currentPositions);
    ClearSpaceCoordinates();
  }
  if (object >= ObjNadir && object <= ObjCusp9) {
    // Houses 4 to 9 are kept in the cusp array, not as object longitudes.
    const int house = object - 21;
    currentPositions.cusp[house] = longitude;
    currentPositions.cusp[WrapSignNumber(house + 6)] = NormalizeDegrees(longitude + 180.0);
  } else {
    currentPositions.longitude[object] = longitude;
    if (object >= ObjFirstCusp && object <= ObjLastCusp)
      currentPositions.longitude[OppositeCuspObject(object)] = NormalizeDegrees(longitude + 180.0);
  }
  currentPositions.latitude[object] = latitude;
  currentPositions.speed[object] = speed / DegreesPerRadian;
  if (object <= ObjPoseidon)
    ConvertSphericalToRectangular(spaceX[object], spaceY[object], spaceZ[object], distance,
                                  longitude, latitude);
  // The chart is now given by its positions alone.
  currentChart.month = -1;
  return ForcedValueCount;
}
