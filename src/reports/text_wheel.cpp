/*
 * Draws the wheel as boxes of text: four cells across the top, two middle bands with a cell on
 * either side of a double-width centre, and four cells across the bottom. Objects are first sorted
 * into cells and slots from the shared currentPositions, and the finished cells are then written
 * line by line from left to right. Nothing can be corrected once written, so slot widths, labels
 * and runs of dashes must add up to the same line length throughout. The centre's details are
 * fetched by line number as the middle bands go by.
 */
#include "reports/text_wheel.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "compute/dates.h"
#include "compute/positions.h"
#include "data/names.h"
#include "reports/chart_text.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// A cusp object this close to its cusp (half a minute of arc) is the cusp
// itself, which the labels already show.
constexpr double OnCuspArc = 1.0 / 120.0;

// At least one row is needed because the placing code looks at slot rows - 1, and the upper limit
// keeps that index inside the array.
int WheelRows() { return std::clamp(settings.wheelRows, 1, MaximumWheelRows); }
int SecondsWidth() { return runState.showSeconds ? 4 : 0; }
int SlotWidth() { return 14 + SecondsWidth(); }
int CellWidth() { return SlotWidth() + 1; }
// The centre covers two slots and the border between them: 14 + 1 + 14 = 29 columns, or 37 with
// seconds.
int CenterWidth() { return 2 * CellWidth() - 1; }

int NextCell(int cell) { return cell % 12 + 1; }

// Whether x goes after y in a cell: by longitude, but in a house across
// 0 Aries the objects past 180 degrees come first.
bool Follows(int x, int y, int cell) {
  const double lx = currentPositions.longitude[x];
  const double ly = currentPositions.longitude[y];
  // A cusp greater than the next one marks the house that crosses 0 Aries. With cusps at 350 and
  // 20, an object at 5 follows one at 355, although its longitude is smaller.
  const bool wraps = currentPositions.cusp[cell] > currentPositions.cusp[NextCell(cell)];
  if (wraps && lx > 180.0 && ly < 180.0) return false;
  // Equal longitudes count as following, so of two such objects the one placed later goes second.
  return lx >= ly || (wraps && lx < 180.0 && ly > 180.0);
}

bool StandsOnItsCusp(int object) {
  if (!IsCuspObject(object)) return false;
  const int cusp = object - ObjEastPoint;
  return MeasureArcDistance(currentPositions.longitude[object], currentPositions.cusp[cusp]) <
         OnCuspArc;
}

int HomeCell(int object) {
  // Aries goes to cell 10 and Taurus to cell 9, so the signs run against the cell numbers.
  // Aquarius, sign 11, gives 0 and has to wrap to 12.
  if (settings.vedicWheel)
    return WrapSignNumber(10 - (SignOfLongitude(currentPositions.longitude[object]) - 1));
  return WrapSignNumber(currentPositions.house[object]);
}

void ReverseSlots(std::array<int, MaximumWheelRows>& slots, int rows) {
  // Only the slots in use are turned. Empty ones move to the front, so a partly filled cell then
  // prints its blanks first.
  std::reverse(slots.begin(), slots.begin() + rows);
}

std::string CenterText(int line) {
  const ChartInput& chart = mainChart;
  const bool named = HasChartText(chart.name);
  const bool placed = HasChartText(chart.place);
  // Lines without text are left out, so the details move up.
  if (!named && !placed) line--;
  if (!named && line >= 1) line++;
  if (!placed && line >= 3) line++;
  // A chart given by positions alone has no date, time or place.
  const bool timeless = chart.month == -1;
  switch (line) {
    case 0:
      return FormatText("%s %s chart", programName, programVersion);
    case 1:
      return chart.name;
    case 2:
      if (timeless) return "(No time or space)";
      return FormatText("%.3s %s %s",
                        WeekdayNameTable[ComputeWeekday(chart.month, chart.day, chart.year)],
                        FormatCalendarDate(chart.month, chart.day, chart.year, 2),
                        FormatChartTime(chart.time));
    case 3:
      return chart.place;
    case 4:
      if (timeless) return "";
      return FormatText("%cT %s, %s", ZoneLetter(chart.daylightOffset),
                        FormatZoneOffset(chart.zoneOffset),
                        FormatPlaceCoordinates(chart.longitude, chart.latitude));
    case 5: {
      if (timeless) return "";
      // Both times are shown on the 24-hour clock whatever the user chose, so the setting is
      // changed for these two calls and then put back.
      const int saved = settings.clock24Hour;
      settings.clock24Hour = 1;
      // Times are held as hours.minutes and must be decimal before they can be added. 14.30 with a
      // zone offset of 5 and a daylight offset of 1 gives 14.5 + 5 - 1 = 18.5, shown as 18:30.
      const std::string universal = FormatChartTime(ConvertDecimalToBase60(
          ConvertBase60ToDecimal(chart.time) + ConvertBase60ToDecimal(chart.zoneOffset) -
          ConvertBase60ToDecimal(chart.daylightOffset)));
      // Fifteen degrees of right ascension make one hour, so 90 degrees reads as 6 hours.
      const std::string sidereal = FormatChartTime(
          ConvertDecimalToBase60(runState.mcRightAscension * DegreesPerRadian / 15.0));
      settings.clock24Hour = saved;
      return FormatText("UT: %s, Sid.T: %s", universal.c_str(), sidereal.c_str());
    }
    case 6:
      return FormatText("%s Houses", HouseSystemNameTable[settings.houseSystem]);
    case 7: {
      const int centre = settings.centerObject;
      const char* view = centre == ObjSun ? "Heliocentric"
                         : centre == ObjEarth ? "Geocentric"
                                              : ObjectName(centre);
      return FormatText("%s, %s", settings.siderealZodiac ? "Sidereal" : "Tropical", view);
    }
    case 8:
      if (timeless) return "";
      return FormatText(runState.showSeconds ? "Julian Day: %14.6f" : "Julian Day: %12.4f",
                        JulianDayFromCenturies(runState.julianCenturies));
    default:
      return "";
  }
}

}  // namespace

WheelCells PlaceWheelObjects() {
  const int rows = WheelRows();
  WheelCells cells;
  for (auto& cell : cells) cell.fill(-1);
  // Counting the free slots ends the loop when the wheel is full; without it the search for a cell
  // with room would circle forever. With 4 rows 48 objects fit, and later ones are left out.
  int free = 12 * rows;
  for (int object = 0; object <= ObjLast && free > 0; object++) {
    if (RestrictTable[object] || StandsOnItsCusp(object)) continue;
    // Slots fill from the front without gaps, so an occupied last slot means a full cell.
    int cell = HomeCell(object);
    while (cells[cell][rows - 1] != -1) cell = NextCell(cell);
    auto& slots = cells[cell];
    int k = 0;
    while (slots[k] != -1 && Follows(object, slots[k], cell)) k++;
    // The last slot is known to be empty, so moving the others down one place loses no object.
    for (int m = rows - 1; m > k; m--) slots[m] = slots[m - 1];
    slots[k] = object;
    free--;
  }
  // Turning has to wait until all objects are placed, since insertion relies on the unturned
  // order. Cells 4 to 9 may be turned a second time below, which undoes this turn for them.
  if (settings.vedicWheel)
    for (int cell = 1; cell <= 12; cell++) ReverseSlots(cells[cell], rows);
  // Houses 4 to 9 run from the greatest longitude down unless -w0.
  if (!settings.pass.wheelReversed)
    for (int cell = 4; cell <= 9; cell++) ReverseSlots(cells[cell], rows);
  return cells;
}

void PrintWheelCuspLabel(int cell, int positionAfter) {
  int n = cell;
  double position = currentPositions.cusp[WrapSignNumber(cell)];
  if (settings.vedicWheel) {
    // Sign boundaries take the place of the cusps: cell 11 is labelled 1 at 0 degrees, cell 10 is
    // 2 at 30 degrees, and cell 12 gives 0, which wraps to 12 at 330 degrees.
    n = WrapSignNumber(12 - cell);
    position = 30.0 * (n - 1);
  }
  if (!positionAfter) WriteZodiacPosition(position);
  SetTextColor(ObjectColor(CuspObject(WrapSignNumber(n))));
  WriteFormatted("<%d>", n);
  if (positionAfter) {
    WriteZodiacPosition(position);
  } else {
    // A position written last leaves the default colour behind; a number written last does not, so
    // it is reset here.
    SetTextColor(-1);
  }
}

void PrintWheelCenterLine(int line) {
  const std::string text = CenterText(line);
  const int width = CenterWidth();
  const int length = MeasureTextLength(text.c_str());
  // A text wider than the centre is written whole and pushes the border out.
  const int before = length < width ? (width - length) / 2 : 0;
  // An odd column goes to the right: a text of 12 in a width of 29 gets 8 blanks before it and 9
  // after.
  const int after = length < width ? width - length - before : 0;
  WriteRepeatedChar(' ', before);
  WriteText(text.c_str());
  WriteRepeatedChar(' ', after);
}

// The columns written here must match SlotWidth, which the blank slot uses, or the borders to the
// right shift.
void PrintWheelObjectSlot(int object) {
  if (object < 0 || object > ObjLast) {
    WriteRepeatedChar(' ', SlotWidth());
    return;
  }
  SetTextColor(ObjectColor(object));
  WriteFormatted(" %.3s ", ObjectName(object));
  // The retrograde mark follows in the default colour the position leaves.
  WriteZodiacPosition(currentPositions.longitude[object]);
  WriteFormatted("%c ", currentPositions.speed[object] < 0.0 ? 'r' : ' ');
}

void PrintTextWheel() {
  const int rows = WheelRows();
  // Makes up for labels that change width under the Vedic wheel: cusps 11 and 10 become 1 and 2
  // and need a dash more, while cusps 1 and 2 become 11 and 10 and need a dash less.
  const int vedic = settings.vedicWheel ? 1 : 0;
  const int cellWidth = CellWidth();
  const WheelCells cells = PlaceWheelObjects();
  const BoxCharacters box = CurrentBoxCharacters();
  auto line = [&](int count) { WriteRepeatedChar(box.horizontal, count); };
  auto slotRow = [&](std::initializer_list<int> houses, int row) {
    for (int house : houses) {
      WriteChar(box.vertical);
      PrintWheelObjectSlot(cells[house][row]);
    }
    WriteChar(box.vertical);
    WriteChar('\n');
  };
  auto sideRow = [&](int left, int center, int right, int row) {
    WriteChar(box.vertical);
    PrintWheelObjectSlot(cells[left][row]);
    WriteChar(box.vertical);
    PrintWheelCenterLine(center);
    WriteChar(box.vertical);
    PrintWheelObjectSlot(cells[right][row]);
    WriteChar(box.vertical);
    WriteChar('\n');
  };

  // The border must be as long as four cells and a closing edge. Without seconds that is 1 + 7 +
  // 11 + 4 + 11 + 5 + 10 + 11 + 1 = 61, the labels taking 11, 11 and 10.
  WriteChar(box.upperLeft);
  line(7);
  PrintWheelCuspLabel(11, 1);
  line(vedic + 4);
  PrintWheelCuspLabel(10, 1);
  line(vedic + 5);
  PrintWheelCuspLabel(9, 1);
  line(cellWidth - 4);
  WriteChar(box.upperRight);
  WriteChar('\n');
  for (int row = 0; row < rows; row++) slotRow({11, 10, 9, 8}, row);

  PrintWheelCuspLabel(12, 1);
  line(4);
  WriteChar(box.crossing);
  line(cellWidth - 1);
  WriteChar(box.jointUp);
  line(cellWidth - 1);
  WriteChar(box.crossing);
  line(5);
  PrintWheelCuspLabel(8, 0);
  WriteChar('\n');
  for (int row = 0; row < rows; row++) sideRow(12, row, 7, row);

  PrintWheelCuspLabel(1, 1);
  line(5 - vedic);
  WriteChar(box.jointLeft);
  PrintWheelCenterLine(rows);
  WriteChar(box.jointRight);
  line(5);
  PrintWheelCuspLabel(7, 0);
  WriteChar('\n');
  for (int row = 0; row < rows; row++) sideRow(1, rows + 1 + row, 6, row);

  PrintWheelCuspLabel(2, 1);
  line(5 - vedic);
  WriteChar(box.crossing);
  line(cellWidth - 1);
  WriteChar(box.jointDown);
  line(cellWidth - 1);
  WriteChar(box.crossing);
  line(5);
  PrintWheelCuspLabel(6, 0);
  WriteChar('\n');
  for (int row = 0; row < rows; row++) slotRow({2, 3, 4, 5}, row);

  WriteChar(box.lowerLeft);
  line(cellWidth - 4);
  PrintWheelCuspLabel(3, 0);
  line(5);
  PrintWheelCuspLabel(4, 0);
  line(5);
  PrintWheelCuspLabel(5, 0);
  line(8);
  WriteChar(box.lowerRight);
  WriteChar('\n');
}
