/*
 * One file-wide count is raised by each admitted run and lowered when that same object is
 * destroyed, so a refused run leaves it unchanged.
 */
#include "shell/nesting.h"

#include "shell/output.h"

namespace {
int nestingDepth = 0;
}  // namespace

NestedRun::NestedRun() : allowed_(nestingDepth < NestingDepthLimit) {
  if (allowed_) {
    nestingDepth++;
  } else {
    ShowWarning("Switch macros or command files nested too deeply - line ignored.");
  }
}

NestedRun::~NestedRun() {
  if (allowed_) nestingDepth--;
}
