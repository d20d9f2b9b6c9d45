// Chart input: a chart from its sources.
#pragma once

// Fills currentChart from "nul", "set", "now", "tty" (the console questions)
// or a chart file, and marks that a chart was given; false when a chart file
// could not be read.
bool LoadChartInput(const char* source);
