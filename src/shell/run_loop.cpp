// The entry point's loop, one chart pass, the reset between prompt passes,
// switch macros, the splitting of lines and the object colours of a pass.
#include "shell/run_loop.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/dates.h"
#include "compute/positions.h"
#include "data/stars.h"
#include "data/tables.h"
#include "reports/text_charts.h"
#include "shell/files.h"
#include "shell/nesting.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches.h"
#include "shell/text_format.h"
#include "shell/value_parse.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsSwitchPrefix(char c) { return c == '-' || c == '/' || c == '_' || c == '=' || c == ':'; }

void RestrictInBothTables(int first, int last) {
  for (int object = first; object <= last; object++) {
    RestrictTable[object] = 1;
    TransitRestrictTable[object] = 1;
  }
}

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

int RunProgram(int argc, char** argv) {
  runState.outputFile = stdout;
  runState.programPath = argc > 0 ? argv[0] : programName;
  ReadCommandFile("kestavon.kv", nullptr);

  char line[CommandLineSize];
  const char* promptedWords[CommandWordSlots];
  int wordCount = argc;
  const char* const* words = argv;
  bool ownArguments = true;
  for (;;) {
    if (settings.promptMode) {
      wordCount = PromptForSwitchLine(line, promptedWords);
      words = promptedWords;
      ownArguments = false;
    }
    runState.programPath = words[0];
    runState.parsingCommandLine = ownArguments ? 1 : 0;
    if (ParseCommandSwitches(wordCount, words) != 0) {
      if (!settings.promptMode && settings.promptAtStart) {
        settings.promptMode = 1;
        continue;
      }
      RunChartPass();
    }
    if (!settings.promptAfterChart && !settings.noExit) break;
    WriteText("\n\n");
    ResetPassSettings();
    settings.promptMode = 1;
    settings.promptAfterChart = 1;
  }
  TerminateProgram(0);
  return 0;
}

void RunChartPass() {
  runState.ephemerisErrorShown = 0;
  runState.parsingCommandLine = 0;
  runState.outputLineCount = 0;
  SetTextColor(-1);
  ResolveObjectColors();
  // Cusps, hypothetical bodies and stars stay out of charts unless asked for;
  // the marks stay for later passes until a -R switch changes them.
  if (!settings.includeCusps) RestrictInBothTables(ObjFirstCusp, ObjLastCusp);
  if (!settings.includeUranians) RestrictInBothTables(ObjFirstUranian, ObjLastUranian);
  if (!settings.fixedStars) RestrictInBothTables(ObjFirstStar, ObjLastStar);

  runState.outputFile = stdout;
  if (runState.textOutputPath != nullptr) {
    FILE* file = std::fopen(runState.textOutputPath, "w");
    if (file != nullptr) {
      runState.outputFile = file;
    } else {
      ShowError(FormatText("File %s can not be created.", runState.textOutputPath).c_str());
    }
  }

  if (runState.separatorPending) {
    WriteText("\n\n");
    runState.separatorPending = 0;
  }
  if (settings.dayOffset != 0) {
    const int64_t day = std::clamp<int64_t>(
        static_cast<int64_t>(currentChart.day) + settings.dayOffset, INT_MIN, INT_MAX);
    runState.julianDay = static_cast<double>(
        ConvertDateToJulian(currentChart.month, static_cast<int>(day), currentChart.year));
    ConvertJulianToDate(currentChart.month, currentChart.day, currentChart.year,
                        runState.julianDay);
  }
  if (settings.relationMode == RelationNone) {
    // The questions always yield a chart.
    if (!runState.chartGiven) LoadChartInput("tty");
    ComputeChart(1);
    mainChart = currentChart;
  }
  lastChart = mainChart;

  if (!settings.graphicsOutput) PrintTextCharts(runState.progressedTransits);
  if (settings.chartFileOutput) WriteChartFile();
  if (runState.outputFile != stdout) {
    std::fclose(runState.outputFile);
    runState.outputFile = stdout;
  }
  FreeAspectGrid();
}

void ResetPassSettings() {
  runState.separatorPending = 0;
  runState.chartGiven = 0;
  runState.textOutputPath = nullptr;
  settings.progressedChart = 0;
  settings.interpretation = 0;
  settings.relationMode = RelationNone;
  settings.dayOffset = 0;
  // The chart selections, their sub-options and the help selections: every
  // field from chartListing to showMeanings.
  constexpr size_t first = offsetof(SwitchSettings, chartListing);
  constexpr size_t end = offsetof(SwitchSettings, showMeanings) + sizeof(int);
  static_assert(end == offsetof(SwitchSettings, promptAfterChart),
                "the per-pass fields end just before promptAfterChart");
  std::memset(reinterpret_cast<char*>(&settings) + first, 0, end - first);
}

int RunSwitchMacro(const char* text) {
  if (text == nullptr) return 1;
  const NestedRun nested;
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
  const int result = ParseCommandSwitches(count, words);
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

int PromptForSwitchLine(char* line, const char** words) {
  FILE* saved = runState.outputFile;
  runState.outputFile = stdout;
  runState.outputLineCount = 0;
  SetTextColor(GeneralColorTable[1]);
  WriteText(FormatText("** %s version %s ", programName, programVersion).c_str());
  WriteText(FormatText("(See '%cHc' switch for copyrights and credits.) **\n", '-').c_str());
  SetTextColor(-1);
  WriteText("Enter all parameter options below. ");
  WriteText(FormatText("(Enter '%cH' for help. Enter '.' to exit.)\n", '-').c_str());
  runState.outputFile = saved;
  PromptForLine("Input command line", line);
  WriteChar('\n');
  return SplitCommandLine(line, words);
}

void ResolveObjectColors() {
  for (int object = 0; object <= ObjPoseidon; object++) {
    const int choice = ObjectColorChoiceTable[object];
    if (choice == 16) {
      // The element of the ruled sign: fire, earth, air, water in turn; no sign gives water.
      ResolvedObjectColorTable[object] = ElementColorTable[(RuledSignTable[object] - 1) & 3];
    } else if (choice == 17) {
      ResolvedObjectColorTable[object] = RayColorTable[ObjectRayTable[object]];
    } else {
      ResolvedObjectColorTable[object] = choice;
    }
  }
  for (int object = ObjFirstStar; object <= ObjLastStar; object++) {
    ResolvedObjectColorTable[object] =
        StarMagnitudeTable[object - 42] < 1.0 ? RainbowColorTable[2] : GeneralColorTable[4];
  }
}
