// The stroke strings of the zodiac signs, objects, house numbers, aspects and
// the characters of graphic text. A string is a list of pen moves: an optional
// "B" (move without drawing), an optional "N" (return to the start after the
// stroke), a direction letter (U D L R, E up-right, F down-right, G down-left,
// H up-left) and an optional count of units (no digits: 1).
#pragma once

// Signs 1..12 and 13, the alternate Capricorn; entry 0 is empty.
extern const char* const SignStrokeTable[14];
extern const char* const SignStrokeFineTable[14];
// Objects 0..42; 43 the alternate Uranus, 44 and 46 the alternate Plutos, 45
// the alternate Lilith; a null closes the table.
extern const char* const ObjectStrokeTable[48];
extern const char* const ObjectStrokeFineTable[48];
// House numbers 1..12; entry 0 is empty and a null closes the table.
extern const char* const HouseStrokeTable[14];
extern const char* const HouseStrokeFineTable[14];
// Aspects 1..18, 19 parallel, 20 contraparallel; entry 0 is empty and a null
// closes the table.
extern const char* const AspectStrokeTable[22];
extern const char* const AspectStrokeFineTable[22];

// Alternate glyph indexes.
constexpr int SignGlyphAlternateCapricorn = 13;
constexpr int ObjectGlyphAlternateUranus = 43;
constexpr int ObjectGlyphAlternatePlutoA = 44;
constexpr int ObjectGlyphAlternateLilith = 45;
constexpr int ObjectGlyphAlternatePlutoB = 46;
constexpr int AspectGlyphParallel = 19;
constexpr int AspectGlyphContraparallel = 20;

// Character codes 32..255 (Windows-1252) at index code - 32, each drawn from
// the top left of a cell 6 units wide and 10 high.
constexpr int FontFirstCode = 32;
constexpr int FontCodeCount = 224;
extern const char* const FontStrokeTable[FontCodeCount];

// The characters of the glyph font that PostScript and metafile files name
// for objects 0..33 (a blank: none) and for aspects 1..11 (index aspect - 1;
// aspects 12..18 have none).
constexpr char ObjectFontCharTable[] = ";QRSTUVWXYZ     <    a  c     b  >";
constexpr char AspectFontCharTable[] = "!\"#$'&%()+-";
