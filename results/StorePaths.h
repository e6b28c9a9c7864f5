#pragma once

#include <string>
#include <string_view>

// Full paths of the values the game keeps.
inline constexpr std::u16string_view kPlayerNamePath = u"Software\\Tarvelon\\PlayerName";
inline constexpr std::u16string_view kLatestEntryPath = u"Software\\Tarvelon\\Nomer";

// Name1..Name10 and RG1..RG10: the names and money strings of best-results entries 1..10.
inline std::u16string resultNamePath(int entry) {
    const std::string n = std::to_string(entry);
    return u"Software\\Tarvelon\\Name" + std::u16string(n.begin(), n.end());
}
inline std::u16string resultSumPath(int entry) {
    const std::string n = std::to_string(entry);
    return u"Software\\Tarvelon\\RG" + std::u16string(n.begin(), n.end());
}
