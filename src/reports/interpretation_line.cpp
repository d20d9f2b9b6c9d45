#include "reports/interpretation_line.h"

#include <algorithm>
#include <string>

#include "shell/output.h"
#include "shell/settings.h"

namespace {

// The paragraph's pending line, and whether it continues an earlier line
// (and so begins with the two-blank indent).
std::string interpretLine;
bool interpretLineContinues = false;

constexpr int MinimumWidth = 20;
constexpr char Indent[] = "  ";
constexpr size_t IndentLength = sizeof Indent - 1;

void WriteLine(const std::string& text) {
  WriteText(text.c_str());
  WriteChar('\n');
}

}  // namespace

void AppendInterpretationText(const char* phrase) {
  if (phrase == nullptr) {
    WriteLine(interpretLine);
    interpretLine.clear();
    interpretLineContinues = false;
    return;
  }
  if (!interpretLine.empty()) interpretLine += ' ';
  interpretLine += phrase;

  const size_t limit = static_cast<size_t>(std::max(settings.textColumns, MinimumWidth)) - 1;
  while (interpretLine.size() >= limit) {
    // The last blank at or before the limit; the indent's blanks do not count,
    // nor does a blank at the very start of a first line.
    const size_t first = interpretLineContinues ? IndentLength : 1;
    const size_t blank = interpretLine.rfind(' ', limit);
    size_t cut, rest;
    if (blank != std::string::npos && blank >= first) {
      cut = blank;
      rest = blank + 1;
    } else {
      // One word fills the line: it is broken at the limit.
      cut = limit;
      rest = limit;
    }
    WriteLine(interpretLine.substr(0, cut));
    interpretLine = Indent + interpretLine.substr(rest);
    interpretLineContinues = true;
  }
}
