#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "shell/run_loop.h"
#include "shell/settings.h"

namespace {

std::terminate_handler defaultTerminate = nullptr;

// Memory has run out: the message is written without allocating, and the
// program ends with status 1 wherever it was, also under -Q and -0q.
[[noreturn]] void ExitOutOfMemory() {
  static bool ending = false;
  std::fputs(programName, stderr);
  std::fputs(": Not enough memory.\n", stderr);
  // An allocation that fails again while the program ends must not start a
  // second end.
  if (ending) std::_Exit(1);
  ending = true;
  std::exit(1);
}

// The runtime ends the program through here when it cannot allocate the
// object of an exception (no exception is then in flight), and when a
// bad_alloc finds no handler; anything else keeps the runtime's own end.
[[noreturn]] void EndOnTerminate() {
  if (!std::current_exception()) ExitOutOfMemory();
  try {
    throw;
  } catch (const std::bad_alloc&) {
    ExitOutOfMemory();
  } catch (...) {
  }
  defaultTerminate();
  std::abort();
}

// Runs before every other initialiser of the program, so that an allocation
// that fails while the program's own globals are set up is caught as well.
__attribute__((constructor(101))) void InstallOutOfMemoryExit() {
  std::set_new_handler(ExitOutOfMemory);
  defaultTerminate = std::set_terminate(EndOnTerminate);
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails like any other write and is
  // reported as one, and the run's unfinished files are removed, instead of
  // the signal ending the program on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  return RunProgram(argc, argv);
}
