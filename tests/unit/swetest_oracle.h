// Runs Debian's swetest program, the independent check of positions, cusps,
// sidereal time and Julian days.
#pragma once

#include <string>
#include <vector>

// The non-empty lines that "swetest ARGUMENTS -head" prints, with the
// installed data files named (-edir); SE_EPHE_PATH, when a test sets it,
// still wins, as it does for the program.
std::vector<std::string> RunSwetest(const std::string& arguments);

// The last count numbers of a line (a body's name may hold blanks).
std::vector<double> TrailingNumbers(const std::string& line, size_t count);
