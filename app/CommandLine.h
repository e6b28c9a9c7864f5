#pragma once

#include <span>
#include <string>
#include <string_view>

// What the command line asks for. The game takes no arguments of its own: it answers
// --help and --version, and refuses anything else.
struct CommandLine {
    enum class Action { Play, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Play;
    // The text for standard output (help, version) or standard error (refusal).
    std::string message;
    int exitStatus = 0;
};

CommandLine parseCommandLine(std::span<const std::string_view> arguments);
