#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/Colour.h"
#include "platform/draw/Font.h"
#include "platform/draw/Point.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Region.h"
#include "platform/draw/TextFormat.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class TextLayout;

// How a blit combines source pixels S with destination pixels D.
enum class Rop {
    Copy, // S
    And,  // S & D
    Xor,  // S ^ D
};

enum class Background { Opaque, Transparent };

// Copy draws lines in the pen colour; Invert flips every pixel under the line, so drawing
// the same figure twice restores the picture exactly.
enum class LineMode { Copy, Invert };

// Draws on a borrowed bitmap with the classic desktop model: a selected font, brush and pen,
// text and background colours, background and line modes and a clip, all kept in a state
// that save() and restore() stack. Coordinates are relative to the origin; nothing is ever
// drawn outside the limit (by default the whole bitmap) nor outside the bitmap.
class Canvas {
public:
    explicit Canvas(Bitmap& target);
    // A canvas for part of a bitmap (a window on the screen picture): logical (0, 0) is the
    // origin in the bitmap and drawing stays inside the limit, given in bitmap coordinates.
    Canvas(Bitmap& target, Point origin, const Region& limit);

    Bitmap& bitmap() { return m_target; }
    Point origin() const { return m_origin; }

    // State.
    void setFont(const Font& font) { m_state.font = font; }
    const Font& font() const { return m_state.font; }
    void setBrush(Colour colour) { m_state.brush = colour; }
    Colour brush() const { return m_state.brush; }
    void setPen(Colour colour) { m_state.pen = colour; }
    Colour pen() const { return m_state.pen; }
    void setTextColour(Colour colour) { m_state.textColour = colour; }
    void setBackgroundColour(Colour colour) { m_state.backgroundColour = colour; }
    Colour backgroundColour() const { return m_state.backgroundColour; }
    void setBackground(Background mode) { m_state.background = mode; }
    Background background() const { return m_state.background; }
    void setLineMode(LineMode mode) { m_state.lineMode = mode; }
    // The clip is given in logical coordinates; drawing is limited to clip and limit.
    void setClip(const Rect& clip);
    void setClip(const Region& clip);
    void clearClip();
    // Pushes the whole state (font, brush, pen, colours, modes, clip, current position);
    // restore() pops it. An unmatched restore() is a programming error: debug builds stop on
    // it, others ignore it. Saver pairs the two for a scope.
    void save();
    void restore();

    // Saves the canvas's state and restores it at the end of the scope.
    class Saver {
    public:
        explicit Saver(Canvas& canvas) : m_canvas(canvas) { m_canvas.save(); }
        ~Saver() { m_canvas.restore(); }
        Saver(const Saver&) = delete;
        Saver& operator=(const Saver&) = delete;

    private:
        Canvas& m_canvas;
    };

    // Drawing. Rectangles that are empty, inverted or outside the bitmap draw nothing.
    void fillRect(const Rect& rect, Colour colour);
    void fillRect(const Rect& rect) { fillRect(rect, m_state.brush); }
    // A one-pixel frame just inside the rectangle: top and left edges in one colour, bottom
    // and right edges in the other.
    void draw3dRect(const Rect& rect, Colour topLeft, Colour bottomRight);
    // Combines the source's pixels from sourceTopLeft onwards into the destination rectangle;
    // parts that fall outside the source are left alone.
    void blit(const Rect& destination, const Bitmap& source, Point sourceTopLeft,
              Rop rop = Rop::Copy);
    // Scales the source rectangle onto the destination rectangle (nearest pixel).
    void stretchBlit(const Rect& destination, const Bitmap& source, const Rect& sourceRect,
                     Rop rop = Rop::Copy);
    // Fills the 4-connected area around the seed that does not have the border colour with
    // the brush. False when nothing could be filled: the seed lies outside the bitmap or the
    // clip, or has the border colour.
    bool floodFill(Point seed, Colour border);
    // One-pixel lines in the pen colour (or inverting). A line covers its first point and not
    // its last, so the corners of a closed figure are drawn once each.
    void moveTo(Point p) { m_state.position = p; }
    Point position() const { return m_state.position; }
    void lineTo(Point p);
    void polylineTo(std::span<const Point> points);
    // nullopt outside the bitmap or the clip.
    std::optional<Colour> pixel(Point p) const;
    void setPixel(Point p, Colour colour);

    // Text on one line with the top-left of its cell at p. In opaque mode the cells are first
    // filled with the background colour.
    void textOut(Point p, std::u16string_view text);
    // Lays out the text for the rectangle's width (see TextLayout) and draws its lines from
    // the top, clipped to the rectangle; in opaque mode each line's cell is filled with the
    // background colour first. Returns the height of all the lines, drawn or not.
    int drawText(const Rect& rect, std::u16string_view text, TextFormat format);
    // The extent of the text on one line in the selected font.
    Size textExtent(std::u16string_view text) const { return m_state.font.textExtent(text); }

private:
    struct State {
        Font font;
        Colour brush = kWhite;
        Colour pen = kBlack;
        Colour textColour = kBlack;
        Colour backgroundColour = kWhite;
        Background background = Background::Opaque;
        LineMode lineMode = LineMode::Copy;
        std::optional<Region> clip;
        Point position;
    };

    void updateEffectiveClip();
    Rect toDevice(const Rect& rect) const;
    void blitDevice(const Rect& target, const Bitmap& source, Point sourceTopLeft, Rop rop);
    void plotLinePixel(int x, int y);
    void drawLine(const TextLayout& layout, std::size_t lineIndex, Point topLeft,
                  const Region& clip);

    Bitmap& m_target;
    Point m_origin;
    Region m_limit;
    State m_state;
    std::vector<State> m_saved;
    // limit ∩ clip, in bitmap coordinates.
    Region m_effectiveClip;
};

} // namespace platform
