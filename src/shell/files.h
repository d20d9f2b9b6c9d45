// Command files and the chart-info and positions files.
#pragma once

#include <cstdio>

#include "shell/file_search.h"

// With a stream the file is already open (peeked at by the chart loader).
bool ReadCommandFile(const char* name, FILE* stream);
bool WriteChartFile();
