#include "core/FriendReply.h"

#include "core/AnswerLetters.h"
#include "core/LevelGroup.h"
#include "core/Random.h"

#include <string_view>

namespace core {
namespace {

constexpr std::array<std::array<int, 3>, 4> kWrongLetterOrder{{
    {3, 4, 2},
    {4, 3, 1},
    {2, 1, 4},
    {1, 2, 3},
}};

// A cell gives the kind with four answers in play, then after fifty-fifty.
struct KindCell {
    ReplyKind four;
    ReplyKind afterFifty;
};
constexpr KindCell C{REPLY_CORRECT, REPLY_CORRECT};
constexpr KindCell W{REPLY_WRONG, REPLY_WRONG};
constexpr KindCell U{REPLY_UNSURE, REPLY_UNSURE};
constexpr KindCell UT{REPLY_UNSURE, REPLY_UNSURE_OF_TWO};
constexpr KindCell WT{REPLY_WRONG, REPLY_UNSURE_OF_TWO};

// Rows: levels 1-3, 4-5, 6-7, 8-9, 10-11, 12-15; columns v = 1..10.
constexpr std::array<std::array<KindCell, 10>, 6> kReplyKindTable{{
    {C, C, UT, C, WT, C, C, C, C, C},
    {C, C, U, C, WT, C, UT, C, C, C},
    {U, C, U, C, W, C, UT, C, C, WT},
    {U, W, U, C, W, U, U, C, UT, WT},
    {U, U, U, C, W, U, U, U, UT, WT},
    {U, U, U, C, WT, U, U, U, U, UT},
}};

struct Phrase {
    std::u16string_view first;
    std::u16string_view second;
    int wrongLetter; // 1..3: which of W1..W3 a wrong reply names
};

constexpr std::array<Phrase, 10> kPhraseTable{{
    {u"Իմ կարծիքով ճիշտ պատասխանն է տարբերակ ", u"-ն", 3},
    {u"Ճիշտ պատասխանն է ", u" տարբերակը", 1},
    {u"Միգուցե ", u" տարբերակն է ճիշտ պատասխանը", 2},
    {u"Միանշանակ ", u"", 2},
    {u"Կարծում եմ որ ճիշտ պատասխանն է տարբերակ ", u"-ն", 1},
    {u"Որքանով որ տեղեկացված եմ ճիշտ պատասխանը ", u" տարբերակն է", 2},
    {u"Եթե չեմ սխալվում տարբերակ ", u"", 3},
    {u"Տարբերակ ", u", չնայած այնքան էլ վստահ չեմ", 2},
    {u"Դժվարանում եմ պատասխանել, սակայն կասկածում եմ տարբերակ ", u"-ի վրա", 1},
    {u"Նշվածներից ամենից հավանական տարբերակը իմ կարծիքով ", u"-ն է", 3},
}};

// The unsure sentences shared by both unsure kinds; rows 3 and 5 are built separately.
constexpr std::array<std::u16string_view, 10> kUnsureSentences{{
    u"Կներես բայց չգիտեմ պատասխանը",
    u"Չեմ կարող պատասխանել",
    u"",
    u"Չեմ կարող քեզ օգնել ոչնչով",
    u"",
    u"Այս հարցում ոչնչով չեմ կարող օգնել",
    u"Ճիշտ պատասխանը չգիտեմ",
    u"Ցավոք չգիտեմ պատասխանը",
    u"Դժվարանում եմ պատասխանել",
    u"Գաղափար անգամ չունեմ թէ որն է ճիշտ պատասխանը",
}};

std::u16string join(std::initializer_list<std::u16string_view> parts) {
    std::u16string text;
    for (std::u16string_view part : parts)
        text += part;
    return text;
}

std::u16string unsureText(ReplyKind kind, int w, const std::array<int, 3>& wrong) {
    if (w == 3) {
        if (kind == REPLY_UNSURE_OF_TWO)
            return u"Տվյալ 2 տարբերակների մեջ ավելի հավանական է թվում առաջին տարբերակը";
        return join(
            {u"Միայն կարող եմ ասել, որ տարբերակ ", answerLetter(wrong[1]), u"-ն բացառված է"});
    }
    if (w == 5) {
        if (kind == REPLY_UNSURE_OF_TWO)
            return u"Տվյալ 2 տարբերակների մեջ ավելի հավանական է թվում երկրորդ տարբերակը";
        return join({u"Հաստատ ոչինչ չեմ կարող ասել, բայց 90% հավանակնությամբ տարբերակ ",
                     answerLetter(wrong[0]), u"-ն և ", answerLetter(wrong[2]), u"-ն բացառում եմ"});
    }
    return std::u16string(kUnsureSentences[static_cast<std::size_t>(w - 1)]);
}

} // namespace

std::array<int, 3> wrongLetterOrder(int correctAnswer) {
    return kWrongLetterOrder[static_cast<std::size_t>(correctAnswer - 1)];
}

ReplyKind replyKind(int level, int v, bool fourAnswersInPlay) {
    const KindCell& cell = kReplyKindTable[levelGroup(level)][static_cast<std::size_t>(v - 1)];
    return fourAnswersInPlay ? cell.four : cell.afterFifty;
}

std::u16string composeReplyText(int level, int correctAnswer, bool fourAnswersInPlay,
                                ReplyDraws draws) {
    const std::array<int, 3> wrong = wrongLetterOrder(correctAnswer);
    const ReplyKind kind = replyKind(level, draws.v, fourAnswersInPlay);
    const Phrase& phrase = kPhraseTable[static_cast<std::size_t>(draws.w - 1)];
    switch (kind) {
    case REPLY_CORRECT:
        return join({phrase.first, answerLetter(correctAnswer), phrase.second});
    case REPLY_WRONG:
        return join({phrase.first,
                     answerLetter(wrong[static_cast<std::size_t>(phrase.wrongLetter - 1)]),
                     phrase.second});
    case REPLY_UNSURE:
    case REPLY_UNSURE_OF_TWO:
        break;
    }
    return unsureText(kind, draws.w, wrong);
}

ReplyDraws drawReply(const Clock& clock) {
    seedFromClock(clock);
    ReplyDraws draws{};
    draws.v = rand() % 10 + 1;
    draws.w = rand() % 10 + 1;
    return draws;
}

} // namespace core
