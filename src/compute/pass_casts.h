// Objects that a cast of the current pass could not compute: their
// restriction for the rest of the pass, and the casts of a report that steps
// one chart through time, which leave such an object out of one step only.
#pragma once

#include "shell/run_state.h"

// Restricts an object in both restriction tables until the pass ends.
void LeaveOutForPass(int object);
// Starts a pass: forgets what an earlier pass left out and notes both
// restriction tables as the switches left them.
void BeginPassCasts();
// Gives what LeaveOutForPass restricted the restrictions the pass began with
// (a cast may run while a table is replaced for a while, as the transits of
// -T are cast with the transit restrictions) and ends any stepping; the chart
// pass calls it at its end.
void ForgetPassCasts();

// While one lives, the casts are the steps of one report (a table of days, a
// search, a walk through a day): an object that a step cannot compute is
// marked uncomputed in that step's positions only (PositionSet::uncomputed)
// and stays in the pass, since another step may compute it; the report leaves
// it out of every step it is missing from. Outside, an object a cast cannot
// compute is left out for the rest of the pass. The recast of the pass's own
// chart that ends such a report comes after its scope.
//
// The report names what its steps read of each cast, and the casts leave out
// the rest; all its steps are cast with the same settings and restrictions.
class SteppedCasts {
 public:
  explicit SteppedCasts(const StepReads& reads = StepReads{});
  ~SteppedCasts();
  SteppedCasts(const SteppedCasts&) = delete;
  SteppedCasts& operator=(const SteppedCasts&) = delete;

 private:
  bool outerStepping_;
  StepReads outerReads_;
};

bool IsSteppingCasts();
// What the steps read; everything outside the steps of a report.
const StepReads& ReadsOfCasts();
