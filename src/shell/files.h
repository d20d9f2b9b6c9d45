// Command files and the chart-info and positions files.
#pragma once

#include <cstdio>

#include "shell/file_search.h"

// With a stream the file is already open (peeked at by the chart loader).
bool ReadCommandFile(const char* name, FILE* stream);
bool WriteChartFile();

// The output files of -o and -os: created for writing, or null after the fatal
// error "File %s can not be created."; closed with the fatal error "Couldn't
// write output file." when any write or the close failed (false then).
FILE* CreateOutputFile(const char* path);
bool CloseOutputFile(FILE* file);
// Whether two names lead to one regular file, or to one file not created yet
// (the same path, or links to one file), so that writing one would overwrite
// the other; a device such as /dev/null is shared without harm.
bool NameOneOutputFile(const char* a, const char* b);
