// A fixture for switch parser tests: every global record and table is saved
// and restored (SavedGlobalsTest), fatal errors return (as under -Q) so the
// parse result can be looked at, and the messages on standard error can be
// captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saved_globals.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/switches.h"

namespace {

// The message of a value refused by switch -name.
inline std::string OutOfRange(const char* name, int value) {
  return "Kestavon: Value " + std::to_string(value) + " passed to switch -" + name +
         " out of range.\n\n";
}

class SwitchTest : public SavedGlobalsTest {
 protected:
  void SetUp() override {
    SavedGlobalsTest::SetUp();
    settings.promptAfterChart = 1;  // fatal errors return to the caller
    runState.parsingCommandLine = 0;
    runState.outputFile = stdout;
  }
  // Parses the words as one command line (word 0, the program name, added).
  int Parse(const std::vector<std::string>& words) {
    line_ = words;
    line_.insert(line_.begin(), "kestavon");
    pointers_.clear();
    for (const std::string& word : line_) pointers_.push_back(word.c_str());
    pointers_.push_back(nullptr);
    return ParseCommandSwitches(static_cast<int>(line_.size()), pointers_.data());
  }
  // The same, returning what was written on standard error.
  std::string ParseWithMessage(const std::vector<std::string>& words, int* result = nullptr) {
    ::testing::internal::CaptureStderr();
    const int parsed = Parse(words);
    if (result) *result = parsed;
    return ::testing::internal::GetCapturedStderr();
  }
  // The word list of the last parse, word 0 included; lives until the next parse.
  const std::vector<const char*>& LastWords() const { return pointers_; }

 private:
  std::vector<std::string> line_;
  std::vector<const char*> pointers_;
};

}  // namespace
