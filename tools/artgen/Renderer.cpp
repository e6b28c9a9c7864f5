#include "Renderer.h"

#include <cairo-svg.h>

#include <cstdint>

namespace artgen {
namespace {

// Masks must be pure black and white: soft edges go to whichever side covers more.
void threshold(Painter& painter) {
    painter.flush();
    for (int y = 0; y < painter.height(); ++y) {
        for (int x = 0; x < painter.width(); ++x) {
            std::uint32_t& p = painter.pixel(x, y);
            const int sum = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
            p = sum < 3 * 128 ? 0x000000u : 0xFFFFFFu;
        }
    }
    painter.markDirty();
}

} // namespace

Renderer::Renderer(const Catalogue& catalogue, const Fonts& fonts)
    : m_catalogue(catalogue), m_fonts(fonts) {}

cairo_surface_t* Renderer::picture(int number) {
    if (auto done = m_done.find(number); done != m_done.end())
        return done->second.get();
    const Picture* picture = m_catalogue.find(number);
    if (!picture)
        return nullptr;
    Surface surface = draw(*picture);
    cairo_surface_t* result = surface.get();
    m_done.emplace(number, std::move(surface));
    return result;
}

bool Renderer::writePng(int number, const std::filesystem::path& path) {
    cairo_surface_t* surface = picture(number);
    return surface && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool Renderer::writeScaled(int number, int size, const std::filesystem::path& path) {
    const Picture* picture = m_catalogue.find(number);
    if (!picture || picture->kind != PictureKind::Translucent || size <= 0)
        return false;
    const bool svg = path.extension() == ".svg";
    Surface surface(svg ? cairo_svg_surface_create(path.c_str(), size, size)
                        : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    {
        Painter painter(surface.get(), m_fonts);
        cairo_scale(painter.cr(), static_cast<double>(size) / picture->width,
                    static_cast<double>(size) / picture->height);
        picture->draw(painter);
    }
    if (svg) {
        cairo_surface_finish(surface.get());
        return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
    }
    cairo_surface_flush(surface.get());
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Surface Renderer::draw(const Picture& picture) {
    const cairo_format_t format =
        picture.kind == PictureKind::Translucent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    Surface surface(cairo_image_surface_create(format, picture.width, picture.height));
    cairo_surface_t* ground =
        picture.ground.picture != 0 ? this->picture(picture.ground.picture) : nullptr;
    Painter painter(surface.get(), m_fonts);
    switch (picture.kind) {
    case PictureKind::Opaque:
        painter.set(picture.ground.plain);
        cairo_paint(painter.cr());
        if (ground) {
            cairo_set_source_surface(painter.cr(), ground, -picture.ground.x, -picture.ground.y);
            cairo_paint(painter.cr());
        }
        break;
    case PictureKind::Mask:
        painter.set({255, 255, 255});
        cairo_paint(painter.cr());
        painter.set({0, 0, 0});
        break;
    case PictureKind::Translucent:
        break;
    }
    painter.save();
    picture.draw(painter);
    painter.restore();
    if (picture.kind == PictureKind::Mask)
        threshold(painter);
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace artgen
