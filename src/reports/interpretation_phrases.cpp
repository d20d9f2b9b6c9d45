/*
 * Turns object, sign, house and aspect numbers into pieces of sentences and feeds phrases to the
 * line builder. The text lookups give an empty string for a number out of range or a null table
 * entry, so callers can append or test the result directly. Phrases gather in one shared pending
 * line, so EndParagraph must close a paragraph before another begins.
 */
#include "reports/interpretation_phrases.h"

#include <cstdlib>

#include "data/interpretation.h"
#include "data/names.h"
#include "reports/chart_text.h"
#include "reports/interpretation_line.h"
#include "shell/constants.h"
#include "shell/helpers.h"

namespace {

constexpr int SecondsPerOrbBand = 9000;  // 2.5 degrees

}  // namespace

const char* TableText(const char* text) { return text != nullptr ? text : ""; }

const char* MeaningOfObject(int object) {
  return object >= 0 && object <= ObjLastUranian ? TableText(ObjectMeaningTable[object]) : "";
}

const char* SignAdjectives(int sign) {
  return sign >= 1 && sign <= SignCount ? TableText(SignAdjectiveTable[sign]) : "";
}

const char* SignDesire(int sign) {
  return sign >= 1 && sign <= SignCount ? TableText(SignVerbTable[sign]) : "";
}

// SignCount serves as the house limit too, as there are twelve of each.
const char* HouseArea(int house) {
  return house >= 1 && house <= SignCount ? TableText(HouseAreaTable[house]) : "";
}

const char* AspectStatement(int aspect) {
  return IsInterpretedAspect(aspect) ? TableText(AspectStatementTable[aspect]) : "";
}

std::string NameWithExtras(int object) {
  std::string name = ObjectName(object);
  if (object == ObjPallas) name += " Athena";
  if (object == ObjFortune) name = "Part of " + name;
  return name;
}

const char* PersonName(const char* name, const char* missing) {
  return HasChartText(name) ? name : missing;
}

std::string AspectPhrase(int aspect, int band) {
  if (!IsInterpretedAspect(aspect)) return "";
  std::string phrase = TableText(AspectPhraseTable[aspect]);
  const size_t marker = phrase.find("%s");
  if (marker != std::string::npos) {
    // Clamping keeps the table index within the three adverb rows.
    const int b = band < 0 ? 0 : band > 2 ? 2 : band;
    // Each band is a row of InterpretedAspectCount adverbs, and aspects count from 1: band 2 with
    // aspect 3 reads entry 2 * InterpretedAspectCount + 2.
    phrase.replace(marker, 2, OrbAdverbTable[b * InterpretedAspectCount + aspect - 1]);
  }
  return phrase;
}

// For example, -8999 gives band 0, 9000 gives 1, and 18000 or more gives 2.
int OrbBand(int orbSeconds) {
  const int band = std::abs(orbSeconds) / SecondsPerOrbBand;
  return band > 2 ? 2 : band;
}

bool IsInterpretedObject(int object) {
  return object >= 0 && object <= ObjLastUranian && !IsCuspObject(object);
}

bool IsInterpretedAspect(int aspect) { return aspect >= 1 && aspect <= InterpretedAspectCount; }

bool IsVeryPlaced(double longitude) { return TruncateToInt(longitude) % 30 < 10; }

char DignityMark(int object, int sign) { return BuildDignityCode(object, sign)[0]; }

void AppendPhrase(const std::string& phrase) { AppendInterpretationText(phrase.c_str()); }

void EndParagraph() { AppendInterpretationText(nullptr); }
