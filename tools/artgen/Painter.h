#pragma once

#include "Fonts.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace artgen {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    constexpr std::uint32_t pixel() const {
        return static_cast<std::uint32_t>((red << 16) | (green << 8) | blue);
    }
    // The colour part of the way from this one to other (0 = this, 1 = other).
    constexpr Rgb mixed(Rgb other, double part) const {
        const auto mix = [part](int a, int b) {
            return static_cast<int>(a + (b - a) * part + 0.5);
        };
        return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue)};
    }
    constexpr bool operator==(const Rgb&) const = default;
};

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct Stop {
    double offset;
    Rgb colour;
    double alpha = 1.0;
};

enum class Align { Left, Centre, Right };

// Cairo drawing on one picture, with the shapes and lettering the pictures share.
class Painter {
public:
    Painter(cairo_surface_t* surface, const Fonts& fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() { return m_cr; }
    const Fonts& fonts() const { return m_fonts; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Sources.
    void set(Rgb colour, double alpha = 1.0);
    void linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
    void radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
    void radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<Stop> stops);

    // Paths (each starts a new path).
    void rect(double x, double y, double w, double h);
    void roundedRect(double x, double y, double w, double h, double radius);
    // A panel with straight top and bottom edges and pointed ends, as quiz boards have.
    void lozenge(double left, double top, double right, double bottom, double tip);
    void circle(double cx, double cy, double r);
    void ellipse(double cx, double cy, double rx, double ry);

    void fill() { cairo_fill(m_cr); }
    void fillPreserve() { cairo_fill_preserve(m_cr); }
    void stroke(double width) {
        cairo_set_line_width(m_cr, width);
        cairo_stroke(m_cr);
    }
    void strokePreserve(double width) {
        cairo_set_line_width(m_cr, width);
        cairo_stroke_preserve(m_cr);
    }
    void save() { cairo_save(m_cr); }
    void restore() { cairo_restore(m_cr); }
    void clip() { cairo_clip(m_cr); }

    // Lettering in the game's faces; baseline is the y of the text's baseline.
    double textWidth(std::string_view utf8, double size, Weight weight);
    void textPath(double x, double baseline, std::string_view utf8, double size, Weight weight,
                  Align align = Align::Left);
    void text(double x, double baseline, std::string_view utf8, double size, Weight weight,
              Rgb colour, Align align = Align::Left);
    // Lettering with a dark soft edge under it, for captions on busy grounds.
    void embossedText(double x, double baseline, std::string_view utf8, double size, Weight weight,
                      Rgb colour, Align align = Align::Left);

    // Direct pixel access (0x00RRGGBB) between flush() and markDirty().
    void flush() { cairo_surface_flush(m_surface); }
    void markDirty() { cairo_surface_mark_dirty(m_surface); }
    std::uint32_t& pixel(int x, int y);

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    const Fonts& m_fonts;
    int m_width = 0;
    int m_height = 0;
};

} // namespace artgen
