#include "shell/run_loop.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
