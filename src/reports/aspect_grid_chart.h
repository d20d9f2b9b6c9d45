// The aspect and midpoint grid of -g for one chart.
#pragma once

// Prints the filled grid: aspects below the diagonal, midpoints above it and
// each object's own cell on it; under -I the aspect paragraphs instead.
void PrintAspectGrid();
