#include "compute/swiss.h"

#include <swephexp.h>

#include <limits>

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

static_assert(UranianFirstLibraryBody == SE_FICT_OFFSET_1 &&
                  UranianFirstLibraryBody + UranianOrbitIndexLimit == SE_FICT_MAX,
              "the -Ye indices name the library's fictitious bodies");

// The library's body number of an object, or -1 when the library has none.
int GetSwissBody(int object, int heliocentric) {
  if (object == ObjSun) return heliocentric ? SE_EARTH : SE_SUN;
  if (object >= ObjMoon && object <= ObjPluto) return object - 1;
  if (object == ObjChiron) return SE_CHIRON;
  if (object >= ObjCeres && object <= ObjVesta) return object - ObjCeres + SE_CERES;
  if (object == ObjNorthNode) return settings.trueNode ? SE_TRUE_NODE : SE_MEAN_NODE;
  if (object == ObjLilith) return SE_MEAN_APOG;
  if (object >= ObjFirstUranian && object <= ObjLastUranian)
    return UranianOrbitIndexTable[object - ObjFirstUranian] + UranianFirstLibraryBody;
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

// Delta T depends on the moment alone (the program never sets the tidal
// acceleration), and a cast asks for it for its houses and for each body at
// the same moment: the value of the last moment serves again.
double DeltaTOf(double julianDayUT) {
  static double lastDay = std::numeric_limits<double>::quiet_NaN();
  static double lastDeltaT = 0.0;
  if (julianDayUT != lastDay) {
    lastDeltaT = swe_deltat(julianDayUT);
    lastDay = julianDayUT;
  }
  return lastDeltaT;
}

}  // namespace

void EnsureSwissPath() {
  if (swissPathSet) return;
  swe_set_ephe_path(EphemerisPath);
  swissPathSet = 1;
}

int ComputeSwissObject(int object, int heliocentric, double& longitude, double& latitude,
                       double& speed, double& distance, double julianDayUT) {
  EnsureSwissPath();
  const int body = GetSwissBody(object, heliocentric);
  if (body < 0) return 0;

  // The data files are the library's default, so naming them gives the same
  // positions; but the library hands back its last result of a body for the
  // same moment only when the flags match the ones it keeps with it, which
  // name them. The searches cast the end of each step again as the start of
  // the next.
  int32 flags = SEFLG_SWIEPH | SEFLG_SPEED;
  // The nodes and the apogee are points of the Moon's orbit about the Earth.
  if (heliocentric && object != ObjNorthNode && object != ObjLilith) flags |= SEFLG_HELCTR;
  if (settings.truePositions) flags |= SEFLG_TRUEPOS;
  if (settings.topocentric && !heliocentric) {
    flags |= SEFLG_TOPOCTR;
    swe_set_topo(-currentChart.longitude, currentChart.latitude * DegreesPerRadian,
                 settings.defaultElevation);
  }

  const double julianDayET = julianDayUT + DeltaTOf(julianDayUT);
  double result[6];
  char error[AS_MAXCH] = "";
  // A data file that is missing for the Sun, the Moon or a planet only makes
  // the library fall back on its own theory; that is no failure.
  if (swe_calc(julianDayET, body, flags, result, error) < 0) {
    ShowEphemerisWarning(error);
    return 0;
  }
  longitude = result[0];
  latitude = result[1];
  distance = result[2];
  speed = result[3];
  return 1;
}

SwissHouses ComputeSwissHouses(int system, double T, double longitude, double latitude) {
  EnsureSwissPath();
  const char letter = GetSwissHouseLetter(system);
  const double julianDayUT = JulianDayFromCenturies(T);
  const double julianDayET = julianDayUT + DeltaTOf(julianDayUT);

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
  SwissHouses houses{};
  // At polar latitudes the library answers Placidus and Koch with its own
  // fallback cusps and a negative return.
  houses.fellBack = swe_houses_armc(armc, latitude, trueObliquity, letter, cusps, angles) < 0;
  houses.ownFormulaCusps = letter == 'A';

  houses.siderealCorrection = ComputeSwissSiderealCorrection(T);
  const double offset = runState.siderealOffset;

  houses.ascendant = NormalizeDegrees(angles[SE_ASC] + offset);
  houses.midheaven = NormalizeDegrees(angles[SE_MC] + offset);
  houses.vertex = NormalizeDegrees(angles[SE_VERTEX] + offset);
  houses.eastPoint = NormalizeDegrees(angles[SE_EQUASC] + offset);
  houses.ramc = angles[SE_ARMC] / DegreesPerRadian;
  houses.obliquity = meanObliquity / DegreesPerRadian;
  for (int i = 1; i <= 12; i++) houses.cusp[i] = NormalizeDegrees(cusps[i] + offset);
  return houses;
}

double ComputeSwissSiderealCorrection(double T) {
  EnsureSwissPath();
  double correction = 0.0;
  if (settings.siderealZodiac || settings.fixedStars) {
    const double julianDayUT = JulianDayFromCenturies(T);
    correction = -swe_get_ayanamsa(julianDayUT + DeltaTOf(julianDayUT));
  }
  runState.siderealOffset =
      settings.siderealAdjustment + (settings.siderealZodiac ? correction : 0.0);
  return correction;
}
