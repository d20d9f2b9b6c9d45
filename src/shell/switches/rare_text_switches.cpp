// The -Y switches of rulerships (-YJ) and of interpretation texts (-YI).
#include "data/interpretation.h"
#include "data/tables.h"
#include "shell/switches/families.h"
#include "shell/value_parse.h"

namespace {

// Object 0..42, sign and, when wanted, co-ruled sign 0..12; all tested first.
bool ReadRulership(const SwitchWord& word, bool withCoRuler, int& object, int& sign, int& coRuled,
                   int& outcome) {
  // The caller passes outcome on unchanged: it holds the count of consumed words on success and a
  // failure code otherwise. The bool only tells whether the tables may be written.
  const int needed = withCoRuler ? 3 : 2;
  outcome = needed;
  if (!word.Has(needed)) {
    outcome = FailTooFewOptions("YJ");
    return false;
  }
  object = ParseIntegerOrName(word.Argument(0), ParseKindObject);
  sign = ParseIntegerOrName(word.Argument(1), ParseKindSign);
  coRuled = withCoRuler ? ParseIntegerOrName(word.Argument(2), ParseKindSign) : 0;
  // All words are converted before the first test, and the first value out of range is the one
  // reported: object 3, sign 13, co-ruled 15 reports 13.
  int refused = 0;
  if (object < 0 || object > ObjLastUranian) {
    refused = object;
  } else if (sign < 0 || sign > 12) {
    refused = sign;
  } else if (coRuled < 0 || coRuled > 12) {
    refused = coRuled;
  } else {
    return true;
  }
  outcome = FailOutOfRange("YJ", refused);
  return false;
}

}  // namespace

// Chooses the tables by the letters after J: "YJ0" sets an exaltation from two words, "YJ" the
// standard pair, "YJ70" the hierarchical pair and "YJ7" the esoteric one. Nothing is stored until
// ReadRulership has accepted all values, which also keeps the table indexes in range.
int ParseRulershipSwitch(const SwitchWord& word) {
  int object = 0, sign = 0, coRuled = 0, outcome = 0;
  if (word.sub == '0') {
    if (ReadRulership(word, false, object, sign, coRuled, outcome)) ExaltationTable[object] = sign;
    return outcome;
  }
  if (!ReadRulership(word, true, object, sign, coRuled, outcome)) return outcome;
  if (word.sub == '\0') {
    RuledSignTable[object] = sign;
    CoRuledSignTable[object] = coRuled;
    // The ruler of a sign follows the planets' rulerships.
    if (object >= 1 && object <= 10 && sign != 0) SignRulerTable[sign] = object;
  } else if (word.sub2 == '0') {
    HierarchicalRuledSignTable[object] = sign;
    HierarchicalCoRuledSignTable[object] = coRuled;
  } else {
    EsotericRuledSignTable[object] = sign;
    EsotericCoRuledSignTable[object] = coRuled;
  }
  return outcome;
}

int ParseMeaningTextSwitch(const SwitchWord& word) {
  // These defaults describe a table of entries 1 to 12 read as signs. The cases v and C change
  // only the table, so a house is also read with the sign kind.
  const char** table = SignAdjectiveTable;
  int kind = ParseKindSign, low = 1, high = 12;
  switch (word.sub) {
    case '\0': case '0':
      table = ObjectMeaningTable;
      kind = ParseKindObject;
      low = 0;
      high = ObjLastUranian;
      break;
    case 'v': table = SignVerbTable; break;
    case 'C': table = HouseAreaTable; break;
    case 'A':
      table = word.sub2 == '0' ? AspectStatementTable : AspectPhraseTable;
      kind = ParseKindAspect;
      high = InterpretedAspectCount;
      break;
    default: break;
  }
  if (!word.Has(2)) return FailTooFewOptions("YI");
  const int entry = ParseIntegerOrName(word.Argument(0), kind);
  if (entry < low || entry > high) return FailOutOfRange("YI", entry);
  // The table stores a bare pointer, so the text goes through KeepText, which also turns a failed
  // copy into an empty string rather than null.
  table[entry] = KeepText(word.Argument(1));
  return 2;
}
