#pragma once

#include "core/QuestionBank.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

// A bank with the game's pool shape whose texts say where they come from: the question of
// pool p, entry n is "pool p entry n" and its answers "Rn", "W1n", "W2n", "W3n". Fall-back
// entries read "pool p fallback".
class FixtureBank {
public:
    FixtureBank() {
        for (std::size_t p = 0; p < core::kPoolCount; ++p) {
            const core::PoolRule& rule = core::kPoolRules[p];
            for (int n = 0; n < rule.numberedEntries; ++n)
                m_records[p].push_back(record(p, std::to_string(n), "entry " + std::to_string(n)));
            m_bank.pools[p] = {m_records[p], record(p, "F", "fallback")};
        }
    }

    const core::QuestionBank& bank() const { return m_bank; }

    static std::u16string questionText(std::size_t pool, int entry) {
        return widen("pool " + std::to_string(pool) + " entry " + std::to_string(entry));
    }

private:
    static std::u16string widen(const std::string& text) { return {text.begin(), text.end()}; }

    core::QuestionRecord record(std::size_t pool, const std::string& id, const std::string& what) {
        auto& t = m_texts;
        t.push_back(widen("pool " + std::to_string(pool) + " " + what));
        const std::u16string_view text = t.back();
        t.push_back(widen("R" + id));
        const std::u16string_view correct = t.back();
        t.push_back(widen("W1" + id));
        const std::u16string_view wrong1 = t.back();
        t.push_back(widen("W2" + id));
        const std::u16string_view wrong2 = t.back();
        t.push_back(widen("W3" + id));
        return {text, correct, wrong1, wrong2, t.back()};
    }

    std::deque<std::u16string> m_texts; // stable addresses for the views
    std::array<std::vector<core::QuestionRecord>, core::kPoolCount> m_records;
    core::QuestionBank m_bank;
};
