// The meanings and genitive rules of the constellations.
#include "data/constellation_meanings.h"

const char* const ConstellationMeaningTable[ConstellationCount + 2] = {
    "",
    "Chained Maiden",       // Andromeda
    "Air Pump",             // Antilia
    "Bird of Paradise",     // Apus
    "Water Bearer",         // Aquarius
    "Eagle",                // Aquila
    "Altar",                // Ara
    "Ram",                  // Aries
    "Charioteer",           // Auriga
    "Herdsman",             // Bootes
    "Chisel",               // Caelum
    "Giraffe",              // Camelopardalis
    "Crab",                 // Cancer
    "Hunting Dogs",         // Canes Venatici
    "Great Dog",            // Canis Major
    "Little Dog",           // Canis Minor
    "Sea Goat",             // Capricornus
    "Keel",                 // Carina
    "Queen",                // Cassiopeia
    "Centaur",              // Centaurus
    "King",                 // Cepheus
    "Whale",                // Cetus
    "Chameleon",            // Chamaeleon
    "Compasses",            // Circinus
    "Dove",                 // Columba
    " Berenice's Hair",     // Coma Berenices
    "Southern Crown",       // Corona Australis
    "Northern Crown",       // Corona Borealis
    "Crow",                 // Corvus
    "Cup",                  // Crater
    "Southern Cross",       // Crux
    "Swan",                 // Cygnus
    "Dolphin",              // Delphinus
    "Goldfish",             // Dorado
    "Dragon",               // Draco
    "Little Horse",         // Equuleus
    "River",                // Eridanus
    "Furnace",              // Fornax
    "Twins",                // Gemini
    "Crane",                // Grus
    "Strongman",            // Hercules
    "Clock",                // Horologium
    "Water Snake",          // Hydra
    "Little Water Snake",   // Hydrus
    "Indian",               // Indus
    "Lizard",               // Lacerta
    "Lion",                 // Leo
    "Little Lion",          // Leo Minor
    "Hare",                 // Lepus
    "Scales",               // Libra
    "Wolf",                 // Lupus
    "Lynx",                 // Lynx
    "Lyre",                 // Lyra
    "Table Mountain",       // Mensa
    "Microscope",           // Microscopium
    "Unicorn",              // Monoceros
    "Fly",                  // Musca
    "Carpenter's Square",   // Norma
    "Octant",               // Octans
    "Serpent Bearer",       // Ophiuchus
    "Hunter",               // Orion
    "Peacock",              // Pavo
    "Winged Horse",         // Pegasus
    "Hero",                 // Perseus
    "Phoenix",              // Phoenix
    "Easel",                // Pictor
    "Fishes",               // Pisces
    "Southern Fish",        // Piscis Austrinus
    "Stern",                // Puppis
    "Mariner's Compass",    // Pyxis
    "Net",                  // Reticulum
    "Arrow",                // Sagitta
    "Archer",               // Sagittarius
    "Scorpion",             // Scorpius
    "Sculptor",             // Sculptor
    "Shield",               // Scutum
    " Head/Tail of the Snake",  // Serpens Caput/Cauda
    "Sextant",              // Sextans
    "Bull",                 // Taurus
    "Telescope",            // Telescopium
    "Triangle",             // Triangulum
    "Southern Triangle",    // Triangulum Australe
    "Toucan",               // Tucana
    "Great Bear",           // Ursa Major
    "Little Bear",          // Ursa Minor
    "Sails",                // Vela
    "Virgin",               // Virgo
    "Flying Fish",          // Volans
    "Little Fox",           // Vulpecula
    nullptr};

// Rules for the names whose genitive is not the default ending of each word.
const char* const ConstellationGenitiveTable[ConstellationCount + 2] = {
    "",
    "", "", "2odis", "", "", "", "1tis", "",            // 1 to 8: Apus, Aries
    "2is", "", "", "2ri", "2um1orum", " is", " is",     // 9 to 15: Bootes, Cancer, Canes, Canis
    "", "", "", "", "", "", "tis", "", "", "", "", "",  // 16 to 27: Chamaeleon
    "", "is", "", "", "", "1us", "nis", "", "", "",     // 28 to 37: Crater, Dorado, Draco
    "1orum", "1is", "2is", "", "", "", "", "",          // 38 to 45: Gemini, Grus, Hercules
    "nis", "nis0is", "2oris", "", "", "", "", "", "",   // 46 to 54: Leo, Leo Minor, Lepus
    "1tis", "", "", "1tis", "", "is", "nis", "", "",    // 55 to 63: Monoceros, Octans, Orion, Pavo
    "", "is", "2ium", "", "", "1dis", "", "", "",       // 64 to 72: Pictor, Pisces, Pyxis
    "", "is", "", "!1tis", "1tis", "", "", "",          // 73 to 80: Sculptor, Serpens, Sextans
    "2i1is", "", " is", " is", "1orum", "1inis",        // 81 to 86: Triangulum Australe, Ursa, Vela, Virgo
    "1tis", "",                                         // 87 to 88: Volans
    nullptr};
