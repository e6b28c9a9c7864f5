#pragma once

#include <string>
#include <vector>

// One item of the link marquee: its text, the address it opens (none for plain text), its size
// in the marquee's font, and the left edge of each copy of it now on the strip, oldest first.
class CTextFrame {
public:
    CTextFrame(std::u16string displayText, std::u16string linkAddress)
        : m_linkAddress(std::move(linkAddress)), m_displayText(std::move(displayText)) {}

    bool hasLink() const { return !m_linkAddress.empty(); }

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::u16string m_linkAddress;
    std::u16string m_displayText;
    std::vector<int> m_positions;
};
