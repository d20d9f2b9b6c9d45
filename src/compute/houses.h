// The angles of a chart (RAMC, Midheaven, Ascendant, East Point, Vertex) and
// its house cusps in the 17 house systems, by the program's own formulas.
//
// The routines read the working values of currentChart while a chart is cast
// (universal time in decimal hours, longitude in decimal degrees west positive,
// latitude in radians) and the RunState fields mcRightAscension, obliquity,
// siderealOffset, midheaven, ascendant and julianCenturies; they write RunState
// and the cusps 1..12 of currentPositions.
#pragma once

#include "shell/constants.h"

// Writes mcRightAscension (radians) and gives the Vertex longitude in degrees.
void ComputeRamcAndVertex(double& vertex);
// Longitudes in degrees, the sidereal offset included.
double ComputeMidheaven();
double ComputeAscendant();
double ComputeEastPoint();

// "The %s system of houses is not defined at extreme latitudes.", once a pass.
void WarnHouseSystemUndefined(int system);

// Fills cusps 1..12 in the given system; may first turn the Midheaven or the
// Ascendant by 180 degrees so that the Ascendant follows the Midheaven.
void ComputeHouseCusps(int system);

void ComputeHousesPlacidus();
void ComputeHousesKoch();
void ComputeHousesEqual();
void ComputeHousesCampanus();
void ComputeHousesMeridian();
void ComputeHousesRegiomontanus();
void ComputeHousesPorphyry();
void ComputeHousesMorinus();
void ComputeHousesTopocentric();
void ComputeHousesAlcabitius();
void ComputeHousesEqualMC();
void ComputeHousesSRatio();
void ComputeHousesSDelta();
void ComputeHousesWhole();
void ComputeHousesVedic();
void ComputeHousesNull();

// One intermediate Placidus cusp in degrees, without the sidereal offset.
double IteratePlacidusCusp(bool upper, double offsetDegrees, double divisor);
// One Topocentric cusp in radians, without the sidereal offset, for the pole
// height held in the working latitude of currentChart.
double ComputeTopocentricCusp(double offsetDegrees);
