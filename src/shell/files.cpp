// The file search, command files, and the chart-info and positions files.
#include "shell/files.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "compute/dates.h"
#include "compute/positions.h"
#include "data/names.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/nesting.h"
#include "shell/output.h"
#include "shell/command_line.h"
#include "shell/file_search.h"
#include "shell/replacing_file.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switches.h"
#include "shell/text_format.h"

namespace {

constexpr int FileLineLimit = CommandLineSize - 1;  // 255 characters a line

// Whether a base-60 value shows seconds when its parts are cut as the
// formatters cut them.
bool HasSeconds(double value) {
  const double magnitude = std::fabs(value) + RoundingNudge;
  const double fraction = magnitude - std::floor(magnitude);
  return static_cast<int64_t>(fraction * 6000.0) % 60 != 0;
}

// A zone or daylight offset; with seconds only when it has them.
std::string FormatOffsetText(double offset) {
  const double magnitude = std::fabs(offset);
  const int seconds = static_cast<int>((magnitude - std::floor(magnitude)) * 6000.0 + 0.5);
  if (seconds % 60 == 0) return FormatZoneOffset(offset);
  return FormatText("%d:%02d:%02d%c", static_cast<int>(std::floor(magnitude)), seconds / 60,
                    seconds % 60, offset >= 0.0 ? 'W' : 'E');
}

// A chart time outside the day (the present moment can have one) is written as
// the time of day of the date it falls on, so that it reads back as the same moment.
void MoveTimeIntoDay(ChartInput& chart) {
  int step = 0;
  if (chart.time < 0.0 && chart.time > -24.0) step = -1;
  if (chart.time >= 24.0 && chart.time < 48.0) step = 1;
  if (step == 0) return;
  chart.time = ConvertDecimalToBase60(ConvertBase60ToDecimal(chart.time) - 24.0 * step);
  const int64_t day = ConvertDateToJulian(chart.month, chart.day, chart.year) + step;
  ConvertJulianToDate(chart.month, chart.day, chart.year, static_cast<double>(day));
}

// A base-60 value cut to whole minutes, as the older files hold it: the minute
// field can then never round up to 60.
double CutToMinutes(double value) {
  const double magnitude = std::fabs(value) + RoundingNudge;
  const double whole = std::floor(magnitude);
  const double cut = whole + std::floor((magnitude - whole) * 100.0) / 100.0;
  return value < 0.0 ? -cut : cut;
}

// A text for one line of a file: double quotes become single quotes (where
// asked) and control characters blanks, so it can never leave its field or its
// line; it is cut to the byte limit, never inside a UTF-8 character.
std::string MakeFieldText(const char* text, size_t limit, bool quoted) {
  std::string field = text != nullptr ? text : "";
  for (char& c : field) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) c = ' ';
    if (quoted && c == '"') c = '\'';
  }
  if (field.size() > limit) {
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(field[end]) & 0xC0) == 0x80) end--;
    field.resize(end);
  }
  return field;
}

// The -zi line of mainChart: name and place, cut so the line keeps within a
// line of a command file.
std::string FormatNamePlaceLine() {
  constexpr size_t FieldBudget = FileLineLimit - 9;  // -zi "" "" takes 9
  constexpr size_t HalfBudget = FieldBudget / 2;
  const size_t nameLength = mainChart.name != nullptr ? std::strlen(mainChart.name) : 0;
  const size_t placeLength = mainChart.place != nullptr ? std::strlen(mainChart.place) : 0;
  size_t nameLimit = nameLength, placeLimit = placeLength;
  if (nameLength + placeLength > FieldBudget) {
    if (nameLength <= HalfBudget) {
      placeLimit = FieldBudget - nameLength;
    } else if (placeLength <= HalfBudget) {
      nameLimit = FieldBudget - placeLength;
    } else {
      nameLimit = placeLimit = HalfBudget;
    }
  }
  return FormatText("%czi \"%s\" \"%s\"\n", '-',
                    MakeFieldText(mainChart.name, nameLimit, true).c_str(),
                    MakeFieldText(mainChart.place, placeLimit, true).c_str());
}

// A position split into degree within the sign, sign 1..12 and minutes, the
// minutes rounded to the decimals written so that they never show 60.
struct ZodiacParts {
  int degree;
  int sign;
  double minutes;
};

ZodiacParts SplitZodiac(double longitude, double ticksPerMinute) {
  const int64_t perDegree = std::llround(60.0 * ticksPerMinute);
  const int64_t perTurn = 360 * perDegree;
  int64_t ticks = std::llround(NormalizeDegrees(longitude) * 60.0 * ticksPerMinute);
  ticks %= perTurn;
  if (ticks < 0) ticks += perTurn;
  const int64_t degrees = ticks / perDegree;
  return {static_cast<int>(degrees % 30), static_cast<int>(degrees / 30) + 1,
          static_cast<double>(ticks % perDegree) / ticksPerMinute};
}

// A latitude as whole degrees and minutes of its magnitude, rounded as SplitZodiac.
struct LatitudeParts {
  bool south;
  int degrees;
  double minutes;
};

LatitudeParts SplitLatitude(double latitude, double ticksPerMinute) {
  const int64_t perDegree = std::llround(60.0 * ticksPerMinute);
  const int64_t ticks = std::llround(std::fabs(latitude) * 60.0 * ticksPerMinute);
  return {latitude < 0.0 && ticks > 0, static_cast<int>(ticks / perDegree),
          static_cast<double>(ticks % perDegree) / ticksPerMinute};
}

void WriteCommentWords(FILE* file, bool prefixed) {
  const size_t limit = prefixed ? FileLineLimit - 2 : FileLineLimit;
  for (int i = 0; i + 1 < runState.commentWordCount; i++) {
    const std::string word = MakeFieldText(runState.commentWords[i], limit, false);
    std::fputs(FormatText(prefixed ? "; %s\n" : "%s\n", word.c_str()).c_str(), file);
  }
}

void WriteChartInfo(FILE* file) {
  ChartInput chart = mainChart;
  MoveTimeIntoDay(chart);
  if (settings.oldStyleFiles) {
    const double zone = ConvertDecimalToBase60(ConvertBase60ToDecimal(chart.zoneOffset) -
                                               ConvertBase60ToDecimal(chart.daylightOffset));
    std::fputs(FormatText("%d\n%d\n%d\n%.2f\n%.2f\n%.2f\n%.2f\n", chart.month, chart.day,
                          chart.year, CutToMinutes(chart.time), CutToMinutes(zone),
                          CutToMinutes(chart.longitude), CutToMinutes(chart.latitude))
                   .c_str(),
               file);
    return;
  }
  // Seconds are written exactly when a value has them, so that every chart
  // reads back the same; the degree sign is always the plain one.
  const std::string timeText = FormatChartTime(chart.time, {HasSeconds(chart.time), 0});
  const std::string placeText =
      FormatPlaceCoordinates(chart.longitude, chart.latitude,
                             {HasSeconds(chart.longitude) || HasSeconds(chart.latitude), 0});
  const std::string daylightText = chart.daylightOffset == 0.0 ? std::string("ST")
                                   : chart.daylightOffset == 1.0
                                       ? std::string("DT")
                                       : FormatOffsetText(chart.daylightOffset);
  const std::string zoneText = FormatOffsetText(chart.zoneOffset);

  std::fputs(FormatText("@0103  ; %s chart info.\n", programName).c_str(), file);
  std::fputs(FormatText("%cqb %.3s %d %d %s %s %s %s\n", '-', MonthNameTable[chart.month],
                        chart.day, chart.year, timeText.c_str(), daylightText.c_str(),
                        zoneText.c_str(), placeText.c_str())
                 .c_str(),
             file);
  std::fputs(FormatNamePlaceLine().c_str(), file);
}

double ObjectLongitude(int object) {
  if (object >= ObjNadir && object <= ObjCusp9) return currentPositions.cusp[object - 21];
  return currentPositions.longitude[object];
}

void WritePositions(FILE* file) {
  std::fputs(FormatText("@0204  ; %s chart positions.\n", programName).c_str(), file);
  std::fputs(FormatNamePlaceLine().c_str(), file);
  for (int object = 0; object <= ObjLast; object++) {
    const bool cusp = object >= ObjFirstCusp && object <= ObjLastCusp;
    if (RestrictTable[object] && !cusp) continue;
    const std::string objectText = object <= ObjPoseidon
                                       ? FormatText("%-4.4s", ObjectNameTable[object])
                                       : FormatText("%-4d", object);
    const ZodiacParts place = SplitZodiac(ObjectLongitude(object), 1e9);
    const LatitudeParts latitude = SplitLatitude(currentPositions.latitude[object], 1e9);
    // A southern latitude of less than a degree keeps its sign as "-0".
    const std::string degreesText =
        latitude.south ? FormatText("-%d", latitude.degrees) : FormatText("%d", latitude.degrees);
    double distance = 999.0;
    if (object <= ObjPoseidon) {
      distance = object == ObjMoon && !settings.ephemerisFiles
                     ? 0.0026
                     : std::sqrt(spaceX[object] * spaceX[object] + spaceY[object] * spaceY[object] +
                                 spaceZ[object] * spaceZ[object]);
    }
    std::fputs(
        FormatText("%cYF %s%3d %.3s%13.9f,%4s%13.9f,%14.9f%14.9f\n", '-', objectText.c_str(),
                   place.degree, SignNameTable[place.sign], place.minutes, degreesText.c_str(),
                   latitude.minutes, currentPositions.speed[object] * DegreesPerRadian, distance)
            .c_str(),
        file);
  }
}

void WriteOldPositionEntry(FILE* file, int object) {
  const ZodiacParts place = SplitZodiac(currentPositions.longitude[object], 1e7);
  const LatitudeParts latitude = SplitLatitude(currentPositions.latitude[object], 1e8);
  const int degrees = latitude.south ? -latitude.degrees : latitude.degrees;
  const double minutes =
      latitude.south && latitude.minutes > 0.0 ? -latitude.minutes : latitude.minutes;
  std::fputs(FormatText("%.3s: %2d %2d %10.7f\n", ObjectNameTable[object], place.degree, place.sign,
                        place.minutes)
                 .c_str(),
             file);
  std::fputs(FormatText("[%c]: %3d %12.8f\n", currentPositions.speed[object] >= 0.0 ? 'D' : 'R',
                        degrees, minutes)
                 .c_str(),
             file);
}

void WriteOldPositions(FILE* file) {
  static constexpr int ObjectOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 19, 31, 22, 20};
  for (int object : ObjectOrder) WriteOldPositionEntry(file, object);
  if (settings.includeUranians) {
    for (int object = ObjVulcan; object <= ObjPoseidon; object++)
      WriteOldPositionEntry(file, object);
  }
  for (int i = 1; i <= 6; i++) {
    const ZodiacParts cusp = SplitZodiac(currentPositions.cusp[i], 1e7);
    std::fputs(
        FormatText("H_%c: %2d %2d %10.7f\n", 'a' + i - 1, cusp.degree, cusp.sign, cusp.minutes)
            .c_str(),
        file);
  }
}

}  // namespace

void ReportFileNotCreated(const char* path) {
  ShowError(FormatText("File %s can not be created.", path).c_str());
}

void ReportFileNotWritten() { ShowError("Couldn't write output file."); }

bool ReadCommandFile(const char* name, FILE* stream) {
  const NestedRun nested(NestedKind::CommandFile);
  if (!nested.Allowed()) return false;
  FILE* file = stream != nullptr ? stream : OpenFileOnSearchPath(name, FileModeCommand);
  if (file == nullptr) return false;

  bool success = true;
  const int first = std::getc(file);
  if (first != EOF) std::ungetc(first, file);
  if (first != '@') {
    ShowWarning(
        FormatText("The command file '%s' is not in any valid format (character %d).", name, first)
            .c_str());
    success = false;
  }
  // Each file has a line of its own: the switches of a line may read another file.
  char line[CommandLineSize];
  const char* words[CommandWordSlots];
  while (success) {
    // Control characters end a line; bytes of 128 and above are ordinary
    // characters, so names in UTF-8 stay whole.
    int c;
    while ((c = std::getc(file)) != EOF && c < 32) {
    }
    if (c == EOF) break;
    int length = 0;
    line[length++] = static_cast<char>(c);
    while (length < FileLineLimit && (c = std::getc(file)) != EOF && c >= 32)
      line[length++] = static_cast<char>(c);
    line[length] = '\0';
    const int count = SplitCommandLine(line, words);
    if (ParseCommandSwitches(count, words) == 0) success = false;
    // A macro run refused for its depth ends the file with its line.
    if (NestedRun::LimitReached()) success = false;
  }
  if (stream == nullptr) std::fclose(file);
  return success;
}

bool WriteChartFile() {
  if (settings.noFileOutput) return false;
  // A chart without a date is refused before the file is created, so an
  // existing file of that name is left as it was.
  if (!settings.positionFileOutput && (mainChart.month < 1 || mainChart.month > 12)) {
    ShowError("Can't output chart with no time/space to file.");
    return false;
  }
  // The file replaces an old one only once it was written whole.
  ReplacingFile output;
  if (!output.Open(runState.chartOutputPath, "w")) {
    ReportFileNotCreated(runState.chartOutputPath);
    return false;
  }
  FILE* file = output.Stream();
  if (settings.positionFileOutput) {
    if (settings.oldStyleFiles) {
      WriteOldPositions(file);
    } else {
      WritePositions(file);
    }
  } else {
    WriteChartInfo(file);
  }
  WriteCommentWords(file, !settings.oldStyleFiles);
  if (output.Commit()) return true;
  ReportFileNotWritten();
  return false;
}

const char* ChartFileOfPass() {
  if (!settings.chartFileOutput || settings.noFileOutput) return nullptr;
  return runState.chartOutputPath;
}

FILE* CreateOutputFile(const char* path) {
  FILE* file = std::fopen(path, "w");
  if (file == nullptr) ReportFileNotCreated(path);
  return file;
}

bool CloseOutputFile(FILE* file) {
  const bool written = std::ferror(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  ReportFileNotWritten();
  return false;
}

bool NameOneOutputFile(const char* a, const char* b) {
  namespace fs = std::filesystem;
  std::error_code errorA, errorB;
  const fs::file_status statusA = fs::status(a, errorA);
  const fs::file_status statusB = fs::status(b, errorB);
  if (fs::exists(statusA) || fs::exists(statusB)) {
    std::error_code error;
    return fs::is_regular_file(statusA) && fs::is_regular_file(statusB) &&
           fs::equivalent(a, b, error);
  }
  // Neither file exists yet: the two paths, made absolute and cleared of "."
  // and "..", are the same.
  const fs::path pathA = fs::weakly_canonical(fs::absolute(a, errorA), errorA);
  const fs::path pathB = fs::weakly_canonical(fs::absolute(b, errorB), errorB);
  if (errorA || errorB) return std::strcmp(a, b) == 0;
  return pathA == pathB;
}
