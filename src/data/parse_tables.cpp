// The alias and time-zone tables that the value parsers search.
#include "shell/value_parse.h"

// Maps extra spellings to the numbers used by the name tables, and pairs zone names with their
// offsets. The alias lists end with an empty name and -1, since 0 is a valid object and house
// system.
const AliasEntry ObjectAliasTable[] = {
    {"Node", 16}, {"Nod:", 16}, {"Star", 43}, {"Orion", 52}, {"M31", 89}, {"", -1}};

// Several aliases may share a number: "Q-SR", "Ratio" and "S-Ratio" all give 12.
const AliasEntry HouseSystemAliasTable[] = {
    {"E-Asc", 2},  {"E-MC", 11},    {"Q-SR", 12},    {"Q-SD", 13},
    {"Ratio", 12}, {"Delta", 13},   {"S-Ratio", 12}, {"S-Delta", 13},
    {"", -1}};

// Offsets are base-60 hours, west positive; 24 stands for local mean time.
const char* const ZoneNameTable[ZoneCount] = {
    "HST", "HT", "H", "CAT", "AHS", "HDT", "AHD", "YST", "YT", "Y",
    "YDT", "PST", "PT", "P", "PDT", "PWT", "MST", "MT", "M", "MDT",
    "MWT", "CST", "CT", "C", "CDT", "CWT", "EST", "ET", "E", "EDT",
    "EWT", "AST", "AT", "A", "ADT", "AWT", "BST", "BT", "B", "BDT",
    "WAT", "GMT", "GT", "G", "WET", "CET", "EET", "UZ3", "UZ4", "IST",
    "IT", "I", "UZ5", "NST", "SST", "CCT", "JST", "JT", "J", "SAS",
    "GST", "UZ1", "NZT", "ZT", "Z", "IDL", "LMT", "LT", "L"};

// Entry i belongs to zone name i. The decimals are minutes: -5.3 is 5 hours 30 minutes east, not
// 5.3 hours. Test for 24 before converting.
const double ZoneOffsetTable[ZoneCount] = {
    10.3, 10.3, 10.3, 10.0, 10.0, 9.3, 9.0, 9.0, 9.0, 9.0,
    8.0, 8.0, 8.0, 8.0, 7.0, 7.0, 7.0, 7.0, 7.0, 6.0,
    6.0, 6.0, 6.0, 6.0, 5.0, 5.0, 5.0, 5.0, 5.0, 4.0,
    4.0, 4.0, 4.0, 4.0, 3.0, 3.0, 3.0, 3.0, 3.0, 2.0,
    1.0, 0.0, 0.0, 0.0, 0.0, -1.0, -2.0, -4.0, -5.0, -5.3,
    -5.3, -5.3, -6.0, -6.3, -7.0, -8.0, -9.0, -9.0, -9.0, -9.3,
    -10.0, -11.0, -11.3, -11.3, -11.3, -12.0, 24.0, 24.0, 24.0};
