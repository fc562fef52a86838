#pragma once
// The command line of davuredav-batch:
//   davuredav-batch CALC [options] [IN [OUT]]
// IN and OUT are files; "-" or leaving them out means standard input and output.
#include "batch/batch_options.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    BatchOptions options;
    bool anglesChosen = false;
    bool help = false;
    std::string input = "-";
    std::string output = "-";
};

// The command line of args (the program's name left out); the usage error
// (UTF-8) when it is none.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string problem;
};
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// The text of --help, in Japanese and in English.
const char* helpText();
