// The Arabic parts: 177 sensitive points, each term 1 + term 2 - term 3.
//
// A formula is 11 characters: three terms of three characters (a prefix and a
// two-character number), the night mark 'F' (term 2 - term 3 reversed in a
// night chart) or a blank, and the kind ('H' horary, 'E' event, 'C'
// commodity; 'h' and a blank show no kind). Prefixes: a blank for an object
// (a blank number is the Ascendant, 'F' and 'S' the parts Fortune and
// Spirit), 'h' a house cusp, 'j' a cusp plus 10 degrees, 'r' the ruler of a
// cusp's sign, 'H' the cusp of an object's house, 'R' the ruler of that cusp's
// sign, 'D' the ruler of an object's sign, '0' to '3' a fixed degree (the
// digit gives the hundreds).
//
// Sources: the lots follow their traditional definitions as the general
// references give them: the lots of the person, the houses, the weather, the
// prices of commodities and the horary questions of the medieval Arabic
// authors (al-Biruni's Book of Instruction among them), and the modern
// house-by-house lists for the later rows. Where the references name no
// formula or disagree, a row joins the bodies its subject traditionally
// belongs to. Every term reaches only what a default chart casts: the Sun to
// the North Node, Lilith, Fortune, the Vertex, the East Point and the cusps;
// fixed degrees stay below 360.
#include "data/arabic_parts.h"

const ArabicPart ArabicPartTable[ArabicPartCount] = {
    // 0: Ascendant + Moon - Sun, reversed by night
    {"    02 01F ", "Fortune"},
    // 1: Ascendant + Sun - Moon, reversed by night
    {"    01 02F ", "Spirit"},
    // 2: Ascendant + Jupiter - Spirit, reversed by night
    {"    06 S F ", "Victory"},
    // 3: Ascendant + Fortune - Mars, reversed by night
    {"    F  05F ", "Valor & Bravery"},
    // 4: Ascendant + Mercury - Mars, reversed by night
    {"    03 05F ", "Mind & Administrators"},
    // 5: Ascendant + cusp 2 - ruler of cusp 2, reversed by night
    {"   h02r02Fh", "Property & Goods"},
    // 6: Ascendant + Jupiter - Saturn
    {"    06 07 h", "Siblings"},
    // 7: Ascendant + cusp 3 plus 10 degrees - Sun, reversed by night
    {"   j03 01Fh", "Death of Siblings"},
    // 8: Ascendant + Saturn - Jupiter, reversed by night
    {"    07 06Fh", "Death of Parents"},
    // 9: Ascendant + Saturn - ruler of the Sun's sign, reversed by night
    {"    07D01Fh", "Grandparents"},
    // 10: Ascendant + Saturn - Moon, reversed by night
    {"    07 02Fh", "Real Estate"},
    // 11: Ascendant + Saturn - Jupiter
    {"    07 06 h", "Children & Life"},
    // 12: Ascendant + ruler of the Moon's house - Moon
    {"   R02 02 h", "Expected Birth"},
    // 13: Ascendant + Mars - Saturn, reversed by night
    {"    05 07Fh", "Disease & Defects (1)"},
    // 14: Ascendant + Mercury - Saturn, reversed by night
    {"    03 07Fh", "Disease & Defects (2)"},
    // 15: Ascendant + Saturn - ruler of the Fortune point's sign, reversed by night
    {"    07D19Fh", "Captivity"},
    // 16: Ascendant + Moon - Mercury, reversed by night
    {"    02 03Fh", "Servants"},
    // 17: Ascendant + Descendant - Venus
    {"    28 04 h", "Partners"},
    // 18: Ascendant + cusp 8 - Moon
    {"   h08 02 h", "Death"},
    // 19: Ascendant + Mars - Moon, reversed by night
    {"    05 02Fh", "Sickness & Murder"},
    // 20: Ascendant + Saturn - Mercury, reversed by night
    {"    07 03Fh", "Danger, Violence & Debt"},
    // 21: Ascendant + cusp 3 - ruler of cusp 3
    {"   h03r03 h", "Journeys"},
    // 22: Ascendant + 105 degrees - Saturn, reversed by night
    {"   105 07Fh", "Travel by Water"},
    // 23: Ascendant + Mercury - Moon, reversed by night
    {"    03 02Fh", "Faith, Trust & Belief"},
    // 24: Ascendant + Moon - Saturn, reversed by night
    {"    02 07Fh", "Deep Reflection"},
    // 25: Ascendant + Mercury - Jupiter, reversed by night
    {"    03 06Fh", "Understanding & Wisdom"},
    // 26: Ascendant + Jupiter - Sun, reversed by night
    {"    06 01Fh", "Fame & Recognition"},
    // 27: Ascendant + Moon - Mars, reversed by night
    {"    02 05Fh", "Rulers & Disassociation"},
    // 28: Ascendant + Saturn - Sun, reversed by night
    {"    07 01Fh", "Father, Fate & Karma"},
    // 29: Ascendant + Fortune - Saturn, reversed by night
    {"    F  07Fh", "Sudden Advancement"},
    // 30: Ascendant + Midheaven - Sun, reversed by night
    {"    31 01Fh", "Celebrity of Rank"},
    // 31: Ascendant + Saturn - Mars, reversed by night
    {"    07 05Fh", "Surgery & Accident"},
    // 32: Ascendant + Mercury - Fortune, reversed by night
    {"    03 F Fh", "Merchants & Their Work"},
    // 33: Ascendant + Fortune - Spirit, reversed by night
    {"    F  S Fh", "Merchandise (Exchange)"},
    // 34: Ascendant + Moon - Venus, reversed by night
    {"    02 04Fh", "Mother"},
    // 35: Ascendant + Jupiter - Moon, reversed by night
    {"    06 02Fh", "Glory & Constancy"},
    // 36: Ascendant + Sun - Spirit, reversed by night
    {"    01 S Fh", "Honorable Acquaintances"},
    // 37: Ascendant + Jupiter - Fortune, reversed by night
    {"    06 F Fh", "Success"},
    // 38: Ascendant + Venus - Sun, reversed by night
    {"    04 01Fh", "Worldliness"},
    // 39: Ascendant + Venus - Moon, reversed by night
    {"    04 02Fh", "Acquaintances"},
    // 40: Ascendant + Mars - Saturn
    {"    05 07 h", "Violence"},
    // 41: Ascendant + Mercury - Sun, reversed by night
    {"    03 01Fh", "Liberty of Person"},
    // 42: Ascendant + Venus - Jupiter, reversed by night
    {"    04 06Fh", "Praise & Acceptance"},
    // 43: Ascendant + cusp 12 - ruler of cusp 12
    {"   h12r12 h", "Enmity"},
    // 44: Ascendant + Spirit - Fortune, reversed by night
    {"    S  F Fh", "Bad Luck"},
    // 45: Ascendant + Mars - Fortune, reversed by night
    {"    05 F Fh", "Debilitated Bodies"},
    // 46: Ascendant + Moon - ruler of the Ascendant's sign, reversed by night
    {"    02D  F ", "Boldness & Violence"},
    // 47: Ascendant + Neptune - Mercury
    {"    09 03 h", "Trickery & Deceit"},
    // 48: Ascendant + Mars - Mercury
    {"    05 03 h", "Necessities"},
    // 49: Ascendant + Fortune - Midheaven
    {"    F  31 h", "Realization of Needs"},
    // 50: Ascendant + Saturn - Mars
    {"    07 05 h", "Retribution"},
    // 51: Ascendant + Jupiter - Moon
    {"    06 02 h", "Children (Male)"},
    // 52: Ascendant + Venus - Moon
    {"    04 02 h", "Children (Female)"},
    // 53: Ascendant + Venus - Mars
    {"    04 05 h", "Play & Variety"},
    // 54: Ascendant + Saturn - Venus
    {"    07 04 h", "Stability"},
    // 55: Ascendant + cusp 5 - Jupiter
    {"   h05 06 h", "Speculation"},
    // 56: Ascendant + Venus - Mercury
    {"    04 03 h", "Art"},
    // 57: Ascendant + Venus - Uranus
    {"    04 08 h", "Sexual Attraction"},
    // 58: Ascendant + Pluto - Venus
    {"    10 04 h", "Sex Drive & Stimulation"},
    // 59: Ascendant + Mars - Sun
    {"    05 01 h", "Passion"},
    // 60: Ascendant + Venus - Sun
    {"    04 01 h", "Emotion & Affection"},
    // 61: Ascendant + ruler of cusp 8 - Saturn
    {"   r08 07 h", "Most Perilous Year"},
    // 62: Ascendant + cusp 8 - Saturn
    {"   h08 07 h", "Peril"},
    // 63: Ascendant + Neptune - Uranus
    {"    09 08 h", "Occultism"},
    // 64: Ascendant + Mercury - Sun
    {"    03 01 h", "Commerce"},
    // 65: cusp 9 + cusp 3 - Venus
    {"h09h03 04 h", "Marriage Contracts"},
    // 66: Ascendant + cusp 9 - ruler of cusp 9
    {"   h09r09 h", "Travel by Land"},
    // 67: Ascendant + Uranus - the cusp of the Uranus' house
    {"    08H08 h", "Travel by Air"},
    // 68: Midheaven + Moon - Sun
    {" 31 02 01 h", "Destiny"},
    // 69: Ascendant + Midheaven - Moon
    {"    31 02 h", "Vocation & Status"},
    // 70: Ascendant + 19 degrees - Sun
    {"   019 01 h", "Honor, Nobility (Day)"},
    // 71: Ascendant + 33 degrees - Moon
    {"   033 02 h", "Honor, Nobility (Night)"},
    // 72: Ascendant + Pluto - Sun
    {"    10 01 h", "Organization"},
    // 73: Ascendant + Venus - Descendant
    {"    04 28 h", "Divorce"},
    // 74: Ascendant + Uranus - Moon
    {"    08 02 h", "Ostracism & Loss"},
    // 75: Ascendant + Moon - Uranus
    {"    02 08 h", "Friends"},
    // 76: Ascendant + Saturn - Sun
    {"    07 01 h", "Tragedy & Brethren"},
    // 77: Ascendant + Moon - Pluto
    {"    02 10 h", "Race (Consciousness)"},
    // 78: Ascendant + Moon - ruler of the Moon's sign
    {"    02D02 h", "Bondage & Slavery"},
    // 79: Ascendant + Fortune - Neptune
    {"    F  09 h", "Imprisonment & Sorrow"},
    // 80: Ascendant + Uranus - Venus
    {"    08 04 h", "Perversion"},
    // 81: Ascendant + cusp 12 - Neptune
    {"   h12 09 h", "Self-Undoing"},
    // 82: Ascendant + Neptune - Sun
    {"    09 01 h", "Treachery & Entrapment"},
    // 83: Ascendant + cusp 12 - ruler of cusp 12
    {"   h12r12 h", "Bereavement"},
    // 84: Ascendant + cusp 8 - Neptune
    {"   h08 09 h", "Suicide (Yang)"},
    // 85: Ascendant + Jupiter - Neptune
    {"    06 09 h", "Suicide (Yin)"},
    // 86: Ascendant + Moon - Saturn
    {"    02 07 h", "Depression"},
    // 87: Ascendant + ruler of cusp 12 - Neptune
    {"   r12 09 h", "Assassination (Yang)"},
    // 88: Ascendant + Mars - Neptune
    {"    05 09 h", "Assassination (Yin)"},
    // 89: Ascendant + Neptune - Jupiter
    {"    09 06 h", "Cancer (Disease)"},
    // 90: Ascendant + Uranus - Sun
    {"    08 01 h", "Catastrophe"},
    // 91: Ascendant + Fortune - Jupiter
    {"    F  06 h", "Foolhardiness"},
    // 92: Ascendant + Uranus - Jupiter
    {"    08 06 h", "Release & Luck"},
    // 93: Ascendant + Jupiter - Pluto
    {"    06 10 h", "Benevolence & Assurance"},
    // 94: Ascendant + Venus - Neptune
    {"    04 09 h", "Hope & Sensitivity"},
    // 95: Ascendant + Mercury - Pluto
    {"    03 10 h", "Aptness & Aloofness"},
    // 96: Ascendant + Uranus - Neptune
    {"    08 09 h", "Charm & Personality"},
    // 97: Ascendant + Moon - Jupiter
    {"    02 06 h", "Faith & Good Manners"},
    // 98: Ascendant + Sun - Mercury
    {"    01 03 h", "Temperament"},
    // 99: Ascendant + Venus - Saturn
    {"    04 07 h", "Security & Treasure"},
    // 100: Ascendant + Uranus - Mercury
    {"    08 03 h", "Originality"},
    // 101: Ascendant + Mercury - Uranus
    {"    03 08 h", "Eccentricity, Horoscopy"},
    // 102: Ascendant + Neptune - Venus
    {"    09 04 h", "Divination"},
    // 103: Ascendant + Neptune - Mars
    {"    09 05 h", "Intrusion"},
    // 104: Ascendant + Mars - Jupiter
    {"    05 06 h", "Negotiation"},
    // 105: Ascendant + Jupiter - Mars
    {"    06 05 h", "Discord & Controversy"},
    // 106: Ascendant + Mars - Uranus
    {"    05 08 h", "Coincidence"},
    // 107: Ascendant + Mars - Pluto
    {"    05 10 h", "Unpreparedness"},
    // 108: Ascendant + Venus - Pluto
    {"    04 10 h", "Popularity"},
    // 109: Ascendant + Mercury - Neptune
    {"    03 09 h", "Misunderstanding"},
    // 110: Ascendant + Venus - Jupiter
    {"    04 06 h", "Sentiment & Marriage"},
    // 111: Ascendant + Saturn - Uranus
    {"    07 08 h", "Loneliness"},
    // 112: Ascendant + Venus - Saturn
    {"    04 07 h", "Success in Investment"},
    // 113: Ascendant + Saturn - Mercury
    {"    07 03 h", "Frugality & Labor"},
    // 114: Ascendant + Jupiter - Venus
    {"    06 04 h", "Wastefulness"},
    // 115: Ascendant + Sun - Venus
    {"    01 04 h", "Vanity"},
    // 116: Ascendant + Neptune - Pluto
    {"    09 10 h", "Corruptness"},
    // 117: Ascendant + Sun - Mars
    {"    01 05 h", "Initiative"},
    // 118: Ascendant + Mercury - Mars
    {"    03 05 h", "Memory"},
    // 119: Ascendant + Venus - Moon
    {"    04 02 h", "Love, Beauty & Peace"},
    // 120: Ascendant + Sun - Saturn
    {"    01 07 h", "Disinterest & Boredom"},
    // 121: Ascendant + Sun - Jupiter
    {"    01 06 h", "Accomplishment"},
    // 122: Ascendant + Saturn - Pluto
    {"    07 10 h", "Influence"},
    // 123: Ascendant + Jupiter - Sun
    {"    06 01 h", "Increase & Impression"},
    // 124: Ascendant + Neptune - Saturn
    {"    09 07 h", "Caution"},
    // 125: Ascendant + Neptune - Sun
    {"    09 01 h", "Timidity"},
    // 126: Ascendant + Uranus - Venus
    {"    08 04 h", "Entertainment"},
    // 127: Ascendant + Pluto - Jupiter
    {"    10 06 h", "Bequest"},
    // 128: Ascendant + Sun - Neptune
    {"    01 09 h", "Genius"},
    // 129: Ascendant + Neptune - Moon
    {"    09 02 h", "Revelation"},
    // 130: Ascendant + Neptune - Sun
    {"    09 01 h", "Delusion"},
    // 131: Ascendant + Mars - Neptune
    {"    05 09 h", "Misinterpretation"},
    // 132: Ascendant + Mars - Mercury
    {"    05 03 h", "Intellectuality"},
    // 133: Ascendant + Saturn - Jupiter
    {"    07 06 E", "Earth"},
    // 134: Ascendant + Venus - Moon
    {"    04 02 E", "Water"},
    // 135: Ascendant + Mercury - Jupiter
    {"    03 06 E", "Air & Wind"},
    // 136: Ascendant + Sun - Mars
    {"    01 05 E", "Fire"},
    // 137: Ascendant + Saturn - Mars
    {"    07 05 E", "Clouds"},
    // 138: Ascendant + Moon - Venus
    {"    02 04 E", "Rains"},
    // 139: Ascendant + Mercury - Saturn
    {"    03 07 E", "Cold"},
    // 140: Ascendant + Jupiter - Sun
    {"    06 01 C", "Wheat"},
    // 141: Ascendant + Jupiter - Moon
    {"    06 02 C", "Barley & Meats"},
    // 142: Ascendant + Saturn - Jupiter
    {"    07 06 C", "Rice & Millet"},
    // 143: Ascendant + Saturn - Sun
    {"    07 01 C", "Corn"},
    // 144: Ascendant + Saturn - Mars
    {"    07 05 C", "Lentils, Iron, Pungents"},
    // 145: Ascendant + Mars - Saturn
    {"    05 07 C", "Beans & Onions"},
    // 146: Ascendant + Venus - Sun
    {"    04 01 C", "Chick Peas"},
    // 147: Ascendant + Venus - Saturn
    {"    04 07 C", "Sesame & Grapes"},
    // 148: Ascendant + Mercury - Venus
    {"    03 04 C", "Sugar & Legumes"},
    // 149: Ascendant + Sun - Moon
    {"    01 02 C", "Honey"},
    // 150: Ascendant + Mars - Mercury
    {"    05 03 C", "Oils"},
    // 151: Ascendant + Venus - Mars
    {"    04 05 C", "Nuts & Flax"},
    // 152: Ascendant + Moon - Mercury
    {"    02 03 C", "Olives"},
    // 153: Ascendant + Mercury - Saturn
    {"    03 07 C", "Apricots & Peaches"},
    // 154: Ascendant + Venus - Mercury
    {"    04 03 C", "Melons"},
    // 155: Ascendant + Moon - Mars
    {"    02 05 C", "Salt"},
    // 156: Ascendant + Sun - Venus
    {"    01 04 C", "Sweets"},
    // 157: Ascendant + Saturn - Mercury
    {"    07 03 C", "Purgatives (Styptic)"},
    // 158: Ascendant + Mercury - Moon
    {"    03 02 C", "Silk & Cotton"},
    // 159: Ascendant + Saturn - Venus
    {"    07 04 C", "Purgatives (Bitter)"},
    // 160: Ascendant + Saturn - Moon
    {"    07 02 C", "Purgatives (Acid)"},
    // 161: Ascendant + 9th cusp object - ruler of the Ascendant's sign
    {"    30D   H", "Secrets"},
    // 162: Ascendant + Mercury - Moon
    {"    03 02 H", "Information True/False"},
    // 163: Ascendant + Fortune - Mars
    {"    F  05 H", "Injury to Business"},
    // 164: Ascendant + Moon - Mercury
    {"    02 03 H", "Freedmen & Servants"},
    // 165: Ascendant + Mars - Moon
    {"    05 02 H", "Employers"},
    // 166: Ascendant + Venus - Saturn
    {"    04 07 H", "Marriage"},
    // 167: Ascendant + Jupiter - Sun
    {"    06 01 H", "Time for Action/Success"},
    // 168: Ascendant + Saturn - Sun
    {"    07 01 H", "Time Occupied in Action"},
    // 169: Ascendant + Jupiter - Saturn
    {"    06 07 H", "Dismissal & Resignation"},
    // 170: Ascendant + Mars - Moon
    {"    05 02 H", "Life/Death of Absentee"},
    // 171: Ascendant + Mars - Sun
    {"    05 01 H", "Lost Animal (Light)"},
    // 172: Ascendant + Mars - Saturn
    {"    05 07 H", "Lost Animal (Dark)"},
    // 173: Ascendant + Mercury - Mars
    {"    03 05 H", "Lawsuit"},
    // 174: cusp 8 + Mars - Moon
    {"h08 05 02 H", "Decapitation"},
    // 175: Ascendant + Saturn - Moon
    {"    07 02 H", "Torture"},
    // 176: Ascendant + Moon - ruler of the Moon's sign
    {"    02D02 H", "Lost Objects"},
};
