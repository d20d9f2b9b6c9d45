// The geometry of the planetary angle lines, shared by the text listing and
// the map: where on the Earth an object stands on the Midheaven or the Nadir
// (a meridian) and where it rises or sets (a curve over the latitudes).
// Longitudes are degrees, west positive, in (-180, 180]; angles in radians.
#pragma once

#include "shell/constants.h"

struct EquatorialPosition {
  double rightAscension;  // radians
  double declination;     // radians
};

// The right ascension and declination, with the fixed obliquity, of every
// unrestricted object of currentPositions, and always of the Midheaven (from
// the run's midheaven), the sidereal offset taken out and -s degrees put in.
void ComputeAngleLineEquator(EquatorialPosition (&positions)[ObjCount]);

// The chart's longitude (degrees west) shifted into [0, 360), as the lines
// are reckoned from it.
double ShiftedChartLongitude(double chartLongitude);
// The longitude of an object's Midheaven line; its Nadir line lies 180 away.
double ComputeMidheavenLine(double rightAscension, double midheavenAscension,
                            double shiftedLongitude);
double ComputeNadirLine(double midheavenLine);
// The sidereal angle of the Greenwich meridian (radians).
double ComputeGreenwichAngle(double midheavenAscension, double shiftedLongitude);
// The ascensional difference asin(tan dec tan lat); false where the object
// neither rises nor sets at the latitude (|tan dec tan lat| > 1).
bool ComputeAscensionalDifference(double declination, double latitude, double& difference);
// The longitudes where the object rises and where it sets at the latitude of
// an ascensional difference.
double ComputeAscendantLine(double rightAscension, double difference, double greenwichAngle);
double ComputeDescendantLine(double rightAscension, double difference, double greenwichAngle);
