#pragma once

#include "platform/draw/Font.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

using FT_Face = struct FT_FaceRec_*;

namespace platform {

// One rasterised glyph: 8-bit coverage rows, placed relative to the pen on the baseline.
struct Glyph {
    int left = 0; // from the pen to the first column
    int top = 0;  // from the baseline up to the first row
    int width = 0;
    int height = 0;
    int advance = 0; // whole pixels, so that text lays out the same everywhere
    std::vector<std::uint8_t> coverage;
};

// The serif pair at one size and weight: Armenian first, Latin for the rest, and a visible
// replacement for anything neither has. Glyphs are rasterised on first use and kept.
class FontFace {
public:
    FontFace(FT_Face primary, FT_Face fallback, const FontSpec& spec);

    const FontMetrics& metrics() const { return m_metrics; }
    // Pixels below the baseline and thickness of the underline.
    int underlineOffset() const { return m_underlineOffset; }
    int underlineThickness() const { return m_underlineThickness; }
    const Glyph& glyph(char32_t codePoint);

    // The code point drawn in place of those that no face has, and of control characters.
    static constexpr char32_t kReplacement = 0xFFFD;

private:
    const Glyph& render(FT_Face face, unsigned glyphIndex, char32_t key);

    FT_Face m_primary = nullptr;
    FT_Face m_fallback = nullptr;
    long m_emWidth = 0;  // 26.6 pixels
    long m_emHeight = 0; // 26.6 pixels
    FontMetrics m_metrics;
    int m_underlineOffset = 1;
    int m_underlineThickness = 1;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace platform
