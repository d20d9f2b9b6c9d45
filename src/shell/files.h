// The file search, command files and the chart-info and positions files.
#pragma once

#include <cstdio>

enum FileSearchMode : int {
  FileModeCommand = 0,
  FileModeChart = 1,
  FileModeBinary = 2,
};

FILE* OpenFileOnSearchPath(const char* name, int mode);
// With a stream the file is already open (peeked at by the chart loader).
bool ReadCommandFile(const char* name, FILE* stream);
bool WriteChartFile();
