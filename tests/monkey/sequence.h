#pragma once
// One sequence of the monkey: a fresh main window, the route to the window
// followed as a user would, then random user actions on the window and, now
// and then, on a window it has opened (a calculation's result window). It fails
// when an exception escapes an event handler or a text on screen (a field,
// a list, a grid cell, a label, a message) shows "nan" or "inf"; a window
// that closes itself ends its sequence, which then passes. A sequence that
// hangs, and a crash, are reported by sequence_watch.

#include "tests/monkey/routes.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class RecordedBoxes;

// The settings of a run, from the environment (see tests/monkey/CMakeLists.txt).
struct MonkeyOptions {
    int sequences = 30;
    std::optional<uint64_t> seed;    // replay this seed only
    QString route;                   // only the window of this route
    std::chrono::milliseconds timeout{5000};

    static MonkeyOptions fromEnvironment();
    // The seeds of a route: 1 to sequences, or the seed replayed.
    std::vector<uint64_t> seeds() const;
};

struct SequenceOutcome {
    int actions = 0;
    bool windowClosed = false;          // the window closed itself before the end
    std::optional<std::string> failure; // what went wrong, with the seed and the actions
    std::vector<std::string> log;       // the actions taken and the messages answered
};

// Runs the sequence of seed on the window of route. Message boxes are answered
// through boxes as they come: the closing question of the program with No,
// other questions at random.
SequenceOutcome runSequence(const QString& settingsFolder, const Route& route, uint64_t seed, RecordedBoxes& boxes,
                            std::chrono::milliseconds timeout);
