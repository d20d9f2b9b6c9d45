// The state of the current run, shared by every subsystem.
#pragma once

#include <cstdio>

struct RunState {
  int chartGiven;
  int progressedTransits;
  int transitReturns;
  int separatorPending;
  int showSeconds;
  int parsingCommandLine;
  int graphicsFilesForbidden;
  int ephemerisErrorShown;
  const char* programPath;
  const char* textOutputPath;
  const char* chartOutputPath;
  // Words that followed the file name of the last -o given among the process's
  // own arguments; they point into the argument list, which lives as long.
  const char* const* commentWords;
  int commentWordCount;  // number of comment words plus one (the file name)
  int outputColumn;
  int outputLineCount;
  double siderealOffset;        // degrees
  double julianDay;             // day number of the chart's date
  double progressionJulianDay;
  FILE* outputFile;
  double julianCenturies;       // T
  double midheaven;             // degrees
  double ascendant;             // degrees
  double mcRightAscension;      // radians
  double obliquity;             // radians
};

extern RunState runState;

// Display colour 0..15 of each object for the current pass.
extern int ResolvedObjectColorTable[90];
