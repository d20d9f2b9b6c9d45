// The table of the switch words and the routing of words by their family.
#include <algorithm>

#include "shell/switches/switch_syntax.h"

namespace {

using enum SwitchFamily;

// The words as they are written after the prefix. The letters that a switch
// takes in combination (the -t letters p, r, y or Y and n, the ban letters of
// -0) are listed in the combinations the help lists show.
constexpr SwitchForm SwitchForms[] = {
    // Chart selections and display options.
    {"v", Display}, {"v0", Display}, {"v7", Display},
    {"w", Display}, {"w0", Display},
    {"g", Display}, {"g0", Display}, {"ga", Display}, {"gp", Display},
    {"a", Display}, {"a0", Display}, {"aa", Display}, {"ap", Display}, {"a0a", Display},
    {"a0p", Display},
    {"m", Display}, {"m0", Display}, {"ma", Display},
    {"Z", Display}, {"Z0", Display}, {"Zd", Display},
    {"S", Display},
    {"l", Display}, {"l0", Display},
    {"j", Display}, {"j0", Display},
    {"7", Display},
    {"L", Display}, {"L0", Display},
    {"K", Display}, {"Ky", Display},
    {"D", Display},
    {"E", Display}, {"Ey", Display}, {"EY", Display},
    {"e", Display},
    {"P", Display}, {"P0", Display}, {"Pz", Display}, {"Pn", Display}, {"Pf", Display},
    {"I", Display},
    {"k", Display}, {"k0", Display}, {"k1", Display},
    {"Q", Display}, {"Q0", Display},
    // Help screens; -H with any other letter is the switch help.
    {"H", Help}, {"Hc", Help}, {"HY", Help}, {"HC", Help}, {"HO", Help}, {"HA", Help},
    {"HF", Help}, {"HS", Help}, {"H7", Help}, {"HI", Help}, {"He", Help},
    // Searches and transits.
    {"d", DaySearch}, {"dm", DaySearch}, {"dy", DaySearch}, {"dY", DaySearch},
    {"dp", DaySearch}, {"dp0", DaySearch}, {"dpy", DaySearch}, {"dpY", DaySearch},
    {"dpn", DaySearch}, {"dpyn", DaySearch},
    {"t", Transit}, {"tp", Transit}, {"tp0", Transit}, {"tr", Transit}, {"ty", Transit},
    {"tY", Transit}, {"tn", Transit}, {"tpy", Transit}, {"tpY", Transit}, {"tpn", Transit},
    {"tyn", Transit}, {"tpyn", Transit},
    {"T", TransitInfluence}, {"Tp", TransitInfluence}, {"Tr", TransitInfluence},
    {"Tn", TransitInfluence}, {"Tpn", TransitInfluence},
    // Chart data.
    {"q", ChartData}, {"qy", ChartData}, {"qj", ChartData}, {"qm", ChartData},
    {"qd", ChartData}, {"qa", ChartData}, {"qb", ChartData},
    {"i", ChartData}, {"i2", ChartData}, {"i3", ChartData}, {"i4", ChartData},
    {"n", ChartData}, {"nd", ChartData}, {"nm", ChartData}, {"ny", ChartData},
    {"+", ChartData}, {"+m", ChartData}, {"+y", ChartData},
    {"-", ChartData}, {"-m", ChartData}, {"-y", ChartData},
    {"z", Zone}, {"z0", Zone}, {"zl", Zone}, {"zv", Zone}, {"zj", Zone}, {"zt", Zone},
    {"zd", Zone}, {"zm", Zone}, {"zy", Zone}, {"zi", Zone},
    {"o", Output}, {"o0", Output}, {"os", Output}, {">", Output},
    // Relationship charts.
    {"r", Relation}, {"rc", Relation}, {"rm", Relation}, {"rd", Relation}, {"rb", Relation},
    {"r0", Relation}, {"rt", Relation}, {"rp", Relation}, {"rp0", Relation}, {"rc0", Relation},
    {"rm0", Relation}, {"r1", Relation}, {"r2", Relation}, {"r3", Relation}, {"r4", Relation},
    {"y", Relation}, {"yd", Relation}, {"yb", Relation}, {"yt", Relation}, {"yp", Relation},
    {"yp0", Relation},
    // Chart computation.
    {"R", Restrict}, {"R0", Restrict}, {"R1", Restrict}, {"RC", Restrict}, {"Ru", Restrict},
    {"RU", Restrict}, {"RT", Restrict}, {"RT0", Restrict}, {"RT1", Restrict},
    {"RTC", Restrict}, {"RTu", Restrict}, {"RTU", Restrict}, {"RA", Restrict},
    {"C", Computation}, {"u", Computation},
    {"U", Computation}, {"Uz", Computation}, {"Ul", Computation}, {"Un", Computation},
    {"Ub", Computation},
    {"A", Computation}, {"Ao", Computation}, {"Aa", Computation}, {"Am", Computation},
    {"Ad", Computation},
    {"b", Computation}, {"b0", Computation}, {"ba", Computation}, {"bm", Computation},
    {"bp", Computation},
    {"c", Computation},
    {"s", Computation}, {"sr", Computation}, {"sh", Computation}, {"sd", Computation},
    {"sz", Computation},
    {"h", Computation}, {"x", Computation}, {"1", Computation}, {"2", Computation},
    {"3", Computation}, {"f", Computation}, {"G", Computation}, {"J", Computation},
    {"9", Computation}, {"F", Computation},
    {"p", Progression}, {"p0", Progression}, {"pn", Progression}, {"p0n", Progression},
    {"pd", Progression},
    // Control and the rest; -0 alone bans nothing.
    {"M", Macro}, {"M0", Macro},
    {"0", Ban}, {"0o", Ban}, {"0i", Ban}, {"0q", Ban}, {"0X", Ban},
    {"V", SkippedWord}, {";", EndOfLine}, {"@", HeaderLine}, {".", Exit}, {"B", Bell},

    // The rare switches.
    {"Y", Rare},
    {"YT", RareFlag}, {"YV", RareFlag}, {"Yn", RareFlag}, {"Yd", RareFlag}, {"Yt", RareFlag},
    {"Yv", RareFlag}, {"Yr", RareFlag}, {"YC", RareFlag}, {"Y8", RareFlag}, {"Yo", RareFlag},
    {"Yc", RareFlag}, {"Yp", RareFlag},
    {"YQ", RareValue}, {"Yz", RareValue}, {"Yb", RareValue}, {"YP", RareValue},
    {"Yl", RareValue}, {"Ye", RareValue},
    {"YAo", RareTable}, {"YAa", RareTable}, {"YAm", RareTable}, {"YAd", RareTable},
    {"Yj", RareTable}, {"YjT", RareTable}, {"YjC", RareTable}, {"YjA", RareTable},
    {"Yj0", RareTable}, {"Yj7", RareTable},
    {"YkO", RareTable}, {"YkA", RareTable}, {"Yk7", RareTable}, {"Yk0", RareTable},
    {"Yk", RareTable}, {"YkC", RareTable},
    {"Y7O", RareTable}, {"Y7C", RareTable},
    {"YR", RareTable}, {"YRT", RareTable}, {"YR0", RareTable}, {"YRZ", RareTable},
    {"YJ", Rulership}, {"YJ0", Rulership}, {"YJ7", Rulership}, {"YJ70", Rulership},
    {"YI", MeaningText}, {"YIa", MeaningText}, {"YIv", MeaningText}, {"YIC", MeaningText},
    {"YIA", MeaningText}, {"YIA0", MeaningText},
    {"YE", OrbitalElement}, {"YF", ForcedPosition},
    {"YX", GraphicsExtra},
    {"YX7", GraphicsExtraValue}, {"YXG", GraphicsExtraValue}, {"YXf", GraphicsExtraValue},
    {"YXg", GraphicsExtraValue}, {"YXp", GraphicsExtraValue}, {"YXp0", GraphicsExtraValue},

    // The graphics switches; the bitmap layout letter may be of either case.
    {"X", Graphics},
    {"Xb", BitmapFile}, {"Xbn", BitmapFile}, {"Xbc", BitmapFile}, {"Xbv", BitmapFile},
    {"Xba", BitmapFile}, {"Xbb", BitmapFile},
    {"Xp", PostScriptFile}, {"Xp0", PostScriptFile},
    {"XM", Metafile}, {"XM0", Metafile},
    {"Xo", GraphicsFile},
    {"Xm", GraphicsFlag}, {"Xr", GraphicsFlag}, {"Xt", GraphicsFlag}, {"Xi", GraphicsFlag},
    {"Xu", GraphicsFlag}, {"Xl", GraphicsFlag}, {"Xj", GraphicsFlag},
    {"Xw", PageSize}, {"Xs", GlyphScale}, {"XS", TextScale},
    {"X1", RotationObject}, {"X2", RotationObject},
    {"XW", WorldMap}, {"XW0", WorldMap}, {"XG", Globe}, {"XP", PolarMap}, {"XP0", PolarMap},
    {"XF", ConstellationMap},
};

}  // namespace

// The span only views the array, which has static storage and so lives as long as the program. The
// extern declaration in the header gives this const object external linkage; without it the name
// would be local to this file. A new form must have the same family as the other forms with its
// dispatch key, because the lookup stops at the first match.
const std::span<const SwitchForm> SwitchFormTable{SwitchForms};

// Cuts a word down to the part that decides its family and leaves the remaining letters to that
// family's parser: "rc0" becomes "r", "YJ70" becomes "YJ", "Xbn" becomes "Xb" and "YXp0" becomes
// "YXp". The result is a view into the characters of the argument, not a copy, so those must
// outlive it.
std::string_view SwitchDispatchKey(std::string_view word) {
  // One letter is enough unless the word begins with X or Y. "YX" has to be tested before the
  // single Y, which would match as well and cut "YXp" to "YX", the key of a different family.
  size_t length = 1;
  if (word.starts_with("YX"))
    length = 3;
  else if (word.starts_with('X') || word.starts_with('Y'))
    length = 2;
  // The limit keeps a word shorter than its key length whole: "X" and "Y" alone remain one letter,
  // "YX" remains two, and an empty word gives an empty key.
  return word.substr(0, std::min(length, word.size()));
}

// Expects a key that is already cut, not a whole word: "rc0" finds nothing, because the forms are
// compared by their own keys and that one has the key "r". The comparison is exact and tells upper
// from lower case, so "t" finds Transit and "T" TransitInfluence.
SwitchFamily FindSwitchFamily(std::string_view key) {
  // The key of each form is derived during the search, so the table needs no key column and no
  // sorting. Further letters play no part here: a word with an unlisted letter after a known key
  // still reaches the family, whose parser must deal with it.
  for (const SwitchForm& form : SwitchFormTable)
    if (SwitchDispatchKey(form.word) == key) return form.family;
  // An empty key ends here too, since no form in the table has an empty word.
  return Unknown;
}

// Works on the word with its prefix, stepping back from the letter over the family letters, so
// letterPosition must be at least familyLetters. In "-YXp0" the letter p is at index 3; with two
// family letters the key starts at index 1 and is "YXp". Read with one family letter, the same
// word has its letter X at index 2 and gives "YX", which leads to GraphicsExtra.
std::string_view DispatchKeyOf(const SwitchWord& word, int familyLetters) {
  // When the word ends after its family letters, as in "-X", the letter is 0 and must not be
  // counted: a view that included the terminator would not equal the key "X".
  const int length = familyLetters + (word.letter ? 1 : 0);
  // The view points into the text of the word and is valid only as long as that text is.
  return std::string_view(word.text + word.letterPosition - familyLetters,
                          static_cast<size_t>(length));
}
