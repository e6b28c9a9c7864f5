#include "Renderer.h"

#include <cairo-svg.h>

#include <algorithm>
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

// An ARGB pixel with its colours divided by its alpha again, rounded.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xFF)
        return alpha == 0 ? 0 : pixel;
    std::uint32_t result = alpha << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t channel = (pixel >> shift) & 0xFF;
        result |= std::min<std::uint32_t>(0xFF, (channel * 0xFF + alpha / 2) / alpha) << shift;
    }
    return result;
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
    drawScaled(*picture, surface.get(), size);
    if (svg) {
        cairo_surface_finish(surface.get());
        return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
    }
    cairo_surface_flush(surface.get());
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::optional<IconImage> Renderer::iconImage(int number, int size, IconStorage storage) {
    const Picture* picture = m_catalogue.find(number);
    if (!picture || picture->kind != PictureKind::Translucent || size <= 0 || size > kMaxIconSide)
        return std::nullopt;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    drawScaled(*picture, surface.get(), size);
    cairo_surface_flush(surface.get());
    IconImage image{size, {}, {}};
    if (storage == IconStorage::Png) {
        const auto append = [](void* target, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        };
        if (cairo_surface_write_to_png_stream(surface.get(), append, &image.png) !=
            CAIRO_STATUS_SUCCESS)
            return std::nullopt;
        return image;
    }
    // Cairo keeps colours multiplied by their alpha; an icon's bitmap keeps them whole.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    image.pixels.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < size; ++x)
            image.pixels.push_back(unpremultiplied(row[x]));
    }
    return image;
}

void Renderer::drawScaled(const Picture& picture, cairo_surface_t* surface, int size) {
    Painter painter(surface, m_fonts);
    cairo_scale(painter.cr(), static_cast<double>(size) / picture.width,
                static_cast<double>(size) / picture.height);
    picture.draw(painter);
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
