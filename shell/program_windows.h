#pragma once

// Registers how every built window of the program is made, once.
void addProgramWindows();
