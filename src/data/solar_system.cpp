// The solar-system facts of the -HS table.
#include "data/solar_system.h"

// Earth, Sun, Moon, Mercury to Pluto, Chiron, Ceres, Pallas, Juno, Vesta.
const double PlanetDistanceTable[SolarSystemBodyCount] = {
    149.59787, 0.0, 0.3844, 57.91, 108.2, 227.94, 778.33, 1426.98, 2870.99, 4497.07, 5913.52,
    2045.0028829, 413.93730629, 414.3860999, 399.27671503, 353.20057107};

const double PlanetYearTable[SolarSystemBodyCount] = {
    1.0, 0.0, 27.32166 / 365.25, 87.969 / 365.25, 224.701 / 365.25, 686.98 / 365.25, 11.8623,
    29.458, 84.01, 164.79, 248.54, 51.0, 4.6, 4.61, 4.36, 3.63};

const double PlanetDiameterTable[SolarSystemBodyCount] = {
    12756, 1392000, 3476, 4878, 12102, 6786, 142984, 120536, 51118, 49528, 2372,
    320, 955, 538, 226, 503};

const double PlanetDayTable[SolarSystemPlanetCount] = {
    24.0, 720.0, 655.728, 1407.6, 5832.24, 24.6229, 9.841, 10.233, 17.9, 19.2, 153.2928};

// The Sun is 332946 Earth masses; a mass of 322946 would give it a density
// of 1.37 instead of 1.41 grams per cubic centimetre.
const double PlanetMassTable[SolarSystemPlanetCount] = {
    1.0, 332946.0, 0.0123, 0.0553, 0.8149, 0.1074, 317.938, 95.181, 14.531, 17.135, 0.0022};

const double PlanetAxisTable[SolarSystemPlanetCount] = {
    23.5, 0.0, 6.7, 2.0, 2.7, 25.19, 3.12, 26.73, 82.14, 29.6, 57.54};

const unsigned char PlanetSatelliteTable[SolarSystemPlanetCount] = {
    1, 9, 0, 0, 0, 2, 16, 18, 15, 8, 1};
