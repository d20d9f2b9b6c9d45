// The constellation names and abbreviations, in the program's own order.
// "Antilia" and "Aqu" are this program's spellings.
#include "data/constellations.h"

// Holds two parallel lists, full names and abbreviations, in which a constellation has the same
// index: 76 is Serpens in both. The meanings, genitive rules and outlines use the same numbering,
// so an entry moved here has to move in those tables too. The genitive rules cut letters off the
// end of each word, so a changed spelling can also need a changed rule. The empty entry 0 lets
// constellation numbers serve directly as indexes, and the closing null lets a loop stop without
// the count.
const char* const ConstellationNameTable[ConstellationCount + 2] = {
    "",
    "Andromeda", "Antilia", "Apus", "Aquarius", "Aquila", "Ara", "Aries", "Auriga",       // 1 to 8
    "Bootes", "Caelum", "Camelopardalis", "Cancer", "Canes Venatici", "Canis Major",      // 9 to 14
    "Canis Minor", "Capricornus", "Carina", "Cassiopeia", "Centaurus", "Cepheus",         // 15 to 20
    "Cetus", "Chamaeleon", "Circinus", "Columba", "Coma Berenices", "Corona Australis",   // 21 to 26
    "Corona Borealis", "Corvus", "Crater", "Crux", "Cygnus", "Delphinus", "Dorado",       // 27 to 33
    "Draco", "Equuleus", "Eridanus", "Fornax", "Gemini", "Grus", "Hercules",              // 34 to 40
    "Horologium", "Hydra", "Hydrus", "Indus", "Lacerta", "Leo", "Leo Minor", "Lepus",     // 41 to 48
    "Libra", "Lupus", "Lynx", "Lyra", "Mensa", "Microscopium", "Monoceros", "Musca",      // 49 to 56
    "Norma", "Octans", "Ophiuchus", "Orion", "Pavo", "Pegasus", "Perseus", "Phoenix",     // 57 to 64
    "Pictor", "Pisces", "Piscis Austrinus", "Puppis", "Pyxis", "Reticulum", "Sagitta",    // 65 to 71
    "Sagittarius", "Scorpius", "Sculptor", "Scutum", "Serpens Caput/Cauda", "Sextans",    // 72 to 77
    "Taurus", "Telescopium", "Triangulum", "Triangulum Australe", "Tucana",               // 78 to 82
    "Ursa Major", "Ursa Minor", "Vela", "Virgo", "Volans", "Vulpecula",                   // 83 to 88
    nullptr};

// Entry n abbreviates name n. The order is that of the full names, not of the abbreviations: "Aqu"
// comes before "Aql" and "Crv" before "Crt", so a binary search on this table could miss entries.
const char* const ConstellationAbbrevTable[ConstellationCount + 2] = {
    "",
    "And", "Ant", "Aps", "Aqu", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae",  // 1 to 10
    "Cam", "Cnc", "CVn", "CMa", "CMi", "Cap", "Car", "Cas", "Cen", "Cep",  // 11 to 20
    "Cet", "Cha", "Cir", "Col", "Com", "CrA", "CrB", "Crv", "Crt", "Cru",  // 21 to 30
    "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru", "Her",  // 31 to 40
    "Hor", "Hya", "Hyi", "Ind", "Lac", "Leo", "LMi", "Lep", "Lib", "Lup",  // 41 to 50
    "Lyn", "Lyr", "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori",  // 51 to 60
    "Pav", "Peg", "Per", "Phe", "Pic", "Psc", "PsA", "Pup", "Pyx", "Ret",  // 61 to 70
    "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Sex", "Tau", "Tel", "Tri",  // 71 to 80
    "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul",                // 81 to 88
    nullptr};
