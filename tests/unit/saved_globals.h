// Keeps the global settings and run state of a test from leaking into the next.
#pragma once

#include <gtest/gtest.h>

#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

class SavedGlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSettings_ = settings;
    savedRunState_ = runState;
  }
  void TearDown() override {
    settings = savedSettings_;
    runState = savedRunState_;
  }

 private:
  SwitchSettings savedSettings_{};
  RunState savedRunState_{};
};

}  // namespace
