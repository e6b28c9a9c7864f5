#include "core/QuestionBank.h"

namespace core {

int poolForLevel(int level) {
    for (int pool = 0; pool < kPoolCount; ++pool) {
        const PoolRule& rule = kPoolRules[static_cast<std::size_t>(pool)];
        if (level >= rule.firstLevel && level <= rule.lastLevel)
            return pool;
    }
    return -1;
}

} // namespace core
