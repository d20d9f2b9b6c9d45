/*
 * Takes a month of -1 as the mark of a chart without moment or place, and builds the warning on
 * that test.
 */
#include "reports/time_and_space.h"

#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

bool HasTimeAndSpace(bool bothCharts) {
  return mainChart.month != -1 && (!bothCharts || secondChart.month != -1);
}

bool CheckTimeAndSpace(const char* chart, bool bothCharts) {
  if (HasTimeAndSpace(bothCharts)) return true;
  ShowWarning(FormatText("No time or space for the %s.", chart).c_str());
  return false;
}
