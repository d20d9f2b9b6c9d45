// The relationship charts of the -r and -y switches: two charts cast and
// combined, and the differences or the biorhythm between their moments.
#pragma once

// The weight ratio r = w1 / (w1 + w2): the combined charts lie r of the way
// from chart 1 to chart 2.
double ComputeWeightRatio();
// The point r of the way from a to b along the shorter arc, in [0, 360).
double InterpolateLongitude(double a, double b, double ratio);

// Casts chart 1 (currentChart, copied to mainChart) into chartPositions1 and
// chart 2 (secondChart, or chart 1 progressed to its moment) into
// chartPositions2, and leaves in currentPositions what the mode shows: the
// composite, the time-space midpoint chart cast as an ordinary chart (the
// mode then becomes 0), or chart 2's objects in chart 1's houses. The date
// span and biorhythm modes leave the days between the charts in julianDay.
void ComputeRelationshipCharts();

// -rd: the span between the two charts in units from years to seconds and the
// distance between their places; -rb: the biorhythm around the span.
void PrintTimeSpanOrBiorhythm();
