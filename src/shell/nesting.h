// How deeply switch macros and command files may run inside one another.
#pragma once

constexpr int NestingDepthLimit = 16;

enum class NestedKind { Macro, CommandFile };

// Held while a switch macro or a command file runs. A run that would go
// deeper than the limit is refused with a warning, and its line then fails;
// so a macro that runs itself or a file that loads itself comes to an end.
// The one refusal also ends the whole expansion of the line that started the
// outermost macro run: until that run returns, LimitReached holds, every run
// under way ends its line and no further run starts, so a macro that runs
// itself several times a line cannot multiply its runs.
class NestedRun {
 public:
  explicit NestedRun(NestedKind kind);
  ~NestedRun();
  NestedRun(const NestedRun&) = delete;
  NestedRun& operator=(const NestedRun&) = delete;

  bool Allowed() const { return allowed_; }
  static bool LimitReached();

 private:
  bool allowed_;
  bool macro_;
};
