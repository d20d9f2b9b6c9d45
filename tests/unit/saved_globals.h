// Keeps every global record, table and cache a test may write from leaking
// into the next test, and the caller's environment out of the test: records
// and tables are copied before each test and written back after it, caches
// and the aspect grid start and end empty as in a new process, and the
// library and swetest find the installed data files whatever SE_EPHE_PATH
// says, unless a test asks for the library's built-in theory.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "compute/aspect_grid.h"
#include "compute/placalc.h"
#include "compute/positions.h"
#include "compute/stars.h"
#include "compute/swiss.h"
#include "data/influence.h"
#include "data/interpretation.h"
#include "data/orbital_elements.h"
#include "data/tables.h"
#include "shell/helpers.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Copies of globals, written back on Restore: byte copies of plain records
// and tables, copy assignment for anything that owns memory.
class GlobalSnapshot {
 public:
  template <typename T>
  void Keep(T& object) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(&object);
      restorers_.push_back(
          [&object, copy = std::vector<unsigned char>(bytes, bytes + sizeof(T))] {
            std::memcpy(&object, copy.data(), sizeof(T));
          });
    } else if constexpr (std::is_array_v<T>) {
      for (auto& element : object) Keep(element);
    } else {
      restorers_.push_back([&object, copy = object] { object = copy; });
    }
  }
  void Restore() {
    for (auto& restore : restorers_) restore();
    restorers_.clear();
  }

 private:
  std::vector<std::function<void()>> restorers_;
};

// While it lives, SE_EPHE_PATH is unset, so that the library and swetest find
// the installed data files; the caller's value comes back after.
class InstalledEphemerisFiles {
 public:
  InstalledEphemerisFiles() {
    if (const char* path = getenv("SE_EPHE_PATH")) callerPath_ = path;
    unsetenv("SE_EPHE_PATH");
  }
  ~InstalledEphemerisFiles() {
    if (callerPath_) setenv("SE_EPHE_PATH", callerPath_->c_str(), 1);
  }
  InstalledEphemerisFiles(const InstalledEphemerisFiles&) = delete;
  InstalledEphemerisFiles& operator=(const InstalledEphemerisFiles&) = delete;

 private:
  std::optional<std::string> callerPath_;
};

class SavedGlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    snapshot_.Keep(settings);
    snapshot_.Keep(runState);
    for (ChartInput* chart : {&currentChart, &mainChart, &secondChart, &thirdChart, &fourthChart,
                              &transitChart, &lastChart})
      snapshot_.Keep(*chart);
    snapshot_.Keep(slotChartPositions);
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
    snapshot_.Keep(SignRayShareTable);
    snapshot_.Keep(GeneralColorTable);
    snapshot_.Keep(RainbowColorTable);
    snapshot_.Keep(ElementColorTable);
    snapshot_.Keep(RayColorTable);
    snapshot_.Keep(ResolvedObjectColorTable);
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
    snapshot_.Keep(swissPathSet);
    FreeAspectGrid();
    ResetPlacalcCaches();

    // The path is handed to the library again at its first call in this test.
    installedFiles_.emplace();
    swissPathSet = 0;
  }

  void TearDown() override {
    FreeAspectGrid();
    ResetPlacalcCaches();
    if (!emptyFolder_.empty()) {
      // Hand the library its data files back before the folder goes.
      unsetenv("SE_EPHE_PATH");
      swissPathSet = 0;
      EnsureSwissPath();
      std::filesystem::remove_all(emptyFolder_);
      emptyFolder_.clear();
    }
    installedFiles_.reset();
    snapshot_.Restore();
  }

  // No data files for the rest of the test: SE_EPHE_PATH names an empty
  // folder, for the program and for swetest alike, and the library falls
  // back to its built-in theory.
  void UseBuiltInTheory() {
    if (emptyFolder_.empty()) {
      char pattern[] = "/tmp/kestavon-no-ephemeris-XXXXXX";
      ASSERT_NE(mkdtemp(pattern), nullptr);
      emptyFolder_ = pattern;
    }
    setenv("SE_EPHE_PATH", emptyFolder_.c_str(), 1);
    swissPathSet = 0;
  }

 private:
  GlobalSnapshot snapshot_;
  std::optional<InstalledEphemerisFiles> installedFiles_;
  std::string emptyFolder_;
};

}  // namespace
