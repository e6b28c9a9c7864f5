#pragma once

#include "platform/draw/Font.h"
#include "platform/draw/TextFormat.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits text into the lines that drawText shows: at line feeds (unless single line), and
// with WordBreak between words so that each line fits the width. A line that wraps drops the
// spaces at the break; with EditControl a word longer than the line is broken inside it.
// Without NoPrefix, '&' underlines the next character and "&&" shows one '&'.
class TextLayout {
public:
    struct Line {
        std::size_t start = 0; // UTF-16 units into text()
        std::size_t length = 0;
        int width = 0;
    };

    TextLayout(const Font& font, std::u16string_view text, int maxWidth, TextFormat format);

    // The text as shown, with prefix marks taken out.
    std::u16string_view text() const { return m_text; }
    const std::vector<Line>& lines() const { return m_lines; }
    std::u16string_view lineText(const Line& line) const {
        return std::u16string_view(m_text).substr(line.start, line.length);
    }
    // Indices into text() of the characters a prefix mark underlines.
    const std::vector<std::size_t>& underlined() const { return m_underlined; }
    // Pixels from the start of the text to index, as if the text were one line.
    int offsetOf(std::size_t index) const { return m_offsets[index]; }

private:
    void wrapParagraph(std::size_t start, std::size_t end, int maxWidth, bool breakWords);
    void addLine(std::size_t start, std::size_t end);
    int width(std::size_t start, std::size_t end) const {
        return m_offsets[end] - m_offsets[start];
    }
    std::size_t fittingEnd(std::size_t start, std::size_t end, int maxWidth) const;

    std::u16string m_text;
    std::vector<int> m_offsets; // m_offsets[i]: pixels before unit i; one past the end too
    std::vector<Line> m_lines;
    std::vector<std::size_t> m_underlined;
};

} // namespace platform
