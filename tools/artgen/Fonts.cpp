#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace artgen {

struct Fonts::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle)
            FT_Done_FreeType(handle);
    }
};

struct Fonts::Face {
    FT_Face ftFace = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    ~Face() {
        if (cairoFace)
            cairo_font_face_destroy(cairoFace);
        if (ftFace)
            FT_Done_Face(ftFace);
    }
    bool has(char32_t c) const { return FT_Get_Char_Index(ftFace, c) != 0; }
};

namespace {

// Decodes one UTF-8 sequence at text[i] (the tool's own strings are valid UTF-8).
char32_t decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
        c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

} // namespace

FontFiles gameFontFiles() {
    return {TARVELON_FONT_ARMENIAN_REGULAR, TARVELON_FONT_ARMENIAN_BOLD,
            TARVELON_FONT_LATIN_REGULAR, TARVELON_FONT_LATIN_BOLD};
}

Fonts::Fonts(Private) : m_library(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

std::unique_ptr<Fonts> Fonts::load(const FontFiles& files, std::string& error) {
    auto fonts = std::make_unique<Fonts>(Private{});
    if (FT_Init_FreeType(&fonts->m_library->handle) != 0) {
        error = "FreeType cannot start";
        return nullptr;
    }
    const std::array<const std::string*, 4> paths{&files.armenianRegular, &files.armenianBold,
                                                  &files.latinRegular, &files.latinBold};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto face = std::make_unique<Face>();
        if (FT_New_Face(fonts->m_library->handle, paths[i]->c_str(), 0, &face->ftFace) != 0) {
            error = "cannot load the font " + *paths[i];
            return nullptr;
        }
        face->cairoFace = cairo_ft_font_face_create_for_ft_face(face->ftFace, 0);
        fonts->m_faces[i] = std::move(face);
    }
    return fonts;
}

std::vector<TextRun> Fonts::runs(std::string_view utf8, Weight weight) const {
    const std::size_t bold = weight == Weight::Bold ? 1 : 0;
    const Face& armenian = *m_faces[bold];
    const Face& latin = *m_faces[2 + bold];
    std::vector<TextRun> result;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t start = i;
        const char32_t c = decode(utf8, i);
        // Blanks and punctuation that both faces have stay with the run they are in.
        cairo_font_face_t* chosen = armenian.has(c) ? armenian.cairoFace : latin.cairoFace;
        if (armenian.has(c) && latin.has(c) && !result.empty())
            chosen = result.back().face;
        if (result.empty() || result.back().face != chosen)
            result.push_back({chosen, {}});
        result.back().utf8.append(utf8.substr(start, i - start));
    }
    return result;
}

} // namespace artgen
