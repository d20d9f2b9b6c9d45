#include <csignal>
#include <cstdio>
#include <new>

#include "shell/run_loop.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
  // A write past the file-size limit then fails like any other write and is
  // reported as one, and the run's unfinished files are removed, instead of
  // the signal ending the program on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return RunProgram(argc, argv);
  } catch (const std::bad_alloc&) {
    // The message is written without allocating, since memory has run out.
    std::fputs(programName, stderr);
    std::fputs(": Not enough memory.\n", stderr);
    return 1;
  }
}
