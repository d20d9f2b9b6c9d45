// The graphics switches: the -X family (kind of file, size, look, map modes)
// and the -YX family (paper, glyph choices and a few chart parameters).
#pragma once

// One -X switch. words holds the switch word first and the words after it
// (wordCount in all); letterPosition indexes the letter after "X"; on, off and
// toggle are the effects of the word's prefix. Returns the number of words
// after the switch word used as arguments, or -1 after an error message.
int ParseGraphicsSwitch(int wordCount, const char* const* words, int letterPosition, int on,
                        int off, int toggle);
// One -YX switch, the same way without prefix effects.
int ParseGraphicsExtraSwitch(int wordCount, const char* const* words, int letterPosition);
