// The colours of the calendars: weekends, and the chart's day in its own month.
#include "reports/calendars.h"

#include <gtest/gtest.h>

#include <string>

#include "report_fixture.h"

namespace {

class CalendarsTest : public ReportTest {
 protected:
  // The base SetUp runs first, so the colour switch and the chart set here have the last word.
  void SetUp() override {
    ReportTest::SetUp();
    settings.ansiColor = 1;
    // 1 September 2024 was a Sunday.
    mainChart = {9, 1, 2024, 12.0, 0.0, 0.0, 0.07, 51.30, "", ""};
  }

  static size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
    return n;
  }

  static constexpr const char* ChartDay = "\x1b[1;32m 1\x1b[0m ";
  static constexpr const char* Weekend = "\x1b[1;31m";
};

// Day 1 is both a Sunday and the chart's day, and the chart's colour wins over the weekend's.
// Weeks start on Sunday, so the 7th ends its line and the 8th begins the next.
TEST_F(CalendarsTest, TheChartsDayStandsOutEvenOnASunday) {
  PrintMonthCalendar();
  const std::string text = Output();
  EXPECT_EQ(Count(text, ChartDay), 1u);
  EXPECT_EQ(Count(text, std::string(Weekend) + " 1"), 0u);
  EXPECT_EQ(Count(text, std::string(Weekend) + " 7\x1b[0m\n"), 1u);  // a Saturday
  EXPECT_EQ(Count(text, std::string(Weekend) + " 8\x1b[0m "), 1u);   // a Sunday
  EXPECT_EQ(Count(text, "\x1b[0m  2  3 "), 1u);  // ordinary days after the reset
}

TEST_F(CalendarsTest, TheYearCalendarMarksTheChartsDayOnlyInItsMonth) {
  PrintYearCalendar();
  const std::string text = Output();
  // Twelve months have a day 1; a single green one shows that the month is compared too.
  EXPECT_EQ(Count(text, "\x1b[1;32m"), 1u);
  EXPECT_EQ(Count(text, ChartDay), 1u);
  const size_t september = text.find("September");
  ASSERT_NE(september, std::string::npos);
  // The count above has made sure that the day is there: a failed find would return npos, which is
  // greater than any position.
  EXPECT_GT(text.find(ChartDay), september);
}

}  // namespace
