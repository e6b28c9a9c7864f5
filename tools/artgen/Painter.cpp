#include "Painter.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

double channel(int value) {
    return value / 255.0;
}

void addStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, channel(stop.colour.red),
                                          channel(stop.colour.green), channel(stop.colour.blue),
                                          stop.alpha);
}

void usePattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

} // namespace

Painter::Painter(cairo_surface_t* surface, const Fonts& fonts)
    : m_surface(surface), m_cr(cairo_create(surface)), m_fonts(fonts),
      m_width(cairo_image_surface_get_width(surface)),
      m_height(cairo_image_surface_get_height(surface)) {
    // Unhinted outlines keep lettering smooth and its width independent of the size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(m_cr, options);
    cairo_font_options_destroy(options);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
    cairo_destroy(m_cr);
}

void Painter::set(Rgb colour, double alpha) {
    cairo_set_source_rgba(m_cr, channel(colour.red), channel(colour.green), channel(colour.blue),
                          alpha);
}

void Painter::linear(double x0, double y0, double x1, double y1,
                     std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(pattern, stops);
    usePattern(m_cr, pattern);
}

void Painter::radial(double cx, double cy, double r0, double r1,
                     std::initializer_list<Stop> stops) {
    radial(cx, cy, r0, cx, cy, r1, stops);
}

void Painter::radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                     std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
    addStops(pattern, stops);
    usePattern(m_cr, pattern);
}

void Painter::rect(double x, double y, double w, double h) {
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, x, y, w, h);
}

void Painter::roundedRect(double x, double y, double w, double h, double radius) {
    const double r = std::min(radius, std::min(w, h) / 2);
    const double pi = std::numbers::pi;
    cairo_new_path(m_cr);
    cairo_arc(m_cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(m_cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(m_cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(m_cr);
}

void Painter::lozenge(double left, double top, double right, double bottom, double tip) {
    const double middle = (top + bottom) / 2;
    cairo_new_path(m_cr);
    cairo_move_to(m_cr, left, middle);
    cairo_line_to(m_cr, left + tip, top);
    cairo_line_to(m_cr, right - tip, top);
    cairo_line_to(m_cr, right, middle);
    cairo_line_to(m_cr, right - tip, bottom);
    cairo_line_to(m_cr, left + tip, bottom);
    cairo_close_path(m_cr);
}

void Painter::circle(double cx, double cy, double r) {
    cairo_new_path(m_cr);
    cairo_arc(m_cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(m_cr);
}

void Painter::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(m_cr);
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, rx, ry);
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(m_cr);
    cairo_close_path(m_cr);
}

double Painter::textWidth(std::string_view utf8, double size, Weight weight) {
    double width = 0;
    cairo_save(m_cr);
    cairo_set_font_size(m_cr, size);
    for (const TextRun& run : m_fonts.runs(utf8, weight)) {
        cairo_set_font_face(m_cr, run.face);
        cairo_text_extents_t extents;
        cairo_text_extents(m_cr, run.utf8.c_str(), &extents);
        width += extents.x_advance;
    }
    cairo_restore(m_cr);
    return width;
}

void Painter::textPath(double x, double baseline, std::string_view utf8, double size, Weight weight,
                       Align align) {
    const double width = textWidth(utf8, size, weight);
    double pen = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    cairo_new_path(m_cr);
    cairo_save(m_cr);
    cairo_set_font_size(m_cr, size);
    for (const TextRun& run : m_fonts.runs(utf8, weight)) {
        cairo_set_font_face(m_cr, run.face);
        cairo_move_to(m_cr, pen, baseline);
        cairo_text_path(m_cr, run.utf8.c_str());
        cairo_text_extents_t extents;
        cairo_text_extents(m_cr, run.utf8.c_str(), &extents);
        pen += extents.x_advance;
    }
    cairo_restore(m_cr);
}

void Painter::text(double x, double baseline, std::string_view utf8, double size, Weight weight,
                   Rgb colour, Align align) {
    textPath(x, baseline, utf8, size, weight, align);
    set(colour);
    fill();
}

void Painter::embossedText(double x, double baseline, std::string_view utf8, double size,
                           Weight weight, Rgb colour, Align align) {
    textPath(x, baseline + size / 18, utf8, size, weight, align);
    set({0, 0, 20}, 0.55);
    strokePreserve(size / 7);
    fill();
    text(x, baseline, utf8, size, weight, colour, align);
}

std::uint32_t& Painter::pixel(int x, int y) {
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    return reinterpret_cast<std::uint32_t*>(data + y * stride)[x];
}

} // namespace artgen
