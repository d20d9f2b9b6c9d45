// The help lists: the main, graphics and rare switches and the keys of a
// graphics screen.
#include "reports/help_screens.h"

#include <string>
#include <string_view>

#include "data/help_lines.h"
#include "data/tables.h"
#include "shell/output.h"
#include "shell/settings.h"
#include "shell/text_format.h"

namespace {

// Writes the text with every "_" as "-".
void WriteHelpText(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (c == '_') c = '-';
  WriteText(shown.c_str());
}

// The kinds of help line, told by their first characters.
enum class HelpLineKind { Header, Continuation, KeyPress, Switch };

HelpLineKind KindOfHelpLine(std::string_view line) {
  if (line.empty() || line[0] != ' ') return HelpLineKind::Header;  // a title too
  if (line.size() > 1 && line[1] == ' ') return HelpLineKind::Continuation;
  if (line.size() > 1 && line[1] == 'P') return HelpLineKind::KeyPress;
  return HelpLineKind::Switch;
}

// The colour of the switch or key part of a line.
int HelpLineColor(std::string_view line, HelpLineKind kind) {
  switch (kind) {
    case HelpLineKind::Header: return RainbowColorTable[1];
    case HelpLineKind::Continuation: return -1;
    case HelpLineKind::KeyPress: return RainbowColorTable[4];
    case HelpLineKind::Switch: break;
  }
  // A switch of one letter after the prefix (-H, -w) stands out from the
  // longer ones (-Hc, -v0).
  const char fourth = line.size() > 3 ? line[3] : '\0';
  return fourth == ' ' || fourth == ':' ? RainbowColorTable[4] : GeneralColorTable[5];
}

// The length of the coloured part: up to and with the first colon, and in a
// key-press line the blank before "to" too; the whole line without either.
size_t ColoredLength(std::string_view line, bool keyPress) {
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == ':') return i + 1;
    if (keyPress && line[i] == ' ' && i + 1 < line.size() && line[i + 1] == 't') return i + 1;
  }
  return line.size();
}

void PrintTitle(const char* format) {
  PrintHelpLine(FormatText(format, programName, programVersion).c_str());
}

}  // namespace

void PrintHelpLine(const char* text) {
  const std::string_view line(text);
  const HelpLineKind kind = KindOfHelpLine(line);
  // A continuation line is moved three blanks further in.
  if (kind == HelpLineKind::Continuation) WriteText("   ");
  SetTextColor(HelpLineColor(line, kind));
  const size_t colored = ColoredLength(line, kind == HelpLineKind::KeyPress);
  WriteHelpText(line.substr(0, colored));
  SetTextColor(-1);
  WriteHelpText(line.substr(colored));
  WriteChar('\n');
}

void PrintSwitchHelp() {
  PrintTitle("%s (version %s) command switches:");
  for (const char* line : SwitchHelpLines) {
    if (line == HelpAllTablesLine)
      PrintHelpLine(FormatText(HelpAllTablesLine, "_HF", "_HI").c_str());
    else
      PrintHelpLine(line);
  }
  PrintGraphicsSwitchHelp();
}

void PrintGraphicsSwitchHelp() {
  for (const char* line : GraphicsSwitchHelpLines) PrintHelpLine(line);
}

void PrintObscureSwitchHelp() {
  PrintTitle("%s (version %s) obscure command switches:");
  for (const char* line : ObscureSwitchHelpLines) PrintHelpLine(line);
}

void PrintGraphicsKeyHelp() {
  PrintTitle("%s graphics screen key press options (version %s):");
  for (const char* line : GraphicsKeyHelpLines) PrintHelpLine(line);
}
