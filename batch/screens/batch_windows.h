#pragma once

// Registers how the batch calculation's window is made.
void addBatchWindows();
