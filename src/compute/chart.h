// Casting a chart: from the date, time and place of currentChart to the
// positions of currentPositions, the space coordinates and the angles, day
// number, time and obliquity in runState; with the transforms the switches
// select and the placement of objects in houses.
#pragma once

#include "compute/positions.h"
#include "shell/settings.h"

// Casts currentChart and returns T (Julian centuries from 1900). computeTime 0
// keeps the julianDay and julianCenturies already in runState.
double ComputeChart(int computeTime);

// Turns the fields of currentChart into working values (universal time in
// decimal hours, longitude in decimal degrees, latitude in radians), computes
// day number and T, and without the library the obliquity and the sidereal
// offset. Returns the date's sidereal correction in degrees (0 with the library).
double PrepareChartTimeAndPlace(int computeTime);

// Whether a cast of currentChart now would compute the moment of the last
// cast of a report's steps: cast again, it would give the same positions (the
// end of one day is the start of the next).
bool IsLastStepMoment();

// Positions of objects 1..42 from the ephemeris for time T, moved to the
// central object of -h.
void ComputeEphemerisPlanets(double T);

// House 1..12 of a longitude among the cusps of currentPositions.
int FindHouseOfLongitude(double longitude);
// House of every object 0..89 into currentPositions.house.
void AssignObjectHouses();

double ComputeDecanPosition(double longitude);
double ComputeNavamsaPosition(double longitude);

// What a cast leaves behind: the positions, the space coordinates and the
// angles, day number and time in runState. Charts that cast other moments
// (sector search, ephemeris) put the pass's chart back from it afterwards,
// whatever kind of chart the pass holds (a composite too).
struct CastChartState {
  ChartInput chart;
  PositionSet positions;
  double spaceX[ObjTableCount], spaceY[ObjTableCount], spaceZ[ObjTableCount];
  double julianDay, julianCenturies, siderealOffset;
  double midheaven, ascendant, mcRightAscension, obliquity;
};
void SaveCastChart(CastChartState& state);
void RestoreCastChart(const CastChartState& state);
