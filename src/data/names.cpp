// The names the program prints and parses.
#include "data/names.h"

// Supplies the fixed word lists for signs, houses, aspects, objects, rays, dates and colours,
// where the position of a word is the number the program uses for it. Reordering a list therefore
// changes the meaning of stored numbers, aliases and parallel tables. Some lists start at 1 behind
// an empty entry and others at 0, and some have no closing null, so a loop must suit the list it
// walks.
const char* const SignNameTable[14] = {
    "",
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
    nullptr};

// Parallel to SignNameTable: index 9 is "Sg" here and "Sagittarius" there.
const char* const SignAbbrevTable[14] = {
    "", "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi", nullptr};

const char* const SignMeaningTable[14] = {
    "",
    "Ram", "Bull", "Twins", "Crab", "Lion", "Virgin",
    "Scales", "Scorpion", "Archer", "Sea Goat", "Water Bearer", "Fishes",
    nullptr};

const char* const HouseMeaningTable[14] = {
    "",
    "Personality", "Money", "Communication", "Home", "Children", "Servants",
    "Marriage", "Death", "Long Journeys Over Water", "Career", "Friends", "Troubles",
    nullptr};

// Starts at 0 with a real entry, so 0 does not mean "none". The numbers in HouseSystemAliasTable
// point into this list; a system inserted in the middle would shift them.
const char* const HouseSystemNameTable[18] = {
    "Placidus", "Koch", "Equal (Asc)", "Campanus", "Meridian", "Regiomontanus",  // 0 to 5
    "Porphyry", "Morinus", "Topocentric", "Alcabitius", "Krusinski",             // 6 to 10
    "Equal (MC)", "Quorin (S-Ratio)", "Quorin (S-Delta)", "Whole", "Vedic",      // 11 to 15
    "Null",                                                                      // 16
    nullptr};

// Ends at aspect 18: index 19 is the closing null, although AspectAbbrevTable has real entries at
// 19 and 20. Those two aspects must not be looked up here.
const char* const AspectNameTable[20] = {
    "",
    "Conjunct", "Opposite", "Square", "Trine", "Sextile",           // 1 to 5
    "Inconjunct", "Semisextile", "Semisquare", "Sesquiquadrate",    // 6 to 9
    "Quintile", "Biquintile", "Semiquintile", "Septile", "Novile",  // 10 to 14
    "Binovile", "Biseptile", "Triseptile", "Quatronovile",          // 15 to 18
    nullptr};

// Entries 19 and 20 name the parallel and contraparallel aspects.
const char* const AspectAbbrevTable[22] = {
    "",
    "Con", "Opp", "Squ", "Tri", "Sex", "Inc", "SSx", "SSq", "Ses",  // 1 to 9
    "Qui", "BQn", "SQn", "Sep", "Nov", "BNv", "BSp", "TSp", "QNv",  // 10 to 18
    "Par", "CPr",
    nullptr};

// Describes in words the glyph of the aspect at the same index of AspectNameTable; 13, Septile, is
// "Number '7'".
const char* const AspectGlyphTextTable[20] = {
    "",
    "Circle with extending line",
    "Two circles joined by line",
    "Quadrilateral",
    "Triangle",
    "Six pointed asterisk",
    "'K' rotated right",
    "'K' rotated left",
    "Acute angle",
    "Square with extending lines",
    "Letter 'Q'",
    "'+' over '-'",
    "'-' over '+'",
    "Number '7'",
    "Number '9'",
    "'9' under Roman 'II'",
    "'7' under Roman 'II'",
    "'7' under Roman 'III'",
    "'9' under Roman 'IV'",
    nullptr};

// Counted from 0. The two stelliums are not neighbours: 0 has three bodies and 6 has four.
const char* const ConfigurationNameTable[8] = {
    "Stellium-3", "Grand Trine", "T-Square", "Yod", "Grand Cross", "Cradle", "Stellium-4",
    nullptr};

// The elements repeat through the zodiac in this order, so sign s has element (s - 1) % 4:
// Scorpio, 8, gives 3, Water. ElementColorTable uses the same order. No null closes the list.
const char* const ElementNameTable[4] = {"Fire", "Earth", "Air", "Water"};

// The third mode is spelt "Mutuable" wherever it prints.
const char* const ModeNameTable[4] = {"Cardinal", "Fixed", "Mutuable", nullptr};

const char* const MonthNameTable[14] = {
    "",
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
    nullptr};

// Sunday is 0, unlike the months, which start at 1.
const char* const WeekdayNameTable[8] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", nullptr};

// Clockwise from north in quarter turns, with no closing null.
const char* const DirectionNameTable[4] = {"North", "East", "South", "West"};

// Covers 1 to 12 only, so 11 and 12 get "th" without a special case; index 13 is null.
const char* const OrdinalSuffixTable[14] = {
    "", "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "th", "th", nullptr};

// A ray number of 0 means none and gives the empty name.
const char* const RayNameTable[8] = {
    "",
    "Will & Power",
    "Love & Wisdom",
    "Active Creative Intelligence",
    "Harmony Through Conflict",
    "Concrete Science",
    "Idealism & Devotion",
    "Order & Ceremonial Magic"};

// Indexed like RayNameTable. A sign with rays 17 takes entries 1 and 7, "Initiate" and "Express".
const char* const RayVerbTable[8] = {
    "", "Initiate", "Unify", "Evolve", "Harmonize", "Act", "Cause", "Express"};

// 0 to 15 the palette colours; 16 and 17 the element and ray colour codes.
const char* const ColorNameTable[18] = {
    "Black", "Maroon", "DkGreen", "Orange", "DkBlue", "Purple", "DkCyan", "LtGray",  // 0 to 7
    "Gray", "Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White",            // 8 to 15
    "Element", "Ray"};

// Cusp h is object 21 + h, so the Nadir, 25, is cusp 4. Star n is object 42 + n, and its name must
// keep the order of the star catalogue. Tables of ObjectTableSize hold one shared entry, 43, for
// the stars, so a star's index here cannot be used there directly.
const char* const ObjectNameTable[90] = {
    "Earth", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",      // 0 to 7
    "Uranus", "Neptune", "Pluto", "Chiron", "Ceres", "Pallas", "Juno", "Vesta",   // 8 to 15
    "North Node", "South Node", "Lilith", "Fortune", "Vertex", "East Point",      // 16 to 21
    "Ascendant", "2nd Cusp", "3rd Cusp", "Nadir", "5th Cusp", "6th Cusp",         // 22 to 27
    "Descendant", "8th Cusp", "9th Cusp", "Midheaven", "11th Cusp", "12th Cusp",  // 28 to 33
    "Vulcan", "Cupido", "Hades", "Zeus", "Kronos",                                // 34 to 38
    "Apollon", "Admetos", "Vulkanus", "Poseidon",                                 // 39 to 42
    "Achernar", "Polaris", "Zeta Retic.", "Pleiades", "Aldebaran",                // 43 to 47
    "Capella", "Rigel", "Bellatrix", "Alnath", "Orion",                           // 48 to 52
    "Betelgeuse", "Menkalinan", "Murzim", "Canopus", "Alhena",                    // 53 to 57
    "Sirius", "Adara", "Wezen", "Castor", "Procyon",                              // 58 to 62
    "Pollux", "Suhail", "Avior", "Miaplacidus", "Alphard",                        // 63 to 67
    "Regulus", "Dubhe", "Acrux", "Gacrux", "Becrux",                              // 68 to 72
    "Alioth", "Spica", "Alkaid", "Agena", "Arcturus",                             // 73 to 77
    "Rigel Kent.", "Antares", "Shaula", "Sargas", "Kaus Austr.",                  // 78 to 82
    "Vega", "Altair", "Peacock", "Deneb", "Alnair",                               // 83 to 87
    "Fomalhaut", "Andromeda"};                                                    // 88 to 89
