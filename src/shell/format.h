// Formatting of positions, angles, dates, times, zones and places.
// Each formatter returns a buffer of its own, valid until its next call.
#pragma once

#include <cstdint>

// What the position, time and place formatters show: seconds (runState's
// showSeconds) and the degree character of -k0 (specialCharacters: 1 code page
// 437, 2 Latin-1). A caller that needs another style for one value passes it.
struct FormatStyle {
  bool seconds;
  int specialCharacters;
};
FormatStyle CurrentFormatStyle();

void WriteZodiacPosition(double longitude, FormatStyle style = CurrentFormatStyle());
const char* FormatZodiacPosition(double longitude, FormatStyle style = CurrentFormatStyle());
const char* FormatSignedDegrees(double angle, FormatStyle style = CurrentFormatStyle());
const char* FormatAbsoluteDegrees(double angle, FormatStyle style = CurrentFormatStyle());
const char* FormatCalendarDate(int month, int day, int year, int style);
const char* FormatClockTime(int hours, int minutes, int seconds);
const char* FormatChartTime(double time, FormatStyle style = CurrentFormatStyle());
const char* FormatZoneOffset(double hours);
const char* FormatPlaceCoordinates(double longitude, double latitude,
                                   FormatStyle style = CurrentFormatStyle());
// Fills a chart date and time of the present moment; zone is the default zone
// less the default daylight offset, base-60 hours west positive.
void ReadSystemClock(int& month, int& day, int& year, double& time, double zone);
char* ExtractBaseFileName(char* path);
