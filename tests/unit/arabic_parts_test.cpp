// The Arabic part table read row by row against the formula grammar, the
// evaluation of the terms on hand-made charts, and the listing's orders.
#include "reports/arabic_parts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "compute/chart.h"
#include "report_fixture.h"
#include "shell/helpers.h"

namespace {

// What a default chart casts: the Sun to the North Node, Lilith, Fortune,
// the Vertex, the East Point and the cusp objects.
bool IsDefaultChartObject(int n) { return (n >= 1 && n <= 16) || (n >= 18 && n <= 33); }

int Digits(const std::string& t) {
  if (t.size() != 2 || !std::isdigit(static_cast<unsigned char>(t[0])) ||
      !std::isdigit(static_cast<unsigned char>(t[1])))
    return -1;
  return std::stoi(t);
}

// Why a term breaks the grammar, or "" when it is sound.
std::string CheckTerm(const std::string& term) {
  const char prefix = term[0];
  const std::string number = term.substr(1);
  if (prefix == ' ') {
    if (number == "  " || number == "F " || number == "S ") return "";
    return IsDefaultChartObject(Digits(number)) ? "" : "object " + number;
  }
  if (prefix == 'h' || prefix == 'j' || prefix == 'r') {
    const int n = Digits(number);
    return n >= 1 && n <= 12 ? "" : "house " + number;
  }
  if (prefix == 'H' || prefix == 'R' || prefix == 'D')
    return number == "  " || IsDefaultChartObject(Digits(number)) ? "" : "object " + number;
  if (prefix >= '0' && prefix <= '3') {
    const int n = Digits(number);
    return n >= 0 && (prefix - '0') * 100 + n < 360 ? "" : "degrees " + term;
  }
  return std::string("prefix ") + prefix;
}

class ArabicPartsTest : public ReportTest {
 protected:
  // A chart whose cusps are 30 degrees wide from 0 Aries, the Ascendant and
  // the other cusp objects on them.
  void SetChart(const std::vector<std::pair<int, double>>& objects) {
    std::vector<int> shown;
    for (const auto& [object, longitude] : objects) shown.push_back(object);
    ShowOnly(shown);
    for (int i = 1; i <= 12; i++) Place(CuspObject(i), currentPositions.cusp[i]);
    for (const auto& [object, longitude] : objects) Place(object, longitude);
  }

  double Evaluate(const char* formula) {
    ArabicPartValues values;
    values.fill(PartNotComputed);
    return EvaluateArabicFormula(formula, values);
  }
};

TEST_F(ArabicPartsTest, EveryRowFollowsTheGrammar) {
  std::set<std::string> names;
  for (int i = 0; i < ArabicPartCount; i++) {
    const std::string formula = ArabicPartTable[i].formula;
    const std::string name = ArabicPartTable[i].name;
    ASSERT_EQ(formula.size(), 11u) << i;
    for (int k = 0; k < 3; k++) EXPECT_EQ(CheckTerm(formula.substr(3 * k, 3)), "") << i << " " << formula;
    EXPECT_TRUE(formula[9] == 'F' || formula[9] == ' ') << i;
    EXPECT_NE(std::string("HEC h").find(formula[10]), std::string::npos) << i;
    // Fortune and Spirit are the first two rows and refer to no part.
    if (i < 2) {
      EXPECT_EQ(formula.find_first_of("FS"), 9u) << i;
    }
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_LE(name.size(), 23u) << i;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(name.find("strolog"), std::string::npos);
  }
}

TEST_F(ArabicPartsTest, QuotedRowsStandAsGiven) {
  const struct {
    int row;
    const char* formula;
    const char* name;
  } quoted[] = {
      {0, "    02 01F ", "Fortune"},
      {1, "    01 02F ", "Spirit"},
      {2, "    06 S F ", "Victory"},
      {5, "   h02r02Fh", "Property & Goods"},
      {7, "   j03 01Fh", "Death of Siblings"},
      {12, "   R02 02 h", "Expected Birth"},
      {22, "   105 07Fh", "Travel by Water"},
      {46, "    02D  F ", "Boldness & Violence"},
      {65, "h09h03 04 h", "Marriage Contracts"},
      {67, "    08H08 h", "Travel by Air"},
      {70, "   019 01 h", "Honor, Nobility (Day)"},
      {161, "    30D   H", "Secrets"},
  };
  for (const auto& q : quoted) {
    EXPECT_STREQ(ArabicPartTable[q.row].formula, q.formula) << q.row;
    EXPECT_STREQ(ArabicPartTable[q.row].name, q.name) << q.row;
  }
  EXPECT_STREQ(ArabicPartTable[176].name, "Lost Objects");
}

TEST_F(ArabicPartsTest, ADefaultChartListsEveryPart) {
  std::memset(RestrictTable, 0, sizeof RestrictTable);
  RestrictTable[ObjEarth] = RestrictTable[ObjSouthNode] = 1;
  for (int i = ObjFirstCusp; i <= ObjLast; i++) RestrictTable[i] = 1;
  for (const ChartInput& chart : {ChartInput{6, 21, 2024, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""},
                                  ChartInput{1, 1, 1990, 23.0, 0.0, 5.0, 73.59, 40.45, "", ""}}) {
    currentChart = mainChart = chart;
    ComputeChart(1);
    ArabicPartValues values;
    EvaluateArabicParts(values);
    for (int i = 0; i < ArabicPartCount; i++) {
      EXPECT_GE(values[i], 0.0) << i;
      EXPECT_LT(values[i], 360.0) << i;
    }
    settings.chartArabicParts = 1;
    PrintArabicParts();
    const std::vector<std::string> lines = Lines(Output());
    ASSERT_EQ(lines.size(), 178u);
    EXPECT_EQ(lines[1].substr(0, 29), "  1:                 Fortune ");
    EXPECT_EQ(lines[177].substr(0, 29), "177:            Lost Objects ");
  }
}

TEST_F(ArabicPartsTest, TermsReachCuspsRulersAndFixedDegrees) {
  // The Sun in Cancer in the 4th house, the Moon in Aries in the 1st, Mars
  // in Leo, Jupiter in Sagittarius.
  SetChart({{ObjSun, 95.0}, {ObjMoon, 12.0}, {ObjMars, 130.0}, {ObjJupiter, 250.0}});
  const struct {
    const char* formula;
    double value;
  } cases[] = {
      {"   h05 01  ", 0.0 + 120.0 - 95.0},         // cusp 5
      {"   j05 01  ", 0.0 + 130.0 - 95.0},         // cusp 5 plus 10
      {"   r05 01  ", 0.0 + 95.0 - 95.0},          // Leo's ruler, the Sun
      {"   H05 01  ", 0.0 + 120.0 - 95.0},         // the cusp of Mars's house
      {"   R06 01  ", 0.0 + 250.0 - 95.0},         // Jupiter's house, the 9th: Jupiter
      {"   D01 01  ", 0.0 + 12.0 - 95.0 + 360.0},  // the Sun's sign, Cancer: the Moon
      {"   105 01  ", 105.0 - 95.0},
      {"   399 01  ", 39.0 - 95.0 + 360.0},        // 399 degrees is 9 Taurus
      {"h10 02 01  ", 270.0 + 12.0 - 95.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.formula), NormalizeDegrees(c.value), 1e-9) << c.formula;
}

TEST_F(ArabicPartsTest, RulersThatWereNeverCastLeaveThePartOut) {
  // The Ascendant in Aries, whose ruler Mars is left out; the Moon in the 1st.
  SetChart({{ObjSun, 95.0}, {ObjMoon, 12.0}, {ObjSaturn, 200.0}});
  settings.nightPartsRule = 1;
  EXPECT_EQ(Evaluate(ArabicPartTable[46].formula), PartNotComputed);  // Asc + Moon - ruler of Asc
  EXPECT_EQ(Evaluate(ArabicPartTable[12].formula), PartNotComputed);  // ruler of the Moon's house
  EXPECT_EQ(Evaluate("   r01 01  "), PartNotComputed);
  EXPECT_EQ(Evaluate("   H05 01  "), PartNotComputed);  // Mars's house
  // The Moon as a ruler is always there, left out or not: Grandparents, with
  // the Sun in Cancer.
  RestrictTable[ObjMoon] = 1;
  EXPECT_NEAR(Evaluate(ArabicPartTable[9].formula), NormalizeDegrees(200.0 - 12.0), 1e-9);
  EXPECT_EQ(Evaluate(ArabicPartTable[0].formula), PartNotComputed);  // a plain Moon term
  EXPECT_NEAR(Evaluate("   H02 01  "), NormalizeDegrees(0.0 - 95.0), 1e-9);
}

TEST_F(ArabicPartsTest, NightChartsReverseTheMarkedParts) {
  // Fortune: the Sun above the horizon (7th house) by day, below (2nd) by night.
  for (const auto& [sun, rule, value] :
       {std::tuple{200.0, 0, 100.0 - 200.0}, std::tuple{50.0, 0, 50.0 - 100.0},
        std::tuple{50.0, 1, 100.0 - 50.0}, std::tuple{200.0, -1, 200.0 - 100.0}}) {
    SetChart({{ObjSun, sun}, {ObjMoon, 100.0}});
    settings.nightPartsRule = rule;
    EXPECT_NEAR(Evaluate("    02 01F "), NormalizeDegrees(value), 1e-9) << sun << " " << rule;
    // Without the mark only -YP -1 reverses.
    EXPECT_NEAR(Evaluate("    02 01  "), NormalizeDegrees(rule < 0 ? sun - 100.0 : 100.0 - sun), 1e-9);
  }
}

TEST_F(ArabicPartsTest, PartsReferringToSpiritNeedItEvaluated) {
  SetChart({{ObjSun, 95.0}, {ObjMoon, 12.0}, {ObjJupiter, 250.0}});
  ArabicPartValues values;
  settings.partCount = 1;
  EvaluateArabicParts(values);
  EXPECT_GE(values[0], 0.0);
  EXPECT_EQ(values[1], PartNotComputed);
  settings.partCount = 3;
  EvaluateArabicParts(values);
  EXPECT_GE(values[2], 0.0);
  EXPECT_EQ(values[3], PartNotComputed);
}

TEST_F(ArabicPartsTest, FormulaColumnShowsTermsInDisplayOrder) {
  const struct {
    const char* formula;
    int reversed;
    const char* text;
  } cases[] = {
      {"    02 01F ", 0, "(Asc   - Sun   + Moo   Y) "},
      {"    02 01F ", 1, "(Asc   + Moo   - Sun   Y) "},
      {"   h02r02Fh", 0, "(Asc   -   2 R +   2   Y) "},
      {"   j03 01Fh", 0, "(Asc   - Sun   +   3 & Y) "},
      {"   R02 02 h", 0, "(Asc   - Moo   + Moo R N) "},
      {"   105 07Fh", 0, "(Asc   - Sat   + 15Can Y) "},
      {"    06 S F ", 0, "(Asc   - Spi   + Jup   Y) "},
      {"    30D   H", 0, "(Asc   - Asc D + 9th   N) Hora."},
      {"   399 01 E", 0, "(Asc   - Sun   +  9Tau N) Event"},
      {"    01 02 C", 0, "(Asc   - Moo   + Sun   N) Comm."},
  };
  for (const auto& c : cases) {
    settings.pass.partsReversed = c.reversed;
    WriteArabicPartFormula(c.formula);
    EXPECT_EQ(Output(), c.text) << c.formula;
  }
}

TEST_F(ArabicPartsTest, SortedListsFollowValueNameOrFormula) {
  std::memset(RestrictTable, 0, sizeof RestrictTable);
  RestrictTable[ObjEarth] = RestrictTable[ObjSouthNode] = 1;
  for (int i = ObjFirstCusp; i <= ObjLast; i++) RestrictTable[i] = 1;
  currentChart = mainChart = {6, 21, 2024, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""};
  ComputeChart(1);
  ArabicPartValues values;
  EvaluateArabicParts(values);
  auto rows = [&](int order, int reversed) {
    settings.chartArabicParts = order;
    settings.pass.partsReversed = reversed;
    PrintArabicParts();
    std::vector<int> found;
    for (const std::string& line : Lines(Output())) {
      if (line.size() < 29 || line[3] != ':') continue;
      std::string name = line.substr(5, 23);
      name.erase(0, name.find_first_not_of(' '));
      for (int i = 0; i < ArabicPartCount; i++)
        if (name == ArabicPartTable[i].name) found.push_back(i);
    }
    return found;
  };
  const std::vector<int> byValue = rows('z', 0);
  ASSERT_EQ(byValue.size(), 177u);
  for (size_t k = 1; k < byValue.size(); k++) {
    EXPECT_LE(values[byValue[k - 1]], values[byValue[k]]);
    if (values[byValue[k - 1]] == values[byValue[k]]) {
      EXPECT_LT(byValue[k - 1], byValue[k]);
    }
  }
  const std::vector<int> byName = rows('n', 0);
  for (size_t k = 1; k < byName.size(); k++)
    EXPECT_LT(CompareText(ArabicPartTable[byName[k - 1]].name, ArabicPartTable[byName[k]].name), 0);
  for (const int reversed : {0, 1}) {
    const std::vector<int> byFormula = rows('f', reversed);
    ASSERT_EQ(byFormula.size(), 177u);
    for (size_t k = 1; k < byFormula.size(); k++) {
      const int c = CompareArabicPartFormulas(byFormula[k - 1], byFormula[k]);
      EXPECT_LE(c, 0);
      if (c == 0) {
        EXPECT_LT(byFormula[k - 1], byFormula[k]);
      }
    }
  }
  // Fortune and Spirit differ first in term 3 as shown, in term 2 under -P0.
  settings.pass.partsReversed = 0;
  EXPECT_LT(CompareArabicPartFormulas(0, 1), 0);
  settings.pass.partsReversed = 1;
  EXPECT_GT(CompareArabicPartFormulas(0, 1), 0);
  EXPECT_EQ(CompareArabicPartFormulas(5, 5), 0);
}

}  // namespace
