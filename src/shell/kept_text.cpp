/*
 * Owns copies of texts that outlive the buffer they came from, and frees them by a sweep instead
 * of by counting users. RetainString adds copies to the store; ReleaseUnusedTexts gathers the
 * pointers in the known fields and erases the copies not among them.
 */
#include "shell/kept_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_set>
#include <vector>

#include "data/interpretation.h"
#include "device/graphic_state.h"
#include "shell/output.h"
#include "shell/run_state.h"
#include "shell/settings.h"

namespace {

// Blocks end in std::free, so AllocateBlock has to return memory that free accepts.
struct FreeBlock {
  void operator()(char* block) const { std::free(block); }
};
using StoredText = std::unique_ptr<char[], FreeBlock>;

std::vector<StoredText>& TextStore() {
  static std::vector<StoredText> store;
  return store;
}

// Every text a field holds now.
std::unordered_set<const char*> HeldTexts() {
  // Addresses are compared, not characters. Null or a pointer from outside the store does no harm
  // here, as only stored copies are looked up.
  std::unordered_set<const char*> held;
  for (const ChartInput* chart : {&currentChart, &mainChart, &secondChart, &thirdChart,
                                  &fourthChart, &transitChart, &lastChart}) {
    held.insert(chart->name);
    held.insert(chart->place);
  }
  held.insert({settings.defaultName, settings.defaultPlace, runState.textOutputPath,
               runState.chartOutputPath, graphicState.graphicsPath});
  auto holdAll = [&held](const auto& table) { held.insert(std::begin(table), std::end(table)); };
  holdAll(SwitchMacroTable);
  holdAll(ObjectMeaningTable);
  holdAll(SignAdjectiveTable);
  holdAll(SignVerbTable);
  holdAll(HouseAreaTable);
  holdAll(AspectPhraseTable);
  holdAll(AspectStatementTable);
  return held;
}

}  // namespace

const char* RetainString(const char* text) {
  // This pointer never enters the store, so no sweep can free it.
  if (runState.parsingCommandLine) return text;
  const size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(AllocateBlock(size, "string"));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, size);
  TextStore().emplace_back(copy);
  return copy;
}

void ReleaseUnusedTexts() {
  const std::unordered_set<const char*> held = HeldTexts();
  std::vector<StoredText>& store = TextStore();
  // A copy known only to a local variable is freed here as well.
  std::erase_if(store, [&held](const StoredText& text) { return !held.contains(text.get()); });
}
