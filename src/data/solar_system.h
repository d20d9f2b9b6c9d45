// Facts about the bodies of the solar system, objects 0 (the Earth) to 15
// (Vesta); the day, mass, axis and satellite tables hold objects 0 to 10.
#pragma once

constexpr int SolarSystemBodyCount = 16;
constexpr int SolarSystemPlanetCount = 11;

extern const double PlanetDistanceTable[SolarSystemBodyCount];   // 10^6 km from the Sun (the Moon from the Earth)
extern const double PlanetYearTable[SolarSystemBodyCount];       // orbital period in years
extern const double PlanetDiameterTable[SolarSystemBodyCount];   // km
extern const double PlanetDayTable[SolarSystemPlanetCount];      // rotation in hours
extern const double PlanetMassTable[SolarSystemPlanetCount];     // Earth masses
extern const double PlanetAxisTable[SolarSystemPlanetCount];     // axis tilt in degrees
extern const unsigned char PlanetSatelliteTable[SolarSystemPlanetCount];
