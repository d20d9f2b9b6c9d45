// The Arabic parts of -P: the sensitive points of the current chart, each term
// 1 + term 2 - term 3, listed in table order or sorted by -Pz, -Pn or -Pf.
#pragma once

#include <array>

#include "data/arabic_parts.h"

// A part that is not computed holds this value.
constexpr double PartNotComputed = -360.0;
using ArabicPartValues = std::array<double, ArabicPartCount>;

// The value of one formula for currentPositions, PartNotComputed when a term
// reaches something the chart lacks; Fortune and Spirit are read from values.
double EvaluateArabicFormula(const char* formula, const ArabicPartValues& values);
// The formula column of the listing: the terms, the night mark and the kind.
void WriteArabicPartFormula(const char* formula);

// The value of each of the first partCount parts for currentPositions, in
// table order so that Fortune and Spirit are ready for the later parts.
void EvaluateArabicParts(ArabicPartValues& values);
// The order of -Pf: the difference of the first characters that differ,
// compared term 1, term 3, term 2 (-P0: term 1, term 2, term 3), then the
// night mark and the kind; 0 when the formulas are the same.
int CompareArabicPartFormulas(int first, int second);
void PrintArabicParts();
