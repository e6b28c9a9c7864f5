#include "ContactSheet.h"

#include "Studio.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kMargin = 24;
constexpr int kGap = 18;
constexpr int kLabelHeight = 34;
constexpr int kHeadingHeight = 48;
constexpr Rgb kSheetGround{28, 30, 40};
constexpr Rgb kLabel{214, 216, 226};
constexpr double kLabelSize = 13;

// Where a tile goes on the sheet.
struct Placement {
    double x = 0;
    double y = 0;
};

double tileHeight(const Surface& s, double scale) {
    return cairo_image_surface_get_height(s.get()) * scale;
}

void checkerboard(Painter& p, double x, double y, double w, double h) {
    for (int row = 0; row * 8 < h; ++row) {
        for (int col = 0; col * 8 < w; ++col) {
            p.rect(x + col * 8, y + row * 8, std::min(8.0, w - col * 8),
                   std::min(8.0, h - row * 8));
            p.set((row + col) % 2 ? Rgb{190, 190, 190} : Rgb{240, 240, 240});
            p.fill();
        }
    }
}

} // namespace

ContactSheet::ContactSheet(const Catalogue& catalogue, Renderer& renderer, const Fonts& fonts)
    : m_catalogue(catalogue), m_renderer(renderer), m_fonts(fonts) {}

Surface ContactSheet::composed(const ButtonSkin& button, int pictureNumber) {
    cairo_surface_t* mask = m_renderer.picture(button.mask);
    cairo_surface_t* picture = m_renderer.picture(pictureNumber);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    {
        Painter p(out.get(), m_fonts);
        p.set(button.ground.plain);
        cairo_paint(p.cr());
        if (button.ground.picture) {
            cairo_set_source_surface(p.cr(), m_renderer.picture(button.ground.picture),
                                     -button.ground.x, -button.ground.y);
            cairo_paint(p.cr());
        }
    }
    cairo_surface_flush(out.get());
    cairo_surface_flush(picture);
    unsigned char* outData = cairo_image_surface_get_data(out.get());
    const unsigned char* maskData = cairo_image_surface_get_data(mask);
    const unsigned char* pictureData = cairo_image_surface_get_data(picture);
    const int pictureWidth = cairo_image_surface_get_width(picture);
    const int pictureHeight = cairo_image_surface_get_height(picture);
    for (int y = 0; y < std::min(h, pictureHeight); ++y) {
        const auto* maskRow = reinterpret_cast<const std::uint32_t*>(
            maskData + y * cairo_image_surface_get_stride(mask));
        const auto* pictureRow = reinterpret_cast<const std::uint32_t*>(
            pictureData + y * cairo_image_surface_get_stride(picture));
        auto* outRow = reinterpret_cast<std::uint32_t*>(
            outData + y * cairo_image_surface_get_stride(out.get()));
        for (int x = 0; x < std::min(w, pictureWidth); ++x) {
            if ((maskRow[x] & 0xFFFFFF) != 0xFFFFFF)
                outRow[x] = pictureRow[x];
        }
    }
    cairo_surface_mark_dirty(out.get());
    return out;
}

Surface ContactSheet::dressed(int background) {
    cairo_surface_t* ground = m_renderer.picture(background);
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                           cairo_image_surface_get_width(ground),
                                           cairo_image_surface_get_height(ground)));
    Painter p(out.get(), m_fonts);
    cairo_set_source_surface(p.cr(), ground, 0, 0);
    cairo_paint(p.cr());
    std::vector<std::pair<int, int>> taken;
    for (const ButtonSkin& button : m_catalogue.buttons()) {
        const std::pair<int, int> at{button.ground.x, button.ground.y};
        if (button.ground.picture != background ||
            std::find(taken.begin(), taken.end(), at) != taken.end())
            continue;
        taken.push_back(at);
        cairo_set_source_surface(p.cr(), composed(button, button.normal).get(), at.first,
                                 at.second);
        cairo_paint(p.cr());
    }
    return out;
}

std::vector<ContactSheet::Section> ContactSheet::sections() {
    std::vector<Section> result(4);
    result[0].heading = "Windows with their buttons";
    result[1].heading = "Window pictures";
    result[2].heading = "Buttons: normal, pressed, lit, used, over their window";
    result[3].heading = "Masks, portraits' outlines, cursor and icon";
    const auto own = [](cairo_surface_t* s) { return Surface(cairo_surface_reference(s)); };
    for (const int background : {129, 188, 217, 207, 226}) {
        const Picture* picture = m_catalogue.find(background);
        result[0].tiles.push_back({dressed(background), picture->title + " as shown", 1});
    }
    for (const Picture& picture : m_catalogue.pictures()) {
        const std::string label = std::to_string(picture.number) + "  " + picture.title + "  " +
                                  std::to_string(picture.width) + "×" +
                                  std::to_string(picture.height);
        if (picture.kind == PictureKind::Opaque && picture.ground.picture == 0 &&
            picture.width >= 140)
            result[1].tiles.push_back({own(m_renderer.picture(picture.number)), label, 1});
        else if (picture.kind != PictureKind::Opaque)
            result[3].tiles.push_back(
                {own(m_renderer.picture(picture.number)), label, picture.width < 40 ? 3.0 : 1.0});
    }
    for (const ButtonSkin& button : m_catalogue.buttons()) {
        const int states[] = {button.normal, button.down, button.over ? button.over : button.normal,
                              button.disabled ? button.disabled : button.normal};
        const char* names[] = {"normal", "pressed", "lit", "used"};
        for (int i = 0; i < 4; ++i) {
            Surface s = composed(button, states[i]);
            const double h = cairo_image_surface_get_height(s.get());
            const double scale = h < 30 ? 3.0 : h < 50 ? 2.0 : 1.0;
            result[2].tiles.push_back(
                {std::move(s),
                 button.title + ", " + names[i] + " (" + std::to_string(states[i]) + ")", scale});
        }
    }
    return result;
}

bool ContactSheet::write(const std::filesystem::path& path) {
    std::vector<Section> all = sections();
    // A tile is as wide as its picture or its label, whichever is wider.
    Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    Painter measure(scratch.get(), m_fonts);
    const auto tileWidth = [&](const Tile& tile) {
        return std::max(cairo_image_surface_get_width(tile.surface.get()) * tile.scale,
                        measure.textWidth(tile.label, kLabelSize, Weight::Regular) + 4);
    };
    // First pass: place the tiles, to learn the sheet's height.
    std::vector<std::vector<Placement>> places;
    double y = kMargin;
    for (const Section& section : all) {
        y += kHeadingHeight;
        places.emplace_back();
        double x = kMargin;
        double rowHeight = 0;
        for (const Tile& tile : section.tiles) {
            const double w = tileWidth(tile);
            if (x + w > kSheetWidth - kMargin && x > kMargin) {
                x = kMargin;
                y += rowHeight + kLabelHeight + kGap;
                rowHeight = 0;
            }
            places.back().push_back({x, y});
            x += w + kGap;
            rowHeight = std::max(rowHeight, tileHeight(tile.surface, tile.scale));
        }
        y += rowHeight + kLabelHeight + kGap * 2;
    }
    const int height = static_cast<int>(std::ceil(y + kMargin));
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height));
    {
        Painter p(sheet.get(), m_fonts);
        p.set(kSheetGround);
        cairo_paint(p.cr());
        for (std::size_t s = 0; s < all.size(); ++s) {
            const Section& section = all[s];
            const double top = places[s].empty() ? 0 : places[s].front().y;
            p.text(kMargin, top - 16, section.heading, 22, Weight::Bold, palette::kGold);
            for (std::size_t t = 0; t < section.tiles.size(); ++t) {
                const Tile& tile = section.tiles[t];
                const Placement& at = places[s][t];
                const double w = cairo_image_surface_get_width(tile.surface.get()) * tile.scale;
                const double h = tileHeight(tile.surface, tile.scale);
                if (cairo_image_surface_get_format(tile.surface.get()) == CAIRO_FORMAT_ARGB32)
                    checkerboard(p, at.x, at.y, w, h);
                p.save();
                cairo_translate(p.cr(), at.x, at.y);
                cairo_scale(p.cr(), tile.scale, tile.scale);
                cairo_set_source_surface(p.cr(), tile.surface.get(), 0, 0);
                cairo_pattern_set_filter(cairo_get_source(p.cr()), CAIRO_FILTER_NEAREST);
                cairo_paint(p.cr());
                p.restore();
                p.text(at.x, at.y + h + 18, tile.label, kLabelSize, Weight::Regular, kLabel);
            }
        }
    }
    return cairo_surface_write_to_png(sheet.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace artgen
