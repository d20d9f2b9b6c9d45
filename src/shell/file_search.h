// The file search shared by the command files, the chart files and the older
// ephemeris files.
#pragma once

#include <cstdio>

enum FileSearchMode : int {
  FileModeCommand = 0,
  FileModeChart = 1,
  FileModeBinary = 2,
};

// The first of the name, "~/kestavon/name" and (for command and chart files)
// both with ".kv" that opens; null when none does, and for a chart file the
// fatal error "File '%s' not found." first.
FILE* OpenFileOnSearchPath(const char* name, int mode);
