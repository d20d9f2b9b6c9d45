// Small pieces that several text charts share: the name and place tests of a
// chart, its zone letter, the sign of a longitude, the object and sign colours
// and the line characters of the grids and the wheel.
#pragma once

#include "shell/constants.h"

// A name or place is present when its text is not empty; text in any encoding
// (an accented UTF-8 name too) counts.
bool HasChartText(const char* text);
// 'S' for a daylight offset of exactly 0, 'D' for exactly 1, 'A' for any other.
char ZoneLetter(double daylightOffset);

// Sign 1..12 of a longitude in degrees; anything outside [0, 360) stays in range.
int SignOfLongitude(double longitude);
// 1 direct, -1 retrograde, 0 stationary: the sign of a speed.
int DirectionOfSpeed(double speed);

bool IsCuspObject(int object);

// Display colours: an object's, a sign's (that of the cusp object with the
// sign's number) and an aspect's.
int ObjectColor(int object);
int SignColor(int sign);
int AspectColor(int aspect);
// The name of object 0..89, or "" for any other number.
const char* ObjectName(int object);
// The name of sign 1..12, or "" for any other number.
const char* SignName(int sign);

// Line characters of the grids and the wheel: code page 437 under -k0,
// plain characters otherwise.
struct BoxCharacters {
  char horizontal;
  char vertical;
  char crossing;
  char upperLeft, upperRight, lowerLeft, lowerRight;
  char jointUp, jointDown, jointLeft, jointRight;
  char gridDegree;  // the degree sign in grid cells
};
BoxCharacters CurrentBoxCharacters();
// The degree character of the aspect and midpoint lists: the code page 437
// degree sign under -k0, else ':'.
char ListDegreeCharacter();
