// The numbers every subsystem shares: objects, aspects, signs and house
// systems, the circle and time constants, and the small nudge against rounding.
#pragma once

#include <numbers>

// Circle constants; angles in radians unless a name says degrees.
constexpr double Pi = std::numbers::pi;
constexpr double HalfPi = Pi / 2.0;
constexpr double TwoPi = 2.0 * Pi;
constexpr double DegreesPerRadian = 180.0 / Pi;
constexpr double RadiansPerDegree = Pi / 180.0;

// The fixed obliquity of every conversion of positions into equatorial or
// horizon coordinates for display and search, in radians.
constexpr double ConstObliquity = 0.4092062118580066;

// A ten-millionth of a degree in radians, added where a value that should be
// a whole unit must not fall just below it when it is cut (135.5125 is held as
// 135.51249999..., which would show 44 seconds), where an exact zero must stay
// off an axis, and where a longitude on a cusp belongs to the house it begins.
constexpr double RoundingNudge = 1.7453e-9;

// Julian centuries T are counted from 1900 January 0.5 (Julian day 2415020).
constexpr double JulianDayOfT0 = 2415020.0;
constexpr double DaysPerJulianCentury = 36525.0;
constexpr double JulianDayFromCenturies(double T) { return DaysPerJulianCentury * T + JulianDayOfT0; }

enum ObjectNumber : int {
  ObjEarth = 0,
  ObjSun = 1,
  ObjMoon = 2,
  ObjMercury = 3,
  ObjVenus = 4,
  ObjMars = 5,
  ObjJupiter = 6,
  ObjSaturn = 7,
  ObjUranus = 8,
  ObjNeptune = 9,
  ObjPluto = 10,
  ObjChiron = 11,
  ObjCeres = 12,
  ObjPallas = 13,
  ObjJuno = 14,
  ObjVesta = 15,
  ObjNorthNode = 16,
  ObjSouthNode = 17,
  ObjLilith = 18,
  ObjFortune = 19,
  ObjVertex = 20,
  ObjEastPoint = 21,
  ObjAscendant = 22,
  ObjCusp2 = 23,
  ObjCusp3 = 24,
  ObjNadir = 25,
  ObjCusp5 = 26,
  ObjCusp6 = 27,
  ObjDescendant = 28,
  ObjCusp8 = 29,
  ObjCusp9 = 30,
  ObjMidheaven = 31,
  ObjCusp11 = 32,
  ObjCusp12 = 33,
  ObjVulcan = 34,
  ObjCupido = 35,
  ObjHades = 36,
  ObjZeus = 37,
  ObjKronos = 38,
  ObjApollon = 39,
  ObjAdmetos = 40,
  ObjVulkanus = 41,
  ObjPoseidon = 42,
  ObjFirstStar = 43,
  ObjLastStar = 89,
};

constexpr int ObjFirstCusp = ObjAscendant;
constexpr int ObjLastCusp = ObjCusp12;
constexpr int ObjFirstUranian = ObjVulcan;
constexpr int ObjLastUranian = ObjPoseidon;
constexpr int ObjLastPlanet = ObjPluto;
constexpr int ObjLast = ObjLastStar;
constexpr int ObjCount = 90;
// Per-object tables of settings: objects 0..42 and one entry for every star.
constexpr int ObjTableCount = 44;
constexpr int ObjStarEntry = ObjFirstStar;
constexpr int ObjStarCount = 47;

// The cusp object of house or sign n (1..12): 21 + n, the Ascendant for 1.
constexpr int CuspObject(int n) { return ObjEastPoint + n; }
// Star n (1..47) is object 42 + n.
constexpr int StarObject(int n) { return ObjLastUranian + n; }
// The entry of an object in the per-object tables of settings.
constexpr int ObjectTableEntry(int object) { return object > ObjLastUranian ? ObjStarEntry : object; }

enum AspectNumber : int {
  AspConjunct = 1,
  AspOpposite = 2,
  AspSquare = 3,
  AspTrine = 4,
  AspSextile = 5,
  AspInconjunct = 6,
  AspSemisextile = 7,
  AspSemisquare = 8,
  AspSesquiquadrate = 9,
  AspQuintile = 10,
  AspBiquintile = 11,
  AspSemiquintile = 12,
  AspSeptile = 13,
  AspNovile = 14,
  AspBinovile = 15,
  AspBiseptile = 16,
  AspTriseptile = 17,
  AspQuatronovile = 18,
};
constexpr int AspectCount = 18;
// In parallel mode (-ga) the first two aspects are the declination aspects.
constexpr int AspParallel = AspConjunct;
constexpr int AspContraparallel = AspOpposite;

enum SignNumber : int {
  SignAries = 1,
  SignTaurus = 2,
  SignGemini = 3,
  SignCancer = 4,
  SignLeo = 5,
  SignVirgo = 6,
  SignLibra = 7,
  SignScorpio = 8,
  SignSagittarius = 9,
  SignCapricorn = 10,
  SignAquarius = 11,
  SignPisces = 12,
};
constexpr int SignCount = 12;
// A sign or house number 1..12. An object of a chart that was never cast has
// no house (0), and no table indexed by houses may count it.
constexpr bool IsSignOrHouseNumber(int n) { return n >= 1 && n <= SignCount; }

enum HouseSystemNumber : int {
  HouseSystemPlacidus = 0,
  HouseSystemKoch = 1,
  HouseSystemEqual = 2,
  HouseSystemCampanus = 3,
  HouseSystemMeridian = 4,
  HouseSystemRegiomontanus = 5,
  HouseSystemPorphyry = 6,
  HouseSystemMorinus = 7,
  HouseSystemTopocentric = 8,
  HouseSystemAlcabitius = 9,
  HouseSystemKrusinski = 10,
  HouseSystemEqualMC = 11,
  HouseSystemSRatio = 12,
  HouseSystemSDelta = 13,
  HouseSystemWhole = 14,
  HouseSystemVedic = 15,
  HouseSystemNull = 16,
};
constexpr int HouseSystemCount = 17;
