// The calendars of -K and -Ky and the ephemeris table of -E, -Ey and -EY,
// for the month and year of mainChart. Each prints nothing for a chart given
// by positions alone, which has no month.
#pragma once

void PrintMonthCalendar();
void PrintYearCalendar();
// One line a day with the position of every unrestricted object; the pass's
// chart is put back afterwards.
void PrintEphemeris();
