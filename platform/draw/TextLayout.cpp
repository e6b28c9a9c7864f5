#include "platform/draw/TextLayout.h"

#include "platform/Utf.h"
#include "platform/draw/CodePoint.h"
#include "platform/draw/FontFace.h"

#include <algorithm>

namespace platform {

namespace {

bool isSpace(char16_t c) {
    return c == u' ';
}

} // namespace

TextLayout::TextLayout(const Font& font, std::u16string_view text, int maxWidth,
                       TextFormat format) {
    if (hasFlag(format, TextFormat::NoPrefix)) {
        m_text = text;
    } else {
        m_text.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size()) {
                ++i;
                if (text[i] != u'&')
                    m_underlined.push_back(m_text.size());
            }
            m_text.push_back(text[i]);
        }
    }

    m_offsets.assign(m_text.size() + 1, 0);
    FontFace& face = font.face();
    for (std::size_t i = 0; i < m_text.size();) {
        const std::size_t first = i;
        const int advance = face.glyph(nextCodePoint(m_text, i)).advance;
        // Every unit of a surrogate pair ends at the same offset but the first.
        for (std::size_t unit = first; unit < i; ++unit)
            m_offsets[unit + 1] = m_offsets[first] + (unit + 1 == i ? advance : 0);
    }

    if (hasFlag(format, TextFormat::SingleLine)) {
        addLine(0, m_text.size());
        return;
    }
    const bool wrap = hasFlag(format, TextFormat::WordBreak);
    const bool breakWords = hasFlag(format, TextFormat::EditControl);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= m_text.size(); ++i) {
        if (i < m_text.size() && m_text[i] != u'\n' && m_text[i] != u'\r')
            continue;
        if (wrap)
            wrapParagraph(start, i, maxWidth, breakWords);
        else
            addLine(start, i);
        // "\r\n" is one break.
        if (i + 1 < m_text.size() && m_text[i] == u'\r' && m_text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
}

void TextLayout::addLine(std::size_t start, std::size_t end) {
    m_lines.push_back({start, end - start, width(start, end)});
}

std::size_t TextLayout::fittingEnd(std::size_t start, std::size_t end, int maxWidth) const {
    // The offsets never decrease, so the last unit that still fits is found by bisection.
    const long long limit = static_cast<long long>(m_offsets[start]) + maxWidth;
    auto it = std::upper_bound(m_offsets.begin() + static_cast<std::ptrdiff_t>(start),
                               m_offsets.begin() + static_cast<std::ptrdiff_t>(end) + 1, limit);
    std::size_t fit = static_cast<std::size_t>(it - m_offsets.begin()) - 1;
    while (fit > start && fit < m_text.size() && isLowSurrogate(m_text[fit]))
        --fit;
    return fit;
}

void TextLayout::wrapParagraph(std::size_t start, std::size_t end, int maxWidth, bool breakWords) {
    // A rectangle turned inside out is as narrow as one of no width.
    maxWidth = std::max(maxWidth, 0);
    if (start == end) {
        addLine(start, end);
        return;
    }
    std::size_t pos = start;
    while (pos < end) {
        if (width(pos, end) <= maxWidth) {
            addLine(pos, end);
            return;
        }
        const std::size_t fit = fittingEnd(pos, end, maxWidth);
        // The last space at or before the first unit that does not fit, right after a word.
        std::size_t space = fit;
        while (space > pos && !(isSpace(m_text[space]) && !isSpace(m_text[space - 1])))
            --space;
        if (space > pos) {
            addLine(pos, space);
            pos = space;
            while (pos < end && isSpace(m_text[pos]))
                ++pos;
            continue;
        }
        const bool allSpaces =
            fit > pos && std::all_of(m_text.begin() + static_cast<std::ptrdiff_t>(pos),
                                     m_text.begin() + static_cast<std::ptrdiff_t>(fit), isSpace);
        // A run of spaces wider than the line (how the board is painted over) fills whole
        // lines with spaces; a long word is broken inside or, without EditControl, kept whole.
        std::size_t lineEnd = fit;
        if (!allSpaces && !breakWords) {
            while (lineEnd < end && !isSpace(m_text[lineEnd]))
                ++lineEnd;
        }
        if (lineEnd == pos) {
            lineEnd = pos + 1;
            while (lineEnd < end && isLowSurrogate(m_text[lineEnd]))
                ++lineEnd;
        }
        addLine(pos, lineEnd);
        pos = lineEnd;
        if (!allSpaces) {
            while (pos < end && isSpace(m_text[pos]))
                ++pos;
        }
    }
}

} // namespace platform
