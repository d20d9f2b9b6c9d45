/*
 * Holds the shared run record and the colour table, zero-filled before main starts.
 */
#include "shell/run_state.h"

RunState runState;
int ResolvedObjectColorTable[90];
