// The English meanings and the genitive rules of the 88 constellations, in
// the order of the constellation names (entry 0 empty, entry 89 the end).
#pragma once

#include "data/constellations.h"

// A meaning that begins with a blank is printed without "the ".
extern const char* const ConstellationMeaningTable[ConstellationCount + 2];
// How the Latin genitive is built from the name. A rule is a run of steps,
// one for each word of the name: a digit n drops the last n letters and the
// letters after it are appended; letters alone are appended; a blank, or the
// end of the rule, gives the word its default ending. A rule that begins with
// "!" declines the first word of the name alone.
extern const char* const ConstellationGenitiveTable[ConstellationCount + 2];
