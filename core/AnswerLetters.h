#pragma once

#include <array>
#include <string_view>

namespace core {

// The texts that name answers 1..4 in the friend's reply and under the audience chart.
inline constexpr std::array<std::u16string_view, 4> kAnswerLetters{u"Ա.", u"Բ.", u"Գ.", u"Դ."};

inline std::u16string_view answerLetter(int answer) {
    return kAnswerLetters[static_cast<std::size_t>(answer - 1)];
}

} // namespace core
