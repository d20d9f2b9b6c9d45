/*
 * Tabulates the geographic longitudes at which the shown objects of the main chart stand on the
 * Midheaven, Nadir, Ascendant and Descendant, and on request lists where these lines cross. The
 * two meridian lines hold one longitude per object and are computed first; the rising and setting
 * lines shift with latitude and are sampled in rows from 80 north towards 80 south. Each row moves
 * the last longitudes into the previous fields, so that FindRowCrossings can interpolate between
 * two neighbouring rows. The crossings gather in one table, which is sorted and printed after the
 * last row.
 */
#include "reports/angle_lines.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "compute/angle_lines.h"
#include "compute/positions.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Far outside -180..180, so a step between it and a real longitude breaks the 180-degree limit in
// FindRowCrossings, while two of them in succession show no change of side. Either way no crossing
// arises.
constexpr double NoLine = 10000.0;
constexpr int CrossingLimit = 750;

enum LineKind : int { LineMidheaven = 0, LineNadir = 1, LineAscendant = 2, LineDescendant = 3 };

// An object and one of its lines in one number.
constexpr int PackLine(int object, int kind) { return object * 4 + kind; }
// Undoes PackLine: object 3 with its Descendant packs to 3 * 4 + 3 = 15, and 15 / 4 = 3, 15 % 4 =
// 3. This needs line kinds within 0..3.
constexpr int LineObject(int packed) { return packed / 4; }
constexpr int LineKindOf(int packed) { return packed % 4; }

// Parallel arrays: index k describes one crossing in each of them, and 0..count - 1 are filled.
// The memory comes raw from AllocateBlock, so the struct has to stay plain data.
struct CrossingTable {
  double latitude[CrossingLimit];   // degrees, north positive
  double longitude[CrossingLimit];  // degrees, west positive
  int firstLine[CrossingLimit];
  int secondLine[CrossingLimit];
  int count;
};

struct FreeBlock {
  void operator()(void* block) const { std::free(block); }
};

// The previous fields belong to the row above, one step further north, and hold NoLine where that
// row gives nothing to interpolate from.
struct ObjectLines {
  double midheaven;  // longitudes, degrees west positive, -180..180
  double nadir;
  double ascendant, previousAscendant;
  double descendant, previousDescendant;
  double ascensional;  // of the current row; NoLine where the object neither rises nor sets
};

bool IsShown(int object) {
  return !RestrictTable[object] && (object < ObjFortune || object > ObjLastCusp);
}

int SignOf(double x) { return static_cast<int>(GetRealSign(x)); }

void WriteLongitude(double a) { WriteFormatted("%3.0f%c", std::fabs(a), a < 0.0 ? 'e' : 'w'); }

void WriteLineValue(int object, double value) {
  SetTextColor(ObjectColor(object));
  if (value == NoLine)
    WriteText(" -- ");
  else
    WriteLongitude(value);
}

void AddCrossing(CrossingTable& table, int first, int second, double latitude, double longitude) {
  // Once the table is full, further crossings are dropped without notice; as rows run southwards,
  // those are the ones from the southernmost rows.
  if (table.count >= CrossingLimit) return;
  table.firstLine[table.count] = first;
  table.secondLine[table.count] = second;
  table.latitude[table.count] = latitude;
  table.longitude[table.count] = longitude;
  table.count++;
}

// The crossings of i's rising and setting lines with j's lines between the
// row at latitude and the row step degrees further north.
void FindRowCrossings(CrossingTable& table, const ObjectLines* lines, int i, int j,
                      double latitude, int step) {
  const ObjectLines& a = lines[i];
  const ObjectLines& b = lines[j];
  for (int own = 0; own < 2; own++) {
    // p is the longitude on the northern row, c the one on the current row.
    const double p = own == 0 ? a.previousAscendant : a.previousDescendant;
    const double c = own == 0 ? a.ascendant : a.descendant;
    const int ownLine = PackLine(i, own == 0 ? LineAscendant : LineDescendant);
    for (int choice = 0; choice < 2; choice++) {
      const double m = choice == 0 ? b.midheaven : b.nadir;
      // The meridian m is crossed when it lies on different sides of p and c. A step of 180
      // degrees or more is a jump across the date line or a NoLine, not a real move. With latitude
      // 50, step 5, p = 10, c = 14 and m = 13 the crossing is at 50 + 5 * 1 / 4 = 51.25. Equal p
      // and c show no change of side, so the division never meets zero.
      if (std::fabs(p - c) < 180.0 && SignOf(m - p) != SignOf(m - c)) {
        AddCrossing(table, ownLine, PackLine(j, choice == 0 ? LineMidheaven : LineNadir),
                    latitude + step * std::fabs(m - c) / std::fabs(p - c), m);
      }
      // Two horizon lines cross symmetrically, so each pair is taken once; the meridian test above
      // is not symmetrical and needs both orders of i and j.
      if (i >= j) continue;
      const double p2 = choice == 0 ? b.previousAscendant : b.previousDescendant;
      const double c2 = choice == 0 ? b.ascendant : b.descendant;
      if (std::fabs(p - c) + std::fabs(p2 - c2) < 180.0 && SignOf(p2 - p) != SignOf(c2 - c)) {
        // The gap between the lines shrinks to zero and opens again, and f is the share of the
        // step from the current row up to that point. With p = 10, c = 14, p2 = 16 and c2 = 12 it
        // is 2 / (6 + 2) = 0.25, which gives longitude 14 - 4 * 0.25 = 13 on both lines.
        const double f = std::fabs(c - c2) / (std::fabs(p - p2) + std::fabs(c - c2));
        AddCrossing(table, ownLine, PackLine(j, choice == 0 ? LineAscendant : LineDescendant),
                    latitude + step * f, c + (p - c) * f);
      }
    }
  }
}

void PrintCrossings(CrossingTable& table) {
  // North to south; equal latitudes keep their order.
  for (int i = 1; i < table.count; i++) {
    // Insertion sort that moves all four arrays together; it is needed because the crossings
    // within one row arrive in object order, not by latitude.
    const double latitude = table.latitude[i], longitude = table.longitude[i];
    const int first = table.firstLine[i], second = table.secondLine[i];
    int j = i - 1;
    for (; j >= 0 && table.latitude[j] < latitude; j--) {
      table.latitude[j + 1] = table.latitude[j];
      table.longitude[j + 1] = table.longitude[j];
      table.firstLine[j + 1] = table.firstLine[j];
      table.secondLine[j + 1] = table.secondLine[j];
    }
    table.latitude[j + 1] = latitude;
    table.longitude[j + 1] = longitude;
    table.firstLine[j + 1] = first;
    table.secondLine[j + 1] = second;
  }
  static constexpr const char* LineNames[] = {"Midheaven ", "Nadir     ", "Ascendant ",
                                              "Descendant"};
  static constexpr int LineColors[] = {1, 3, 0, 2};  // entries of ElementColorTable
  for (int k = 0; k < table.count; k++) {
    const int first = LineObject(table.firstLine[k]);
    const int second = LineObject(table.secondLine[k]);
    const int firstKind = LineKindOf(table.firstLine[k]);
    const int secondKind = LineKindOf(table.secondLine[k]);
    SetTextColor(ObjectColor(first));
    WriteFormatted("%.3s ", ObjectName(first));
    SetTextColor(ElementColorTable[LineColors[firstKind]]);
    WriteText(LineNames[firstKind]);
    SetTextColor(GeneralColorTable[1]);
    WriteText(" crosses ");
    SetTextColor(ObjectColor(second));
    WriteFormatted("%.3s ", ObjectName(second));
    SetTextColor(ElementColorTable[LineColors[secondKind]]);
    WriteFormatted("%s ", LineNames[secondKind]);
    SetTextColor(-1);
    WriteFormatted("at %s%c,", FormatAbsoluteDegrees(table.longitude[k]),
                   table.longitude[k] >= 0.0 ? 'W' : 'E');
    WriteFormatted("%s%c\n", FormatAbsoluteDegrees(table.latitude[k]),
                   table.latitude[k] >= 0.0 ? 'N' : 'S');
  }
  if (table.count == 0) {
    SetTextColor(-1);
    WriteText("No latitude crossings.\n");
  }
}

}  // namespace

void PrintAngleLineLocations() {
  double placeLongitude = ConvertBase60ToDecimal(mainChart.longitude);
  std::unique_ptr<CrossingTable, FreeBlock> table;
  if (settings.pass.angleLineCrossings) {
    table.reset(static_cast<CrossingTable*>(AllocateBlock(sizeof(CrossingTable), "crossing table")));
    // Without memory for the table the longitudes are not printed either.
    if (!table) return;
    table->count = 0;
  }

  EquatorialPosition equator[ObjCount];
  ComputeAngleLineEquator(equator);
  ObjectLines lines[ObjCount] = {};

  WriteText("Object :");
  for (int i = 0; i <= ObjLast; i++) {
    if (!IsShown(i)) continue;
    SetTextColor(ObjectColor(i));
    WriteFormatted(" %.3s", ObjectName(i));
  }
  SetTextColor(-1);
  WriteText("\n------ :");
  for (int i = 0; i <= ObjLast; i++)
    if (IsShown(i)) WriteText(" ###");

  WriteText("\nMidheav: ");
  // The Midheaven lines and the Greenwich angle below both use the shifted longitude, so the shift
  // has to come before them.
  placeLongitude = ShiftedChartLongitude(placeLongitude);
  // Read without asking IsShown, since the other lines are measured from it even when the
  // Midheaven has no column.
  const double mcAscension = equator[ObjMidheaven].rightAscension;
  for (int i = 0; i <= ObjLast; i++) {
    if (!IsShown(i)) continue;
    lines[i].midheaven = ComputeMidheavenLine(equator[i].rightAscension, mcAscension, placeLongitude);
    SetTextColor(ObjectColor(i));
    WriteLongitude(lines[i].midheaven);
  }
  SetTextColor(-1);
  WriteText("\nNadir  : ");
  for (int i = 0; i <= ObjLast; i++) {
    if (!IsShown(i)) continue;
    // Derived from the Midheaven line, so the loop above must have run.
    lines[i].nadir = ComputeNadirLine(lines[i].midheaven);
    SetTextColor(ObjectColor(i));
    WriteLongitude(lines[i].nadir);
  }
  SetTextColor(-1);
  WriteText("\nZenith : ");
  for (int i = 0; i <= ObjLast; i++) {
    if (!IsShown(i)) continue;
    const double d = equator[i].declination;
    SetTextColor(ObjectColor(i));
    WriteFormatted("%3.0f%c", std::fabs(d * DegreesPerRadian), d >= 0.0 ? 'n' : 's');
    // The zeros from the initialisation would pass for real longitudes; NoLine keeps the first row
    // from being joined to a row that does not exist.
    lines[i].ascendant = lines[i].previousAscendant = NoLine;
    lines[i].descendant = lines[i].previousDescendant = NoLine;
  }
  WriteText("\n\n");

  const double greenwichAngle = ComputeGreenwichAngle(mcAscension, placeLongitude);
  // A step of zero would never end the loop below, so zero and negative settings become 5. A step
  // that does not divide 160 stops short of 80 south: 7 ends at -74.
  const int step = settings.angleLineStep > 0 ? settings.angleLineStep : 5;
  for (int latitude = 80; latitude >= -80; latitude -= step) {
    const double phi = latitude * RadiansPerDegree;
    SetTextColor(-1);
    WriteFormatted("Asc@%2d%c: ", std::abs(latitude), latitude >= 0 ? 'n' : 's');
    for (int i = 0; i <= ObjLast; i++) {
      if (!IsShown(i)) continue;
      ObjectLines& o = lines[i];
      SetTextColor(ObjectColor(i));
      double ad = 0.0;
      if (ComputeAscensionalDifference(equator[i].declination, phi, ad)) {
        // The old value must be saved before the new one replaces it, as the crossing search needs
        // both.
        o.previousAscendant = o.ascendant;
        o.ascendant = ComputeAscendantLine(equator[i].rightAscension, ad, greenwichAngle);
        o.ascensional = ad;
        WriteLongitude(o.ascendant);
      } else {
        WriteText(" -- ");
        o.ascensional = NoLine;
        // Clearing the previous values too keeps a line that ends here from being joined to its
        // next stretch across the gap.
        o.ascendant = o.previousAscendant = NoLine;
        o.descendant = o.previousDescendant = NoLine;
      }
    }
    SetTextColor(-1);
    WriteFormatted("\nDsc@%2d%c: ", std::abs(latitude), latitude >= 0 ? 'n' : 's');
    for (int i = 0; i <= ObjLast; i++) {
      if (!IsShown(i)) continue;
      ObjectLines& o = lines[i];
      // Uses the ascensional difference stored by the Ascendant loop of this same row, so the two
      // loops cannot change places.
      if (o.ascensional != NoLine) {
        o.previousDescendant = o.descendant;
        o.descendant = ComputeDescendantLine(equator[i].rightAscension, o.ascensional, greenwichAngle);
      }
      WriteLineValue(i, o.ascensional != NoLine ? o.descendant : NoLine);
    }
    WriteChar('\n');

    if (!table) continue;
    // Runs after both loops, when rising and setting lines alike describe this row and the one
    // above it.
    for (int i = 0; i <= ObjLast; i++) {
      if (!IsShown(i)) continue;
      for (int j = 0; j <= ObjLast; j++) {
        if (IsShown(j)) FindRowCrossings(*table, lines, i, j, latitude, step);
      }
    }
  }

  if (!table) return;
  WriteChar('\n');
  PrintCrossings(*table);
}
