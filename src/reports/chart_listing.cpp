#include "reports/chart_listing.h"

#include <cmath>

#include "compute/aspect_grid.h"
#include "compute/chart.h"
#include "compute/positions.h"
#include "compute/stars.h"
#include "data/names.h"
#include "data/stars.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "reports/interpretation.h"
#include "shell/format.h"
#include "compute/dates.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// The listing is at least this many lines long, so the cusp column and the
// tallies at its right are always complete.
constexpr int ListingMinimumLines = 20;
// Width of an object line without seconds; filler lines start with as many blanks.
constexpr int ObjectLineWidth = 51;

// An object is listed when it is in the chart and has a house: a chart that
// was never cast (a relationship mode without its charts) has none.
bool IsListed(int object) {
  return !RestrictTable[object] && IsSignOrHouseNumber(currentPositions.house[object]);
}

// Fortune, Vertex, East Point and the cusps have no latitude or speed of their own.
bool IsDerivedPoint(int object) { return object >= ObjFortune && object <= ObjLastCusp; }

void WriteObjectColumns(int object) {
  const PositionSet& pos = currentPositions;
  const bool seconds = settings.displaySeconds != 0;
  const double longitude = pos.longitude[object];
  const double speed = pos.speed[object];

  SetTextColor(ResolvedObjectColorTable[object]);
  WriteFormatted("%-4.4s: ", ObjectNameTable[object]);
  WriteZodiacPosition(longitude);
  WriteFormatted(" %c ", speed < 0.0 ? 'R' : ' ');

  if (IsDerivedPoint(object))
    WriteRepeatedChar('_', seconds ? 10 : 7);
  else
    WriteText(FormatSignedDegrees(pos.latitude[object]));

  if (IsCuspObject(object))
    WriteRepeatedChar(' ', 4);
  else
    WriteFormatted(" (%c)", BuildDignityCode(object, SignIndexOfLongitude(longitude) + 1)[0]);

  const int house = pos.house[object];
  SetTextColor(ResolvedObjectColorTable[ObjEastPoint + house]);
  WriteFormatted(" [%2d%s house] ", house, OrdinalSuffixTable[house]);
  SetTextColor(-1);

  // The object judged in the sign numbered like its house.
  if (IsCuspObject(object))
    WriteRepeatedChar(' ', 4);
  else
    WriteFormatted("[%c] ", BuildDignityCode(object, house)[0]);

  if (IsDerivedPoint(object)) {
    WriteRepeatedChar('_', seconds ? 10 : 6);
    return;
  }
  WriteChar(speed < 0.0 ? '-' : '+');
  const double degreesPerDay = std::fabs(speed) * DegreesPerRadian;
  if (seconds)
    WriteFormatted(degreesPerDay < 10.0 ? "%9.7f" : "%9.6f", degreesPerDay);
  else
    WriteFormatted(degreesPerDay < 10.0 ? "%5.3f" : "%5.2f", degreesPerDay);
}

// The column right of line j: the house cusps, then the element and mode
// table with the hemisphere counts.
void WriteTallyColumn(int j, const ChartTally& tally) {
  if (j < 12) {
    WriteText("  -  ");
    SetTextColor(ResolvedObjectColorTable[ObjFirstCusp + j]);
    WriteFormatted("House cusp %2d: ", j + 1);
    WriteZodiacPosition(currentPositions.cusp[j + 1]);
    return;
  }
  if (j == 13) {
    WriteFormatted("     Car Fix Mut TOT   +:%2d", tally.positiveCount);
    return;
  }
  if (j >= 14 && j <= 17) {
    const int element = j - 14;
    const char* name = ElementNameTable[element];
    SetTextColor(ElementColorTable[element]);
    WriteFormatted("  %c%c%c%3d %3d %3d %3d", name[0], name[1], name[2],
                   tally.elementModeCount[element][0], tally.elementModeCount[element][1],
                   tally.elementModeCount[element][2], tally.elementCount[element]);
    SetTextColor(-1);
    static constexpr char Labels[4] = {'-', 'M', 'N', 'A'};
    const int counts[4] = {tally.negativeCount, tally.southCount, tally.northCount,
                           tally.eastCount};
    WriteFormatted("   %c:%2d", Labels[element], counts[element]);
    return;
  }
  if (j == 18) {
    WriteFormatted("  TOT %2d %3d %3d %3d   D:%2d", tally.modeCount[0], tally.modeCount[1],
                   tally.modeCount[2], tally.objectCount, tally.westCount);
    return;
  }
  if (j == 19) {
    WriteRepeatedChar(' ', 23);
    WriteFormatted("<:%2d", tally.firstHalfCount);
  }
}

// The fixed stars of -U in their display order, each with its place in that
// order and its own magnitude.
void WriteStarLines() {
  const PositionSet& pos = currentPositions;
  for (int n = 1; n <= ObjStarCount; n++) {
    const int star = ObjLastUranian + starOrder[n];
    if (!IsListed(star)) continue;
    SetTextColor(ResolvedObjectColorTable[star]);
    WriteFormatted("%-4.4s: ", ObjectNameTable[star]);
    WriteZodiacPosition(pos.longitude[star]);
    WriteText("   ");
    WriteText(FormatSignedDegrees(pos.latitude[star]));
    const int house = pos.house[star];
    SetTextColor(ResolvedObjectColorTable[ObjEastPoint + house]);
    WriteFormatted("     [%2d%s house]", house, OrdinalSuffixTable[house]);
    SetTextColor(-1);
    WriteFormatted("     ______%s", settings.displaySeconds ? "____" : " ");
    SetTextColor(ResolvedObjectColorTable[star]);
    WriteFormatted(" Star #%2d: %5.2f\n", n, StarMagnitudeTable[starOrder[n]]);
  }
}

void WriteDecanColumn(int object) {
  WriteText(" Decan: ");
  FormatStyle style = CurrentFormatStyle();
  style.seconds = false;
  WriteZodiacPosition(ComputeDecanPosition(currentPositions.longitude[object]), style);
}

}  // namespace

void PrintChartHeader() {
  const ChartInput& chart = mainChart;
  const bool named = HasChartText(chart.name);
  const bool placed = HasChartText(chart.place);
  // With seconds shown the title of an unnamed chart is kept short.
  const bool longTitle = !runState.showSeconds || named;

  SetTextColor(GeneralColorTable[1]);
  WriteFormatted("%s %s", programName, programVersion);
  WriteText(longTitle ? " chart " : ": ");
  if (chart.month == -1) {
    WriteText("(No time or space)\n");
    return;
  }
  if (settings.relationMode == RelationComposite) {
    WriteText("(Composite)\n");
    return;
  }
  if (longTitle) WriteText("for ");
  if (named) WriteFormatted("%s%s", chart.name, "\n");

  WriteFormatted("%.3s %s %s (%cT %s GMT)",
                 WeekdayNameTable[ComputeWeekday(chart.month, chart.day, chart.year)],
                 FormatCalendarDate(chart.month, chart.day, chart.year, 3),
                 FormatChartTime(chart.time), ZoneLetter(chart.daylightOffset),
                 FormatZoneOffset(chart.zoneOffset));
  WriteFormatted("%c%s%s%s\n", placed && !named ? '\n' : ' ', placed ? chart.place : "",
                 placed ? " " : "", FormatPlaceCoordinates(chart.longitude, chart.latitude));
}

void PrintPositionList() {
  ChartTally tally;
  ComputeChartTally(tally);
  PrintChartHeader();
  if (settings.interpretation) {
    if (settings.relationMode == RelationOverlay) {
      InterpretOverlayPositions();
    } else {
      InterpretPositions();
    }
    return;
  }

  const bool seconds = settings.displaySeconds != 0;
  const bool declinations = settings.rightAscensionPositions != 0;
  SetTextColor(GeneralColorTable[3]);
  if (seconds) {
    WriteFormatted("Body  Location   Ret. %s Rul.      House  Rul. Velocity\n",
                   declinations ? "Declin. " : "Latitude");
  } else {
    WriteFormatted("Body  Locat. Ret. %s. Rul.      House  Rul. Veloc.    %s Houses.\n",
                   declinations ? "Decl" : "Lati", HouseSystemNameTable[settings.houseSystem]);
  }
  if (!HasChartText(mainChart.name) && !HasChartText(mainChart.place)) WriteText("\n");

  int j = 0;
  for (int object = 0; object <= ObjLastUranian; object++) {
    if (!IsListed(object)) continue;
    WriteObjectColumns(object);
    if (seconds)
      WriteDecanColumn(object);
    else
      WriteTallyColumn(j, tally);
    WriteChar('\n');
    j++;
  }
  for (; !seconds && j < ListingMinimumLines; j++) {
    WriteRepeatedChar(' ', ObjectLineWidth);
    WriteTallyColumn(j, tally);
    WriteChar('\n');
  }
  if (settings.fixedStars) WriteStarLines();
}
