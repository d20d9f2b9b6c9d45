/*
 * Marks in runState.passCasts tie the restriction tables to a pass: LeaveOutForPass sets them, and
 * ForgetPassCasts restores the marked objects from the copies BeginPassCasts took.
 */
#include "compute/pass_casts.h"

#include <cstring>

#include "shell/run_state.h"
#include "shell/settings.h"

void LeaveOutForPass(int object) {
  // An object already restricted gets no mark, so ForgetPassCasts leaves its entries alone.
  if (RestrictTable[object]) return;
  runState.passCasts.leftOut[object] = 1;
  RestrictTable[object] = 1;
  TransitRestrictTable[object] = 1;
}

void BeginPassCasts() {
  // Must precede the copying: otherwise the earlier pass's restrictions would be copied as the
  // starting ones, and the reset would wipe the new copies.
  ForgetPassCasts();
  PassCastRecord& record = runState.passCasts;
  std::memcpy(record.restriction, RestrictTable, sizeof record.restriction);
  std::memcpy(record.transitRestriction, TransitRestrictTable, sizeof record.transitRestriction);
}

void ForgetPassCasts() {
  PassCastRecord& record = runState.passCasts;
  for (int object = 0; object < ObjCount; object++) {
    if (!record.leftOut[object]) continue;
    RestrictTable[object] = record.restriction[object];
    TransitRestrictTable[object] = record.transitRestriction[object];
  }
  record = PassCastRecord{};
}

// Keeping the outer values lets scopes nest; the destructor puts them back.
SteppedCasts::SteppedCasts(const StepReads& reads)
    : outerStepping_(runState.passCasts.stepping), outerReads_(runState.passCasts.reads) {
  PassCastRecord& record = runState.passCasts;
  record.stepping = true;
  record.reads = reads;
  // A cast before these steps is none of theirs.
  record.lastMomentKnown = false;
}

SteppedCasts::~SteppedCasts() {
  PassCastRecord& record = runState.passCasts;
  record.stepping = outerStepping_;
  record.reads = outerReads_;
  // Nor is one of these steps a cast of the steps around them.
  record.lastMomentKnown = false;
}

bool IsSteppingCasts() { return runState.passCasts.stepping; }

const StepReads& ReadsOfCasts() {
  static const StepReads everything{};
  // While stepping, this refers to the live record, so a nested SteppedCasts changes what the
  // caller sees.
  return runState.passCasts.stepping ? runState.passCasts.reads : everything;
}
