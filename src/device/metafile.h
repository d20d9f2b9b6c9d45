// Windows placeable metafile output: the file is built in the memory buffer
// of 16-bit words while the chart is drawn and written at the end. The header
// declares a fixed table of objects (64 pens, 17 brushes and, with fonts, 4
// fonts); drawing only selects them, and a selection is written only when it
// changes.
#pragma once

#include <cstdint>
#include <cstdio>

// Record functions.
constexpr int MetaRecordEllipse = 0x0418;
constexpr int MetaRecordRectangle = 0x041B;
constexpr int MetaRecordPolyline = 0x0325;
constexpr int MetaRecordExtTextOut = 0x0A32;

// Pens are numbered pen group x 16 + colour, brushes and fonts after them.
constexpr int MetaPenObjects = 64;
constexpr int MetaBrushObjects = 17;
constexpr int MetaFontObjects = 4;
constexpr int MetaPenGroupSize = 16;
// Text alignment of text (top left) and of glyphs (baseline centre).
constexpr int MetaAlignText = 6;
constexpr int MetaAlignGlyph = 14;

// Starts the buffer afresh with the placeable and metafile headers, the
// comment, the window and the object table.
void WriteMetafileHeader();
// Appends one word (the low 16 bits) or a 32-bit value (low word first).
// When the buffer is full the error "Metafile would be more than %ld bytes."
// is shown; where the program carries on, nothing more is stored.
void PutMetafileWord(int value);
void PutMetafileLong(uint32_t value);
// A coordinate, clamped to the 16-bit range.
void PutMetafileCoordinate(int64_t value);
// Writes the selection records the next drawing record needs and forgets the
// last line, so that the next line starts a new POLYLINE.
void FlushMetafileSelections();

// An ELLIPSE or RECTANGLE record of the box's edges.
void WriteMetafileBox(int function, int64_t lower, int64_t right, int64_t upper, int64_t left);
// An EXTTEXTOUT record of one or two characters packed in one word.
void WriteMetafileText(int64_t y, int64_t x, int count, int characters);
// A new POLYLINE record of two points; it becomes the open polyline.
void StartMetafilePolyline(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
// True when the open POLYLINE is the last record and can take another point.
bool CanExtendMetafilePolyline();
void ExtendMetafilePolyline(int64_t x, int64_t y);

// Ends the metafile (RESTOREDC and the end record), stores its size and its
// largest record in the header and writes the buffer to the file with the
// notice "Writing metafile to disk.". False, with nothing written and nothing
// said, when the buffer overflowed.
bool WriteMetafileBuffer(FILE* file);
