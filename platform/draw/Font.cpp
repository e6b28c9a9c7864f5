#include "platform/draw/Font.h"

#include "platform/draw/CodePoint.h"
#include "platform/draw/FontLibrary.h"

namespace platform {

Font::Font() : Font(FontSpec{}) {}

Font::Font(const FontSpec& spec) : m_spec(spec), m_face(FontLibrary::instance().face(spec)) {}

const FontMetrics& Font::metrics() const {
    return m_face->metrics();
}

Size Font::textExtent(std::u16string_view text) const {
    int width = 0;
    for (std::size_t i = 0; i < text.size();)
        width += m_face->glyph(nextCodePoint(text, i)).advance;
    return {width, m_face->metrics().height};
}

} // namespace platform
