#pragma once

#include "core/Clock.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The audience's votes: a fixed table of ten rows per level group, one row picked at random
// and two further draws that shift the shares within it. Shares are half-percent units.
namespace core {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

struct AudienceVotes {
    int barCount = 4;
    int barGap = 30;
    std::array<int, 4> shares{};
    std::array<std::u16string, 4> percentText;
    std::array<Rgb, 4> colors{};
    std::array<std::u16string_view, 4> letterText;
};

struct VoteDraws {
    int a, b, c; // each 0..9, drawn in this order; c picks the row
};

struct FiftyFiftyState {
    bool afterFiftyFifty = false;
    int keptWrong = 0; // read only after fifty-fifty
};

AudienceVotes computeVotes(int level, int correctAnswer, FiftyFiftyState fifty, VoteDraws draws);
// Seeds the random source from the clock and draws a, b, c.
VoteDraws drawVotes(const Clock& clock);

} // namespace core
