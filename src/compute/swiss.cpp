#include "compute/swiss.h"

#include <swephexp.h>

#include "compute/houses.h"
#include "compute/positions.h"
#include "data/tables.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

int swissPathSet = 0;

namespace {

// The current folder, the program's own folder and, last, the folder where the
// installed library keeps its data files. The library splits the path at ";"
// and ":" and does not expand the tilde; its SE_EPHE_PATH environment variable
// replaces the whole path.
constexpr char EphemerisPath[] = ".;:~/kestavon:" KESTAVON_SWE_EPHE_DIR;

// The library's body number of an object, or -1 when the library has none.
int GetSwissBody(int object, int heliocentric) {
  if (object == ObjSun) return heliocentric ? SE_EARTH : SE_SUN;
  if (object >= ObjMoon && object <= ObjPluto) return object - 1;
  if (object == ObjChiron) return SE_CHIRON;
  if (object >= ObjCeres && object <= ObjVesta) return object - ObjCeres + SE_CERES;
  if (object == ObjNorthNode) return settings.trueNode ? SE_TRUE_NODE : SE_MEAN_NODE;
  if (object == ObjLilith) return SE_MEAN_APOG;
  if (object >= ObjFirstUranian && object <= ObjLastUranian)
    return UranianOrbitIndexTable[object - ObjFirstUranian] + 39;
  return -1;
}

char GetSwissHouseLetter(int system) {
  switch (system) {
    case HouseSystemPlacidus: return 'P';
    case HouseSystemKoch: return 'K';
    case HouseSystemEqual: return 'E';
    case HouseSystemCampanus: return 'C';
    case HouseSystemMeridian: return 'X';
    case HouseSystemRegiomontanus: return 'R';
    case HouseSystemPorphyry: return 'O';
    case HouseSystemMorinus: return 'M';
    case HouseSystemTopocentric: return 'T';
    case HouseSystemAlcabitius: return 'B';
    case HouseSystemKrusinski: return 'U';
    case HouseSystemWhole: return 'W';
    case HouseSystemVedic: return 'V';
    default: return 'A';  // computed by the program's own formulas afterwards
  }
}

}  // namespace

int ComputeSwissObject(int object, int heliocentric, double& longitude, double& latitude,
                       double& speed, double& distance, double julianDayUT) {
  if (!swissPathSet) {
    swe_set_ephe_path(EphemerisPath);
    swissPathSet = 1;
  }
  const int body = GetSwissBody(object, heliocentric);
  if (body < 0) return 0;

  int32 flags = SEFLG_SPEED;
  // The nodes and the apogee are points of the Moon's orbit about the Earth.
  if (heliocentric && object != ObjNorthNode && object != ObjLilith) flags |= SEFLG_HELCTR;
  if (settings.truePositions) flags |= SEFLG_TRUEPOS;
  if (settings.topocentric && !heliocentric) {
    flags |= SEFLG_TOPOCTR;
    swe_set_topo(-currentChart.longitude, currentChart.latitude * DegreesPerRadian,
                 settings.defaultElevation);
  }

  const double julianDayET = julianDayUT + swe_deltat(julianDayUT);
  double result[6];
  char error[AS_MAXCH] = "";
  // A data file that is missing for the Sun, the Moon or a planet only makes
  // the library fall back on its own theory; that is no failure.
  if (swe_calc(julianDayET, body, flags, result, error) < 0) {
    if (!runState.ephemerisErrorShown) {
      runState.ephemerisErrorShown = 1;
      ShowWarning(error);
    }
    return 0;
  }
  longitude = result[0];
  latitude = result[1];
  distance = result[2];
  speed = result[3];
  return 1;
}

void ComputeSwissHouses(int system, double& ascendant, double& midheaven, double& ramc,
                        double& vertex, double& eastPoint, double T, double longitude,
                        double latitude, double& obliquity, double& siderealCorrection) {
  const char letter = GetSwissHouseLetter(system);
  const double julianDayUT = 36525.0 * T + 2415020.0;
  const double julianDayET = julianDayUT + swe_deltat(julianDayUT);

  // Obliquity (true, mean) and nutation (longitude, obliquity), in degrees.
  double nutation[6] = {};
  char error[AS_MAXCH] = "";
  swe_calc(julianDayET, SE_ECL_NUT, 0, nutation, error);
  const double meanObliquity = nutation[1];
  const double trueObliquity = meanObliquity + nutation[3];

  const double armc =
      settings.geographicHouses
          ? -longitude
          : swe_degnorm(15.0 * swe_sidtime0(julianDayUT, trueObliquity, nutation[2]) - longitude);
  double cusps[13] = {};
  double angles[10] = {};
  // At polar latitudes the library answers Placidus and Koch with its own
  // fallback cusps, which serve as they are.
  swe_houses_armc(armc, latitude, trueObliquity, letter, cusps, angles);

  siderealCorrection = -swe_get_ayanamsa(julianDayET);
  const double offset =
      settings.siderealAdjustment + (settings.siderealZodiac ? siderealCorrection : 0.0);
  runState.siderealOffset = offset;

  ascendant = NormalizeDegrees(angles[SE_ASC] + offset);
  midheaven = NormalizeDegrees(angles[SE_MC] + offset);
  vertex = NormalizeDegrees(angles[SE_VERTEX] + offset);
  eastPoint = NormalizeDegrees(angles[SE_EQUASC] + offset);
  ramc = angles[SE_ARMC] / DegreesPerRadian;
  obliquity = meanObliquity / DegreesPerRadian;
  for (int i = 1; i <= 12; i++) currentPositions.cusp[i] = NormalizeDegrees(cusps[i] + offset);

  if (letter == 'A') {
    // The own routines work from the angles in RunState, and their quadrant
    // fix may turn one of them; the caller gets the angles they used.
    runState.ascendant = ascendant;
    runState.midheaven = midheaven;
    runState.mcRightAscension = ramc;
    runState.obliquity = obliquity;
    ComputeHouseCusps(system);
    ascendant = runState.ascendant;
    midheaven = runState.midheaven;
  }
}
