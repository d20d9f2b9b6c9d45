// The file output switches -o, -o0, -os and ">".
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/switches/families.h"

int ParseOutputSwitch(const SwitchWord& word) {
  if (settings.noFileOutput) return FailNotAllowed("o", true);
  if (!word.Has(1)) return FailTooFewOptions("o");
  if (word.letter == '>' || word.sub == 's') {
    runState.textOutputPath = KeepText(word.Argument(0));
    return 1;
  }
  if (word.sub == '0') word.Apply(settings.positionFileOutput);
  word.Apply(settings.chartFileOutput);
  runState.chartOutputPath = KeepText(word.Argument(0));

  // Words after the file name are comments for the file, but only among the
  // process's own arguments: those live as long as the process, so the list
  // can point into them. Elsewhere the words are switches like any other.
  int comments = 0;
  if (runState.parsingCommandLine) {
    while (comments + 1 < word.followingCount &&
           !IsPrefixCharacter(word.Argument(comments + 1)[0]))
      comments++;
    runState.commentWords = word.following + 1;
  } else {
    runState.commentWords = nullptr;
  }
  runState.commentWordCount = comments + 1;
  return 1 + comments;
}
