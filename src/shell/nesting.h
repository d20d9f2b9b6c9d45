// How deeply switch macros and command files may run inside one another.
#pragma once

constexpr int NestingDepthLimit = 16;

// Held while a switch macro or a command file runs. A run that would go
// deeper than the limit is refused with a warning, and its line then fails;
// so a macro that runs itself or a file that loads itself comes to an end.
class NestedRun {
 public:
  NestedRun();
  ~NestedRun();
  NestedRun(const NestedRun&) = delete;
  NestedRun& operator=(const NestedRun&) = delete;

  bool Allowed() const { return allowed_; }

 private:
  bool allowed_;
};
