/*
 * Does the arithmetic on angles, signs and base-60 values, small text and memory work, and the
 * lookups of dignities, ray shares and aspect orbs. Signs are numbered 1 to 12, and WrapSignNumber
 * brings any number back into that range; SignIndexOfLongitude counts from 0 instead.
 * ComputeSignRayShares fills a shared table from SignRayTable and has to run before
 * BuildDignityCode can give ray marks. BuildDignityCode returns a static buffer that its next call
 * overwrites.
 */
#include "shell/helpers.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "data/names.h"
#include "data/tables.h"
#include "shell/settings.h"

// All zero until ComputeSignRayShares has run; row 0 and column 0 are not filled, so signs and
// rays index it directly.
int SignRayShareTable[13][8];

namespace {

// Changes ASCII letters only, so the result does not depend on the locale.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void SwapDoubles(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}

int MeasureTextLength(const char* text) {
  const size_t length = std::strlen(text);
  return length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

// Orders as strcmp does, except that bytes count as signed: those above 127 sort before ASCII on
// every platform.
int CompareText(const char* a, const char* b) {
  int i = 0;
  while (a[i] != '\0' && a[i] == b[i]) i++;
  return static_cast<signed char>(a[i]) - static_cast<signed char>(b[i]);
}

void ClearBytes(void* buffer, int count) {
  if (count > 0) std::memset(buffer, 0, static_cast<size_t>(count));
}

// Copies upward from the first byte; a count of zero or less copies nothing.
void CopyBytes(const void* source, void* destination, int count) {
  const unsigned char* from = static_cast<const unsigned char*>(source);
  unsigned char* to = static_cast<unsigned char*>(destination);
  for (int i = 0; i < count; i++) to[i] = from[i];
}

double GetRealSign(double x) {
  if (x < 0.0) return -1.0;
  if (x == 0.0) return 0.0;
  return 1.0;
}

int TruncateToRange(double value, int low, int high) {
  // NaN must go first: it fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) value = 0.0;
  if (value >= static_cast<double>(high)) return high;
  if (value <= static_cast<double>(low)) return low;
  return static_cast<int>(value);
}

int TruncateToInt(double value) { return TruncateToRange(value, INT_MIN, INT_MAX); }

int SignIndexOfLongitude(double longitude) { return TruncateToRange(longitude, 0, 359) / 30; }

// Gives the direction of the point in radians, from 0 up to a full turn, counted from the positive
// x axis. The origin gives HalfPi.
double ComputeAngleFromXY(double x, double y) {
  double c;
  if (x == 0.0) {
    c = y < 0.0 ? -HalfPi : HalfPi;
  } else if (y != 0.0) {
    c = std::atan(y / x);
  } else {
    c = x < 0.0 ? Pi : 0.0;
  }
  // The arctangent covers only half a turn, so a negative angle is lifted by Pi, and a point below
  // the axis by Pi more: x = 1, y = -1 goes from -Pi/4 to 3Pi/4 to 7Pi/4.
  if (c < 0.0) c += Pi;
  if (y < 0.0) c += Pi;
  return c;
}

// A single turn of correction covers every ordinary angle exactly as it always
// has; anything further out is reduced by fmod in one step, never by a loop.
double NormalizeDegrees(double angle) {
  if (angle >= 360.0) {
    angle -= 360.0;
  } else if (angle < 0.0) {
    angle += 360.0;
  }
  // A tiny negative angle plus 360 can round to exactly 360, which fails this test and becomes 0
  // below. 750 arrives here as 390 and leaves as 30.
  if (angle >= 0.0 && angle < 360.0) return angle;
  double r = std::fmod(angle, 360.0);
  if (r < 0.0) r += 360.0;
  return r >= 360.0 ? 0.0 : r;
}

// The same steps as NormalizeDegrees, on a circle of TwoPi.
double NormalizeRadians(double angle) {
  if (angle >= TwoPi) {
    angle -= TwoPi;
  } else if (angle < 0.0) {
    angle += TwoPi;
  }
  if (angle >= 0.0 && angle < TwoPi) return angle;
  double r = std::fmod(angle, TwoPi);
  if (r < 0.0) r += TwoPi;
  return r >= TwoPi ? 0.0 : r;
}

int64_t DivideRoundingDown(int64_t a, int64_t b) {
  if (b == 0) return a;
  // The one quotient that does not fit: saturate instead of overflowing.
  if (b == -1) return a == INT64_MIN ? INT64_MAX : -a;
  int64_t q = a / b;
  // Division cuts toward zero, so an inexact negative quotient is one too high: -7 / 2 gives -3
  // and becomes -4.
  if (((a < 0) != (b < 0)) && a % b != 0) q--;
  return q;
}

// Matches a word of at least three letters that is the start of a name, ignoring case. The first
// such entry wins, so table order decides between names with the same start.
int LookupAlias(const AliasEntry* table, const char* word) {
  for (const AliasEntry* entry = table; entry->value >= 0; entry++) {
    int i = 0;
    while (word[i] != '\0' && UpperAscii(word[i]) == UpperAscii(entry->name[i])) i++;
    if (word[i] == '\0' && i >= 3) return entry->value;
  }
  return -1;
}

int WrapSignNumber(int n) {
  // 64 bits keep n - 1 from overflowing at the lowest int. 0 gives -1, then 11, then 12; 13 gives
  // 1.
  const int64_t r = (static_cast<int64_t>(n) - 1) % 12;
  return static_cast<int>((r < 0 ? r + 12 : r) + 1);
}

// Works on the magnitude and puts the sign back: -5.30 becomes -5.5. ConvertDecimalToBase60 is the
// reverse.
double ConvertBase60ToDecimal(double value) {
  const double s = GetRealSign(value);
  const double a = std::fabs(value);
  return s * (std::floor(a) + (a - std::floor(a)) * 100.0 / 60.0);
}

double ConvertDecimalToBase60(double value) {
  const double s = GetRealSign(value);
  const double a = std::fabs(value);
  return s * (std::floor(a) + (a - std::floor(a)) * 60.0 / 100.0);
}

// The shorter way round, 0 to 180 for angles on one circle: 350 and 10 differ by 340, which gives
// 20.
double MeasureArcDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return d < 180.0 ? d : 360.0 - d;
}

// Positive when b lies ahead of a: from 350 to 10, d is -340 and the result 20; from 10 to 350 it
// is -20.
double MeasureSignedArc(double a, double b) {
  const double d = b - a;
  return std::fabs(d) < 180.0 ? d : GetRealSign(d) * (std::fabs(d) - 360.0);
}

// The plain average can fall on the far side: 350 and 10 average to 180, which is 170 from 350, so
// the opposite point, 0, is returned.
double ComputeNearMidpoint(double a, double b) {
  const double m = (a + b) / 2.0;
  return MeasureArcDistance(a, m) < 90.0 ? m : NormalizeDegrees(m + 180.0);
}

const char* BuildDignityCode(int object, int sign) {
  static char code[7];
  // Six characters and the end mark: position 0 is the summary, 1 to 5 hold one kind of mark each.
  // An object out of range returns this blank code.
  std::memcpy(code, "-_____", sizeof code);
  if (object < 0 || object > ObjLastUranian) return code;

  const int opposite = WrapSignNumber(sign + 6);
  // A match with the sign itself wins over a match with the opposite sign.
  auto mark = [&](int position, int ruled, int coRuled, char here, char across) {
    if (ruled == sign || coRuled == sign) {
      code[position] = here;
    } else if (ruled == opposite || coRuled == opposite) {
      code[position] = across;
    }
  };
  mark(1, RuledSignTable[object], CoRuledSignTable[object], 'R', 'd');
  mark(4, ExaltationTable[object], ExaltationTable[object], 'X', 'f');
  if (settings.pass.listingEsoteric) {
    mark(2, EsotericRuledSignTable[object], EsotericCoRuledSignTable[object], 'S', 's');
    mark(3, HierarchicalRuledSignTable[object], HierarchicalCoRuledSignTable[object], 'H', 'h');
    const int ray = ObjectRayTable[object];
    if (ray >= 1 && ray <= 7 && sign >= 1 && sign <= 12) {
      if (SignRayShareTable[sign][ray] > 0) {
        code[5] = 'Y';
      } else if (SignRayShareTable[opposite][ray] > 0) {
        code[5] = 'z';
      }
    }
  }
  // The summary takes the first mark in this order, not in the order of the positions: a ruler
  // whose exaltation is in the opposite sign gives RR__f_.
  for (int position : {1, 4, 2, 3, 5}) {
    if (code[position] != '_') {
      code[0] = code[position];
      break;
    }
  }
  return code;
}

void ComputeSignRayShares() {
  for (int sign = 1; sign <= 12; sign++) {
    int* shares = SignRayShareTable[sign];
    for (int ray = 1; ray <= 7; ray++) shares[ray] = 0;
    int count = 0;
    for (int v = SignRayTable[sign]; v != 0; v /= 10) {
      const int digit = v % 10;
      if (digit >= 1 && digit <= 7) {
        shares[digit] = 1;
        count++;
      }
    }
    // A sign without any ray digit keeps all its shares at 0.
    if (count == 0) continue;
    // 420 divides evenly by every count from 1 to 7, so the shares stay whole: the digits 147 give
    // 140 to each of three rays.
    for (int ray = 1; ray <= 7; ray++) shares[ray] *= 420 / count;
  }
}

// The smallest of the three limits holds, and both additions come after it, so the result can
// exceed an object's maximum: limits 7, 5 and 10 with additions 1 and 0 give 6.
double ComputeAspectOrb(int object1, int object2, int aspect) {
  object1 = ObjectTableEntry(object1);
  object2 = ObjectTableEntry(object2);
  double orb = AspectOrbTable[aspect];
  if (ObjectMaxOrbTable[object1] < orb) orb = ObjectMaxOrbTable[object1];
  if (ObjectMaxOrbTable[object2] < orb) orb = ObjectMaxOrbTable[object2];
  return orb + ObjectOrbAddTable[object1] + ObjectOrbAddTable[object2];
}

const char* GetAspectAbbreviation(int aspect) {
  // The names used for parallel aspects stand AspectCount places further on in the same table.
  if (settings.pass.parallelAspects && (aspect == AspParallel || aspect == AspContraparallel))
    return AspectAbbrevTable[aspect + AspectCount];
  return AspectAbbrevTable[aspect];
}
