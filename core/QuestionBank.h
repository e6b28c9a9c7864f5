#pragma once

#include <array>
#include <span>
#include <string_view>

// The question bank's shape: six pools of numbered entries, each with a fall-back entry
// that a draw value at or past the numbered entries selects.
namespace core {

struct QuestionRecord {
    std::u16string_view text;
    std::u16string_view correct;
    std::u16string_view wrong1;
    std::u16string_view wrong2;
    std::u16string_view wrong3;
};

struct QuestionPool {
    std::span<const QuestionRecord> numbered;
    QuestionRecord fallback;

    const QuestionRecord& entry(int drawValue) const {
        return drawValue >= 0 && static_cast<std::size_t>(drawValue) < numbered.size()
                   ? numbered[static_cast<std::size_t>(drawValue)]
                   : fallback;
    }
};

inline constexpr int kPoolCount = 6;

struct QuestionBank {
    std::array<QuestionPool, kPoolCount> pools;
};

// How each pool is drawn: the levels it serves (which are also the no-repeat slots compared),
// the draw modulus and the number of numbered entries the game's bank holds.
struct PoolRule {
    int firstLevel;
    int lastLevel;
    int modulus;
    int numberedEntries;
};

inline constexpr std::array<PoolRule, kPoolCount> kPoolRules{{
    {1, 3, 267, 267},
    {4, 5, 214, 214},
    {6, 7, 214, 214},
    {8, 9, 168, 168},
    {10, 11, 135, 133},
    {12, 15, 99, 99},
}};

// The pool serving a level 1..15, or -1 outside the ladder.
int poolForLevel(int level);

// The game's compiled-in bank (generated from the pool files at build time).
const QuestionBank& gameBank();

} // namespace core
