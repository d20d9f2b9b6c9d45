// The interpretation paragraphs that replace the text charts under -I, the
// paragraphs under search events and transits, and the meanings screen -HI.
// Each builder prints nothing for objects and aspects that carry no texts
// and ends its own paragraph.
#pragma once

// -v -I: a paragraph for each object of currentPositions.
void InterpretPositions();
// -r -v -I: currentPositions holds the second chart's objects in the first
// chart's houses.
void InterpretOverlayPositions();

// One aspect of the filled grid; first and second as in the grid's aspect cell.
void InterpretAspect(int first, int second);
// Every aspect of the filled grid between objects 0 to 42, cusps left out.
void InterpretAspectGrid();
// One midpoint of the filled grid, first below second.
void InterpretMidpoint(int first, int second);
// One aspect of the comparison grid: first of chart 1, second of chart 2.
void InterpretComparisonAspect(int first, int second);
// Every aspect of the comparison grid between objects 0 to 42.
void InterpretComparisonGrid();
// One midpoint of the comparison grid: first of chart 1, second of chart 2.
void InterpretComparisonMidpoint(int first, int second);

// One event of the day searches: kind EventStation (other 1 turning
// retrograde, 0 direct), EventSignChange (other the new sign) or an aspect
// 1..18 to the object other.
void InterpretSearchEvent(int object, int kind, int other);
// One transit or progression of moving to natal; moving == natal is a return.
void InterpretTransit(int moving, int aspect, int natal);

// The two halves of the -HI screen.
void PrintSignHousePlanetMeanings();
void PrintAspectMeanings();
