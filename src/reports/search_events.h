// What the time searches share: the fixed event lists, the crossing rules
// that find an event inside one step by linear interpolation, and the end of
// an event line.
#pragma once

#include <array>

#include "shell/settings.h"

// Each search keeps at most this many events in a list; a further one is
// dropped without a message.
constexpr int SearchEventLimit = 150;

struct SearchEvent {
  int firstObject;
  int eventCode;  // aspect 1..18, EventSignChange or EventStation
  int second;     // second object, sign entered, or 1 turning retrograde / 0 direct
  double minutes; // after the local midnight that starts the day (the month for transits)
  int firstSign;
  int secondSign;
  int firstMotion;
};

// A fixed list ordered by a stable insertion sort; nothing is allocated.
template <typename Entry>
class FixedEventList {
 public:
  void Clear() { count_ = 0; }
  // False when the list is full and the entry was dropped.
  bool Add(const Entry& entry) {
    if (count_ >= SearchEventLimit) return false;
    entries_[count_++] = entry;
    return true;
  }
  // Ascending by key; equal keys keep the order in which they were added.
  template <typename Key>
  void SortBy(Key key) {
    for (int i = 1; i < count_; i++) {
      const Entry moving = entries_[i];
      int j = i - 1;
      while (j >= 0 && key(moving) < key(entries_[j])) {
        entries_[j + 1] = entries_[j];
        j--;
      }
      entries_[j + 1] = moving;
    }
  }
  int Count() const { return count_; }
  const Entry& operator[](int i) const { return entries_[i]; }

 private:
  std::array<Entry, SearchEventLimit> entries_{};
  int count_ = 0;
};

using SearchEventList = FixedEventList<SearchEvent>;

// A difference of longitudes brought into [-180, 180].
double ReduceArc(double difference);

// The crossing rules of one step, positions p1 at its start and p2 at its end
// (degrees), speeds in any unit. Each gives the fraction 0..1 of the step at
// which the event happens, or false when there is none.
//
// The object left sign s1 for s2; the boundary is taken from the step's own
// motion, so a body that turns and crosses back in one step still gets the
// boundary it crossed.
bool FindSignChange(double p1, double p2, double& fraction);
// The speed changed its sign.
bool FindStation(double speed1, double speed2, double& fraction);
// The separation of two objects changes in a step by no more than the sum of
// their motions (arcs, degrees): an aspect angle farther from the separation
// at the start cannot be reached, and the rules below would find nothing
// there. The searches test it first, since most pairs are far from most
// aspects in any one step.
inline bool IsAspectOutOfReach(double separation, double angle, double motion) {
  const double gap = separation - angle;
  return gap > motion + 1e-9 || -gap > motion + 1e-9;
}

// Two moving objects a and b reach the aspect angle.
bool FindMovingAspect(double a1, double a2, double b1, double b2, double angle,
                      double& fraction);
// A moving object t reaches the aspect angle to a fixed position; exactSign
// gets the sign 1..12 of the point where the aspect is exact.
bool FindFixedAspect(double t1, double t2, double fixed, double angle, double& fraction,
                     int& exactSign);

// 2 direct, -2 retrograde, anything between turning: the signs of the speed
// at the two ends of a step added.
int MotionOfStep(double speed1, double speed2);
// Sign 1..12 of the position reached at a fraction of the step.
int SignAtFraction(double p1, double p2, double fraction);

// Ends an event line of the day search and of the -D list: the equinox,
// solstice and lunar-phase marks, the line end and, under -I, the paragraph.
void PrintEventSuffix(int firstObject, int eventCode, int second);
// Prints the clock time of minutes after midnight, seconds under -b0.
const char* FormatEventClock(double minutes);
// Starts an event line: the weekday in its colour (if asked), the date and the
// clock time of minutes after midnight, each followed by a blank.
void PrintEventMoment(int month, int day, int year, double minutes, bool withWeekday);

// The searches step over real days: the n-th day (from 0) of a month, 5 to 14
// October 1582 left out.
int RealDayOfMonth(int month, int year, int index);
// Sets currentChart to a date and a clock time (decimal hours) with the
// daylight offset, zone and place of another record.
void SetSearchMoment(const ChartInput& place, int month, int day, int year, double hours);
// Whether both ends of the step, chartPositions1 and chartPositions2, computed
// the object: a step that misses it at either end makes no event of it.
bool IsComputedInStep(int object);
// Ends a search: currentChart is the main chart again and is cast once more
// (after the search's SteppedCasts, as a chart of the pass).
double RecastMainChart();
