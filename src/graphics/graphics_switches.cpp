/*
 * Turns one -X or -YX word and the words after it into settings. Both entry functions describe the
 * word as a SwitchWord, look up its family and hand it to that family's parser, which writes the
 * shared settings and state directly. A parser returns how many argument words it took, so the
 * count must match what it read. Order among the switches matters for the file kinds, because
 * choosing one clears the other two.
 */
#include "graphics/graphics_switches.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "shell/constants.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switch_syntax.h"
#include "shell/value_parse.h"

namespace {

constexpr int MaximumRotation = 359;
constexpr double MaximumTilt = 90.0;

bool FileOutputForbidden() { return settings.noFileOutput || runState.graphicsFilesForbidden; }

// An optional number counts as given when it is not 0 or its word begins with
// "0"; otherwise the word is left as the next switch.
bool IsNumberGiven(const SwitchWord& word, int index) {
  if (!word.Has(index + 1)) return false;
  const char* text = word.Argument(index);
  return text[0] == '0' || ConvertPlainReal(text) != 0.0;
}

// An output kind stays on when its switch toggles it: only "_" turns it off.
int OutputKindFlag(const SwitchWord& word, int old) {
  // With old at 1 a toggle gives 1 again, where a plain flip would give 0; off wins over
  // everything else.
  return ((old & 1) | word.on | word.toggle) && !word.off ? 1 : 0;
}

// -Xs and -XS: a value below 100 counts hundreds; 100, 200, 300 or 400.
int ParseScaleSwitch(const SwitchWord& word, const char* name, int& field) {
  if (!word.Has(1)) return FailTooFewOptions(name);
  // Held in 64 bits so that multiplying a large negative number by 100 cannot overflow. 3 becomes
  // 300, 250 stays and is refused, and 50 is refused as 5000.
  int64_t value = ConvertPlainInteger(word.Argument(0));
  if (value < 100) value *= 100;
  if (value != 100 && value != 200 && value != 300 && value != 400)
    return FailOutOfRange(name, static_cast<double>(value));
  field = static_cast<int>(value);
  return 1;
}

// A single number makes the page square, as down then copies across. 0 passes for either side;
// other values must lie within the page limits.
int ParseSizeSwitch(const SwitchWord& word) {
  if (!word.Has(1)) return FailTooFewOptions("Xw");
  const int across = ConvertPlainInteger(word.Argument(0));
  const bool downGiven = IsNumberGiven(word, 1);
  const int down = downGiven ? ConvertPlainInteger(word.Argument(1)) : across;
  // Both sides are checked before either is stored, so a refused pair leaves the old size whole.
  for (const int value : {across, down}) {
    if (value != 0 && (value < MinimumPageSize || value > MaximumPageSize))
      return FailOutOfRange("Xw", value);
  }
  graphicSettings.width = across;
  graphicSettings.height = down;
  return downGiven ? 2 : 1;
}

// -YXp0: the paper's width and height in inches, each finite and above 0.
int ParsePaperSizeSwitch(const SwitchWord& word) {
  const double across = ConvertPlainReal(word.Argument(0));
  const double down = ConvertPlainReal(word.Argument(1));
  for (const double inches : {across, down}) {
    // NaN compares false with 0.0, so the range test alone would let it through.
    if (!std::isfinite(inches) || inches <= 0.0) return FailOutOfRange("YXp0", inches);
  }
  graphicSettings.paperWidth = across;
  graphicSettings.paperHeight = down;
  return 2;
}

// Stores the object and its switch in one number: the sign tells -X1 from -X2, and the 1 added
// lets object 0 carry a sign too. Object 4 is stored as 5 by -X1 and as -5 by -X2, so the later
// switch replaces the earlier.
int ParseRotationObjectSwitch(const SwitchWord& word, bool top) {
  const char* name = top ? "X2" : "X1";
  if (!word.Has(1)) return FailTooFewOptions(name);
  const int object = ParseIntegerOrName(word.Argument(0), ParseKindObject);
  if (object < 0 || object > ObjLast) return FailOutOfRange(name, object);
  graphicSettings.rotationObject = top ? -(object + 1) : object + 1;
  return 1;
}

// An optional rotation 0..359 at argument index; false after an error.
bool ReadOptionalRotation(const SwitchWord& word, int index, const char* name, bool& given,
                          int& degrees) {
  // degrees is left alone when no number is given, so the caller must look at given first. 0 is a
  // valid rotation and 360 is refused.
  given = IsNumberGiven(word, index);
  if (!given) return true;
  degrees = ConvertPlainInteger(word.Argument(index));
  if (degrees < 0 || degrees > MaximumRotation) {
    FailOutOfRange(name, degrees);
    return false;
  }
  return true;
}

// The callers reach this last, after their arguments have passed, so a refused number leaves the
// graph mode as it was.
void SelectMapMode(int mode) {
  graphicState.graphMode = mode;
  runState.chartGiven = 1;
}

// Without a number the earlier rotation stays, unlike -XP, which then goes back to 0.
int ParseWorldMapSwitch(const SwitchWord& word) {
  bool given = false;
  int degrees = 0;
  if (!ReadOptionalRotation(word, 0, "XW", given, degrees)) return SwitchFailed;
  if (given) graphicSettings.mapRotation = degrees;
  if (word.sub == '0') graphicSettings.ellipticalMap = 1;
  SelectMapMode(GraphModeWorldMap);
  return given ? 1 : 0;
}

// The tilt is looked for only after a rotation: a single number is taken as the rotation, and the
// earlier tilt stays.
int ParseGlobeSwitch(const SwitchWord& word) {
  bool given = false;
  int degrees = 0;
  if (!ReadOptionalRotation(word, 0, "XG", given, degrees)) return SwitchFailed;
  int consumed = 0;
  if (given) {
    graphicSettings.mapRotation = degrees;
    consumed = 1;
    if (IsNumberGiven(word, 1)) {
      const double tilt = ConvertPlainReal(word.Argument(1));
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!(tilt >= -MaximumTilt && tilt <= MaximumTilt)) return FailOutOfRange("XG", tilt);
      graphicSettings.globeTilt = tilt;
      consumed = 2;
    }
  }
  SelectMapMode(GraphModeGlobe);
  return consumed;
}

int ParsePolarSwitch(const SwitchWord& word) {
  bool given = false;
  int degrees = 0;
  if (!ReadOptionalRotation(word, 0, "XP", given, degrees)) return SwitchFailed;
  graphicSettings.mapRotation = given ? degrees : 0;
  if (word.sub == '0') graphicSettings.listMapRegions = 1;
  SelectMapMode(GraphModePolar);
  return given ? 1 : 0;
}

// Flips the constellations whatever the prefix. The four modes tested here are kept and any other
// becomes the world map, so SelectMapMode, which always replaces the mode, does not fit.
int ParseConstellationSwitch() {
  graphicSettings.constellationMap ^= 1;
  const int mode = graphicState.graphMode;
  if (mode != GraphModeAngleLines && mode != GraphModeWorldMap && mode != GraphModeGlobe &&
      mode != GraphModePolar)
    graphicState.graphMode = GraphModeWorldMap;
  runState.chartGiven = 1;
  return 0;
}

int ParseBitmapSwitch(const SwitchWord& word) {
  if (FileOutputForbidden()) return FailNotAllowed("Xb", false);
  graphicSettings.bitmapOutput = OutputKindFlag(word, graphicSettings.bitmapOutput);
  // toupper needs the unsigned char cast, since a negative char is outside its range. A letter
  // that names no layout leaves the earlier layout in force.
  const char layout = static_cast<char>(std::toupper(static_cast<unsigned char>(word.sub)));
  if (layout == BitmapModeX11Normal || layout == BitmapModeX11Compacted ||
      layout == BitmapModeX11VeryCompact || layout == BitmapModeAscii || layout == BitmapModeBmp)
    graphicSettings.bitmapMode = layout;
  // The other kinds are cleared even when "_" has just turned the bitmap off.
  graphicSettings.postScriptOutput = PsOutputNone;
  graphicSettings.metafileOutput = 0;
  return 0;
}

// The prefix is not consulted here: the suffix 0 selects the page form, anything else the
// encapsulated one.
int ParsePostScriptSwitch(const SwitchWord& word) {
  if (FileOutputForbidden()) return FailNotAllowed("Xp", false);
  graphicSettings.postScriptOutput = word.sub == '0' ? PsOutputPage : PsOutputEncapsulated;
  graphicSettings.bitmapOutput = 0;
  graphicSettings.metafileOutput = 0;
  return 0;
}

int ParseMetafileSwitch(const SwitchWord& word) {
  if (FileOutputForbidden()) return FailNotAllowed("XM", false);
  graphicSettings.metafileOutput = OutputKindFlag(word, graphicSettings.metafileOutput);
  if (word.sub == '0') word.Apply(graphicSettings.systemFontUse);
  graphicSettings.bitmapOutput = 0;
  graphicSettings.postScriptOutput = PsOutputNone;
  return 0;
}

int ParseOutputFileSwitch(const SwitchWord& word) {
  if (FileOutputForbidden()) return FailNotAllowed("Xo", false);
  if (!word.Has(1)) return FailTooFewOptions("Xo");
  graphicState.graphicsPath = KeepText(word.Argument(0));
  // A file name with no kind chosen yet means a bitmap. A later -Xp or -XM clears that again, so
  // the name may come before the kind.
  if (!graphicSettings.bitmapOutput && !graphicSettings.postScriptOutput &&
      !graphicSettings.metafileOutput)
    graphicSettings.bitmapOutput = 1;
  return 1;
}

// Hands back the field itself, so that the dispatcher applies the prefix to all these flags in one
// place; null means the letter is not one of them.
int* GraphicsFlagField(char letter) {
  switch (letter) {
    case 'm': return &graphicSettings.colorOutput;
    case 'r': return &graphicSettings.reverseColors;
    case 't': return &graphicSettings.showChartInfo;
    case 'i': return &graphicSettings.modifiedForm;
    case 'u': return &graphicSettings.showBorder;
    case 'l': return &graphicSettings.showLabels;
    case 'j': return &graphicSettings.skipClear;
    default: return nullptr;
  }
}

int DispatchGraphicsSwitch(const SwitchWord& word) {
  switch (FindSwitchFamily(DispatchKeyOf(word, 1))) {
    case SwitchFamily::Graphics: return 0;
    case SwitchFamily::GraphicsFlag:
      if (int* field = GraphicsFlagField(word.letter)) {
        word.Apply(*field);
        return 0;
      }
      return FailUnknownSwitch(word.text);
    case SwitchFamily::BitmapFile: return ParseBitmapSwitch(word);
    case SwitchFamily::PostScriptFile: return ParsePostScriptSwitch(word);
    case SwitchFamily::Metafile: return ParseMetafileSwitch(word);
    case SwitchFamily::GraphicsFile: return ParseOutputFileSwitch(word);
    case SwitchFamily::PageSize: return ParseSizeSwitch(word);
    case SwitchFamily::GlyphScale: return ParseScaleSwitch(word, "Xs", graphicSettings.scalePercent);
    case SwitchFamily::TextScale: return ParseScaleSwitch(word, "XS", graphicSettings.textScalePercent);
    case SwitchFamily::RotationObject: return ParseRotationObjectSwitch(word, word.letter == '2');
    case SwitchFamily::WorldMap: return ParseWorldMapSwitch(word);
    case SwitchFamily::Globe: return ParseGlobeSwitch(word);
    case SwitchFamily::PolarMap: return ParsePolarSwitch(word);
    case SwitchFamily::ConstellationMap: return ParseConstellationSwitch();
    default: return FailUnknownSwitch(word.text);
  }
}

// One integer between low and high into a field.
int TakeBoundedInteger(const SwitchWord& word, const char* name, int low, int high, int& field) {
  if (!word.Has(1)) return FailTooFewOptions(name);
  const int value = ConvertPlainInteger(word.Argument(0));
  // Both bounds are allowed values, and the field is untouched after an error.
  if (value < low || value > high) return FailOutOfRange(name, value);
  field = value;
  return 1;
}

// -YX7, -YXG, -YXf, -YXg, -YXp and -YXp0.
int ParseGraphicsExtraValue(const SwitchWord& word) {
  switch (word.letter) {
    case '7': return TakeBoundedInteger(word, "YX7", 1, 32000, graphicSettings.influenceWidth);
    case 'G': return TakeBoundedInteger(word, "YXG", 0, 2232, graphicSettings.glyphChoice);
    case 'f': return TakeBoundedInteger(word, "YXf", INT_MIN, INT_MAX, graphicSettings.systemFontUse);
    case 'g': return TakeBoundedInteger(word, "YXg", 1, 89, graphicSettings.gridCells);
    case 'p':
      if (word.sub == '0') {
        if (!word.Has(2)) return FailTooFewOptions("YXp0");
        return ParsePaperSizeSwitch(word);
      }
      return TakeBoundedInteger(word, "YXp", INT_MIN, INT_MAX, graphicSettings.paperOrientation);
    default: return FailUnknownSwitch(word.text);
  }
}

int DispatchGraphicsExtraSwitch(const SwitchWord& word) {
  switch (FindSwitchFamily(DispatchKeyOf(word, 2))) {
    case SwitchFamily::GraphicsExtra:
      // Two words that are skipped.
      if (!word.Has(2)) return FailTooFewOptions("YX");
      return 2;
    case SwitchFamily::GraphicsExtraValue: return ParseGraphicsExtraValue(word);
    default: return FailUnknownSwitch(word.text);
  }
}

}  // namespace

// words[0] is read at once, so wordCount must be at least 1. Arguments are passed on from words +
// 1, which makes argument 0 the first word after the switch.
int ParseGraphicsSwitch(int wordCount, const char* const* words, int letterPosition, int on,
                        int off, int toggle) {
  const SwitchWord word =
      DescribeSwitchWord(words[0], words + 1, wordCount - 1, on, off, toggle, letterPosition);
  const int outcome = DispatchGraphicsSwitch(word);
  // 0 is a success that used no further words; the various negative codes of the parsers all
  // become -1.
  return outcome < 0 ? -1 : outcome;
}

int ParseGraphicsExtraSwitch(int wordCount, const char* const* words, int letterPosition) {
  const SwitchWord word = DescribeSwitchWord(words[0], words + 1, wordCount - 1, 0, 0, 0, letterPosition);
  const int outcome = DispatchGraphicsExtraSwitch(word);
  return outcome < 0 ? -1 : outcome;
}
