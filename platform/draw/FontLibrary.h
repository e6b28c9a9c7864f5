#pragma once

#include "platform/EmbeddedFiles.h"
#include "platform/draw/Font.h"
#include "platform/draw/FontFace.h"

#include <map>
#include <memory>
#include <tuple>

struct FT_LibraryRec_;

namespace platform {

// FreeType and the four faces (Armenian and Latin serif, regular and bold) that the program
// hands over with install(), loaded on first use. Every font of the same size and weight shares
// one FontFace and its glyphs.
class FontLibrary {
public:
    // The font files, by name ("NotoSerifArmenian-Regular.ttf", "NotoSerif-Bold.ttf" ...), which
    // must outlive the program's fonts. Called before the first font is made.
    static void install(const EmbeddedFiles& fonts);
    static FontLibrary& instance();

    std::shared_ptr<FontFace> face(const FontSpec& spec);

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

private:
    explicit FontLibrary(const EmbeddedFiles& fonts);
    FT_Face load(const EmbeddedFiles& fonts, const char* name);

    struct LibraryDeleter {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct FaceDeleter {
        void operator()(FT_Face face) const;
    };

    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> m_library;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> m_armenian;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> m_armenianBold;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> m_latin;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> m_latinBold;
    // Keyed by bold, height and width: the face name and underline do not change the glyphs.
    std::map<std::tuple<bool, int, int>, std::shared_ptr<FontFace>> m_faces;
};

} // namespace platform
