/*
 * Carries per-object state from one cast of a chart pass to the next in runState.passCasts, where
 * StartCastSequence drops the kept ephemeris values and only ForgetPassCasts also undoes the
 * restrictions.
 */
#include "compute/pass_casts.h"

#include "shell/run_state.h"
#include "shell/settings.h"

void RememberEphemerisValues(int object, const EphemerisValues& values) {
  PassCastRecord& record = runState.passCasts;
  record.hasEphemerisValues[object] = true;
  record.longitude[object] = values.longitude;
  record.latitude[object] = values.latitude;
  record.speed[object] = values.speed;
  record.distance[object] = values.distance;
}

bool RecallEphemerisValues(int object, EphemerisValues& values) {
  const PassCastRecord& record = runState.passCasts;
  if (!record.hasEphemerisValues[object]) return false;
  values = {record.longitude[object], record.latitude[object], record.speed[object],
            record.distance[object]};
  return true;
}

void StartCastSequence() {
  PassCastRecord& record = runState.passCasts;
  for (bool& kept : record.hasEphemerisValues) kept = false;
}

void LeaveOutForPass(int object) {
  PassCastRecord& record = runState.passCasts;
  // An object already restricted is skipped, so a second call cannot save the 1 written below as
  // the transit restriction to restore.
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
    // Zero is the value to restore, because LeaveOutForPass marks only objects whose entry was
    // zero.
    RestrictTable[object] = 0;
    TransitRestrictTable[object] = record.transitRestriction[object];
  }
  record = PassCastRecord{};
}
