/*
 * Builds a std::string from a printf format, trying a 256-byte stack buffer first and formatting a
 * second time only when the text does not fit.
 */
#include "shell/text_format.h"

#include <cstdio>

std::string FormatTextV(const char* format, va_list args) {
  va_list copy;
  // The first pass uses up the copy, which leaves args unread for the second.
  va_copy(copy, args);
  char small[256];
  const int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0) return std::string();
  if (static_cast<size_t>(length) < sizeof small) return std::string(small, length);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatTextV(format, args);
  va_end(args);
  return text;
}
