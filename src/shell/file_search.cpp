// The file search: a name as given, then in the program's folder, and for
// command and chart files the same two with the extension appended.
#include "shell/file_search.h"

#include <string>

#include "shell/output.h"
#include "shell/text_format.h"

namespace {

// The program's folder; the tilde is part of the name, not the home folder.
constexpr char ProgramFolder[] = "~/kestavon";
constexpr char FileExtension[] = ".kv";

FILE* OpenFile(const std::string& path, int mode) {
  return std::fopen(path.c_str(), mode == FileModeBinary ? "rb" : "r");
}

}  // namespace

FILE* OpenFileOnSearchPath(const char* name, int mode) {
  const std::string plain = name;
  const std::string inFolder = std::string(ProgramFolder) + "/" + plain;
  FILE* file = OpenFile(plain, mode);
  if (file == nullptr) file = OpenFile(inFolder, mode);
  if (mode == FileModeBinary) return file;
  if (file == nullptr) file = OpenFile(plain + FileExtension, mode);
  if (file == nullptr) file = OpenFile(inFolder + FileExtension, mode);
  if (file == nullptr && mode == FileModeChart) {
    ShowError(FormatText("File '%s' not found.", (plain + FileExtension).c_str()).c_str());
  }
  return file;
}

