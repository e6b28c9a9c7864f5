#include "platform/draw/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int kDefaultCellHeight = 16;

struct FaceMetrics {
    double unitsPerEm = 1000;
    double ascent = 0;  // font units
    double descent = 0; // font units, positive
    double averageWidth = 0;
};

FaceMetrics readMetrics(FT_Face face) {
    FaceMetrics metrics;
    if (!face)
        return metrics;
    metrics.unitsPerEm = face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2) {
        // The Windows ascent and descent bound every glyph: they make the classic text cell.
        metrics.ascent = os2->usWinAscent;
        metrics.descent = os2->usWinDescent;
        metrics.averageWidth = os2->xAvgCharWidth;
    } else {
        metrics.ascent = face->ascender;
        metrics.descent = -face->descender;
        metrics.averageWidth = face->max_advance_width / 2.0;
    }
    return metrics;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

FontFace::FontFace(FT_Face primary, FT_Face fallback, const FontSpec& spec)
    : m_primary(primary ? primary : fallback), m_fallback(fallback ? fallback : primary) {
    const FaceMetrics main = readMetrics(m_primary);
    const FaceMetrics other = readMetrics(m_fallback);
    // Both faces share one cell, tall enough for either, in units of the primary face.
    const double upem = main.unitsPerEm;
    const double ascentUnits = std::max(main.ascent, other.ascent * upem / other.unitsPerEm);
    const double descentUnits = std::max(main.descent, other.descent * upem / other.unitsPerEm);

    const int cellHeight = spec.height == 0 ? kDefaultCellHeight : spec.height;
    double em = 0;
    if (cellHeight > 0) {
        em = cellHeight * upem / (ascentUnits + descentUnits);
        m_metrics.ascent = static_cast<int>(std::lround(ascentUnits * em / upem));
        m_metrics.descent = cellHeight - m_metrics.ascent;
    } else {
        em = -cellHeight;
        m_metrics.ascent = static_cast<int>(std::lround(ascentUnits * em / upem));
        m_metrics.descent = static_cast<int>(std::lround(descentUnits * em / upem));
    }
    m_metrics.height = m_metrics.ascent + m_metrics.descent;
    m_metrics.internalLeading = m_metrics.height - static_cast<int>(std::lround(em));

    const double naturalWidth = main.averageWidth * em / upem;
    double xScale = 1.0;
    if (spec.width > 0 && naturalWidth > 0) {
        xScale = spec.width / naturalWidth;
        m_metrics.averageWidth = spec.width;
    } else {
        m_metrics.averageWidth = static_cast<int>(std::lround(naturalWidth));
    }
    m_emHeight = std::max(64L, std::lround(em * 64));
    m_emWidth = std::max(64L, std::lround(em * xScale * 64));

    if (m_primary) {
        m_underlineOffset =
            std::max(1, static_cast<int>(std::lround(-m_primary->underline_position * em / upem)));
        m_underlineThickness =
            std::max(1, static_cast<int>(std::lround(m_primary->underline_thickness * em / upem)));
    }
}

const Glyph& FontFace::glyph(char32_t codePoint) {
    if (const auto found = m_glyphs.find(codePoint); found != m_glyphs.end())
        return found->second;
    if (!isControl(codePoint) && m_primary) {
        if (const FT_UInt index = FT_Get_Char_Index(m_primary, codePoint))
            return render(m_primary, index, codePoint);
    }
    if (!isControl(codePoint) && m_fallback) {
        if (const FT_UInt index = FT_Get_Char_Index(m_fallback, codePoint))
            return render(m_fallback, index, codePoint);
    }
    if (codePoint == kReplacement) {
        // No face has the replacement mark: the fallback's empty-box glyph stands in.
        return render(m_fallback, 0, codePoint);
    }
    const Glyph replacement = glyph(kReplacement);
    return m_glyphs.emplace(codePoint, replacement).first->second;
}

const Glyph& FontFace::render(FT_Face face, unsigned glyphIndex, char32_t key) {
    Glyph& glyph = m_glyphs[key];
    if (!face || FT_Set_Char_Size(face, m_emWidth, m_emHeight, 72, 72) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
        return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width, source,
                    static_cast<std::size_t>(glyph.width));
    }
    return glyph;
}

} // namespace platform
