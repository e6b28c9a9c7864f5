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
    if (size == m_size)
        return;
    m_size = size;
    m_picture = Bitmap();
    m_dirty = Region(rect());
    m_stale = Region();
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
    m_backend.present(m_picture, rect());
    ++m_frames;
}

void Screen::present(const Rect& changed) {
    const Rect composed = compose();
    const Rect area = changed.intersected(rect());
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
    m_dirty.unite(region.intersected(rect()));
}

void Screen::composeAndPresent() {
    if (m_dirty.isEmpty())
        return;
    // Composing straight into the frame on display saves copying every changed pixel once
    // more on its way there.
    const Rect bounds = m_dirty.bounds();
    if (const std::optional<Backend::FrameAccess> frame = m_backend.openFrame(bounds)) {
        composeInto(m_dirty, {frame->pixels, frame->pitch, bounds.topLeft()});
        m_backend.presentOpenFrame();
        m_stale.unite(m_dirty);
        m_dirty = Region();
        ++m_frames;
        return;
    }
    const Rect changed = compose();
    m_backend.present(m_picture, changed);
    ++m_frames;
}

Rect Screen::compose() {
    if (m_picture.size() != m_size) {
        m_picture = Bitmap(m_size);
        m_stale = Region(rect());
    }
    if (m_dirty.isEmpty() && m_stale.isEmpty())
        return {};
    const Rect bounds = m_dirty.isEmpty() ? Rect{} : m_dirty.bounds();
    Region area = std::move(m_dirty);
    area.unite(m_stale);
    m_dirty = Region();
    m_stale = Region();
    composeInto(area, {m_picture.pixels().data(), m_picture.width(), {0, 0}});
    return bounds;
}

void Screen::composeInto(const Region& area, const Target& target) const {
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
            Region shape =
                window->region()
                    ? window->region()->translated(outer.left, outer.top).intersected(outer)
                    : Region(outer);
            shape = shape.intersected(area);
            Region visible = covered.isEmpty() ? shape : shape.subtracted(covered);
            if (alpha == 255)
                covered.unite(shape);
            if (!visible.isEmpty())
                layers.push_back({window, std::move(visible), alpha});
        }
    }

    for (const Rect& rect : area.subtracted(covered).rects()) {
        for (int y = rect.top; y < rect.bottom; ++y)
            std::fill_n(target.at(rect.left, y), rect.width(), kColourDesktop.pixel());
    }
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Rect outer = layer->window->rect();
        const Bitmap& surface = layer->window->m_surface;
        for (const Rect& rect : layer->visible.rects()) {
            for (int y = rect.top; y < rect.bottom; ++y) {
                std::uint32_t* destination = target.at(rect.left, y);
                const std::uint32_t* source =
                    surface.row(y - outer.top).data() + (rect.left - outer.left);
                if (layer->alpha == 255)
                    std::copy_n(source, rect.width(), destination);
                else
                    blendRow(destination, source, rect.width(), layer->alpha);
            }
        }
    }
}

} // namespace platform
