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
#include "compute/pass_casts.h"
#include "compute/positions.h"
#include "data/stars.h"
#include "data/tables.h"
#include "device/bitmap_files.h"
#include "graphics/driver.h"
#include "reports/info_screens.h"
#include "reports/relationship_charts.h"
#include "reports/text_charts.h"
#include "shell/command_line.h"
#include "shell/files.h"
#include "shell/kept_text.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switches.h"
#include "shell/text_format.h"
#include "shell/chart_input.h"
#include "shell/value_parse.h"

namespace {

// The -os file is closed, a failed close reported like a failed write, and
// the text goes back to standard output.
void CloseTextOutput() {
  if (runState.outputFile == stdout) return;
  FILE* file = runState.outputFile;
  runState.outputFile = stdout;
  CloseOutputFile(file);
}

void RestrictInBothTables(int first, int last) {
  for (int object = first; object <= last; object++) {
    RestrictTable[object] = 1;
    TransitRestrictTable[object] = 1;
  }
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
    // Names, places and file names replaced in the last line are freed.
    ReleaseUnusedTexts();
    settings.promptMode = 1;
    settings.promptAfterChart = 1;
  }
  TerminateProgram(0);
  return 0;
}

void RunChartPass() {
  runState.ephemerisErrorShown = 0;
  runState.houseWarningShown = 0;
  runState.parsingCommandLine = 0;
  runState.outputLineCount = 0;
  SetTextColor(-1);
  ResolveObjectColors();
  // Cusps, hypothetical bodies and stars stay out of charts unless asked for;
  // the marks stay for later passes until a -R switch changes them.
  if (!settings.includeCusps) RestrictInBothTables(ObjFirstCusp, ObjLastCusp);
  if (!settings.includeUranians) RestrictInBothTables(ObjFirstUranian, ObjLastUranian);
  if (!settings.fixedStars) RestrictInBothTables(ObjFirstStar, ObjLastStar);
  // What the casts of this pass could not compute is left out of this pass only.
  BeginPassCasts();

  // Two files of the pass that name one file would overwrite each other: of
  // such a pair the one opened first (the -os file, then the graphics file,
  // then the -o file) is refused, before any file is created.
  const char* chartFile = ChartFileOfPass();
  const char* graphicsFile = GraphicsFileOfPass();
  const char* textFile = runState.textOutputPath;
  const bool textRefused =
      textFile != nullptr && ((chartFile != nullptr && NameOneOutputFile(textFile, chartFile)) ||
                              (graphicsFile != nullptr && NameOneOutputFile(textFile, graphicsFile)));
  const bool graphicsRefused =
      graphicsFile != nullptr && chartFile != nullptr && NameOneOutputFile(graphicsFile, chartFile);
  if (textRefused) ReportFileNotCreated(textFile);
  if (graphicsRefused) ReportFileNotCreated(graphicsFile);
  runState.outputFile = stdout;
  if (textFile != nullptr && !textRefused) {
    FILE* file = CreateOutputFile(textFile);
    if (file != nullptr) runState.outputFile = file;
  }

  // A screen printed while no chart was given ends the pass here.
  if (PrintInfoScreens()) {
    CloseTextOutput();
    FreeAspectGrid();
    ForgetPassCasts();
    return;
  }
  // Screens printed with a chart given stay marked as printed: the charts
  // that follow are set apart from them, and no listing is added in place
  // of a chart that was not asked for.
  if (settings.dayOffset != 0) {
    const int64_t day = std::clamp<int64_t>(
        static_cast<int64_t>(currentChart.day) + settings.dayOffset, INT_MIN, INT_MAX);
    runState.julianDay = static_cast<double>(
        ConvertDateToJulian(currentChart.month, static_cast<int>(day), currentChart.year));
    ConvertJulianToDate(currentChart.month, currentChart.day, currentChart.year,
                        runState.julianDay);
  }
  if (settings.relationMode != RelationNone) {
    ComputeRelationshipCharts();
  } else {
    // The questions always yield a chart.
    if (!runState.chartGiven) LoadChartInput("tty");
    ComputeChart(1);
    mainChart = currentChart;
  }
  lastChart = mainChart;

  if (settings.graphicsOutput) {
    if (!graphicsRefused) RunGraphicsOutput();
  } else {
    PrintTextCharts(runState.progressedTransits);
  }
  if (settings.chartFileOutput) WriteChartFile();
  CloseTextOutput();
  FreeAspectGrid();
  ForgetPassCasts();
}

void ResetPassSettings() {
  runState.separatorPending = 0;
  runState.chartGiven = 0;
  runState.textOutputPath = nullptr;
  settings.progressedChart = 0;
  settings.interpretation = 0;
  settings.relationMode = RelationNone;
  settings.dayOffset = 0;
  // The chart selections, their sub-options and the help selections.
  settings.pass = PassSettings{};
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
        StarMagnitudeTable[object - ObjLastUranian] < 1.0 ? RainbowColorTable[2] : GeneralColorTable[4];
  }
}
