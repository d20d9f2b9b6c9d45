// The facts about the bodies of the solar system of -HS.
#include <cmath>

#include "data/solar_system.h"
#include "reports/chart_text.h"
#include "reports/info_tables.h"
#include "shell/constants.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

constexpr double EarthMassKilograms = 5.974e24;

// Mean density in grams per cubic centimetre of a body of the given mass
// (Earth masses) and diameter (km).
double ComputeDensity(double mass, double diameter) {
  const double radius = diameter * 1000.0 / 2.0;  // metres
  const double volume = 4.0 / 3.0 * Pi * radius * radius * radius;
  return EarthMassKilograms * mass / 1000.0 / volume;
}

}  // namespace

void PrintSolarSystemTable() {
  WriteFormatted("%s planets:\n", programName);
  WriteText("   Name: Distance   Year Diameter     Day       Mass Density  ");
  WriteText("Axis Satellites\n\n");
  const double earthDistance = PlanetDistanceTable[ObjEarth];
  const double earthDiameter = PlanetDiameterTable[ObjEarth];
  for (int object = 0; object < SolarSystemBodyCount; object++) {
    SetTextColor(ObjectColor(object));
    WriteFormatted("%7s:%9.3f%7.2f%9.3f", ObjectName(object),
                   PlanetDistanceTable[object] / earthDistance, PlanetYearTable[object],
                   PlanetDiameterTable[object] / earthDiameter);
    if (object < SolarSystemPlanetCount)
      WriteFormatted("%8.2f%11.3f%8.2f%6.2f%11d", PlanetDayTable[object], PlanetMassTable[object],
                     ComputeDensity(PlanetMassTable[object], PlanetDiameterTable[object]),
                     PlanetAxisTable[object], PlanetSatelliteTable[object]);
    WriteChar('\n');
  }
  SetTextColor(-1);
}
