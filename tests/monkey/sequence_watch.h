#pragma once
// Watches the sequence that is running. A sequence that runs past its time
// cannot be stopped from inside (the program is stuck in it), so a thread of
// the watch reports it with its actions and ends the process; a crash, an
// uncaught exception or a sanitizer report prints the same before the process
// dies.

#include <chrono>
#include <string>
#include <vector>

namespace sequence_watch {

// A sequence starts: header names it and says how to replay it. It hangs when
// it takes more than limit of processor time, or twelve times limit of wall
// time.
void begin(const std::string& header, std::chrono::milliseconds limit);
// The next action of the sequence.
void note(const std::string& action);
// The sequence ended in time.
void end();

// The actions noted since begin.
std::vector<std::string> actions();

// The header and the numbered actions, for a report.
std::string report(const std::string& header, const std::vector<std::string>& actions);

} // namespace sequence_watch
