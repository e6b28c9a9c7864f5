#pragma once

#include "platform/draw/Font.h"
#include "platform/draw/FontFace.h"

#include <map>
#include <memory>
#include <tuple>

struct FT_LibraryRec_;

namespace platform {

// FreeType and the four embedded faces (Armenian and Latin serif, regular and bold), loaded on
// first use. Every font of the same size and weight shares one FontFace and its glyphs.
class FontLibrary {
public:
    static FontLibrary& instance();

    std::shared_ptr<FontFace> face(const FontSpec& spec);

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

private:
    FontLibrary();
    FT_Face load(const char* name);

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
