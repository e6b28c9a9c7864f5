#pragma once

#include "core/Clock.h"

#include <array>
#include <string>

// The friend's reply on the phone: two numbers 1..10 choose, through a table per level
// group, the kind of reply and one of ten phrasings.
namespace core {

enum ReplyKind { REPLY_CORRECT, REPLY_WRONG, REPLY_UNSURE, REPLY_UNSURE_OF_TWO };

struct ReplyDraws {
    int v; // confidence number 1..10
    int w; // phrase number 1..10
};

// Which wrong answers the reply calls W1, W2 and W3, by correct answer.
std::array<int, 3> wrongLetterOrder(int correctAnswer);

ReplyKind replyKind(int level, int v, bool fourAnswersInPlay);

std::u16string composeReplyText(int level, int correctAnswer, bool fourAnswersInPlay,
                                ReplyDraws draws);

// Seeds the random source from the clock, then draws v and w.
ReplyDraws drawReply(const Clock& clock);

} // namespace core
