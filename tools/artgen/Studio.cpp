#include "Studio.h"

#include "Sprinkle.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

} // namespace

void studioGround(Painter& p, double x, double y, double w, double h) {
    p.save();
    p.rect(x, y, w, h);
    p.clip();
    p.linear(0, y, 0, y + h,
             {{0, {14, 16, 62}}, {0.45, {36, 22, 100}}, {0.8, {18, 14, 60}}, {1, {8, 8, 30}}});
    cairo_paint(p.cr());
    p.radial(x + w * 0.5, y + h * 0.32, 0, std::max(w, h) * 0.62,
             {{0, {130, 62, 200}, 0.5}, {0.55, {80, 40, 160}, 0.18}, {1, {40, 20, 90}, 0}});
    cairo_paint(p.cr());
    p.radial(x + w * 0.12, y + h * 0.9, 0, std::max(w, h) * 0.45,
             {{0, {30, 90, 200}, 0.35}, {1, {30, 90, 200}, 0}});
    cairo_paint(p.cr());
    p.radial(x + w * 0.5, y + h * 0.5, std::min(w, h) * 0.35, std::max(w, h) * 0.75,
             {{0, palette::kNight, 0}, {1, palette::kNight, 0.65}});
    cairo_paint(p.cr());
    p.restore();
}

void lightBeams(Painter& p, double originX, double originY, double length,
                std::initializer_list<double> angles, double halfAngle, Rgb colour, double alpha) {
    for (const double angle : angles) {
        const double a0 = (90 + angle - halfAngle) * kDegree;
        const double a1 = (90 + angle + halfAngle) * kDegree;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), originX, originY);
        cairo_line_to(p.cr(), originX + std::cos(a0) * length, originY + std::sin(a0) * length);
        cairo_line_to(p.cr(), originX + std::cos(a1) * length, originY + std::sin(a1) * length);
        cairo_close_path(p.cr());
        p.radial(originX, originY, 0, length,
                 {{0, colour, alpha}, {0.5, colour, alpha * 0.45}, {1, colour, 0}});
        p.fill();
    }
}

void sparkles(Painter& p, double x, double y, double w, double h, int count, unsigned seed,
              double alpha) {
    Sprinkle random(seed);
    for (int i = 0; i < count; ++i) {
        const double cx = x + random.next() * w;
        const double cy = y + random.next() * h;
        const double r = 0.6 + random.next() * 1.8;
        const double a = alpha * (0.35 + 0.65 * random.next());
        p.circle(cx, cy, r * 2.5);
        p.radial(cx, cy, 0, r * 2.5, {{0, palette::kWhite, a}, {1, palette::kWhite, 0}});
        p.fill();
        if (random.next() > 0.85) {
            p.set(palette::kWhite, a * 0.6);
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), cx - r * 4, cy);
            cairo_line_to(p.cr(), cx + r * 4, cy);
            cairo_move_to(p.cr(), cx, cy - r * 4);
            cairo_line_to(p.cr(), cx, cy + r * 4);
            p.stroke(0.6);
        }
    }
}

void goldStroke(Painter& p, double top, double bottom, double width) {
    p.linear(0, top, 0, bottom,
             {{0, palette::kGoldLight},
              {0.3, palette::kGold},
              {0.55, palette::kGoldDark},
              {0.8, palette::kGold},
              {1, palette::kGoldLight}});
    p.strokePreserve(width);
}

void glow(Painter& p, Rgb colour, double width, double alpha) {
    for (int i = 4; i >= 1; --i) {
        p.set(colour, alpha / 4);
        p.strokePreserve(width * i / 4);
    }
}

void ovalButton(Painter& p, ButtonLook look, const Symbol& symbol) {
    const double w = p.width();
    const double h = p.height();
    const double cx = w / 2;
    const double cy = h / 2;
    const double rx = w / 2 - 1.6;
    const double ry = h / 2 - 1.6;
    const bool disabled = look == ButtonLook::Disabled;
    const bool down = look == ButtonLook::Down;
    const bool over = look == ButtonLook::Over;

    // The body: deep blue glass, lit orange while the pointer is over it.
    p.ellipse(cx, cy, rx, ry);
    if (over)
        p.radial(cx, cy - h * 0.25, 0, w * 0.6,
                 {{0, {255, 196, 90}}, {0.45, {238, 118, 22}}, {1, {120, 40, 6}}});
    else if (disabled)
        p.radial(cx, cy - h * 0.25, 0, w * 0.6, {{0, {70, 74, 98}}, {1, {24, 26, 44}}});
    else if (down)
        p.radial(cx, cy + h * 0.2, 0, w * 0.6, {{0, {22, 50, 130}}, {1, {4, 8, 34}}});
    else
        p.radial(cx, cy - h * 0.25, 0, w * 0.6,
                 {{0, {52, 92, 200}}, {0.55, {20, 36, 120}}, {1, {6, 10, 48}}});
    p.fillPreserve();
    if (disabled) {
        p.set({120, 120, 134});
        p.strokePreserve(2.4);
    } else {
        goldStroke(p, cy - ry, cy + ry, 2.6);
    }
    cairo_new_path(p.cr());

    // The gloss on the upper half.
    if (!down) {
        p.ellipse(cx, cy - ry * 0.45, rx * 0.78, ry * 0.42);
        p.linear(0, cy - ry, 0, cy, {{0, palette::kWhite, 0.34}, {1, palette::kWhite, 0.02}});
        p.fill();
    }

    const Rgb ink = disabled ? Rgb{128, 130, 146} : over ? palette::kWhite : palette::kGoldLight;
    p.save();
    const double scale = std::min(w, h) / 44.0;
    cairo_translate(p.cr(), cx + (down ? 1 : 0), cy + (down ? 1 : 0));
    cairo_scale(p.cr(), scale, scale);
    symbol(p, ink);
    p.restore();

    if (disabled)
        crossOut(p);
}

void ovalMask(Painter& p) {
    p.ellipse(p.width() / 2.0, p.height() / 2.0, p.width() / 2.0 - 0.6, p.height() / 2.0 - 0.6);
    p.set({0, 0, 0});
    p.fill();
}

void crossOut(Painter& p) {
    const double w = p.width();
    const double h = p.height();
    const double mx = w * 0.24;
    const double my = h * 0.16;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), mx, my);
        cairo_line_to(p.cr(), w - mx, h - my);
        cairo_move_to(p.cr(), w - mx, my);
        cairo_line_to(p.cr(), mx, h - my);
        if (pass == 0) {
            p.set({40, 0, 0}, 0.6);
            p.stroke(6);
        } else {
            p.set({232, 30, 36});
            p.stroke(3.6);
        }
    }
}

void captionButton(Painter& p, ButtonLook look, const Outline& outline, std::string_view caption,
                   double size, Rgb face) {
    const double w = p.width();
    const double h = p.height();
    const bool down = look == ButtonLook::Down;
    const Rgb top = face.mixed(palette::kWhite, 0.25);
    const Rgb bottom = down ? face.mixed(palette::kNight, 0.6) : face.mixed(palette::kNight, 0.35);

    outline(p, 1.6);
    p.linear(0, 0, 0, h, {{0, down ? bottom : top}, {0.5, face}, {1, down ? top : bottom}});
    p.fillPreserve();
    goldStroke(p, 0, h, 2.4);
    cairo_new_path(p.cr());
    if (!down) {
        outline(p, 4);
        p.save();
        p.clip();
        p.rect(0, 0, w, h * 0.48);
        p.linear(0, 0, 0, h * 0.48, {{0, palette::kWhite, 0.32}, {1, palette::kWhite, 0.05}});
        p.fill();
        p.restore();
    }
    const double shift = down ? 1 : 0;
    p.embossedText(w / 2 + shift, h / 2 + size * 0.36 + shift, caption, size, Weight::Bold,
                   palette::kWhite, Align::Centre);
}

void emblem(Painter& p, double cx, double cy, double r) {
    p.circle(cx, cy, r);
    glow(p, palette::kOrange, r * 0.35, 0.35);
    cairo_new_path(p.cr());

    p.circle(cx, cy, r);
    p.linear(cx - r, cy - r, cx + r, cy + r,
             {{0, palette::kGoldLight},
              {0.35, palette::kGold},
              {0.6, palette::kGoldDark},
              {1, palette::kGold}});
    p.fill();
    p.circle(cx, cy, r * 0.84);
    p.radial(cx, cy - r * 0.3, 0, r,
             {{0, {150, 80, 230}}, {0.55, palette::kViolet}, {1, {24, 10, 64}}});
    p.fill();

    p.save();
    p.circle(cx, cy, r * 0.84);
    p.clip();
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30 * kDegree;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx, cy);
        cairo_arc(p.cr(), cx, cy, r, a - 6 * kDegree, a + 6 * kDegree);
        cairo_close_path(p.cr());
        p.radial(cx, cy, 0, r, {{0, palette::kWhite, 0.28}, {1, palette::kWhite, 0}});
        p.fill();
    }
    p.restore();

    p.circle(cx, cy, r * 0.84);
    p.set(palette::kGoldDark);
    p.stroke(std::max(1.0, r * 0.03));

    const double size = r * 1.25;
    p.textPath(cx, cy + size * 0.34, "T", size, Weight::Bold, Align::Centre);
    p.set({30, 8, 40}, 0.7);
    p.strokePreserve(std::max(1.0, r * 0.07));
    p.linear(0, cy - size * 0.4, 0, cy + size * 0.35,
             {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kOrange}});
    p.fill();
}

void handsetPath(Painter& p) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -17, 7);
    cairo_line_to(p.cr(), -18.5, -1);
    cairo_curve_to(p.cr(), -16, -13, 16, -13, 18.5, -1);
    cairo_line_to(p.cr(), 17, 7);
    cairo_curve_to(p.cr(), 14, 9, 10, 9, 7.5, 7);
    cairo_line_to(p.cr(), 7.5, 2);
    cairo_curve_to(p.cr(), 4, -3.5, -4, -3.5, -7.5, 2);
    cairo_line_to(p.cr(), -7.5, 7);
    cairo_curve_to(p.cr(), -10, 9, -14, 9, -17, 7);
    cairo_close_path(p.cr());
}

} // namespace artgen
