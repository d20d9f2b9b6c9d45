// Command lines: the splitting of a line into words and the running of switch
// macros, each with a line of its own.
#include "shell/command_line.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "shell/nesting.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsSwitchPrefix(char c) { return c == '-' || c == '/' || c == '_' || c == '=' || c == ':'; }

bool CanOpenForReading(const char* name) {
  FILE* file = std::fopen(name, "r");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// The line a macro runs: its text, or "-i" with the text when it names a file.
// A text that does not fit the macro's line is refused rather than cut.
bool BuildMacroLine(const char* text, char* line) {
  const size_t length = std::strlen(text);
  if (!IsSwitchPrefix(text[0]) && CanOpenForReading(text)) {
    if (length + 6 > static_cast<size_t>(CommandLineSize)) return false;
    std::snprintf(line, CommandLineSize, "-i \"%s\"", text);
  } else {
    if (length + 1 > static_cast<size_t>(CommandLineSize)) return false;
    std::memcpy(line, text, length + 1);
  }
  return true;
}

}  // namespace

int RunSwitchMacro(const char* text, SwitchLineParser parse) {
  if (text == nullptr) return 1;
  const NestedRun nested(NestedKind::Macro);
  if (!nested.Allowed()) return 0;
  // Each run has a line of its own, so a macro may run another.
  char line[CommandLineSize];
  const char* words[CommandWordSlots];
  if (!BuildMacroLine(text, line)) {
    ShowWarning("Switch macro text too long - line ignored.");
    return 0;
  }
  if (mainChart.month != -1) currentChart = mainChart;
  const int count = SplitCommandLine(line, words);
  // The words live only in this line, so every text a switch keeps is copied.
  const int saved = runState.parsingCommandLine;
  runState.parsingCommandLine = 0;
  const int result = parse(count, words);
  runState.parsingCommandLine = saved;
  mainChart = currentChart;
  return result;
}

int SplitCommandLine(char* line, const char** words) {
  int count = 0;
  words[count++] = programName;
  bool inWord = false;
  bool quoted = false;
  for (char* p = line;; p++) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // Control characters other than the tab end the line; bytes of 128 and
    // above are ordinary characters.
    if (c < 32 && c != '\t') {
      *p = '\0';
      break;
    }
    if (inWord) {
      if (quoted ? c == '"' : IsBlank(static_cast<char>(c))) {
        *p = '\0';
        inWord = false;
      }
      continue;
    }
    if (IsBlank(static_cast<char>(c))) continue;
    if (count > CommandWordLimit) {
      ShowWarning("Too many items - rest of line ignored.");
      break;
    }
    inWord = true;
    quoted = c == '"';
    words[count++] = quoted ? p + 1 : p;
  }
  words[count] = nullptr;
  return count;
}

