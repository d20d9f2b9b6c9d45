// The loading of a chart from its sources: nothing, the last chart, the
// present moment, the console questions, or a chart file.
#include "shell/chart_input.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "compute/positions.h"
#include "data/tables.h"
#include "shell/files.h"
#include "shell/format.h"
#include "compute/dates.h"
#include "shell/helpers.h"
#include "shell/kept_text.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"
#include "shell/value_parse.h"

namespace {

// Keeps a console answer as a copy: the reply buffer is reused by the next
// question, so it must not be kept in place even while the process's own
// arguments are being parsed.
const char* KeepReply(const char* reply) {
  const int saved = runState.parsingCommandLine;
  runState.parsingCommandLine = 0;
  const char* kept = RetainString(reply);
  runState.parsingCommandLine = saved;
  return kept != nullptr ? kept : "";
}

void AskForChart() {
  FILE* saved = runState.outputFile;
  runState.outputFile = stdout;
  if (!settings.promptMode) {
    SetTextColor(GeneralColorTable[1]);
    WriteText(FormatText("** %s version %s ", programName, programVersion).c_str());
    WriteText(FormatText("(See '%cHc' switch for copyrights and credits.) **\n", '-').c_str());
    SetTextColor(-1);
    std::string path = runState.programPath != nullptr ? runState.programPath : programName;
    WriteText(FormatText("   Invoke as '%s %cH' for list of command line options.\n",
                         ExtractBaseFileName(path.data()), '-')
                  .c_str());
  }

  ChartInput& chart = currentChart;
  constexpr char DayQuestion[] = "Enter day   for chart (e.g. '1' '31') ";
  chart.month = PromptForInteger("Enter month for chart (e.g. '9' 'Sep')", 1, 12, ParseKindMonth);
  // The day is asked before the year, so first against a leap year.
  chart.day = PromptForInteger(DayQuestion, 1, CountDaysInMonth(chart.month, 0), ParseKindDay);
  chart.year =
      PromptForInteger("Enter year  for chart (e.g. '2016')   ", -32000, 32000, ParseKindYear);
  if (chart.year >= 0 && chart.year <= 99) {
    ShowWarning(
        FormatText("Assuming first century A.D. is really meant instead of %d.", chart.year + 1900)
            .c_str());
  }
  // With the year known, a day past the end of its month is asked again, so
  // that the questions give no chart that -q would refuse.
  const int days = CountDaysInMonth(chart.month, chart.year);
  if (chart.day > days) {
    ShowWarning(FormatText("Value %d out of range from %d to %d.", chart.day, 1, days).c_str());
    chart.day = PromptForInteger(DayQuestion, 1, days, ParseKindDay);
  }
  chart.time =
      PromptForReal("Enter time  for chart (e.g. '18:30' '6:30pm')  ", ParseKindTime, -2.0, 24.0);
  chart.daylightOffset = settings.oldStyleFiles
                             ? 0.0
                             : PromptForReal("Enter if Daylight time in effect (e.g. 'y' '1')",
                                             ParseKindDaylight, -24.0, 24.0);
  chart.zoneOffset =
      PromptForReal("Enter time zone (e.g. '5' 'ET' for Eastern)    ", ParseKindZone, -24.0, 24.0);
  if (static_cast<int>((chart.zoneOffset - std::floor(chart.zoneOffset)) * 100.0 + 0.5) == 50)
    ShowWarning("Assuming unusual zone of 50 minutes after the hour instead of 30.");
  chart.longitude =
      PromptForReal("Enter Longitude of place (e.g. '122W20')", ParseKindLongitude, -180.0, 180.0);
  chart.latitude =
      PromptForReal("Enter Latitude  of place (e.g. '47N36') ", ParseKindLatitude, -90.0, 90.0);
  if (!settings.oldStyleFiles) {
    char reply[ConsoleLineSize];
    PromptForLine("Enter name or title for chart ", reply);
    chart.name = KeepReply(reply);
    PromptForLine("Enter name of city or location", reply);
    chart.place = KeepReply(reply);
  }
  WriteChar('\n');
  runState.outputLineCount = 0;
  runState.outputFile = saved;
}

// Reads the next blank-separated word of a file; false at its end.
bool ReadWord(FILE* file, std::string& word) {
  word.clear();
  int c;
  while ((c = std::getc(file)) != EOF &&
         (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')) {
  }
  while (c != EOF && !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')) {
    word += static_cast<char>(c);
    c = std::getc(file);
  }
  if (c != EOF) std::ungetc(c, file);
  return !word.empty();
}

// The next word as a number; a missing or unreadable number is 0, and an
// integer beyond the range of an int saturates.
int ReadInteger(FILE* file) {
  std::string word;
  ReadWord(file, word);
  const long value = std::strtol(word.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Only decimal numbers count: "inf" and "nan" read as 0.
double ReadReal(FILE* file) {
  std::string word;
  ReadWord(file, word);
  const size_t digits = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
  if (digits >= word.size() ||
      !((word[digits] >= '0' && word[digits] <= '9') || word[digits] == '.'))
    return 0.0;
  return std::strtod(word.c_str(), nullptr);
}

constexpr char OldValuesOutOfRange[] = "Values in old style chart info file are out of range.";

// A chart file that cannot be used ends the program with status 1, as one
// found nowhere does; under -Q and -0q the load fails and the program goes on.
bool RefuseChartFile(const char* warning) {
  ShowWarning(warning);
  TerminateProgram(-1);
  return false;
}

bool IsWithin(double value, double low, double high) { return value >= low && value <= high; }

// The seven numbers of the older chart-info form.
bool ReadOldChartInfo(FILE* file) {
  const int month = ReadInteger(file);
  const int day = ReadInteger(file);
  const int year = ReadInteger(file);
  const double time = ReadReal(file);
  const double zone = ReadReal(file);
  const double longitude = ReadReal(file);
  const double latitude = ReadReal(file);
  // 10.60 is held a hair below 0.6 above 10, so the minute limit has a margin.
  const double minutes = std::fabs(time) - std::floor(std::fabs(time));
  const bool valid = month >= 1 && month <= 12 && day >= 1 &&
                     day <= CountDaysInMonth(month, year) && year >= -32000 && year <= 32000 &&
                     time > -2.0 && time < 24.0 && minutes < 0.6 - 1e-9 &&
                     IsWithin(zone, -24.0, 24.0) && IsWithin(longitude, -180.0, 180.0) &&
                     IsWithin(latitude, -90.0, 90.0);
  if (!valid) return RefuseChartFile(OldValuesOutOfRange);
  currentChart.month = month;
  currentChart.day = day;
  currentChart.year = year;
  currentChart.time = time;
  currentChart.daylightOffset = 0.0;
  currentChart.zoneOffset = zone;
  currentChart.longitude = longitude;
  currentChart.latitude = latitude;
  currentChart.name = "";
  currentChart.place = "";
  return true;
}

// Degree within the sign, sign and minutes of one entry: a longitude.
double ReadZodiacEntry(FILE* file) {
  std::string word;
  ReadWord(file, word);
  const double degree = ReadReal(file);
  const double sign = ReadReal(file);
  const double minutes = ReadReal(file);
  return NormalizeDegrees((sign - 1.0) * 30.0 + degree + minutes / 60.0);
}

// One object of the older positions form: longitude, then direction and latitude.
void ReadOldPositionEntry(FILE* file, PositionSet& positions, int object) {
  positions.longitude[object] = ReadZodiacEntry(file);
  std::string word;
  ReadWord(file, word);
  double latitude = ReadReal(file) + ReadReal(file) / 60.0;
  if (latitude > 180.0) latitude = 360.0 - latitude;
  positions.latitude[object] = latitude;
  const double speed = word.size() > 1 && word[1] == 'D' ? 1.0 : -1.0;
  positions.speed[object] = speed / DegreesPerRadian;
}

// The older positions form, read into a chart given by positions alone that
// replaces currentPositions only when every number read is finite (a number
// too large for a double is refused like a value out of range). The objects
// the form does not hold (the Earth, the stars, the hypothetical bodies when
// it leaves them out) are not given.
bool ReadOldPositions(FILE* file) {
  PositionSet positions;
  StartChartOfPositions(positions);
  static constexpr int ObjectOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 19, 18, 21, 20};
  for (int object : ObjectOrder) ReadOldPositionEntry(file, positions, object);

  // The rest of the Vertex line; then an "H" starts the cusps, anything else
  // the hypothetical bodies.
  int c;
  while ((c = std::getc(file)) != EOF && c != '\n') {
  }
  c = std::getc(file);
  const bool uranians = c != 'H';
  if (uranians) {
    if (c != EOF) std::ungetc(c, file);
    for (int object = ObjVulcan; object <= ObjPoseidon; object++)
      ReadOldPositionEntry(file, positions, object);
  } else {
    std::ungetc(c, file);
  }
  for (int i = 1; i <= 6; i++) {
    positions.cusp[i] = ReadZodiacEntry(file);
    positions.cusp[i + 6] = NormalizeDegrees(positions.cusp[i] + 180.0);
  }
  for (int i = 1; i <= 12; i++) positions.longitude[ObjAscendant - 1 + i] = positions.cusp[i];
  positions.longitude[ObjMidheaven] = positions.longitude[ObjLilith];
  positions.longitude[ObjNadir] = NormalizeDegrees(positions.longitude[ObjLilith] + 180.0);
  positions.longitude[ObjAscendant] = positions.longitude[ObjEastPoint];
  positions.longitude[ObjDescendant] =
      NormalizeDegrees(positions.longitude[ObjEastPoint] + 180.0);
  positions.longitude[ObjSouthNode] = NormalizeDegrees(positions.longitude[ObjNorthNode] + 180.0);
  positions.latitude[ObjSouthNode] = positions.latitude[ObjNorthNode];
  positions.speed[ObjSouthNode] = positions.speed[ObjNorthNode];

  bool finite = true;
  for (int i = ObjSun; i <= (uranians ? ObjLastUranian : ObjLastCusp); i++) {
    finite = finite && std::isfinite(positions.longitude[i]) &&
             std::isfinite(positions.latitude[i]) && std::isfinite(positions.speed[i]);
  }
  for (int i = 1; i <= 12; i++) finite = finite && std::isfinite(positions.cusp[i]);
  if (!finite) return RefuseChartFile(OldValuesOutOfRange);
  currentPositions = positions;
  ClearSpaceCoordinates();
  currentChart.month = -1;
  return true;
}

// A chart file: a command file, or one of the two older plain forms.
bool LoadChartFile(const char* name) {
  FILE* file = OpenFileOnSearchPath(name, FileModeChart);
  if (file == nullptr) return false;
  runState.chartGiven = 1;
  const int first = std::getc(file);
  if (first != EOF) std::ungetc(first, file);
  bool loaded = true;
  if (first == '@') {
    // Every text a switch of the file keeps must be a copy.
    const int saved = runState.parsingCommandLine;
    runState.parsingCommandLine = 0;
    loaded = ReadCommandFile(name, file);
    runState.parsingCommandLine = saved;
  } else if (first >= '0' && first <= '9') {
    loaded = ReadOldChartInfo(file);
  } else if (first == 'S') {
    loaded = ReadOldPositions(file);
  } else {
    loaded = RefuseChartFile(
        FormatText("The chart info file is not in any valid format (character %d).", first).c_str());
  }
  std::fclose(file);
  return loaded;
}

}  // namespace

bool LoadChartInput(const char* source) {
  if (std::strcmp(source, "nul") == 0) {
    runState.chartGiven = 1;
    return true;
  }
  if (std::strcmp(source, "set") == 0) {
    currentChart = lastChart;
    runState.chartGiven = 1;
    return true;
  }
  if (std::strcmp(source, "now") == 0) {
    runState.chartGiven = 1;
    currentChart.daylightOffset = settings.defaultDaylight;
    currentChart.zoneOffset = settings.defaultZone;
    currentChart.longitude = settings.defaultLongitude;
    currentChart.latitude = settings.defaultLatitude;
    ReadSystemClock(currentChart.month, currentChart.day, currentChart.year, currentChart.time,
                    ComputeDefaultClockOffset());
    currentChart.name = settings.defaultName;
    currentChart.place = settings.defaultPlace;
    return true;
  }
  if (std::strcmp(source, "tty") == 0) {
    runState.chartGiven = 1;
    AskForChart();
    return true;
  }
  return LoadChartFile(source);
}

bool LoadChartIntoSlot(const char* source, ChartInput& slot, const ChartInput& start) {
  const ChartInput before = currentChart;
  const KeptPositions positionsBefore = KeepPositions();
  currentChart = start;
  // The positions lines of a file fill a record of their own, even when the
  // chart they load over is itself given by positions.
  if (currentChart.month == -1) {
    StartChartOfPositions(currentPositions);
    ClearSpaceCoordinates();
  }
  const bool loaded = LoadChartInput(source);
  if (loaded) {
    slot = currentChart;
    if (slot.month == -1) {
      const int index = &slot == &secondChart ? 0 : (&slot == &thirdChart ? 1 : 2);
      slotChartPositions[index] = KeepPositions();
    }
  }
  currentChart = before;
  RestorePositions(positionsBefore);
  return loaded;
}
