#include <cstdio>
#include <new>

#include "shell/run_loop.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
  try {
    return RunProgram(argc, argv);
  } catch (const std::bad_alloc&) {
    // The message is written without allocating, since memory has run out.
    std::fputs(programName, stderr);
    std::fputs(": Not enough memory.\n", stderr);
    return 1;
  }
}
