// The secondary windows: the new-game question 188, the are-you-sure question 217, the best
// results 207, the earned sum 189, and the buttons drawn for them and for the name dialog.
#include "Catalogue.h"
#include "Studio.h"

#include <numbers>

namespace artgen {
namespace {

constexpr Rgb kBannerBlue{196, 226, 255};

// A lozenge-ended banner outline for caption buttons, inset from the picture's edge.
void bannerOutline(Painter& p, double inset) {
    const double h = p.height();
    p.lozenge(inset, inset, p.width() - inset, h - inset, h * 0.42);
}

void roundedOutline(Painter& p, double inset) {
    p.roundedRect(inset, inset, p.width() - 2 * inset, p.height() - 2 * inset,
                  p.height() / 2 - inset);
}

void fillOutline(Painter& p, void (*outline)(Painter&, double)) {
    outline(p, 0.4);
    p.fill();
}

// --- New game? ------------------------------------------------------------------------------

constexpr int kBannerButtonY = 114;
constexpr int kYesBannerX = 0;
constexpr int kNoBannerX = 197;

void drawNewGame(Painter& p) {
    const double w = p.width();
    const double h = p.height();
    p.rect(0, 0, w, h);
    p.linear(0, 0, 0, h, {{0, {20, 50, 150}}, {0.6, {14, 30, 100}}, {1, {8, 12, 50}}});
    p.fill();
    lightBeams(p, 200, -30, 260, {-40, -15, 15, 40}, 4, {170, 190, 255}, 0.16);
    sparkles(p, 0, 0, w, h, 24, 188, 0.45);

    // The six-cornered banner with the question.
    p.lozenge(14, 14, w - 14, 96, 34);
    glow(p, {120, 170, 255}, 14, 0.4);
    p.linear(0, 14, 0, 96, {{0, {236, 246, 255}}, {0.5, kBannerBlue}, {1, {150, 196, 246}}});
    p.fillPreserve();
    goldStroke(p, 14, 96, 3);
    cairo_new_path(p.cr());
    p.textPath(w / 2, 66, "ՍԿՍԵ՞Լ ՆՈՐ ԽԱՂ", 30, Weight::Bold, Align::Centre);
    p.set(palette::kWhite, 0.8);
    p.strokePreserve(3);
    p.linear(0, 40, 0, 68, {{0, {20, 40, 120}}, {1, {6, 10, 60}}});
    p.fill();

    // Sockets the two answer buttons sit in.
    for (const int x : {kYesBannerX, kNoBannerX}) {
        p.lozenge(x - 1, kBannerButtonY - 2, x + 190, kBannerButtonY + 38, 17);
        p.set(palette::kNight, 0.55);
        p.fill();
    }
}

// --- Are you sure? --------------------------------------------------------------------------

void drawSure(Painter& p) {
    const double w = p.width();
    const double h = p.height();
    p.rect(0, 0, w, h);
    p.linear(0, 0, w, h, {{0, {10, 120, 130}}, {0.5, {8, 80, 110}}, {1, {6, 40, 70}}});
    p.fill();
    lightBeams(p, 100, -20, 120, {-30, 0, 30}, 6, {190, 255, 250}, 0.14);
    p.rect(1, 1, w - 2, h - 2);
    goldStroke(p, 0, h, 2);
    cairo_new_path(p.cr());
    p.embossedText(w / 2, 32, "ՀԱՄՈԶՎԱ՞Ծ ԵՔ", 19, Weight::Bold, palette::kWhite, Align::Centre);
}

// --- Best results ---------------------------------------------------------------------------

constexpr int kFirstRowY = 80;
constexpr int kRowPitch = 28;

void drawBestResults(Painter& p) {
    const double w = p.width();
    const double h = p.height();
    studioGround(p, 0, 0, w, h);
    lightBeams(p, w / 2, -30, 520, {-35, -12, 12, 35}, 4, {170, 150, 255}, 0.14);
    sparkles(p, 0, 0, w, 70, 20, 207, 0.5);

    p.embossedText(w / 2, 48, "ԼԱՎԱԳՈՒՅՆ ԱՐԴՅՈՒՆՔՆԵՐ", 25, Weight::Bold, palette::kGoldLight,
                   Align::Centre);
    p.rect(40, 60, w - 80, 1.4);
    p.linear(40, 0, w - 40, 0,
             {{0, palette::kGold, 0}, {0.5, palette::kGold}, {1, palette::kGold, 0}});
    p.fill();

    // The table: one band per entry, the entry's number in a gold medallion on the left.
    const double tableTop = kFirstRowY - 3;
    const double tableBottom = kFirstRowY + 10 * kRowPitch + 1;
    p.roundedRect(22, tableTop - 4, w - 44, tableBottom - tableTop + 8, 12);
    p.set(palette::kNight, 0.72);
    p.fillPreserve();
    goldStroke(p, tableTop - 4, tableBottom + 4, 1.6);
    cairo_new_path(p.cr());
    for (int n = 1; n <= 10; ++n) {
        const double y = kFirstRowY + kRowPitch * (n - 1);
        if (n % 2 == 0) {
            p.rect(26, y - 2, w - 52, kRowPitch);
            p.set({80, 90, 200}, 0.16);
            p.fill();
        }
        p.circle(52, y + 12, 11.5);
        p.linear(0, y, 0, y + 24,
                 {{0, palette::kGoldLight}, {0.6, palette::kGold}, {1, palette::kGoldDark}});
        p.fill();
        p.text(52, y + 17.5, std::to_string(n), n == 10 ? 13 : 15, Weight::Bold, {40, 20, 0},
               Align::Centre);
        // The names start at 100 and the sums at 360: a faint divider between them.
        p.rect(350, y + 2, 1, kRowPitch - 8);
        p.set(palette::kGold, 0.25);
        p.fill();
    }
}

// --- Earned sum -----------------------------------------------------------------------------

// A fist around the bag's neck, the arm reaching in from the top right.
void hand(Painter& p) {
    const Rgb skin{246, 200, 164};
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), 366, 84);
    cairo_line_to(p.cr(), 404, 20);
    cairo_line_to(p.cr(), 404, 74);
    cairo_line_to(p.cr(), 378, 104);
    cairo_close_path(p.cr());
    p.linear(360, 20, 404, 104, {{0, {70, 80, 180}}, {1, {22, 26, 86}}});
    p.fillPreserve();
    p.set({10, 10, 40});
    p.stroke(1.2);
    p.roundedRect(362, 80, 14, 26, 5);
    p.set(palette::kWhite);
    p.fill();

    p.roundedRect(328, 80, 44, 28, 11);
    p.linear(0, 80, 0, 108,
             {{0, skin.mixed(palette::kWhite, 0.2)}, {1, skin.mixed({0, 0, 0}, 0.2)}});
    p.fillPreserve();
    p.set({130, 76, 50});
    p.stroke(1.3);
    cairo_new_path(p.cr());
    for (const double y : {87.0, 94.0, 101.0}) {
        cairo_move_to(p.cr(), 331, y);
        cairo_curve_to(p.cr(), 340, y + 1.5, 352, y + 1.5, 362, y);
    }
    p.set({150, 90, 60});
    p.stroke(1.1);
    // The thumb, over the fingers.
    p.roundedRect(330, 76, 30, 11, 5.5);
    p.linear(0, 76, 0, 87, {{0, skin.mixed(palette::kWhite, 0.3)}, {1, skin}});
    p.fillPreserve();
    p.set({130, 76, 50});
    p.stroke(1.2);
}

void moneyBag(Painter& p) {
    const double cx = 348;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx - 12, 96);
    cairo_curve_to(p.cr(), cx - 60, 120, cx - 58, 196, cx, 196);
    cairo_curve_to(p.cr(), cx + 58, 196, cx + 60, 120, cx + 12, 96);
    cairo_close_path(p.cr());
    cairo_move_to(p.cr(), cx - 12, 97);
    cairo_line_to(p.cr(), cx - 30, 58);
    cairo_curve_to(p.cr(), cx - 10, 68, cx + 10, 68, cx + 30, 58);
    cairo_line_to(p.cr(), cx + 12, 97);
    cairo_close_path(p.cr());
    p.radial(cx - 18, 130, 4, cx, 150, 70,
             {{0, {250, 226, 160}}, {0.55, {214, 162, 80}}, {1, {130, 80, 30}}});
    p.fillPreserve();
    p.set({90, 50, 16});
    p.stroke(1.6);
    p.textPath(cx, 172, "֏", 58, Weight::Bold, Align::Centre);
    p.set({255, 244, 200}, 0.7);
    p.strokePreserve(2);
    p.set({110, 60, 14});
    p.fill();
    // Coins spilling out at the foot of the bag.
    for (const auto& coin : {std::array<double, 2>{300, 200}, {392, 190}, {312, 186}}) {
        p.ellipse(coin[0], coin[1], 11, 5);
        p.linear(0, coin[1] - 5, 0, coin[1] + 5,
                 {{0, palette::kGoldLight}, {1, palette::kGoldDark}});
        p.fillPreserve();
        p.set(palette::kGoldDark);
        p.stroke(0.8);
    }
}

void drawEarnedSum(Painter& p) {
    const double w = p.width();
    const double h = p.height();
    p.rect(0, 0, w, h);
    p.linear(0, 0, w, 0, {{0, {10, 14, 60}}, {0.6, {30, 20, 96}}, {1, {60, 30, 120}}});
    p.fill();
    lightBeams(p, 350, -20, 260, {-25, -5, 12}, 5, {255, 220, 160}, 0.2);
    p.circle(348, 150, 90);
    p.radial(348, 150, 0, 90, {{0, {255, 200, 100}, 0.5}, {1, {255, 200, 100}, 0}});
    p.fill();
    sparkles(p, 306, 10, 94, 230, 26, 189, 0.7);
    // The text area stays calm: only a soft panel edge shows where it is.
    p.roundedRect(8, 36, 298, 168, 14);
    p.set(palette::kNight, 0.35);
    p.fillPreserve();
    p.set(palette::kGold, 0.5);
    p.stroke(1.2);
    moneyBag(p);
    hand(p);
}

// --- Buttons --------------------------------------------------------------------------------

void addCaptionSet(Catalogue& c, const char* title, int normal, int down, int mask, int w, int h,
                   const Ground& ground, void (*outline)(Painter&, double), const char* caption,
                   double size, Rgb face) {
    const Outline shape = outline;
    c.add(Picture{
        normal, w, h, PictureKind::Opaque, std::string(title) + ", normal",
        [=](Painter& p) { captionButton(p, ButtonLook::Normal, shape, caption, size, face); },
        ground});
    c.add(
        Picture{down, w, h, PictureKind::Opaque, std::string(title) + ", pressed",
                [=](Painter& p) { captionButton(p, ButtonLook::Down, shape, caption, size, face); },
                ground});
    if (!c.find(mask))
        c.add(Picture{mask,
                      w,
                      h,
                      PictureKind::Mask,
                      std::string(title) + ", mask",
                      [outline](Painter& p) { fillOutline(p, outline); },
                      {}});
    c.add(ButtonSkin{title, normal, down, 0, 0, mask, ground});
}

// Two-line caption for the clear button.
void twoLines(Painter& p, ButtonLook look, const char* first, const char* second) {
    const Outline shape = roundedOutline;
    captionButton(p, look, shape, "", 1, {170, 40, 40});
    const double shift = look == ButtonLook::Down ? 1 : 0;
    p.embossedText(p.width() / 2 + shift, 24 + shift, first, 15, Weight::Bold, palette::kWhite,
                   Align::Centre);
    p.embossedText(p.width() / 2 + shift, 42 + shift, second, 13, Weight::Bold, palette::kWhite,
                   Align::Centre);
}

void checkButton(Painter& p, ButtonLook look) {
    const Outline shape = roundedOutline;
    captionButton(p, look, shape, "", 1, {30, 90, 200});
    const double shift = look == ButtonLook::Down ? 1 : 0;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), 24 + shift, 21 + shift);
    cairo_line_to(p.cr(), 34 + shift, 30 + shift);
    cairo_line_to(p.cr(), 52 + shift, 10 + shift);
    p.set({60, 0, 0}, 0.6);
    p.strokePreserve(7.5);
    p.set({232, 30, 36});
    p.stroke(5);
}

} // namespace

void addDialogArt(Catalogue& c) {
    c.add(Picture{188, 400, 179, PictureKind::Opaque, "new game?", drawNewGame, {}});
    c.add(Picture{217, 200, 80, PictureKind::Opaque, "are you sure?", drawSure, {}});
    c.add(Picture{207, 486, 450, PictureKind::Opaque, "best results", drawBestResults, {}});
    c.add(Picture{189, 400, 250, PictureKind::Opaque, "earned sum", drawEarnedSum, {}});

    addCaptionSet(c, "new game: yes", 203, 205, 204, 189, 36,
                  {188, kYesBannerX, kBannerButtonY, {}}, bannerOutline, "ԱՅՈ", 19, {20, 140, 70});
    addCaptionSet(c, "new game: no", 202, 206, 204, 189, 36, {188, kNoBannerX, kBannerButtonY, {}},
                  bannerOutline, "ՈՉ", 19, {180, 40, 40});
    addCaptionSet(c, "sure: yes", 218, 221, 219, 70, 23, {217, 17, 46, {}}, roundedOutline, "ԱՅՈ",
                  13, {20, 140, 70});
    addCaptionSet(c, "sure: no", 220, 222, 219, 70, 23, {217, 105, 46, {}}, roundedOutline, "ՈՉ",
                  13, {180, 40, 40});
    addCaptionSet(c, "best results: OK", 210, 212, 213, 141, 54, {207, 51, 382, {}}, roundedOutline,
                  "ԼԱՎ", 20, {30, 90, 200});

    const Ground clearGround{207, 285, 382, {}};
    c.add(Picture{209, 141, 54, PictureKind::Opaque, "best results: clear, normal",
                  [](Painter& p) { twoLines(p, ButtonLook::Normal, "ՋՆՋԵԼ", "ՏՎՅԱԼՆԵՐԸ"); },
                  clearGround});
    c.add(Picture{215, 141, 54, PictureKind::Opaque, "best results: clear, pressed",
                  [](Painter& p) { twoLines(p, ButtonLook::Down, "ՋՆՋԵԼ", "ՏՎՅԱԼՆԵՐԸ"); },
                  clearGround});
    c.add(ButtonSkin{"best results: clear", 209, 215, 0, 0, 213, clearGround});

    const Ground nameGround{0, 0, 0, {0, 124, 195}};
    c.add(Picture{185, 75, 41, PictureKind::Opaque, "name: confirm, normal",
                  [](Painter& p) { checkButton(p, ButtonLook::Normal); }, nameGround});
    c.add(Picture{187, 75, 41, PictureKind::Opaque, "name: confirm, pressed",
                  [](Painter& p) { checkButton(p, ButtonLook::Down); }, nameGround});
    c.add(Picture{186,
                  75,
                  41,
                  PictureKind::Mask,
                  "name: confirm, mask",
                  [](Painter& p) { fillOutline(p, roundedOutline); },
                  {}});
    c.add(ButtonSkin{"name: confirm", 185, 187, 0, 0, 186, nameGround});
}

} // namespace artgen
