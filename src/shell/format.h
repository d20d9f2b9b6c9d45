// Formatting of positions, angles, dates, times, zones and places.
// Each formatter returns a buffer of its own, valid until its next call.
#pragma once

#include <cstdint>

void WriteZodiacPosition(double longitude);
const char* FormatZodiacPosition(double longitude);
const char* FormatSignedDegrees(double angle);
const char* FormatAbsoluteDegrees(double angle);
const char* FormatCalendarDate(int month, int day, int year, int style);
const char* FormatClockTime(int hours, int minutes, int seconds);
const char* FormatChartTime(double time);
const char* FormatZoneOffset(double hours);
const char* FormatPlaceCoordinates(double longitude, double latitude);
// Fills a chart date and time of the present moment; zone is the default zone
// less the default daylight offset, base-60 hours west positive.
void ReadSystemClock(int& month, int& day, int& year, double& time, double zone);
char* ExtractBaseFileName(char* path);
// A text that lives for the rest of the process (the text itself while the
// process's own arguments are parsed), or null when no memory is left.
const char* RetainString(const char* text);
