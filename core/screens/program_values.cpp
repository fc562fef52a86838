/*
 * Keeps the one ProgramValues instance; reset replaces it with defaults.
 */
#include "core/screens/program_values.h"

namespace {
ProgramValues values;
}

ProgramValues& programValues() { return values; }

void resetProgramValues() { values = ProgramValues{}; }
