#include "core/QuestionSelection.h"

#include "core/Random.h"

#include <algorithm>

namespace core {

int drawQuestionValue(int level, std::array<int, kLevelCount>& lastIndex) {
    const int pool = poolForLevel(level);
    if (pool < 0)
        return -1;
    const PoolRule& rule = kPoolRules[static_cast<std::size_t>(pool)];
    const auto first = lastIndex.begin() + (rule.firstLevel - 1);
    const auto last = lastIndex.begin() + rule.lastLevel;
    int value = 0;
    do {
        value = rand() % rule.modulus;
    } while (std::find(first, last, value) != last);
    lastIndex[static_cast<std::size_t>(level - 1)] = value;
    return value;
}

const QuestionRecord& questionFor(const QuestionBank& bank, int level, int drawValue) {
    return bank.pools[static_cast<std::size_t>(poolForLevel(level))].entry(drawValue);
}

} // namespace core
