// The angle-line map: over the rectangular world map, for each shown object the
// meridians where it culminates (Midheaven line) and anticulminates (Nadir
// line) and the curves of the places where it rises (Ascendant) and sets
// (Descendant), between latitudes -60 and +75, with the object glyphs in the
// margins above and below.
#pragma once

// Draws the lines, marks and labels over the map already on the page.
void DrawAngleLineMap();
