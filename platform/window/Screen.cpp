#include "platform/window/Screen.h"

#include "platform/window/Backend.h"
#include "platform/window/SystemColours.h"
#include "platform/window/Window.h"

namespace platform {

namespace {

// Blends a row of window pixels over screen pixels with a constant alpha.
void blendRow(std::uint32_t* destination, const std::uint32_t* source, int count,
              std::uint32_t alpha) {
    const std::uint32_t inverse = 255 - alpha;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = source[i];
        const std::uint32_t d = destination[i];
        std::uint32_t result = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const std::uint32_t channel =
                (((s >> shift) & 0xFF) * alpha + ((d >> shift) & 0xFF) * inverse + 127) / 255;
            result |= channel << shift;
        }
        destination[i] = result;
    }
}

} // namespace

Screen::Screen(Backend& backend) : m_backend(backend) {}

void Screen::resize(Size size) {
    if (size == m_picture.size())
        return;
    m_picture = Bitmap(size, kColourDesktop);
    m_dirty = Region(m_picture.rect());
}

const Bitmap& Screen::picture() {
    compose();
    return m_picture;
}

Canvas Screen::canvas() {
    compose();
    return Canvas(m_picture);
}

void Screen::present() {
    compose();
    m_backend.present(m_picture, m_picture.rect());
    ++m_frames;
}

void Screen::present(const Rect& changed) {
    const Rect composed = compose();
    const Rect area = changed.intersected(m_picture.rect());
    // What composing changed must reach the display too.
    Region shown(area);
    shown.unite(composed);
    if (shown.isEmpty())
        return;
    m_backend.present(m_picture, shown.bounds());
    ++m_frames;
}

void Screen::markDirty(const Rect& rect) {
    markDirty(Region(rect));
}

void Screen::markDirty(const Region& region) {
    m_dirty.unite(region.intersected(m_picture.rect()));
}

void Screen::composeAndPresent() {
    if (m_dirty.isEmpty())
        return;
    const Rect changed = compose();
    m_backend.present(m_picture, changed);
    ++m_frames;
}

Rect Screen::compose() {
    if (m_dirty.isEmpty())
        return {};
    const Rect bounds = m_dirty.bounds();
    const Region dirty = std::move(m_dirty);
    m_dirty = Region();

    // Top down, each window keeps only what no opaque window above it hides, so every pixel
    // is written once where opaque windows cover it (a full frame is one copy, not a fill and
    // a copy).
    struct Layer {
        const Window* window;
        Region visible;
        std::uint32_t alpha;
    };
    std::vector<Layer> layers;
    Region covered;
    if (m_topLevels) {
        for (auto it = m_topLevels->rbegin(); it != m_topLevels->rend(); ++it) {
            const Window* window = *it;
            if (!window->isShownFlag())
                continue;
            const std::uint32_t alpha = window->alpha().value_or(255);
            if (alpha == 0)
                continue;
            const Rect outer = window->rect();
            Region area =
                window->region()
                    ? window->region()->translated(outer.left, outer.top).intersected(outer)
                    : Region(outer);
            area = area.intersected(dirty);
            Region visible = covered.isEmpty() ? area : area.subtracted(covered);
            if (alpha == 255)
                covered.unite(area);
            if (!visible.isEmpty())
                layers.push_back({window, std::move(visible), alpha});
        }
    }

    for (const Rect& rect : dirty.subtracted(covered).rects()) {
        for (int y = rect.top; y < rect.bottom; ++y)
            std::fill_n(m_picture.row(y).begin() + rect.left, rect.width(), kColourDesktop.pixel());
    }
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Rect outer = layer->window->rect();
        const Bitmap& surface = layer->window->m_surface;
        for (const Rect& rect : layer->visible.rects()) {
            for (int y = rect.top; y < rect.bottom; ++y) {
                std::uint32_t* destination = m_picture.row(y).data() + rect.left;
                const std::uint32_t* source =
                    surface.row(y - outer.top).data() + (rect.left - outer.left);
                if (layer->alpha == 255)
                    std::copy_n(source, rect.width(), destination);
                else
                    blendRow(destination, source, rect.width(), layer->alpha);
            }
        }
    }
    return bounds;
}

} // namespace platform
