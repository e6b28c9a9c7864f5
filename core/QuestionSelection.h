#pragma once

#include "core/GameState.h"
#include "core/QuestionBank.h"

namespace core {

// Draws the value for a level from its pool under the no-repeat rule and stores it in the
// level's slot: values equal to any slot of the levels the pool serves are drawn again.
// The random source must have been seeded. Returns -1 (and writes nothing) outside 1..15.
int drawQuestionValue(int level, std::array<int, kLevelCount>& lastIndex);

// The entry a level's draw value selects.
const QuestionRecord& questionFor(const QuestionBank& bank, int level, int drawValue);

} // namespace core
