// -7: each object's ray, the rays of its sign and its esoteric dignities with
// its power, then the power of each of the seven rays.
#include "compute/positions.h"
#include "data/names.h"
#include "data/tables.h"
#include "reports/chart_text.h"
#include "reports/influence.h"
#include "shell/helpers.h"
#include "shell/output.h"
#include "shell/settings.h"

namespace {

// Weighs the objects of the current chart by influence and spreads that power over the seven rays.
// PrintEsotericRaySummary drives it: it switches the listing to esoteric, has the sign shares and
// object powers computed, ranks the objects, and only then prints the object lines and the ray
// table. ComputeRayTotals gathers the sums that WriteRayTable turns into ranks and percentages.
// The totals and the object lines both read SignRayShareTable, so ComputeSignRayShares has to run
// before either.
constexpr int RayCount = 7;
// A sign's share of a ray is counted in 1/420 of an object: 420 divides
// evenly among one to seven rays.
constexpr int WholeShare = 420;
// The sign's rays take up to four columns.
constexpr int RayColumns = 4;

using RayValues = std::array<double, RayCount + 1>;  // rays 1..7

// Slot 0 of each array stays unused so that a ray number is its own index.
struct RayTotals {
  std::array<int, RayCount + 1> count{};
  std::array<int, RayCount + 1> slices{};  // in 1/420 of an object
  RayValues power{};
  RayValues slicePower{};
};

double Percent(double part, double whole) { return whole > 0.0 ? part / whole * 100.0 : 0.0; }

int RayColor(int ray) { return RayColorTable[ray]; }

// Each object counts fully in the power of every ray of its sign and is split
// equally among them in the slice powers.
RayTotals ComputeRayTotals(const ObjectPowers& total) {
  RayTotals rays;
  for (int i = 0; i <= ObjLast; i++) {
    if (RestrictTable[i]) continue;
    const int sign = SignOfLongitude(currentPositions.longitude[i]);
    for (int r = 1; r <= RayCount; r++) {
      const int q = SignRayShareTable[sign][r];
      // A share of zero means the sign lacks this ray; skipping it also keeps the division by q
      // below from dividing by zero.
      if (q <= 0) continue;
      // An object whose sign has three rays raises three counts, so the counts can add up to more
      // than the number of objects.
      rays.count[r]++;
      rays.slices[r] += q;
      rays.power[r] += total[i];
      // The share is turned back into a number of rays: with three rays q is 140, 420 / 140 is 3,
      // and a power of 30 adds 10 to each ray. The inner division is on integers, so q has to
      // divide 420 evenly.
      rays.slicePower[r] += total[i] / (WholeShare / q);
    }
  }
  return rays;
}

void WriteObjectLine(int i, double power, int rank, double grandTotal) {
  const int sign = SignOfLongitude(currentPositions.longitude[i]);
  // The house also serves as a sign number below, for its colour and its dignity code.
  const int house = WrapSignNumber(currentPositions.house[i]);
  SetTextColor(ObjectColor(i));
  WriteFormatted("%-4.4s", ObjectNameTable[i]);
  // Objects past ObjLastUranian are not looked up in the ray table; they get ray 0, which prints
  // as two blanks to hold the column.
  const int ray = i <= ObjLastUranian ? ObjectRayTable[i] : 0;
  if (ray >= 1 && ray <= RayCount) {
    SetTextColor(RayColor(ray));
    WriteFormatted("%2d", ray);
  } else {
    WriteText("  ");
  }
  WriteText("  ");
  SetTextColor(SignColor(sign));
  WriteFormatted("%.3s ", SignNameTable[sign]);
  int rays = 0;
  for (int r = 1; r <= RayCount; r++) {
    if (SignRayShareTable[sign][r] <= 0) continue;
    SetTextColor(RayColor(r));
    WriteFormatted("%d", r);
    rays++;
  }
  SetTextColor(ObjectColor(i));
  // Pads the ray digits to four columns, so a sign with two rays gets two blanks and the dignities
  // stay aligned.
  if (rays < RayColumns) WriteRepeatedChar(' ', RayColumns - rays);
  WriteFormatted(" %s", BuildDignityCode(i, sign) + 1);
  SetTextColor(SignColor(house));
  WriteFormatted("%5d%s %s", house, OrdinalSuffixTable[house], BuildDignityCode(i, house) + 1);
  SetTextColor(ObjectColor(i));
  WriteFormatted("%7.1f (%2d) /%5.1f%%\n", power, rank, Percent(power, grandTotal));
}

void WriteRayTable(const RayTotals& rays) {
  int countSum = 0, sliceSum = 0;
  double powerSum = 0.0, slicePowerSum = 0.0;
  // The sums must be complete before the first row is printed, since each row shows its percentage
  // of them.
  for (int r = 1; r <= RayCount; r++) {
    countSum += rays.count[r];
    sliceSum += rays.slices[r];
    powerSum += rays.power[r];
    slicePowerSum += rays.slicePower[r];
  }
  // Entry 0 stays false, as there is no ray 0 to rank.
  std::array<bool, RayCount + 1> considered{};
  for (int r = 1; r <= RayCount; r++) considered[r] = true;
  std::array<int, RayCount + 1> powerRank{}, sliceRank{};
  RankByDescendingValue(rays.power.data(), powerRank.data(), RayCount, considered.data());
  RankByDescendingValue(rays.slicePower.data(), sliceRank.data(), RayCount, considered.data());

  const char bar = CurrentBoxCharacters().vertical;
  WriteFormatted("Ray Count  Power Rank Prcnt. %c Slice  Power Rank Prcnt.\n", bar);
  for (int r = 1; r <= RayCount; r++) {
    SetTextColor(RayColor(r));
    WriteFormatted("%d:%7d%7.1f (%d) /%5.1f%% %c%6.2f%7.1f (%d) /%5.1f%%", r, rays.count[r],
                   rays.power[r], powerRank[r], Percent(rays.power[r], powerSum), bar,
                   rays.slices[r] / static_cast<double>(WholeShare), rays.slicePower[r],
                   sliceRank[r], Percent(rays.slicePower[r], slicePowerSum));
    WriteChar('\n');
  }
  SetTextColor(-1);
  WriteFormatted("Tot:%5d%7.1f      100.0%% %c%6.2f%7.1f      100.0%%\n", countSum, powerSum, bar,
                 sliceSum / static_cast<double>(WholeShare), slicePowerSum);
}

}  // namespace

void PrintEsotericRaySummary() {
  // The caller's setting is kept here and put back on the last line; a return added in between
  // would leave the esoteric listing switched on.
  const int esoteric = settings.pass.listingEsoteric;
  settings.pass.listingEsoteric = 1;
  ComputeSignRayShares();

  ObjectPowers position, aspect, total;
  ComputeObjectInfluence(position, aspect);
  const auto shown = UnrestrictedObjects();
  double grandTotal = 0.0;
  for (int i = 0; i <= ObjLast; i++) {
    total[i] = position[i] + aspect[i];
    // Only shown objects enter the grand total, so the percentages in the object lines are parts
    // of what is listed.
    if (shown[i]) grandTotal += total[i];
  }
  ObjectRanks rank;
  RankByDescendingValue(total.data(), rank.data(), ObjLast, shown.data());
  const RayTotals rays = ComputeRayTotals(total);

  WriteText("Body    Location Rulers House Rulers Power Rank Percent\n");
  for (int i = 0; i <= ObjLast; i++) {
    if (shown[i]) WriteObjectLine(i, total[i], rank[i], grandTotal);
  }
  SetTextColor(-1);
  WriteFormatted("Total%37.1f       100.0%%\n", grandTotal);
  WriteChar('\n');
  WriteRayTable(rays);
  settings.pass.listingEsoteric = esoteric;
}
