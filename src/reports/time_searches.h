// The searches that step a chart through time: the day, month and year
// search of sign changes, stations and aspects (-d), and the transits,
// progressions and returns to the chart (-t).
#pragma once

// progressed: step the progressed chart instead of the sky. Each returns the
// T of the final cast, which recasts the main chart.
double SearchDayEvents(int progressed);
double SearchTransits(int progressed);
