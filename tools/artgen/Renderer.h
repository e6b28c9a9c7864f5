#pragma once

#include "Catalogue.h"
#include "Fonts.h"
#include "IconFile.h"

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace artgen {

// Draws the catalogue's pictures, each once, and keeps them for the pictures drawn over them.
class Renderer {
public:
    Renderer(const Catalogue& catalogue, const Fonts& fonts);

    // The finished picture; null for a number the catalogue does not have.
    cairo_surface_t* picture(int number);
    bool writePng(int number, const std::filesystem::path& path);
    // A translucent picture drawn again from its outlines at size x size pixels: a PNG, or an
    // SVG when the path ends in ".svg". The desktop's icons are the window icon at every size.
    bool writeScaled(int number, int size, const std::filesystem::path& path);
    // The same, drawn for a Windows icon: kept as a bitmap, or as its PNG image.
    enum class IconStorage { Bitmap, Png };
    std::optional<IconImage> iconImage(int number, int size, IconStorage storage);

private:
    Surface draw(const Picture& picture);
    // Draws a translucent picture onto a square surface of size x size pixels.
    void drawScaled(const Picture& picture, cairo_surface_t* surface, int size);

    const Catalogue& m_catalogue;
    const Fonts& m_fonts;
    std::map<int, Surface> m_done;
};

} // namespace artgen
