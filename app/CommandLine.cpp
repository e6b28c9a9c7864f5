#include "app/CommandLine.h"

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty())
        return {};
    const std::string_view first = arguments.front();
    if (arguments.size() == 1 && (first == "--help" || first == "-h")) {
        return {CommandLine::Action::PrintHelp,
                "Usage: tarvelon [--help | --version]\n"
                "Tarvelon, a quiz game in Armenian: fifteen questions for a ladder of prize sums.\n"
                "Escape leaves, F11 or Alt+Enter switches full screen. Results are kept in\n"
                "$TARVELON_DATA_DIR, else $XDG_DATA_HOME/tarvelon or ~/.local/share/tarvelon.\n",
                0};
    }
    if (arguments.size() == 1 && first == "--version")
        return {CommandLine::Action::PrintVersion, "Tarvelon 1.1\n", 0};
    return {CommandLine::Action::Refuse,
            "tarvelon: unknown argument '" + std::string(first) +
                "' (the game takes none; try --help)\n",
            2};
}
