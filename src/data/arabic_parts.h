// The table of Arabic parts: each part's formula and name.
#pragma once

struct ArabicPart {
  const char* formula;  // 11 characters: three terms, the night mark, the kind
  const char* name;
};

constexpr int ArabicPartCount = 177;
// Entry 0 is Fortune and entry 1 Spirit, which later entries can refer to.
extern const ArabicPart ArabicPartTable[ArabicPartCount];
