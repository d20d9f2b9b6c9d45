// -j: the position, aspect and total power of each object, and under -j0 the
// shares of the signs, elements and modes.
#include "data/influence.h"
#include "data/names.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "reports/influence.h"
#include "compute/positions.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

using SignPowers = std::array<double, SignCount + 1>;  // signs 1..12

// A whole of 0 gives 0 percent instead of a division by zero.
double Percent(double part, double whole) { return whole > 0.0 ? part / whole * 100.0 : 0.0; }

// Spreads each unrestricted object's total over the sign it stands in (half), the sign numbered
// like its house (a quarter), the sign it rules (a third) and the one it co-rules (a quarter). A
// total of 12 thus hands out 6, 3, 4 and 3, which is 16, so the result is scaled back to
// grandTotal at the end.
SignPowers ComputeSignPowers(const ObjectPowers& total, double grandTotal) {
  const PositionSet& pos = currentPositions;
  SignPowers power{};
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    const double t = total[i];
    const int entry = ObjectTableEntry(i);
    power[SignOfLongitude(pos.longitude[i])] += t / 2.0;
    power[WrapSignNumber(pos.house[i])] += t / 4.0;
    const int ruled = RuledSignTable[entry];
    // An entry outside 1..12 means no ruled sign, and its share is not handed out.
    if (ruled >= 1 && ruled <= SignCount) power[ruled] += t / 3.0;
    const int coRuled = CoRuledSignTable[entry];
    if (coRuled >= 1 && coRuled <= SignCount) power[coRuled] += t / 4.0;
  }
  // These points add their fixed table weight to their sign, on top of the shares the loop above
  // gave them from their totals.
  for (const int point : {ObjFortune, ObjVertex, ObjEastPoint}) {
    if (!RestrictTable[point])
      power[SignOfLongitude(pos.longitude[point])] += ObjectInfluenceTable[point];
  }
  double sum = 0.0;
  for (int s = 1; s <= SignCount; s++) sum += power[s];
  // With a sum of 16 and a grandTotal of 12 every sign is multiplied by 0.75, so the signs add up
  // to grandTotal. A sum of 0 is left alone, as it cannot be divided by.
  if (sum > 0.0) {
    for (int s = 1; s <= SignCount; s++) power[s] *= grandTotal / sum;
  }
  return power;
}

void PrintSignPowers(const ObjectPowers& total, double grandTotal) {
  const SignPowers power = ComputeSignPowers(total, grandTotal);
  std::array<int, SignCount + 1> rank{};
  // Entry 0 is no sign: it stays false, so the ranking gives it -1 and the signs share ranks 1 to
  // 12.
  std::array<bool, SignCount + 1> signs{};
  for (int s = 1; s <= SignCount; s++) signs[s] = true;
  RankByDescendingValue(power.data(), rank.data(), SignCount, signs.data());

  WriteText("\n       Sign:  Power Rank  Percent  -   Element  Power  Percent\n");
  // The modes take the colours of fire, earth and water.
  static constexpr int ModeColorElement[3] = {0, 1, 3};
  for (int s = 1; s <= SignCount; s++) {
    SetTextColor(SignColor(s));
    WriteFormatted("%11.11s: ", SignNameTable[s]);
    WriteFormatted("%6.1f (%2d) /%6.1f%%", power[s], rank[s], Percent(power[s], grandTotal));
    // A second, shorter table runs beside the sign rows: elements in rows 1 to 4, the mode heading
    // in row 6 and the modes in rows 7 to 9. Signs of one element lie four apart, so row 1 adds
    // signs 1, 5 and 9.
    if (s <= 4) {
      const double element = power[s] + power[s + 4] + power[s + 8];
      WriteFormatted("  -%9.7s:", ElementNameTable[s - 1]);
      WriteFormatted("%7.1f /%6.1f%%", element, Percent(element, grandTotal));
    } else if (s == 6) {
      SetTextColor(-1);
      WriteText("  -      Mode  Power  Percent");
    } else if (s >= 7 && s <= 9) {
      const int mode = s - 7;
      // Signs of one mode lie three apart: row 7 adds signs 1, 4, 7 and 10.
      const double sum = power[s - 6] + power[s - 3] + power[s] + power[s + 3];
      SetTextColor(ElementColorTable[ModeColorElement[mode]]);
      WriteFormatted("  -%9.8s:", ModeNameTable[mode]);
      WriteFormatted("%7.1f /%6.1f%%", sum, Percent(sum, grandTotal));
    }
    WriteChar('\n');
  }
  SetTextColor(-1);
  WriteFormatted("      Total:%7.1f      / 100.0%%\n", grandTotal);
}

}  // namespace

void PrintInfluenceChart() {
  // Under -v7 the ray mark counts: the sign rays are worked out here as the
  // ray summary does, so the chart does not depend on what ran before it.
  if (settings.pass.listingEsoteric) ComputeSignRayShares();
  ObjectPowers position, aspect, total;
  ComputeObjectInfluence(position, aspect);
  const auto shown = UnrestrictedObjects();
  double positionSum = 0.0, aspectSum = 0.0, grandTotal = 0.0;
  for (int i = 0; i <= ObjLast; i++) {
    // Set before the skip below, because total starts uninitialized and is handed on as a whole
    // array.
    total[i] = position[i] + aspect[i];
    // A restricted object can still hold ruler shares; leaving it out here makes the printed rows
    // add up to the printed totals.
    if (!shown[i]) continue;
    positionSum += position[i];
    aspectSum += aspect[i];
    grandTotal += total[i];
  }
  ObjectRanks positionRank, aspectRank, totalRank;
  RankByDescendingValue(position.data(), positionRank.data(), ObjLast, shown.data());
  RankByDescendingValue(aspect.data(), aspectRank.data(), ObjLast, shown.data());
  RankByDescendingValue(total.data(), totalRank.data(), ObjLast, shown.data());

  WriteText("  Planet:    Position      Aspects    Total Rank  Percent\n");
  for (int i = 0; i <= ObjLast; i++) {
    if (!shown[i]) continue;
    SetTextColor(ObjectColor(i));
    WriteFormatted("%8.8s: ", ObjectNameTable[i]);
    WriteFormatted("%6.1f (%2d) +%6.1f (%2d) =%7.1f (%2d) /%6.1f%%\n", position[i],
                   positionRank[i], aspect[i], aspectRank[i], total[i], totalRank[i],
                   Percent(total[i], grandTotal));
  }
  SetTextColor(-1);
  WriteFormatted("   Total: %6.1f      +%6.1f      =%7.1f      / 100.0%%\n", positionSum,
                 aspectSum, grandTotal);
  // The sign table shares out the same grandTotal as the chart above, so the two totals agree.
  if (settings.pass.influenceSigns) PrintSignPowers(total, grandTotal);
}
