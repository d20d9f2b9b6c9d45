#include "compute/pass_casts.h"

#include <cstring>

#include "shell/run_state.h"
#include "shell/settings.h"

void LeaveOutForPass(int object) {
  if (RestrictTable[object]) return;
  runState.passCasts.leftOut[object] = 1;
  RestrictTable[object] = 1;
  TransitRestrictTable[object] = 1;
}

void BeginPassCasts() {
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

SteppedCasts::SteppedCasts() : outer_(runState.passCasts.stepping) {
  runState.passCasts.stepping = true;
}

SteppedCasts::~SteppedCasts() { runState.passCasts.stepping = outer_; }

bool IsSteppingCasts() { return runState.passCasts.stepping; }
