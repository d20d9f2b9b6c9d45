// The line builder of the interpretation paragraphs: phrases joined by single
// blanks and word-wrapped to the text width of -I.
#pragma once

// Appends a phrase to the paragraph and writes every line that fills; a null
// phrase ends the paragraph, writing what is pending and a line break.
// Written lines hold at most width - 1 characters; continuation lines begin
// with two blanks; a word too long for a line is broken at the limit.
void AppendInterpretationText(const char* phrase);
