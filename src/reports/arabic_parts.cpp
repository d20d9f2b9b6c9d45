/*
 * Evaluates and lists the Arabic parts, whose formulas are short fixed-column strings of three
 * terms, a night mark and a kind. ReadTerm cuts out a term, EvaluateTerm turns it into a longitude
 * of currentPositions or reports that it is not available, and EvaluateArabicFormula combines the
 * three. Fortune and Spirit are themselves the first two parts, so the values are filled in table
 * order and handed back to the later formulas. PrintArabicParts sorts indexes rather than the
 * table, then prints the computed parts.
 */
#include "reports/arabic_parts.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "compute/chart.h"
#include "compute/positions.h"
#include "data/names.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// The three terms of three characters fill columns 0..8, so the night mark and the kind follow at
// 9 and 10.
constexpr int NightMarkColumn = 9;
constexpr int KindColumn = 10;
constexpr int TermWidth = 3;
// The number of a term that names the part Fortune or Spirit.
constexpr int FortunePart = 0;
constexpr int SpiritPart = -1;
// Must differ from the object and house numbers and from SpiritPart, as EvaluateTerm rejects a
// term by this value.
constexpr int InvalidNumber = -99;

// The prefix decides what the number means: an object, a house, or the last two digits of a fixed
// degree.
struct PartTerm {
  char prefix;
  int number;
};

// Term k (0, 1, 2) of a formula: a blank number is the Ascendant, 'F' and 'S'
// the parts Fortune and Spirit, otherwise two digits.
PartTerm ReadTerm(const char* formula, int k) {
  const char* t = formula + k * TermWidth;
  int number = InvalidNumber;
  if (t[1] == ' ') {
    number = ObjAscendant;
  } else if (t[1] == 'F') {
    number = FortunePart;
  } else if (t[1] == 'S') {
    number = SpiritPart;
  } else if (t[1] >= '0' && t[1] <= '9' && t[2] >= '0' && t[2] <= '9') {
    // "07" gives 7. Under a blank prefix "00" equals FortunePart, so object 0 cannot be named as a
    // plain term.
    number = (t[1] - '0') * 10 + (t[2] - '0');
  }
  return {t[0], number};
}

bool IsObjectNumber(int n) { return n >= 0 && n <= ObjLast; }
bool IsHouseNumber(int n) { return n >= 1 && n <= 12; }
bool IsFixedDegree(char prefix) { return prefix >= '0' && prefix <= '3'; }
// A fixed zodiac position: the prefix digit gives the hundreds of degrees.
double FixedDegree(const PartTerm& term) {
  // Prefix '2' with 15 is 215 degrees; '3' with 75 is 375 and wraps to 15.
  return NormalizeDegrees((term.prefix - '0') * 100.0 + term.number);
}

// A plain object term: an object left out of the chart is not there, but the
// cusp objects serve while -C is off, as the cusps always are cast.
bool IsTermObjectAvailable(int n) {
  return IsObjectNumber(n) && (!RestrictTable[n] || (IsCuspObject(n) && !settings.includeCusps));
}

// An object a term reaches through its house or sign, or as a ruler: it must
// have been cast. The Sun and the Moon always are.
bool IsBodyCast(int n) { return IsTermObjectAvailable(n) || n == ObjSun || n == ObjMoon; }

// The longitude of the planet that rules the sign at the given longitude, or nothing when that
// ruler was not cast.
std::optional<double> RulerLongitude(double longitude) {
  const int ruler = SignRulerTable[SignOfLongitude(longitude)];
  if (!IsBodyCast(ruler)) return std::nullopt;
  return currentPositions.longitude[ruler];
}

// Blank takes an object's own longitude. With a house number, 'h' is its cusp, 'j' ten degrees
// past the cusp and 'r' the ruler of the cusp's sign. With an object number, 'H' is the cusp of
// the house it stands in, 'R' the ruler of that cusp and 'D' the ruler of the object's own sign.
// An empty result makes the whole part uncomputed.
std::optional<double> EvaluateTerm(const PartTerm& term, const ArabicPartValues& values) {
  const PositionSet& pos = currentPositions;
  const int n = term.number;
  // Has to precede the fixed-degree test, which would otherwise compute a position from -99.
  if (n == InvalidNumber) return std::nullopt;
  if (IsFixedDegree(term.prefix)) return FixedDegree(term);
  switch (term.prefix) {
    case ' ':
      if (n == FortunePart || n == SpiritPart) {
        const double part = values[n == FortunePart ? 0 : 1];
        // Computed parts are normalized and never negative, so a negative value means that Fortune
        // or Spirit is not available, or not yet evaluated.
        if (part < 0.0) return std::nullopt;
        return part;
      }
      if (!IsTermObjectAvailable(n)) return std::nullopt;
      return pos.longitude[n];
    case 'h':
    case 'j':
    case 'r':
      if (!IsHouseNumber(n)) return std::nullopt;
      if (term.prefix == 'h') return pos.cusp[n];
      // The wrap matters near the end of the zodiac: a cusp at 355 gives 5.
      if (term.prefix == 'j') return NormalizeDegrees(pos.cusp[n] + 10.0);
      return RulerLongitude(pos.cusp[n]);
    case 'H':
    case 'R':
    case 'D': {
      if (!IsObjectNumber(n) || !IsBodyCast(n)) return std::nullopt;
      const double cusp = pos.cusp[WrapSignNumber(pos.house[n])];
      if (term.prefix == 'H') return cusp;
      return RulerLongitude(term.prefix == 'R' ? cusp : pos.longitude[n]);
    }
    default:
      return std::nullopt;
  }
}

// A negative rule reverses all formulas and a positive one none. Zero reverses those marked 'F'
// while the Sun is in houses 1..6, below the horizon.
bool IsNightReversed(const char* formula) {
  if (settings.nightPartsRule < 0) return true;
  return settings.nightPartsRule == 0 && formula[NightMarkColumn] == 'F' &&
         currentPositions.house[ObjSun] < 7;
}

// The order of the characters in which formulas are shown and compared.
const std::array<int, 11>& DisplayOrder() {
  static constexpr std::array<int, 11> Shown = {0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10};
  static constexpr std::array<int, 11> Plain = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Has to agree with the order in which WriteArabicPartFormula writes the terms, so that the
  // sorted list reads in order.
  return settings.pass.partsReversed ? Plain : Shown;
}

// Each branch fills five characters: two digits and three letters for a fixed degree, otherwise
// three characters, a space and a mark. The formula column depends on this width.
void WriteTermText(const PartTerm& term) {
  const int n = term.number;
  if (IsFixedDegree(term.prefix)) {
    const double degrees = FixedDegree(term);
    const int sign = SignOfLongitude(degrees);
    SetTextColor(SignColor(sign));
    WriteFormatted("%2d%.3s", TruncateToInt(degrees) % 30, SignNameTable[sign]);
    SetTextColor(-1);
    return;
  }
  char mark = ' ';
  if (term.prefix == ' ' && (n == FortunePart || n == SpiritPart)) {
    SetTextColor(ObjectColor(ObjFortune));
    WriteFormatted("%3.3s", ArabicPartTable[n == FortunePart ? 0 : 1].name);
  } else if (term.prefix == 'h' || term.prefix == 'j' || term.prefix == 'r') {
    SetTextColor(IsHouseNumber(n) ? SignColor(n) : -1);
    WriteFormatted("%3d", n);
    mark = term.prefix == 'j' ? '&' : term.prefix == 'r' ? 'R' : ' ';
  } else {
    // An object takes the colour of the sign it rules; a number outside the objects falls back to
    // entry 0.
    const int ruled = IsObjectNumber(n) ? RuledSignTable[ObjectTableEntry(n)] : 0;
    SetTextColor(ObjectColor(CuspObject(0) + ruled));
    WriteFormatted("%.3s", ObjectName(n));
    if (term.prefix != ' ') mark = term.prefix;
  }
  SetTextColor(-1);
  WriteFormatted(" %c", mark);
}

}  // namespace

void WriteArabicPartFormula(const char* formula) {
  const PartTerm first = ReadTerm(formula, 0), second = ReadTerm(formula, 1),
                 third = ReadTerm(formula, 2);
  WriteChar('(');
  WriteTermText(first);
  // Both branches show the same sum, term 1 + term 2 - term 3; just the order of the last two
  // terms differs.
  if (settings.pass.partsReversed) {
    WriteFormatted(" %c ", '+');
    WriteTermText(second);
    WriteFormatted(" %c ", '-');
    WriteTermText(third);
  } else {
    WriteFormatted(" %c ", '-');
    WriteTermText(third);
    WriteFormatted(" %c ", '+');
    WriteTermText(second);
  }
  WriteChar(' ');
  SetTextColor(GeneralColorTable[1]);
  // Shows the mark stored in the formula, not whether the part is reversed for the current chart.
  WriteChar(formula[NightMarkColumn] == 'F' ? 'Y' : 'N');
  SetTextColor(-1);
  WriteText(") ");
  switch (formula[KindColumn]) {
    case 'H':
      SetTextColor(ElementColorTable[1]);
      WriteText("Hora.");
      break;
    case 'E':
      SetTextColor(ElementColorTable[0]);
      WriteText("Event");
      break;
    case 'C':
      SetTextColor(ElementColorTable[3]);
      WriteText("Comm.");
      break;
    default:
      break;
  }
  SetTextColor(-1);
}

double EvaluateArabicFormula(const char* formula, const ArabicPartValues& values) {
  std::optional<double> term[3];
  for (int k = 0; k < 3; k++) {
    term[k] = EvaluateTerm(ReadTerm(formula, k), values);
    // One missing term is enough to give up the part.
    if (!term[k]) return PartNotComputed;
  }
  double difference = *term[1] - *term[2];
  // Reversal swaps terms 2 and 3: 100, 20 and 50 give 100 + 20 - 50 = 70 by day and 100 - 20 + 50
  // = 130 when reversed.
  if (IsNightReversed(formula)) difference = -difference;
  return NormalizeDegrees(*term[0] + difference);
}

void EvaluateArabicParts(ArabicPartValues& values) {
  // Parts beyond partCount, and parts not reached yet, must read as not computed while the loop
  // below passes the same array to each formula.
  values.fill(PartNotComputed);
  const int count = std::clamp(settings.partCount, 0, ArabicPartCount);
  for (int i = 0; i < count; i++) values[i] = EvaluateArabicFormula(ArabicPartTable[i].formula, values);
}

int CompareArabicPartFormulas(int first, int second) {
  const char* a = ArabicPartTable[first].formula;
  const char* b = ArabicPartTable[second].formula;
  for (const int k : DisplayOrder()) {
    if (a[k] != b[k]) return a[k] - b[k];
    if (a[k] == '\0') break;
  }
  return 0;
}

void PrintArabicParts() {
  ArabicPartValues values;
  EvaluateArabicParts(values);
  std::array<int, ArabicPartCount> order;
  // Holds table indexes, so the values and the table stay in place. The stable sorts leave ties in
  // table order, and other settings leave the list unsorted.
  std::iota(order.begin(), order.end(), 0);
  switch (settings.chartArabicParts) {
    case 'z':
      std::stable_sort(order.begin(), order.end(),
                       [&values](int a, int b) { return values[a] < values[b]; });
      break;
    case 'n':
      std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return CompareText(ArabicPartTable[a].name, ArabicPartTable[b].name) < 0;
      });
      break;
    case 'f':
      std::stable_sort(order.begin(), order.end(),
                       [](int a, int b) { return CompareArabicPartFormulas(a, b) < 0; });
      break;
    default:
      break;
  }

  WriteText("Num.");
  WriteRepeatedChar(' ', 20);
  WriteText("Name Position");
  // One space, or five when seconds widen the position column.
  WriteRepeatedChar(' ', 4 * (runState.showSeconds ? 1 : 0) + 1);
  WriteText("House Formula              Flip Type\n");
  int number = 0;
  for (const int i : order) {
    // Uncomputed parts are skipped before the counter moves, so the printed numbers run without
    // gaps and are not table indexes.
    if (values[i] < 0.0) continue;
    WriteFormatted("%3d: %23.23s ", ++number, ArabicPartTable[i].name);
    WriteZodiacPosition(values[i]);
    const int house = FindHouseOfLongitude(values[i]);
    SetTextColor(SignColor(house));
    WriteFormatted(" [%2d%s] ", house, OrdinalSuffixTable[house]);
    SetTextColor(-1);
    WriteArabicPartFormula(ArabicPartTable[i].formula);
    WriteChar('\n');
  }
}
