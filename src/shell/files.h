// Command files and the chart-info and positions files.
#pragma once

#include <cstdio>

#include "shell/file_search.h"

// With a stream the file is already open (peeked at by the chart loader).
bool ReadCommandFile(const char* name, FILE* stream);
// The chart-info or positions file of -o or -o0. It replaces a file of its
// name only when it was written whole: a file that cannot be created is the
// fatal error "File %s can not be created.", a failed write or close the
// fatal error "Couldn't write output file.", and the old file then stays.
bool WriteChartFile();
// The file that -o or -o0 writes at the end of this pass, null when none.
const char* ChartFileOfPass();

// The text output file of -os, written in place as the pass goes: created
// for writing, or null after the fatal error "File %s can not be created.";
// closed with the fatal error "Couldn't write output file." when any write
// or the close failed (false then).
FILE* CreateOutputFile(const char* path);
bool CloseOutputFile(FILE* file);
// The fatal error of an output file that cannot be created (or that a pass
// refuses): "File %s can not be created."
void ReportFileNotCreated(const char* path);
// The fatal error of an output file that was created but could not be
// written whole: "Couldn't write output file."
void ReportFileNotWritten();
// Whether two names lead to one regular file, or to one file not created yet
// (the same path, or links to one file), so that writing one would overwrite
// the other; a device such as /dev/null is shared without harm.
bool NameOneOutputFile(const char* a, const char* b);
