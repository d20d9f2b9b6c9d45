#include "shell/output.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/tables.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// Switch words and file names are cut at this length inside messages.
constexpr int MessageWordLimit = 200;

// Set while the paging pause asks its question, so that text written meanwhile
// (the exit text at the end of input) cannot start a second pause.
bool pagingPauseActive = false;

FILE* CurrentOutput() { return runState.outputFile != nullptr ? runState.outputFile : stdout; }

void RunPagingPause() {
  pagingPauseActive = true;
  // The page count restarts before the question, so that nothing the question
  // leads to is counted against the new page.
  runState.outputLineCount = 0;
  char reply[ConsoleLineSize] = "";
  const int savedColor = settings.ansiColor;
  settings.ansiColor = 0;
  PromptForLine("Press return to continue scrolling", reply);
  settings.ansiColor = savedColor;
  pagingPauseActive = false;

  switch (reply[0]) {
    case '.':
    case 'q':
      TerminateProgram(2);
      break;
    case '8':
      settings.clipToWidth = settings.clipToWidth ? 0 : 1;
      break;
    case 'Q':
      settings.pageLines = 0;
      break;
    case 'k':
      if (settings.ansiColor) SetTextColor(-1);
      settings.ansiColor = settings.ansiColor ? 0 : 1;
      settings.specialCharacters = settings.specialCharacters ? 0 : 1;
      break;
    default:
      break;
  }
}

// Colour escapes go to the text output, the message to standard error; the
// escape is flushed first so that the two arrive in order on a terminal.
void ShowColoredMessage(int color, const std::string& line) {
  SetTextColor(color);
  std::fflush(CurrentOutput());
  std::fputs(line.c_str(), stderr);
  SetTextColor(-1);
}

}  // namespace

void WriteText(const char* text) {
  for (const char* p = text; *p != '\0'; p++) {
    const char c = *p;
    if (c == '\n') {
      runState.outputLineCount++;
      runState.outputColumn = 0;
    } else {
      runState.outputColumn++;
      if (settings.clipToWidth && runState.outputColumn >= settings.textColumns) continue;
    }
    FILE* out = CurrentOutput();
    std::fputc(c, out);
    if (c == '\n' && out == stdout && settings.pageLines > 0 &&
        runState.outputLineCount >= settings.pageLines && !pagingPauseActive) {
      RunPagingPause();
    }
  }
}

void WriteFormatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteText(FormatTextV(format, args).c_str());
  va_end(args);
}

void WriteChar(char character) {
  const char text[2] = {character, '\0'};
  WriteText(text);
}

void WriteRepeatedChar(char character, int count) {
  for (int i = 0; i < count; i++) WriteChar(character);
}

void WriteTextToConsole(const char* text) {
  FILE* saved = runState.outputFile;
  runState.outputFile = stdout;
  WriteText(text);
  runState.outputFile = saved;
}

void SetTextColor(int color) {
  if (settings.ansiColor == 0) return;
  if (color == -2 && settings.ansiColor < 2) return;
  const int savedColumn = runState.outputColumn;
  runState.outputColumn = 0;
  std::string escape = "\x1b[";
  if (color == -1) {
    escape += "0";
  } else if (color == -2) {
    escape += "7";
  } else {
    escape += FormatText("%c;%d", color > 7 ? '1' : '0', 30 + color % 8);
  }
  escape += "m";
  WriteText(escape.c_str());
  runState.outputColumn = savedColumn;
}

void ShowNotice(const char* message) {
  ShowColoredMessage(RainbowColorTable[3], FormatText("%s\n", message));
}

void ShowWarning(const char* message) {
  ShowColoredMessage(RainbowColorTable[1], FormatText("%s\n", message));
}

void ShowError(const char* message) {
  ShowColoredMessage(RainbowColorTable[1], FormatText("%s: %s\n", programName, message));
  TerminateProgram(-1);
}

void ReportTooFewOptions(const char* switchName) {
  ShowError(FormatText("Too few options to switch %c%.*s", '-', MessageWordLimit, switchName).c_str());
}

void ReportSwitchValueOutOfRange(const char* switchName, int value) {
  ShowError(FormatText("Value %d passed to switch %c%.*s out of range.\n", value, '-',
                       MessageWordLimit, switchName)
                .c_str());
}

void ReportSwitchNotAllowed(const char* switchName) {
  ShowError(FormatText("The switch %c%.*s is not allowed now.\n", '-', MessageWordLimit, switchName)
                .c_str());
}

void ReportUnknownSwitch(const char* word) {
  ShowError(FormatText("Unknown switch '%.*s'", MessageWordLimit, word).c_str());
}

void ShowEphemerisWarning(const char* message) {
  if (runState.ephemerisErrorShown) return;
  runState.ephemerisErrorShown = 1;
  ShowWarning(message);
}

void ReportEphemerisFileError(const char* fileName, long position) {
  if (runState.ephemerisErrorShown) return;
  const std::string message =
      position < 0 ? FormatText("Ephemeris file %.*s not found.\n", MessageWordLimit, fileName)
                   : FormatText("Seek error in file %.*s at position %ld.\n", MessageWordLimit,
                                fileName, position);
  ShowEphemerisWarning(message.c_str());
}

void TerminateProgram(int code) {
  if (settings.noExit) return;
  if (code == 2) {
    runState.outputFile = stdout;
    SetTextColor(GeneralColorTable[1]);
    WriteText(FormatText("\n%s %s exited.\n", programName, programVersion).c_str());
  }
  if (code == -1 && settings.promptAfterChart) return;
  if (settings.ansiColor) WriteText("\x1b[0m");
  if (runState.runFailed && code == 0) code = 1;
  // Text lost on its way to standard output (a full disk, a closed descriptor)
  // makes the run a failure, not a success.
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && code == 0) {
    std::fputs(FormatText("%s: Couldn't write output file.\n", programName).c_str(), stderr);
    code = 1;
  }
  std::exit(code < 0 ? -code : code);
}

void MarkRunFailed() { runState.runFailed = 1; }

void* AllocateBlock(size_t size, const char* label) {
  // A block of 0 bytes is still a block, not a failure.
  void* block = std::malloc(size > 0 ? size : 1);
  if (block == nullptr && label != nullptr) {
    ShowWarning(FormatText("%s: Not enough memory for %s (%ld bytes).", programName, label,
                           static_cast<long>(size))
                    .c_str());
    MarkRunFailed();
  }
  return block;
}

void PromptForLine(const char* question, char* reply) {
  FILE* saved = runState.outputFile;
  runState.outputFile = stdout;
  WriteText(question);
  SetTextColor(RainbowColorTable[3]);
  WriteText(" > ");
  SetTextColor(-1);
  std::fflush(stdout);
  // At most 254 characters; the rest of a longer line is read by the next question.
  if (std::fgets(reply, ConsoleLineSize - 1, stdin) == nullptr) {
    // The end of input ends the program, also under -0q: nothing more can be read.
    settings.noExit = 0;
    TerminateProgram(2);
  }
  size_t length = std::strlen(reply);
  while (length > 0 && static_cast<unsigned char>(reply[length - 1]) < 32) reply[--length] = '\0';
  runState.outputColumn = 0;
  runState.outputFile = saved;
}
