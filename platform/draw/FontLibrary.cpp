#include "platform/draw/FontLibrary.h"

#include "platform/EmbeddedFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cassert>
#include <optional>

namespace platform {

namespace {

std::optional<EmbeddedFiles>& installedFonts() {
    static std::optional<EmbeddedFiles> fonts;
    return fonts;
}

} // namespace

void FontLibrary::LibraryDeleter::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void FontLibrary::FaceDeleter::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

void FontLibrary::install(const EmbeddedFiles& fonts) {
    installedFonts() = fonts;
}

FontLibrary& FontLibrary::instance() {
    assert(installedFonts() && "FontLibrary::install() comes before the first font");
    static FontLibrary library(installedFonts().value_or(EmbeddedFiles{}));
    return library;
}

FontLibrary::FontLibrary(const EmbeddedFiles& fonts) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        assert(false && "FreeType could not start");
        return;
    }
    m_library.reset(library);
    m_armenian.reset(load(fonts, "NotoSerifArmenian-Regular.ttf"));
    m_armenianBold.reset(load(fonts, "NotoSerifArmenian-Bold.ttf"));
    m_latin.reset(load(fonts, "NotoSerif-Regular.ttf"));
    m_latinBold.reset(load(fonts, "NotoSerif-Bold.ttf"));
}

FontLibrary::~FontLibrary() {
    // The faces go before the library that made them.
    m_faces.clear();
    m_armenian.reset();
    m_armenianBold.reset();
    m_latin.reset();
    m_latinBold.reset();
}

FT_Face FontLibrary::load(const EmbeddedFiles& fonts, const char* name) {
    const auto data = fonts.find(name);
    FT_Face face = nullptr;
    if (data.empty() || FT_New_Memory_Face(m_library.get(), data.data(),
                                           static_cast<FT_Long>(data.size()), 0, &face) != 0) {
        assert(false && "an embedded font is missing or unreadable");
        return nullptr;
    }
    return face;
}

std::shared_ptr<FontFace> FontLibrary::face(const FontSpec& spec) {
    const bool bold = spec.weight >= 600;
    const auto key = std::make_tuple(bold, spec.height, spec.width);
    auto& face = m_faces[key];
    if (!face) {
        FT_Face primary = bold ? m_armenianBold.get() : m_armenian.get();
        FT_Face fallback = bold ? m_latinBold.get() : m_latin.get();
        face = std::make_shared<FontFace>(primary, fallback, spec);
    }
    return face;
}

} // namespace platform
