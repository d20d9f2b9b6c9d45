// A fixture for switch parser tests: every global record and table a switch
// can write is saved before each test and restored after it, fatal errors
// return (as under -Q) so the parse result can be looked at, and the
// messages on standard error can be captured.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compute/positions.h"
#include "data/influence.h"
#include "data/interpretation.h"
#include "data/orbital_elements.h"
#include "data/tables.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches.h"

namespace {

// Byte copies of trivially copyable globals, written back on Restore.
class GlobalSnapshot {
 public:
  template <typename T>
  void Keep(T& object) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&object);
    saved_.push_back({&object, std::vector<unsigned char>(bytes, bytes + sizeof(T))});
  }
  void Restore() {
    for (auto& entry : saved_) std::memcpy(entry.address, entry.bytes.data(), entry.bytes.size());
  }

 private:
  struct Entry {
    void* address;
    std::vector<unsigned char> bytes;
  };
  std::vector<Entry> saved_;
};

class SwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    snapshot_.Keep(settings);
    snapshot_.Keep(runState);
    for (ChartInput* chart : {&currentChart, &mainChart, &secondChart, &thirdChart, &fourthChart,
                              &transitChart, &lastChart})
      snapshot_.Keep(*chart);
    snapshot_.Keep(RestrictTable);
    snapshot_.Keep(TransitRestrictTable);
    snapshot_.Keep(ForcedPositionTable);
    snapshot_.Keep(SwitchMacroTable);
    snapshot_.Keep(SectorPlusZoneTable);
    snapshot_.Keep(HorizonRestrictTable);
    snapshot_.Keep(AspectAngleTable);
    snapshot_.Keep(AspectOrbTable);
    snapshot_.Keep(AspectColorTable);
    snapshot_.Keep(ObjectMaxOrbTable);
    snapshot_.Keep(ObjectOrbAddTable);
    snapshot_.Keep(ObjectColorChoiceTable);
    snapshot_.Keep(RuledSignTable);
    snapshot_.Keep(CoRuledSignTable);
    snapshot_.Keep(ExaltationTable);
    snapshot_.Keep(ObjectRayTable);
    snapshot_.Keep(EsotericRuledSignTable);
    snapshot_.Keep(EsotericCoRuledSignTable);
    snapshot_.Keep(HierarchicalRuledSignTable);
    snapshot_.Keep(HierarchicalCoRuledSignTable);
    snapshot_.Keep(SignRulerTable);
    snapshot_.Keep(SignRayTable);
    snapshot_.Keep(GeneralColorTable);
    snapshot_.Keep(RainbowColorTable);
    snapshot_.Keep(ElementColorTable);
    snapshot_.Keep(RayColorTable);
    snapshot_.Keep(UranianOrbitIndexTable);
    snapshot_.Keep(ObjectInfluenceTable);
    snapshot_.Keep(TransitInfluenceTable);
    snapshot_.Keep(HouseInfluenceTable);
    snapshot_.Keep(AspectInfluenceTable);
    snapshot_.Keep(SignDignityBonusTable);
    snapshot_.Keep(HouseDignityBonusTable);
    snapshot_.Keep(ObjectMeaningTable);
    snapshot_.Keep(SignAdjectiveTable);
    snapshot_.Keep(SignVerbTable);
    snapshot_.Keep(HouseAreaTable);
    snapshot_.Keep(AspectPhraseTable);
    snapshot_.Keep(AspectStatementTable);
    snapshot_.Keep(OrbitalElementTable);
    snapshot_.Keep(currentPositions);
    snapshot_.Keep(spaceX);
    snapshot_.Keep(spaceY);
    snapshot_.Keep(spaceZ);

    settings.promptAfterChart = 1;  // fatal errors return to the caller
    runState.parsingCommandLine = 0;
    runState.outputFile = stdout;
  }
  void TearDown() override { snapshot_.Restore(); }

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
  GlobalSnapshot snapshot_;
  std::vector<std::string> line_;
  std::vector<const char*> pointers_;
};

}  // namespace
