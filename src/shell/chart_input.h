// Chart input: a chart from its sources.
#pragma once

#include "shell/settings.h"

// Fills currentChart from "nul", "set", "now", "tty" (the console questions)
// or a chart file, and marks that a chart was given; false when a chart file
// could not be read.
bool LoadChartInput(const char* source);

// Loads a chart into a slot (secondChart, thirdChart, fourthChart) through
// currentChart, which starts as `start`; currentChart, the current positions
// and the space coordinates are as before afterwards. A chart given by
// positions alone keeps its positions aside for its cast.
bool LoadChartIntoSlot(const char* source, ChartInput& slot, const ChartInput& start);
