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
// The local date and clock time (base-60 hours, 0 up to 24) of the moment
// `seconds` after 1970-01-01 0:00 UT on a clock `offset` base-60 hours west of
// Greenwich (a zone less its daylight offset), to the nearest second: the
// date is the one the local clock shows.
void ConvertUniversalToLocalTime(int64_t seconds, double offset, int& month, int& day, int& year,
                                 double& time);
// Fills a chart date and time of the present moment on a clock `offset` hours
// west of Greenwich (base-60), the -Yz offset added to the system clock.
void ReadSystemClock(int& month, int& day, int& year, double& time, double offset);
// The clock offset of a chart of the present moment at the default place: the
// default zone less the default daylight offset, base-60 hours west positive;
// local mean time (zone 24) is the time of the default longitude, as casting
// takes it.
double ComputeDefaultClockOffset();
char* ExtractBaseFileName(char* path);
