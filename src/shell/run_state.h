// The state of the current run, shared by every subsystem.
#pragma once

#include <cstdio>

#include "shell/constants.h"

// What the steps of a report that steps one chart through time read of each
// cast. A step's cast leaves out what none of them reads; every other cast
// computes everything.
struct StepReads {
  // The angles, the cusps and the points made from them (objects 19..33).
  bool angles = true;
  // The Moon, which a cast computes even where it is restricted.
  bool moon = true;
  // The house of each object.
  bool houses = true;
};

// What a cast's results depend on that changes from one step to the next: T,
// the universal time of day where the program's own formulas compute the
// angles from it, and the progression date of a progressed chart.
struct CastMoment {
  double julianCenturies;
  double hours;
  double progressionJulianDay;
};

// What the casts of the current pass left out. An object that a cast cannot
// compute is left out of the pass's charts, restricted in both restriction
// tables until the pass ends, unless the cast is a step of a report that
// steps through time. Cleared at the start and the end of every pass.
struct PassCastRecord {
  unsigned char leftOut[ObjCount];
  // Both restriction tables as the pass began, given back to what was left
  // out: a cast may run while either table is replaced for a while.
  unsigned char restriction[ObjCount];
  unsigned char transitRestriction[ObjCount];
  bool stepping;  // a SteppedCasts lives
  StepReads reads;  // what the steps of the report read
  // The moment of the last cast of these steps.
  CastMoment lastMoment;
  bool lastMomentKnown;
};

struct RunState {
  int chartGiven;
  int progressedTransits;
  int transitReturns;
  int separatorPending;
  int showSeconds;
  int parsingCommandLine;
  int graphicsFilesForbidden;
  int ephemerisErrorShown;
  // Something the run was asked for could not be made (MarkRunFailed): the
  // normal end of the program is status 1.
  int runFailed;
  // The polar-latitude house warning has been shown in this pass.
  int houseWarningShown;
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
  PassCastRecord passCasts;
};

extern RunState runState;

// Display colour 0..15 of each object for the current pass.
extern int ResolvedObjectColorTable[90];
