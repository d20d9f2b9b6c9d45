// The one-line text of an object pair or an event that the aspect and
// midpoint lists, the searches and the influence listings print on every line.
#pragma once

// Event kinds passed in place of an aspect number.
constexpr int EventSignChange = -1;
constexpr int EventStation = -2;

// object1, sign1 (1..12), direction1 (positive direct, negative retrograde, 0
// stationary); the aspect 1..18, 0 for a plain pair, or an event kind; object2
// (for a sign change the new sign; for a station nonzero when the object turns
// retrograde), sign2, direction2; the mode letter of the caller:
//   'a' aspect list, 'm' midpoint list, 'A' and 'M' their comparison forms,
//   'D' day aspects by influence, 'T' and 'U' transits by influence,
//   'd' and 'e' day search, 't' and 'u' transit search ('e', 'u', 'U' progressed).
// The colour is left at the last one set.
void PrintAspectEventText(int object1, int sign1, int direction1, int aspect, int object2,
                          int sign2, int direction2, char mode);
