// The calendar of the main chart's month or year as a grid of days (-K,
// -Ky), and the biorhythm of the two charts of -rb around the days between
// them.
#pragma once

// Nothing is drawn for a chart given by positions alone, which has no month.
void DrawCalendarChart();
// Month 1..12 of the main chart's year in the box from (x1, y1) to (x2, y2).
void DrawCalendarMonth(int month, int x1, int y1, int x2, int y2);
// The physical, emotional and intellectual cycles over -Yb days each side.
void DrawBiorhythmChart();
