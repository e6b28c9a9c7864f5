#include "core/AudienceVotes.h"

#include "core/AnswerLetters.h"
#include "core/LevelGroup.h"
#include "core/Random.h"

namespace core {
namespace {

struct VoteRow {
    int k1, k2, k3, k4, f;
};
using VoteTable = std::array<VoteRow, 10>;

// One table per level group: 1-3, 4-5, 6-7, 8-9, 10-11, 12-15. K1..K4 with four answers in
// play, F after fifty-fifty. Row 6 of the last three tables adds up to 196, not 200.
constexpr std::array<VoteTable, 6> kVoteTables{{
    {{{72, 54, 26, 48, 94},
      {100, 20, 10, 70, 100},
      {140, 26, 10, 24, 140},
      {60, 60, 30, 50, 60},
      {72, 64, 32, 32, 90},
      {54, 58, 42, 46, 104},
      {116, 38, 4, 42, 116},
      {82, 52, 44, 22, 160},
      {76, 84, 8, 32, 150},
      {40, 60, 40, 60, 130}}},
    {{{72, 54, 26, 48, 90},
      {100, 20, 10, 70, 100},
      {94, 46, 24, 36, 120},
      {42, 64, 38, 56, 80},
      {72, 64, 32, 32, 90},
      {54, 58, 42, 46, 110},
      {116, 38, 4, 42, 130},
      {82, 52, 44, 22, 124},
      {76, 84, 8, 32, 116},
      {40, 60, 40, 60, 94}}},
    {{{40, 60, 40, 60, 100},
      {62, 42, 26, 70, 90},
      {64, 46, 24, 66, 100},
      {42, 64, 38, 56, 120},
      {58, 64, 32, 46, 106},
      {52, 58, 42, 48, 146},
      {68, 48, 32, 52, 66},
      {26, 52, 44, 78, 44},
      {36, 84, 22, 58, 94},
      {38, 62, 44, 56, 98}}},
    {{{40, 60, 40, 60, 92},
      {58, 46, 26, 70, 100},
      {48, 60, 26, 66, 112},
      {42, 64, 38, 56, 124},
      {52, 64, 38, 46, 60},
      {32, 68, 42, 58, 70},
      {34, 58, 40, 64, 86},
      {26, 52, 44, 78, 94},
      {36, 84, 22, 58, 90},
      {38, 62, 44, 56, 98}}},
    {{{40, 60, 40, 60, 92},
      {52, 52, 26, 70, 130},
      {50, 60, 26, 64, 110},
      {42, 64, 38, 56, 54},
      {42, 64, 38, 56, 70},
      {32, 68, 42, 58, 62},
      {34, 58, 40, 64, 78},
      {26, 52, 44, 78, 90},
      {36, 76, 30, 58, 84},
      {38, 62, 44, 56, 96}}},
    {{{40, 60, 40, 60, 90},
      {46, 58, 26, 70, 130},
      {50, 60, 26, 64, 50},
      {42, 64, 38, 56, 80},
      {42, 64, 38, 56, 84},
      {32, 68, 42, 58, 88},
      {34, 58, 40, 64, 92},
      {26, 52, 44, 78, 96},
      {36, 76, 30, 58, 90},
      {38, 62, 44, 56, 86}}},
}};

constexpr std::array<Rgb, 4> kBarColors{{{233, 148, 74}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}};

std::u16string decimal(int value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

} // namespace

AudienceVotes computeVotes(int level, int correctAnswer, FiftyFiftyState fifty, VoteDraws draws) {
    const VoteRow& row = kVoteTables[levelGroup(level)][static_cast<std::size_t>(draws.c)];
    const auto at = [](int answer) { return static_cast<std::size_t>(answer - 1); };
    AudienceVotes votes;
    if (fifty.afterFiftyFifty) {
        votes.shares[at(correctAnswer)] = row.f + 2 * draws.a;
        votes.shares[at(fifty.keptWrong)] = 200 - row.f - 2 * draws.a;
    } else {
        votes.shares = {row.k1 + 2 * draws.a, row.k2 - 2 * draws.a, row.k3 + 2 * draws.b,
                        row.k4 - 2 * draws.b};
        // The correct answer takes V1; answer A takes the correct answer's position.
        std::swap(votes.shares[0], votes.shares[at(correctAnswer)]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        votes.percentText[i] = decimal(votes.shares[i] / 2);
        votes.colors[i] = kBarColors[i];
        votes.letterText[i] = kAnswerLetters[i];
    }
    return votes;
}

VoteDraws drawVotes(const Clock& clock) {
    seedFromClock(clock);
    VoteDraws draws{};
    draws.a = rand() % 10;
    draws.b = rand() % 10;
    draws.c = rand() % 10;
    return draws;
}

} // namespace core
