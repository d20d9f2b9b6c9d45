/*
 * Prints one row per sector object, then the share of those rows that fall in plus zones and a map
 * counting the rows in each sector. Two sets of positions are in play at once: the sector pass
 * leaves its own values in the shared currentPositions, while house, zodiac position, latitude and
 * speed come from the chart saved beforehand. The save therefore has to come before the sector
 * pass, and both ways out put the saved chart back.
 */
#include "reports/sector_listing.h"

#include <cmath>
#include <string>

#include "compute/chart.h"
#include "compute/positions.h"
#include "compute/sectors.h"
#include "data/names.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "shell/format.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

int LabelColor() { return GeneralColorTable[3]; }
int ZoneColor(bool plus) { return plus ? RainbowColorTable[1] : GeneralColorTable[5]; }

bool IsPlusZone(int sector) { return SectorPlusZoneTable[sector] != 0; }

// The fraction of a sector in the label colour, printed from its decimal
// point on: 0.956 as ".956".
void WriteSectorFraction(double a) {
  SetTextColor(LabelColor());
  const std::string text = FormatText("%.3f", a - std::floor(a));
  const size_t point = text.find('.');
  WriteText(point == std::string::npos ? text.c_str() : text.c_str() + point);
}

// The sign is written apart from the magnitude so that the digits keep one width. A speed of
// 0.9856 degrees a day prints as +0.98560 with seconds and +0.986 without; from 10 degrees up one
// decimal makes room for the extra digit, as in +13.1764 and +13.18.
void WriteVelocity(double speed, bool seconds) {
  WriteChar(speed < 0.0 ? '-' : '+');
  const double degreesPerDay = std::fabs(speed) * DegreesPerRadian;
  if (seconds)
    WriteFormatted(degreesPerDay < 10.0 ? "%7.5f" : "%7.4f", degreesPerDay);
  else
    WriteFormatted(degreesPerDay < 10.0 ? "%5.3f" : "%5.2f", degreesPerDay);
}

// Prints half of the sectors, starting at first and moving by step, so two calls are needed to
// cover them all.
void WriteMapRows(int first, int step, const int (&counts)[SectorCount + 1]) {
  WriteText("\nZone:");
  for (int i = 0, s = first; i < SectorCount / 2; i++, s += step) {
    SetTextColor(ZoneColor(IsPlusZone(s)));
    WriteFormatted(" %2d%c", s, IsPlusZone(s) ? '+' : '-');
  }
  SetTextColor(-1);
  WriteText("\nNum :");
  for (int i = 0, s = first; i < SectorCount / 2; i++, s += step) {
    if (counts[s] > 0)
      WriteFormatted(" %2d ", counts[s]);
    else
      WriteText("  . ");
  }
}

}  // namespace

void PrintGauquelinSectors() {
  int plusZones = 0;
  for (int s = 1; s <= SectorCount; s++) plusZones += IsPlusZone(s) ? 1 : 0;

  CastChartState cast;
  SaveCastChart(cast);
  // Bodies that never rise or set are left out of this listing only.
  SectorRestrictions leftOut;
  // Nothing has been printed yet at this point, so a failed pass leaves no stray heading behind.
  if (!ComputeGauquelinSectors(leftOut)) {
    RestoreCastChart(cast);
    return;
  }
  const PositionSet& chart = cast.positions;
  const bool seconds = runState.showSeconds != 0;

  SetTextColor(LabelColor());
  WriteText("Body  Sector ");
  WriteText(seconds ? "  Plus      House   Sign Loc. Ret. Latitude Velocity Sec.18 Sec.12\n"
                    : "Plus    House   Sign Ret. Latit. Veloc. 18 12\n");

  // The extra entry lets sector numbers, which start at 1, index the array directly.
  int counts[SectorCount + 1] = {};
  int listed = 0, inPlusZones = 0;
  for (int object = 0; object <= ObjLast; object++) {
    if (!IsSectorObject(object)) continue;
    listed++;
    SetTextColor(ObjectColor(object));
    WriteFormatted("%-4.4s: ", ObjectNameTable[object]);

    const double position = currentPositions.longitude[object];
    const double a = ComputeSectorFraction(position);
    const int s = ComputeSectorNumber(position);
    counts[s]++;
    const bool plus = IsPlusZone(s);
    if (plus) inPlusZones++;
    const int valueColor = ZoneColor(plus);

    SetTextColor(LabelColor());
    WriteText("Sec");
    SetTextColor(valueColor);
    WriteFormatted(" %2d", s);
    if (seconds) {
      WriteSectorFraction(a);
      // Writing the fraction switches to the label colour, so the zone's colour has to be set
      // again for the sign.
      SetTextColor(valueColor);
    }
    WriteFormatted(" %c", plus ? '+' : '-');

    const int house = chart.house[object];
    SetTextColor(SignColor(house));
    WriteFormatted(" [%2d%s house] ", house, OrdinalSuffixTable[WrapSignNumber(house)]);
    WriteZodiacPosition(chart.longitude[object]);
    WriteFormatted(" %c ", chart.speed[object] < 0.0 ? 'R' : ' ');
    WriteText(FormatSignedDegrees(chart.latitude[object]));
    WriteChar(' ');
    WriteVelocity(chart.speed[object], seconds);

    SetTextColor(valueColor);
    // Sectors are grouped by twos and then by threes. With s at 7 and a at 6.5, this column shows
    // 4 with the fraction .250, and the next one 3 with .167.
    WriteFormatted(" %2d", (s - 1) / 2 + 1);
    if (seconds) {
      WriteSectorFraction(a / 2.0);
      SetTextColor(valueColor);
    }
    WriteFormatted(" %2d", (s - 1) / 3 + 1);
    if (seconds) WriteSectorFraction(a / 3.0);
    WriteChar('\n');
  }

  SetTextColor(-1);
  WriteFormatted("\nPlus zones: %d/%d = %.2f%% - ", plusZones, SectorCount,
                 plusZones * 100.0 / SectorCount);
  // With no object listed the share prints as 0.00% instead of dividing by zero.
  WriteFormatted("Planets in plus zones: %d/%d = %.2f%%\n", inPlusZones, listed,
                 listed > 0 ? inPlusZones * 100.0 / listed : 0.0);
  // The first map runs up from sector 1 and the second down from the last sector, so the two
  // halves face each other.
  WriteMapRows(1, 1, counts);
  WriteMapRows(SectorCount, -1, counts);
  WriteChar('\n');
  RestoreCastChart(cast);
}
