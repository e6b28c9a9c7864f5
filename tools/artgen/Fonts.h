#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

enum class Weight { Regular, Bold };

// The font files the game embeds: the Armenian serif face and its Latin fallback.
struct FontFiles {
    std::string armenianRegular;
    std::string armenianBold;
    std::string latinRegular;
    std::string latinBold;
};

// The files the build names (the faces Debian's fonts-noto-core installs).
FontFiles gameFontFiles();

// One stretch of text that a single face draws.
struct TextRun {
    cairo_font_face_t* face = nullptr;
    std::string utf8;
};

// The game's lettering for Cairo. The Armenian face has no digits, Latin letters or «», so
// text is split into runs and every character goes to the first face that has it.
class Fonts {
public:
    // Empty with a message in error when a file cannot be loaded.
    static std::unique_ptr<Fonts> load(const FontFiles& files, std::string& error);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    std::vector<TextRun> runs(std::string_view utf8, Weight weight) const;

    struct Private {};
    explicit Fonts(Private);

private:
    struct Face;

    struct Library;
    std::unique_ptr<Library> m_library;
    // Armenian regular, Armenian bold, Latin regular, Latin bold; released before the library.
    std::array<std::unique_ptr<Face>, 4> m_faces;
};

} // namespace artgen
