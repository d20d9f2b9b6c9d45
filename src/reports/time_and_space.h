// A chart given by positions alone has no moment and no place: every chart
// that needs them says so once and shows nothing else for it.
#pragma once

// Whether the main chart has a moment and a place; with bothCharts, the
// second chart too (the charts that measure between the two).
bool HasTimeAndSpace(bool bothCharts = false);
// True when the named chart has what it needs; otherwise the warning
// "No time or space for the <chart>." and false.
bool CheckTimeAndSpace(const char* chart, bool bothCharts = false);
