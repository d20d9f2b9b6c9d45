// The constellations of -HF with their meanings and Latin genitives.
#include <algorithm>
#include <cctype>
#include <string>

#include "data/constellation_meanings.h"
#include "data/constellations.h"
#include "data/tables.h"
#include "reports/info_tables.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The ending a word takes when its rule says nothing more: -a gets -ae,
// -us and -um become -i, -x becomes -cis.
void ApplyDefaultEnding(std::string& word) {
  if (word.ends_with('a')) {
    word += 'e';
  } else if (word.ends_with("us") || word.ends_with("um")) {
    word.replace(word.size() - 2, 2, "i");
  } else if (word.ends_with('x')) {
    word.replace(word.size() - 1, 1, "cis");
  }
}

// Appends the letters at the front of a rule; returns what follows them.
const char* AppendLetters(std::string& word, const char* rule) {
  while (IsLetter(*rule)) word += *rule++;
  return rule;
}

}  // namespace

const char* ApplyGenitiveRule(std::string& word, const char* rule) {
  if (*rule >= '0' && *rule <= '9') {
    const size_t drop = static_cast<size_t>(*rule - '0');
    word.erase(word.size() - std::min(drop, word.size()));
    return AppendLetters(word, rule + 1);
  }
  if (IsLetter(*rule)) return AppendLetters(word, rule);
  if (*rule == ' ') rule++;
  ApplyDefaultEnding(word);
  return rule;
}

std::string BuildConstellationGenitive(int constellation) {
  const std::string name = ConstellationNameTable[constellation];
  const char* rule = ConstellationGenitiveTable[constellation];
  const size_t blank = name.find(' ');
  std::string first = name.substr(0, blank);
  if (blank == std::string::npos) {
    ApplyGenitiveRule(first, rule);
    return first;
  }
  // "!": the genitive of the first word stands for the whole name.
  if (*rule == '!') {
    ApplyGenitiveRule(first, rule + 1);
    return first;
  }
  std::string second = name.substr(blank + 1);
  ApplyGenitiveRule(second, ApplyGenitiveRule(first, rule));
  return first + ' ' + second;
}

void PrintConstellationTable() {
  WriteFormatted("%s constellations:\n", programName);
  WriteText("No. Name                Abbrev.   ");
  WriteText("Meaning            Genitive form\n\n");
  // The colour moves on through the four elements at each new initial,
  // from fire for the A names.
  int step = 3;
  for (int n = 1; n <= ConstellationCount; n++) {
    if (ConstellationNameTable[n][0] != ConstellationNameTable[n - 1][0]) {
      step = (step + 1) % 4;
      SetTextColor(ElementColorTable[step]);
    }
    WriteFormatted("%2d: %-19s (%s) ", n, ConstellationNameTable[n], ConstellationAbbrevTable[n]);
    const char* meaning = ConstellationMeaningTable[n];
    if (meaning[0] == ' ')
      WriteFormatted("%-22s", meaning + 1);
    else
      WriteFormatted("the %-18s", meaning);
    WriteFormatted(" (%s)\n", BuildConstellationGenitive(n).c_str());
  }
  SetTextColor(-1);
}
