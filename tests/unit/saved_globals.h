// Keeps every global record and table a test may write from leaking into the
// next test: byte copies are taken before each test and written back after it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "compute/positions.h"
#include "compute/stars.h"
#include "data/influence.h"
#include "data/interpretation.h"
#include "data/orbital_elements.h"
#include "data/tables.h"
#include "shell/run_state.h"
#include "shell/settings.h"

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

class SavedGlobalsTest : public ::testing::Test {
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
    snapshot_.Keep(chartPositions1);
    snapshot_.Keep(chartPositions2);
    snapshot_.Keep(starOrder);
    snapshot_.Keep(spaceX);
    snapshot_.Keep(spaceY);
    snapshot_.Keep(spaceZ);
  }
  void TearDown() override { snapshot_.Restore(); }

 private:
  GlobalSnapshot snapshot_;
};

}  // namespace
