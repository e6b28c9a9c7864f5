/*
 * Draws into a Bitmap through a fixed origin and a clip. Every drawing call adds m_origin to its
 * coordinates and writes only inside m_effectiveClip, which is m_limit (the bitmap's bounds at
 * construction) narrowed by the current clip. Pen, brush, font, colours and clip live in m_state,
 * which save and restore push and pop. Pixel writes that mix source and destination go through
 * combineRow, and text goes through drawLine.
 */
#include "platform/draw/Canvas.h"

#include "platform/draw/CodePoint.h"
#include "platform/draw/FontFace.h"
#include "platform/draw/TextLayout.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The RGB bits: XOR with it inverts a pixel, and AND with it ignores the top byte when comparing
// to a border colour.
constexpr std::uint32_t kInvert = 0xFFFFFF;

// The one place where a raster operation combines source pixels with destination pixels.
void combineRow(std::uint32_t* destination, const std::uint32_t* source, int count, Rop rop) {
    switch (rop) {
    case Rop::Copy:
        // memmove keeps a Copy correct even when the two ranges overlap.
        std::memmove(destination, source, static_cast<std::size_t>(count) * 4);
        break;
    case Rop::And:
        for (int i = 0; i < count; ++i)
            destination[i] &= source[i];
        break;
    case Rop::Xor:
        for (int i = 0; i < count; ++i)
            destination[i] ^= source[i];
        break;
    }
}

// Mixes each of the blue, green and red bytes by coverage out of 255, rounded, leaving the top
// byte zero. Example: foreground 255 over background 0 at coverage 128 gives (32640 + 127) / 255 =
// 128.
std::uint32_t blend(std::uint32_t background, std::uint32_t foreground, unsigned coverage) {
    const unsigned inverse = 255 - coverage;
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned b = (background >> shift) & 0xFF;
        const unsigned f = (foreground >> shift) & 0xFF;
        result |= ((f * coverage + b * inverse + 127) / 255) << shift;
    }
    return result;
}

// Calls draw(y, left, right) for every row piece of rect that lies inside clip.
template <typename Draw> void forEachClipped(const Region& clip, const Rect& rect, Draw draw) {
    if (rect.isEmpty())
        return;
    // The `break` relies on bands coming in increasing order of top.
    for (const Region::Band& band : clip.bands()) {
        if (band.bottom <= rect.top)
            continue;
        if (band.top >= rect.bottom)
            break;
        const int top = std::max(band.top, rect.top);
        const int bottom = std::min(band.bottom, rect.bottom);
        for (const Region::Span& span : band.spans) {
            const int left = std::max(span.left, rect.left);
            const int right = std::min(span.right, rect.right);
            if (left >= right)
                continue;
            // The callback runs once per row, so the cost grows with the clipped area.
            for (int y = top; y < bottom; ++y)
                draw(y, left, right);
        }
    }
}

} // namespace

Canvas::Canvas(Bitmap& target) : Canvas(target, {}, Region(target.rect())) {}

Canvas::Canvas(Bitmap& target, Point origin, const Region& limit)
    : m_target(target), m_origin(origin), m_limit(limit.intersected(target.rect())) {
    updateEffectiveClip();
}

void Canvas::setClip(const Rect& clip) {
    setClip(Region(clip));
}

void Canvas::setClip(const Region& clip) {
    m_state.clip = clip;
    updateEffectiveClip();
}

void Canvas::clearClip() {
    m_state.clip.reset();
    updateEffectiveClip();
}

void Canvas::save() {
    m_saved.push_back(m_state);
}

void Canvas::restore() {
    // In release builds an unmatched restore is ignored.
    assert(!m_saved.empty() && "Canvas::restore() without a matching save()");
    if (m_saved.empty())
        return;
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
    updateEffectiveClip();
}

void Canvas::updateEffectiveClip() {
    // Must be rerun whenever the clip changes. The stored clip is in logical coordinates and is
    // moved by the origin only here.
    m_effectiveClip = m_state.clip
                          ? m_limit.intersected(m_state.clip->translated(m_origin.x, m_origin.y))
                          : m_limit;
}

Rect Canvas::toDevice(const Rect& rect) const {
    return rect.translated(m_origin.x, m_origin.y);
}

void Canvas::fillRect(const Rect& rect, Colour colour) {
    const std::uint32_t pixel = colour.pixel();
    forEachClipped(m_effectiveClip, toDevice(rect), [&](int y, int left, int right) {
        const auto row = m_target.row(y);
        std::fill(row.begin() + left, row.begin() + right, pixel);
    });
}

void Canvas::draw3dRect(const Rect& rect, Colour topLeft, Colour bottomRight) {
    if (rect.isEmpty())
        return;
    // The top-right and bottom-left corners belong to the bottom and right edges.
    fillRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    // Example: for (0,0)-(4,3), the pixels (3,0) and (0,2) are left to the bottomRight edges.
    fillRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    fillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void Canvas::blit(const Rect& destination, const Bitmap& source, Point sourceTopLeft, Rop rop) {
    if (destination.isEmpty())
        return;
    // Only the part that has source pixels is drawn.
    const Rect wanted = Rect::fromSize(sourceTopLeft, destination.size());
    const Rect available = wanted.intersected(source.rect());
    if (available.isEmpty())
        return;
    // dx and dy map source coordinates to device coordinates. Example: destination
    // (10,10)-(20,20), sourceTopLeft (-5,0), source 100 x 100 and origin 0: available is
    // (0,0)-(5,10) and target is (15,10)-(20,20).
    const int dx = destination.left - sourceTopLeft.x + m_origin.x;
    const int dy = destination.top - sourceTopLeft.y + m_origin.y;
    const Rect target = available.translated(dx, dy);
    if (&source == &m_target) {
        // Overlapping copies within one bitmap read from a snapshot of the source.
        Bitmap snapshot(available.size());
        // This inner blit copies from the target into the snapshot with Copy. Its source differs
        // from its own target, so it never recurses here again.
        Canvas(snapshot).blit(snapshot.rect(), source, available.topLeft());
        blitDevice(target, snapshot, {0, 0}, rop);
        return;
    }
    blitDevice(target, source, available.topLeft(), rop);
}

void Canvas::blitDevice(const Rect& target, const Bitmap& source, Point sourceTopLeft, Rop rop) {
    forEachClipped(m_effectiveClip, target, [&](int y, int left, int right) {
        // target is already in device coordinates; the source row comes from the offset of y
        // within it.
        const auto from = source.row(y - target.top + sourceTopLeft.y);
        const auto to = m_target.row(y);
        combineRow(to.data() + left, from.data() + (left - target.left + sourceTopLeft.x),
                   right - left, rop);
    });
}

void Canvas::stretchBlit(const Rect& destination, const Bitmap& source, const Rect& sourceRect,
                         Rop rop) {
    if (destination.isEmpty() || sourceRect.isEmpty())
        return;
    if (destination.size() == sourceRect.size()) {
        blit(destination, source, sourceRect.topLeft(), rop);
        return;
    }
    // Nearest pixel: destination column i samples source column
    // left + floor((i + 0.5) * sourceWidth / destinationWidth).
    const long long dw = destination.width();
    const long long dh = destination.height();
    const long long sw = sourceRect.width();
    const long long sh = sourceRect.height();
    std::vector<int> columns(static_cast<std::size_t>(dw));
    // Example: 2 source columns stretched to 4 give (1·2)/8, (3·2)/8, (5·2)/8 and (7·2)/8, that
    // is, columns 0, 0, 1, 1. long long keeps these products from overflowing.
    for (long long i = 0; i < dw; ++i)
        columns[static_cast<std::size_t>(i)] =
            sourceRect.left + static_cast<int>((2 * i + 1) * sw / (2 * dw));
    const Bitmap* from = &source;
    Bitmap snapshot;
    if (&source == &m_target) {
        // The whole source is copied, so sampling never reads pixels already written by this call.
        snapshot = source;
        from = &snapshot;
    }
    const Rect target = toDevice(destination);
    // Each row piece is sampled into `row`, then combined run by run: columns that fall
    // outside the source are left alone.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(dw));
    forEachClipped(m_effectiveClip, target, [&](int y, int left, int right) {
        const int sy =
            sourceRect.top + static_cast<int>((2LL * (y - target.top) + 1) * sh / (2 * dh));
        // Destination rows that map outside the source are left untouched.
        if (sy < 0 || sy >= from->height())
            return;
        const auto sourceRow = from->row(sy);
        const auto to = m_target.row(y);
        const auto sampled = [&](int x) {
            const int sx = columns[static_cast<std::size_t>(x - target.left)];
            return sx >= 0 && sx < from->width();
        };
        for (int x = left; x < right;) {
            if (!sampled(x)) {
                ++x;
                continue;
            }
            const int start = x;
            for (; x < right && sampled(x); ++x)
                row[static_cast<std::size_t>(x - start)] =
                    sourceRow[columns[static_cast<std::size_t>(x - target.left)]];
            // A run never exceeds right - left, which is at most dw, so `row` is always large
            // enough.
            combineRow(to.data() + start, row.data(), x - start, rop);
        }
    });
}

// Fills with the brush the 4-connected area of pixels that are not the border colour, reachable
// from seed inside the effective clip. Returns false, drawing nothing, when the seed lies outside
// the clip or on the border.
bool Canvas::floodFill(Point seed, Colour border) {
    const Point start = seed.translated(m_origin.x, m_origin.y);
    const std::uint32_t borderPixel = border.pixel();
    if (!m_effectiveClip.contains(start) ||
        (m_target.row(start.y)[start.x] & kInvert) == borderPixel)
        return false;

    const int width = m_target.width();
    const std::uint32_t brush = m_state.brush.pixel();
    // Filled pixels are not border pixels, so without this mark they would be filled again and
    // again.
    std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * m_target.height());
    const auto isOpen = [&](int x, int y, std::span<const std::uint32_t> row) {
        return (row[x] & kInvert) != borderPixel &&
               !visited[static_cast<std::size_t>(y) * width + x];
    };
    // The clip span of row y that holds x, or an empty span.
    const auto clipSpan = [&](int x, int y) -> Region::Span {
        for (const Region::Span& span : m_effectiveClip.spansAt(y)) {
            if (x >= span.left && x < span.right)
                return span;
        }
        return {};
    };

    std::vector<Point> pending{start};
    while (!pending.empty()) {
        const Point p = pending.back();
        pending.pop_back();
        const auto row = m_target.row(p.y);
        if (!isOpen(p.x, p.y, row))
            continue;
        const Region::Span span = clipSpan(p.x, p.y);
        int left = p.x;
        // The run grows only inside the clip span that holds p, so separate clip spans are reached
        // only through other rows.
        while (left > span.left && isOpen(left - 1, p.y, row))
            --left;
        int right = p.x + 1;
        while (right < span.right && isOpen(right, p.y, row))
            ++right;
        std::fill(row.begin() + left, row.begin() + right, brush);
        std::memset(&visited[static_cast<std::size_t>(p.y) * width + left], 1,
                    static_cast<std::size_t>(right - left));
        // One seed for every open run above and below the span.
        for (const int y : {p.y - 1, p.y + 1}) {
            if (y < 0 || y >= m_target.height())
                continue;
            const auto next = m_target.row(y);
            for (const Region::Span& clip : m_effectiveClip.spansAt(y)) {
                const int from = std::max(left, clip.left);
                const int to = std::min(right, clip.right);
                bool inRun = false;
                // A seed is pushed only where a run of open pixels starts; the rest of the run is
                // covered when the seed's own run is widened.
                for (int x = from; x < to; ++x) {
                    const bool open = isOpen(x, y, next);
                    if (open && !inRun)
                        pending.push_back({x, y});
                    inRun = open;
                }
            }
        }
    }
    return true;
}

void Canvas::plotLinePixel(int x, int y) {
    if (!m_effectiveClip.contains({x, y}))
        return;
    std::uint32_t& pixel = m_target.row(y)[x];
    // Invert mode flips the RGB bits, so drawing the same line twice restores the pixels.
    pixel = m_state.lineMode == LineMode::Invert ? (pixel ^ kInvert) : m_state.pen.pixel();
}

void Canvas::lineTo(Point p) {
    // Bresenham from the current position, leaving out the end point.
    int x = m_state.position.x + m_origin.x;
    int y = m_state.position.y + m_origin.y;
    const int x1 = p.x + m_origin.x;
    const int y1 = p.y + m_origin.y;
    const int dx = std::abs(x1 - x);
    // dy is kept negative, so error tracks dx - |dy| in the usual Bresenham form. Example: (0,0)
    // to (3,1) plots (0,0), (1,0) and (2,1), and never (3,1).
    const int dy = -std::abs(y1 - y);
    const int stepX = x < x1 ? 1 : -1;
    const int stepY = y < y1 ? 1 : -1;
    int error = dx + dy;
    // A line to the current position draws nothing.
    while (x != x1 || y != y1) {
        plotLinePixel(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    // The position is kept in logical coordinates, so the next lineTo starts where this one ended.
    m_state.position = p;
}

void Canvas::polylineTo(std::span<const Point> points) {
    // Each segment starts where the last one ended. An empty span leaves the position as it is.
    for (const Point& p : points)
        lineTo(p);
}

std::optional<Colour> Canvas::pixel(Point p) const {
    const Point device = p.translated(m_origin.x, m_origin.y);
    // A point outside the clip reads as nothing even when it lies inside the bitmap.
    if (!m_effectiveClip.contains(device))
        return std::nullopt;
    return m_target.pixel(device);
}

void Canvas::setPixel(Point p, Colour colour) {
    const Point device = p.translated(m_origin.x, m_origin.y);
    if (m_effectiveClip.contains(device))
        m_target.setPixel(device, colour);
}

void Canvas::textOut(Point p, std::u16string_view text) {
    // Width 0 and SingleLine lay the text out as one line, which is bounded only by the canvas
    // clip.
    const TextLayout layout(m_state.font, text, 0, TextFormat::SingleLine | TextFormat::NoPrefix);
    drawLine(layout, 0, p.translated(m_origin.x, m_origin.y), m_effectiveClip);
}

int Canvas::drawText(const Rect& rect, std::u16string_view text, TextFormat format) {
    if (rect.isEmpty())
        return 0;
    const TextLayout layout(m_state.font, text, rect.width(), format);
    const int lineHeight = m_state.font.metrics().height;
    const Rect device = toDevice(rect);
    const Region clip = m_effectiveClip.intersected(device);
    int top = device.top;
    if (hasFlag(format, TextFormat::SingleLine) && hasFlag(format, TextFormat::VCenter))
        top += (device.height() - lineHeight) / 2;
    for (std::size_t index = 0; index < layout.lines().size(); ++index) {
        const TextLayout::Line& line = layout.lines()[index];
        // Lines stop at the rect's bottom. With EditControl, a line the bottom would cut through
        // is not drawn at all.
        if (top >= device.bottom ||
            (hasFlag(format, TextFormat::EditControl) && top + lineHeight > device.bottom))
            break;
        int left = device.left;
        if (hasFlag(format, TextFormat::Center))
            left += (device.width() - line.width) / 2;
        drawLine(layout, index, {left, top}, clip);
        top += lineHeight;
    }
    // The height counts every laid-out line, including those the loop above did not draw.
    return static_cast<int>(layout.lines().size()) * lineHeight;
}

void Canvas::drawLine(const TextLayout& layout, std::size_t lineIndex, Point topLeft,
                      const Region& clip) {
    const TextLayout::Line& line = layout.lines()[lineIndex];
    FontFace& face = m_state.font.face();
    const FontMetrics& metrics = face.metrics();
    const std::uint32_t colour = m_state.textColour.pixel();
    if (m_state.background == Background::Opaque) {
        const std::uint32_t background = m_state.backgroundColour.pixel();
        // The background covers the line's width and the font's full height, before any glyph is
        // drawn over it.
        forEachClipped(clip, Rect::fromSize(topLeft, {line.width, metrics.height}),
                       [&](int y, int left, int right) {
                           const auto row = m_target.row(y);
                           std::fill(row.begin() + left, row.begin() + right, background);
                       });
    }

    const int baseline = topLeft.y + metrics.ascent;
    const std::u16string_view text = layout.lineText(line);
    int pen = topLeft.x;
    // The loop has no step of its own: nextCodePoint moves i on, so a surrogate pair is read as
    // one glyph.
    for (std::size_t i = 0; i < text.size();) {
        const Glyph& glyph = face.glyph(nextCodePoint(text, i));
        const Rect box =
            Rect::fromSize({pen + glyph.left, baseline - glyph.top}, {glyph.width, glyph.height});
        forEachClipped(clip, box, [&](int y, int left, int right) {
            const std::uint8_t* coverage =
                glyph.coverage.data() + static_cast<std::size_t>(y - box.top) * glyph.width;
            const auto row = m_target.row(y);
            for (int x = left; x < right; ++x) {
                const unsigned c = coverage[x - box.left];
                // Coverage 255 writes the colour, 0 leaves the pixel, and anything in between
                // blends.
                if (c == 255)
                    row[x] = colour;
                else if (c != 0)
                    row[x] = blend(row[x], colour, c);
            }
        });
        pen += glyph.advance;
    }

    const auto underline = [&](int left, int right) {
        const int top = baseline + face.underlineOffset();
        forEachClipped(clip, {left, top, right, top + face.underlineThickness()},
                       [&](int y, int from, int to) {
                           const auto row = m_target.row(y);
                           std::fill(row.begin() + from, row.begin() + to, colour);
                       });
    };
    if (m_state.font.spec().underline == Underline::Yes)
        underline(topLeft.x, topLeft.x + line.width);
    // Each underlined index inside this line gets a bar as wide as its character, placed by
    // offsets measured from the line's start.
    for (const std::size_t index : layout.underlined()) {
        if (index >= line.start && index < line.start + line.length) {
            const int offset = layout.offsetOf(index) - layout.offsetOf(line.start);
            underline(topLeft.x + offset,
                      topLeft.x + offset + layout.offsetOf(index + 1) - layout.offsetOf(index));
        }
    }
}

} // namespace platform
