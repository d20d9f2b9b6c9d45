/*
 * Counts the runs under way in shared counters; the destructor takes back only what its own
 * constructor counted.
 */
#include "shell/nesting.h"

#include "shell/output.h"

namespace {
int nestingDepth = 0;
int macroDepth = 0;  // the macro runs among them
bool limitReached = false;
}  // namespace

// At depth 15 a run is still admitted; at 16 it is refused.
NestedRun::NestedRun(NestedKind kind)
    : allowed_(!limitReached && nestingDepth < NestingDepthLimit),
      macro_(kind == NestedKind::Macro) {
  if (allowed_) {
    nestingDepth++;
    if (macro_) macroDepth++;
  } else if (!limitReached) {
    ShowWarning("Switch macros or command files nested too deeply - line ignored.");
    limitReached = true;
  }
}

NestedRun::~NestedRun() {
  if (allowed_) {
    nestingDepth--;
    if (macro_) macroDepth--;
  }
  // With only command files under way macroDepth is 0, so the flag falls once the refused run
  // ends.
  if (macroDepth == 0) limitReached = false;
}

bool NestedRun::LimitReached() { return limitReached; }
