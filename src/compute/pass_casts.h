// Objects that a cast of the current pass could not compute: what earlier
// casts of the pass gave them, and their restriction for the rest of the pass.
#pragma once

// One object as the ephemeris gave it.
struct EphemerisValues {
  double longitude;  // degrees, without the sidereal offset
  double latitude;   // degrees
  double speed;      // degrees a day
  double distance;   // AU
};

// Keeps the values the ephemeris gave an object (0..42) in this pass.
void RememberEphemerisValues(int object, const EphemerisValues& values);
// The values kept for an object by an earlier cast of the pass; false when
// there are none.
bool RecallEphemerisValues(int object, EphemerisValues& values);
// The casts from here on belong to another chart (another moment than the
// next step of the casts before, as a search or a second chart starts): the
// values kept so far no longer stand in for a body that cannot be computed.
void StartCastSequence();
// Restricts an object in both restriction tables until the pass ends.
void LeaveOutForPass(int object);
// Lifts the restrictions of LeaveOutForPass and forgets the kept values; the
// chart pass calls it at its start and its end.
void ForgetPassCasts();
