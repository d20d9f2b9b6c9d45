#include "compute/pass_casts.h"

#include "shell/run_state.h"
#include "shell/settings.h"

void LeaveOutForPass(int object) {
  PassCastRecord& record = runState.passCasts;
  if (RestrictTable[object]) return;
  record.leftOut[object] = 1;
  record.transitRestriction[object] = TransitRestrictTable[object];
  RestrictTable[object] = 1;
  TransitRestrictTable[object] = 1;
}

void ForgetPassCasts() {
  PassCastRecord& record = runState.passCasts;
  for (int object = 0; object < ObjCount; object++) {
    if (!record.leftOut[object]) continue;
    RestrictTable[object] = 0;
    TransitRestrictTable[object] = record.transitRestriction[object];
  }
  record = PassCastRecord{};
}

SteppedCasts::SteppedCasts() : outer_(runState.passCasts.stepping) {
  runState.passCasts.stepping = true;
}

SteppedCasts::~SteppedCasts() { runState.passCasts.stepping = outer_; }

bool IsSteppingCasts() { return runState.passCasts.stepping; }
