// Texts that the settings and chart records keep: names and places, file
// names, macro texts and interpretation texts.
#pragma once

// A text that stays valid as long as a field holds it. While the process's
// own arguments are parsed the text itself is kept, since they last as long
// as the process; any other text is copied into a store that owns it. Null
// when no memory is left (after the warning).
const char* RetainString(const char* text);

// Frees every stored copy that no field holds any more. The fields that may
// hold a kept text are the name and place of the seven chart records, the
// default name and place, the macro texts, the file names of -o, -os and -Xo
// and the interpretation texts of -YI; a new field that keeps texts must be
// added to them. Run between command lines, while no copy of a chart record
// is held anywhere else.
void ReleaseUnusedTexts();
