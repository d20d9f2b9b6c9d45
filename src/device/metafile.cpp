/*
 * Builds a Windows metafile as 16-bit words in the buffer of graphicState and writes it out in one
 * go at the end. WriteMetafileHeader must come first: it resets the write position and the
 * overflow flag, then puts the headers and the table of pens, brushes and fonts. Drawing code sets
 * the "wanted" selections, calls FlushMetafileSelections to put those that changed, and then adds
 * its box, text or polyline record. Words are appended through PutMetafileWord, which holds the
 * one check for room. WriteMetafileBuffer closes the record list, fills in the two sizes known
 * only then, and writes the file.
 */
#include "device/metafile.h"

#include <cstring>
#include <string>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr int ChecksumWords = 10;
constexpr int PlaceableHeaderWords = 11;
constexpr int ImageWidthInches = 6;
// Word positions in the buffer: the metafile header follows the placeable
// header, and the records follow the metafile header.
constexpr int64_t FileSizeWord = PlaceableHeaderWords + 3;
// Counted from the start of the buffer, word 11 is the type, 12 the header length, 13 the version,
// 14 and 15 the file size, 16 the object count, 17 and 18 the largest record and 19 the last
// header word, so the records begin at word 20.
constexpr int64_t LargestRecordWord = PlaceableHeaderWords + 6;
constexpr int64_t FirstRecordWord = PlaceableHeaderWords + 9;
constexpr int MetafileHeaderWords = 9;
constexpr int MetafileVersion = 0x0300;
constexpr int RecordHeaderWords = 3;
constexpr int FontlessObjectCount = MetaPenObjects + MetaBrushObjects;

constexpr int RecordEscape = 0x0626;
constexpr int RecordSaveDc = 0x001E;
constexpr int RecordSetWindowOrg = 0x020B;
constexpr int RecordSetWindowExt = 0x020C;
constexpr int RecordSetBkMode = 0x0102;
constexpr int RecordCreatePen = 0x02FA;
constexpr int RecordCreateBrush = 0x02FC;
constexpr int RecordCreateFont = 0x02FB;
constexpr int RecordSelectObject = 0x012D;
constexpr int RecordSetTextColor = 0x0209;
constexpr int RecordSetTextAlign = 0x012E;
constexpr int RecordRestoreDc = 0x0127;
constexpr int RecordEnd = 0;

constexpr int EscapeComment = 15;
constexpr const char* CommentSignature = "Kest";
constexpr int CommentKind = 4;
constexpr int BackgroundTransparent = 1;
constexpr int BrushHollowStyle = 1;
constexpr int FontWeightNormal = 400;
constexpr int FontOutputPrecision = 4;
// A point count is a signed 16-bit word.
constexpr int MaxPolylinePoints = 32767;

// Pen styles by pen group: solid (wide and thin), dashed, dotted.
constexpr int PenStyleOfGroup[4] = {0, 0, 1, 2};

// The parts of a font creation record that differ between the fonts. A negative height asks for a
// character height instead of a cell height; -8 at glyphScale 2 gives -16, stored as the word
// 0xFFF0.
struct FontRecord {
  int heightPerGlyphStep;  // 0: the fixed height below
  int fixedHeight;
  int width;
  int characterSet;
  int quality;
  int pitchAndFamily;
  const char* face;
};
// By MetaFont, from MetaFontSigns.
constexpr FontRecord Fonts[MetaFontObjects] = {
    {-8, 0, 0, 2, 1, 0x11, "Wingdings"},
    {-6, 0, 0, 0, 0, 0x12, "Times New Roman"},
    {0, 120, 72, 0, 1, 0x31, "Courier New"},
    {-11, 0, 0, 0, 0, 0x02, "Kesta-SemiBold"},
};

// Set when the buffer filled up; the file is then not written.
bool overflowed = false;

// Assembled byte by byte, so the file is little-endian whatever the host is. The position is not
// checked here; callers must keep it inside the words already written.
unsigned WordAt(int64_t position) {
  const unsigned char* bytes = graphicState.buffer + 2 * position;
  return bytes[0] | (bytes[1] << 8);
}

// Stores without checking for room, so it suits only words that PutMetafileWord has already made
// room for.
void SetWordAt(int64_t position, unsigned value) {
  unsigned char* bytes = graphicState.buffer + 2 * position;
  bytes[0] = static_cast<unsigned char>(value & 0xFF);
  bytes[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// A long is two words with the low one first, and it may start at an odd word position.
uint32_t LongAt(int64_t position) { return WordAt(position) | (static_cast<uint32_t>(WordAt(position + 1)) << 16); }

void SetLongAt(int64_t position, uint32_t value) {
  SetWordAt(position, value & 0xFFFF);
  SetWordAt(position + 1, value >> 16);
}

void PutRecordHeader(uint32_t size, int function) {
  PutMetafileLong(size);
  PutMetafileWord(function);
}

// Bytes two to a word, the first in the low byte, the last word padded.
void PutBytes(const char* bytes, size_t count) {
  // Three bytes take two words, the second with a zero high byte; record sizes computed by callers
  // round up in the same way.
  for (size_t i = 0; i < count; i += 2) {
    const unsigned low = static_cast<unsigned char>(bytes[i]);
    const unsigned high = i + 1 < count ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    PutMetafileWord(static_cast<int>(low | (high << 8)));
  }
}

// Objects carry no number of their own in the file: a player numbers them from 0 in the order of
// their creation records, so the index passed here must follow the order in WriteObjectTable.
void PutSelection(int object) {
  PutRecordHeader(4, RecordSelectObject);
  PutMetafileWord(object);
}

bool FontsInUse() { return graphicSettings.systemFontUse != FontUseNone; }

void WriteComment() {
  const std::string text = FormatText("%s %s", programName, programVersion);
  const size_t textBytes = text.size() + 1;  // with its closing zero byte
  const size_t commentBytes = std::strlen(CommentSignature) + 2 + 4 + textBytes;
  // The size counts words, header included. With a text of 8 bytes the comment has 4 + 2 + 4 + 8 =
  // 18 bytes, or 9 words, and the record is 3 + 2 + 9 = 14 words long.
  PutRecordHeader(static_cast<uint32_t>(RecordHeaderWords + 2 + (commentBytes + 1) / 2), RecordEscape);
  PutMetafileWord(EscapeComment);
  PutMetafileWord(static_cast<int>(commentBytes));
  std::string bytes = CommentSignature;
  bytes += static_cast<char>(CommentKind);
  bytes += '\0';
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((textBytes >> shift) & 0xFF);
  bytes.append(text.c_str(), textBytes);
  PutBytes(bytes.data(), bytes.size());
}

// The order of creation fixes each object's index: pens by group and then colour, then the
// brushes, then the fonts. Colour 5 of the third pen group is thus object 37. Reordering these
// loops would make the selections pick other objects. Line width and glyph scale are taken as they
// stand at this moment.
void WriteObjectTable() {
  for (int group = 0; group < MetaPenObjects / MetaPenGroupSize; group++) {
    for (int color = 0; color < ColorCount; color++) {
      // Width 0 gives the thinnest line, which the dashed and dotted styles need, since Windows
      // draws wide pens of these styles solid.
      const int width = group == MetaPenWide ? graphicState.lineWidth : 0;
      PutRecordHeader(8, RecordCreatePen);
      PutMetafileWord(PenStyleOfGroup[group]);
      PutMetafileWord(width);
      PutMetafileWord(width);
      PutMetafileLong(PaletteRgbTable[color]);
    }
  }
  for (int color = 0; color < ColorCount; color++) {
    PutRecordHeader(7, RecordCreateBrush);
    PutMetafileWord(0);
    PutMetafileLong(PaletteRgbTable[color]);
    PutMetafileWord(0);
  }
  // The hollow brush comes after the 16 colours, which gives it the brush index 16 of
  // MetaBrushHollow.
  PutRecordHeader(7, RecordCreateBrush);
  PutMetafileWord(BrushHollowStyle);
  PutMetafileLong(0);
  PutMetafileWord(0);
  // The object count in the header and the font selection use this same test, so systemFontUse
  // must not change while a metafile is being built.
  if (!FontsInUse()) return;
  for (const FontRecord& font : Fonts) {
    const size_t faceBytes = std::strlen(font.face) + 1;
    // Nine words stand between the header and the face name. "Wingdings" with its zero byte is 10
    // bytes, or 5 words, so its record is 3 + 9 + 5 = 17 words long.
    PutRecordHeader(static_cast<uint32_t>(RecordHeaderWords + 9 + (faceBytes + 1) / 2), RecordCreateFont);
    PutMetafileWord(font.heightPerGlyphStep != 0 ? font.heightPerGlyphStep * graphicState.glyphScale
                                                 : font.fixedHeight);
    PutMetafileWord(font.width);
    PutMetafileWord(0);  // escapement
    PutMetafileWord(0);  // orientation
    PutMetafileWord(FontWeightNormal);
    PutMetafileWord(0);  // italic, underline
    PutMetafileWord(font.characterSet << 8);  // strike-out 0, character set
    PutMetafileWord(FontOutputPrecision);     // clip precision 0
    PutMetafileWord(font.quality | (font.pitchAndFamily << 8));
    PutBytes(font.face, faceBytes);
  }
}

}  // namespace

// Appends the low 16 bits of the value, so negative numbers are stored in two's complement.
// Without a buffer or a write position it does nothing. The first word that does not fit shows the
// error and sets the flag; later words are dropped silently, so the message appears once.
void PutMetafileWord(int value) {
  GraphicState& g = graphicState;
  if (overflowed || g.buffer == nullptr || g.metaWritePos < 0) return;
  // The test is on the end of the new word: a buffer of 250000 bytes takes words 0 to 124999.
  if (2 * (g.metaWritePos + 1) > g.metaBufferSize) {
    overflowed = true;
    ShowError(FormatText("Metafile would be more than %ld bytes.", static_cast<long>(g.metaBufferSize)).c_str());
    return;
  }
  SetWordAt(g.metaWritePos, static_cast<unsigned>(value) & 0xFFFF);
  g.metaWritePos++;
}

void PutMetafileLong(uint32_t value) {
  PutMetafileWord(static_cast<int>(value & 0xFFFF));
  PutMetafileWord(static_cast<int>(value >> 16));
}

// Limits the value instead of letting it wrap: 40000 cut to 16 bits would be read back as -25536,
// on the opposite side of the page.
void PutMetafileCoordinate(int64_t value) {
  if (value < INT16_MIN) value = INT16_MIN;
  if (value > INT16_MAX) value = INT16_MAX;
  PutMetafileWord(static_cast<int>(value));
}

void WriteMetafileHeader() {
  GraphicState& g = graphicState;
  const int width = graphicSettings.width;
  const int height = graphicSettings.height;
  g.metaWritePos = 0;
  g.metaPolyline = -1;
  overflowed = false;

  PutMetafileLong(PlaceableKey);
  PutMetafileWord(0);  // handle
  PutMetafileWord(0);  // left
  PutMetafileWord(0);  // top
  PutMetafileWord(width);
  PutMetafileWord(height);
  // Makes the picture six inches wide at any page size: 480 pixels give 80 units per inch.
  PutMetafileWord(width / ImageWidthInches);  // units per inch
  PutMetafileLong(0);
  unsigned checksum = 0;
  // The checksum is the XOR of the ten words before it. The test makes sure that all ten were
  // really stored before they are read back.
  if (g.metaWritePos == ChecksumWords)
    for (int i = 0; i < ChecksumWords; i++) checksum ^= WordAt(i);
  PutMetafileWord(static_cast<int>(checksum));

  PutMetafileWord(1);  // in a file
  PutMetafileWord(MetafileHeaderWords);
  PutMetafileWord(MetafileVersion);
  PutMetafileLong(0);  // the size, stored at the end
  // Must equal the number of creation records in WriteObjectTable, since a player sizes its object
  // table by it.
  PutMetafileWord(FontsInUse() ? FontlessObjectCount + MetaFontObjects : FontlessObjectCount);
  PutMetafileLong(0);  // the largest record, stored at the end
  PutMetafileWord(0);

  WriteComment();
  PutRecordHeader(3, RecordSaveDc);
  PutRecordHeader(5, RecordSetWindowOrg);
  PutMetafileWord(0);
  PutMetafileWord(0);
  PutRecordHeader(5, RecordSetWindowExt);
  // Metafile records store the parameters of most calls in reverse order, so the height comes
  // before the width.
  PutMetafileWord(height);
  PutMetafileWord(width);
  PutRecordHeader(4, RecordSetBkMode);
  PutMetafileWord(BackgroundTransparent);
  WriteObjectTable();
}

// Puts a record only for a selection that differs from the one in force. Wanted values out of
// range, such as the initial -1, are passed over and leave the old selection standing.
void FlushMetafileSelections() {
  GraphicState& g = graphicState;
  if (g.metaPenWanted != g.metaPenSelected && g.metaPenWanted >= 0 && g.metaPenWanted < MetaPenObjects) {
    PutSelection(g.metaPenWanted);
    g.metaPenSelected = g.metaPenWanted;
  }
  if (g.metaBrushWanted != g.metaBrushSelected && g.metaBrushWanted >= 0 &&
      g.metaBrushWanted < MetaBrushObjects) {
    PutSelection(MetaPenObjects + g.metaBrushWanted);
    g.metaBrushSelected = g.metaBrushWanted;
  }
  if (g.metaFontWanted != g.metaFontSelected && FontsInUse() && g.metaFontWanted >= MetaFontSigns &&
      g.metaFontWanted <= MetaFontGlyphs) {
    // Font numbers start at 1, so the 1 taken off puts MetaFontSigns on the first object after the
    // brushes.
    PutSelection(FontlessObjectCount - 1 + g.metaFontWanted);
    g.metaFontSelected = g.metaFontWanted;
  }
  if (g.metaTextColorWanted != g.metaTextColorSelected && g.metaTextColorWanted >= 0 &&
      g.metaTextColorWanted < ColorCount) {
    PutRecordHeader(5, RecordSetTextColor);
    PutMetafileLong(PaletteRgbTable[g.metaTextColorWanted]);
    g.metaTextColorSelected = g.metaTextColorWanted;
  }
  if (g.metaAlignWanted != g.metaAlignSelected && g.metaAlignWanted >= 0) {
    PutRecordHeader(4, RecordSetTextAlign);
    PutMetafileWord(g.metaAlignWanted);
    g.metaAlignSelected = g.metaAlignWanted;
  }
  // Done even when nothing changed: the caller is about to add a record of its own, and the next
  // line must then not be joined to the polyline before it.
  ForgetLastLine();
}

// The corners go in reverse order, bottom and right before top and left, for whichever box-shaped
// record function the caller names.
void WriteMetafileBox(int function, int64_t lower, int64_t right, int64_t upper, int64_t left) {
  PutRecordHeader(7, function);
  PutMetafileCoordinate(lower);
  PutMetafileCoordinate(right);
  PutMetafileCoordinate(upper);
  PutMetafileCoordinate(left);
}

// The record has room for one word of text, so count may be 1 or 2. House 12 comes as count 2 and
// 0x3231, the "1" in the low byte.
void WriteMetafileText(int64_t y, int64_t x, int count, int characters) {
  PutRecordHeader(8, MetaRecordExtTextOut);
  PutMetafileCoordinate(y);
  PutMetafileCoordinate(x);
  PutMetafileWord(count);
  PutMetafileWord(0);  // options
  PutMetafileWord(characters);
}

void StartMetafilePolyline(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  // Noted before the header is put, so that it points at the record's size, which
  // ExtendMetafilePolyline changes later.
  graphicState.metaPolyline = graphicState.metaWritePos;
  PutRecordHeader(8, MetaRecordPolyline);
  PutMetafileWord(2);
  PutMetafileCoordinate(x1);
  PutMetafileCoordinate(y1);
  PutMetafileCoordinate(x2);
  PutMetafileCoordinate(y2);
}

// A polyline can grow only while it is the last thing in the buffer. One at word 100 with size 8
// can grow while the write position is 108; a 4-word selection after it moves that to 112 and
// closes it.
bool CanExtendMetafilePolyline() {
  const GraphicState& g = graphicState;
  if (overflowed || g.buffer == nullptr || g.metaPolyline < FirstRecordWord) return false;
  // Makes sure the size and the point count have been written before they are read below.
  if (g.metaPolyline + RecordHeaderWords >= g.metaWritePos) return false;
  return g.metaPolyline + LongAt(g.metaPolyline) == g.metaWritePos &&
         WordAt(g.metaPolyline + RecordHeaderWords) < MaxPolylinePoints;
}

// Call only after CanExtendMetafilePolyline has returned true, as nothing is checked again here.
// Each point adds two words to the record's size and one to its point count.
void ExtendMetafilePolyline(int64_t x, int64_t y) {
  const int64_t record = graphicState.metaPolyline;
  SetLongAt(record, LongAt(record) + 2);
  SetWordAt(record + RecordHeaderWords, WordAt(record + RecordHeaderWords) + 1);
  PutMetafileCoordinate(x);
  PutMetafileCoordinate(y);
}

// Returns false, with nothing written to the file, when the buffer overflowed, is null or never
// received its header. The file is not closed and the buffer not freed here.
bool WriteMetafileBuffer(FILE* file) {
  GraphicState& g = graphicState;
  PutRecordHeader(4, RecordRestoreDc);
  PutMetafileWord(-1);
  PutRecordHeader(3, RecordEnd);
  if (overflowed || g.buffer == nullptr || g.metaWritePos < FirstRecordWord) return false;
  // The size is in words and leaves out the placeable header, which is not part of the metafile
  // proper.
  SetLongAt(FileSizeWord, static_cast<uint32_t>(g.metaWritePos - PlaceableHeaderWords));
  // Viewers refuse a record longer than the header says the largest is.
  uint32_t largest = 0;
  for (int64_t p = FirstRecordWord; p + 2 < g.metaWritePos;) {
    const uint32_t size = LongAt(p);
    // A size below the header's own three words would stall the walk or lead it astray, so the
    // walk ends there.
    if (size < RecordHeaderWords) break;
    if (size > largest) largest = size;
    p += size;
  }
  SetLongAt(LargestRecordWord, largest);
  ShowNotice("Writing metafile to disk.");
  std::fwrite(g.buffer, 1, static_cast<size_t>(2 * g.metaWritePos), file);
  return true;
}
