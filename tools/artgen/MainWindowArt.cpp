// The game window: background 129 with the board and the money ladder, the top bar's buttons,
// the ladder markers, the hand cursor and the program's icon.
#include "BoardPixels.h"
#include "BoardShape.h"
#include "Catalogue.h"
#include "Layout.h"
#include "Studio.h"

#include "core/MoneyLadder.h"
#include "platform/Utf.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr int kWidth = 944;
constexpr int kHeight = 604;
constexpr double kLadderLeft = 748;
constexpr double kLadderRight = 938;

void panelOutline(Painter& p, const BoardShape& s, double grow) {
    p.lozenge(s.left - grow, s.top - grow, s.right + grow, s.bottom + grow, s.tip + grow * 0.45);
}

void drawBoard(Painter& p) {
    // The dark stage floor the board stands on.
    p.rect(0, 398, kWidth, kHeight - 398);
    p.linear(
        0, 398, 0, kHeight,
        {{0, palette::kNight, 0.15}, {0.1, palette::kNight, 0.75}, {1, palette::kNight, 0.95}});
    p.fill();
    p.rect(0, 398, kWidth, 1.2);
    p.linear(0, 0, kWidth, 0,
             {{0, palette::kGold, 0}, {0.5, palette::kGold, 0.8}, {1, palette::kGold, 0}});
    p.fill();

    std::vector<BoardShape> shapes{questionPanel()};
    for (int answer = 1; answer <= 4; ++answer)
        shapes.push_back(answerBox(answer));

    // Gold lines that run out of the panels' points, as on a quiz show's board.
    const auto rail = [&](double x0, double x1, double y) {
        p.rect(x0, y - 1, x1 - x0, 2);
        p.linear(x0, 0, x1, 0,
                 {{0, palette::kGold, x0 < 1 ? 0.0 : 0.9},
                  {0.5, palette::kGoldLight, 0.9},
                  {1, palette::kGold, x1 > kLadderLeft - 8 ? 0.0 : 0.9}});
        p.fill();
    };
    const BoardShape& q = shapes[0];
    rail(0, q.left - 4, q.middle());
    rail(q.right + 4, kLadderLeft - 6, q.middle());
    for (int row = 0; row < 2; ++row) {
        const BoardShape& left = shapes[static_cast<std::size_t>(1 + row * 2)];
        const BoardShape& right = shapes[static_cast<std::size_t>(2 + row * 2)];
        rail(0, left.left - 4, left.middle());
        rail(left.right + 4, right.left - 4, left.middle());
        rail(right.right + 4, kLadderLeft - 6, right.middle());
    }

    for (const BoardShape& s : shapes) {
        panelOutline(p, s, 7);
        glow(p, {60, 110, 255}, 10, 0.25);
        p.set(palette::kNight);
        p.fill();
        panelOutline(p, s, 4.2);
        goldStroke(p, s.top - 4, s.bottom + 4, 2.6);
        cairo_new_path(p.cr());
    }

    BoardPixels pixels(p, kWidth, kHeight);
    pixels.addPanel(shapes[0], 0);
    for (int answer = 1; answer <= 4; ++answer)
        pixels.addPanel(shapes[static_cast<std::size_t>(answer)], answer);
    pixels.paint();
    for (int answer = 1; answer <= 4; ++answer)
        pixels.letter(answer, shapes[static_cast<std::size_t>(answer)]);
}

void drawLadder(Painter& p) {
    const double top = kMarkerY.back() - 10;
    const double bottom = kMarkerY.front() + 24;
    p.roundedRect(kLadderLeft, top, kLadderRight - kLadderLeft, bottom - top, 10);
    p.linear(0, top, 0, bottom, {{0, {18, 20, 80}, 0.92}, {1, {8, 8, 40}, 0.92}});
    p.fillPreserve();
    goldStroke(p, top, bottom, 2.2);
    cairo_new_path(p.cr());

    for (int level = 1; level <= 15; ++level) {
        const double y = kMarkerY[static_cast<std::size_t>(level - 1)];
        const bool milestone = level == 5 || level == 10 || level == 15;
        const std::string sum = platform::utf16ToUtf8(core::ladderLabel(level));
        const std::string number = std::to_string(level);
        if (milestone) {
            p.roundedRect(kLadderLeft + 4, y - 1, kLadderRight - kLadderLeft - 8, 19, 6);
            p.linear(0, y - 1, 0, y + 18,
                     {{0, {255, 246, 214}}, {0.5, {250, 214, 128}}, {1, {226, 160, 60}}});
            p.fill();
            p.text(808, y + 14, number, 14, Weight::Bold, {0, 0, 0}, Align::Right);
            p.text(928, y + 14, sum, 15, Weight::Bold, {0, 0, 0}, Align::Right);
        } else {
            p.text(808, y + 14, number, 14, Weight::Bold, palette::kYellow, Align::Right);
            p.text(928, y + 14, sum, 15, Weight::Bold, palette::kYellow, Align::Right);
        }
    }
}

void drawTopBar(Painter& p) {
    p.rect(0, 0, kWidth, 66);
    p.linear(0, 0, 0, 66, {{0, {4, 4, 20}, 0.9}, {1, {20, 16, 70}, 0.7}});
    p.fill();
    p.rect(0, 64, kWidth, 1.5);
    p.linear(0, 0, kWidth, 0,
             {{0, palette::kGold, 0.1}, {0.5, palette::kGoldLight, 0.9}, {1, palette::kGold, 0.1}});
    p.fill();
    // Sockets the buttons sit in.
    for (const Spot& s : {kNewGameButton, kAboutButton, kResultsButton, kSoundButton, kStopButton,
                          kFiftyButton, kPhoneButton, kAudienceButton, kChangeButton}) {
        p.ellipse(s.x + kMainButtonWidth / 2.0, s.y + kMainButtonHeight / 2.0 + 1,
                  kMainButtonWidth / 2.0 + 2, kMainButtonHeight / 2.0 + 2);
        p.set({0, 0, 0}, 0.45);
        p.fill();
    }
}

void drawStage(Painter& p) {
    lightBeams(p, 60, 66, 420, {-8, 18, 40}, 4, {120, 150, 255}, 0.22);
    lightBeams(p, 690, 66, 420, {8, -18, -40}, 4, {200, 120, 255}, 0.22);
    lightBeams(p, 375, 66, 360, {-28, 0, 28}, 3, {255, 210, 150}, 0.16);
    sparkles(p, 0, 70, 740, 320, 90, 129, 0.55);

    // A floor of light under the emblem.
    p.ellipse(375, 352, 250, 30);
    p.radial(375, 352, 0, 250, {{0, {150, 110, 255}, 0.45}, {1, {150, 110, 255}, 0}});
    p.fill();

    emblem(p, 375, 205, 98);
    p.textPath(375, 364, "TARVELON", 44, Weight::Bold, Align::Centre);
    p.set({20, 6, 30}, 0.75);
    p.strokePreserve(5);
    p.linear(0, 330, 0, 366,
             {{0, palette::kGoldLight}, {0.55, palette::kGold}, {1, palette::kOrange}});
    p.fill();
}

// The corner under the ladder: rings of light on the studio floor.
void drawFloorRings(Painter& p) {
    const double cx = 843;
    const double cy = 520;
    p.circle(cx, cy, 90);
    p.radial(cx, cy, 0, 90, {{0, {120, 90, 255}, 0.35}, {1, {120, 90, 255}, 0}});
    p.fill();
    for (int i = 0; i < 4; ++i) {
        p.ellipse(cx, cy, 30 + i * 18, 11 + i * 6.5);
        p.set(i % 2 ? palette::kGold : Rgb{150, 170, 255}, 0.5 - i * 0.1);
        p.stroke(1.2);
    }
    sparkles(p, 752, 420, 184, 170, 18, 604, 0.5);
    emblem(p, cx, cy - 4, 22);
}

void drawBackground(Painter& p) {
    studioGround(p, 0, 0, kWidth, kHeight);
    drawStage(p);
    drawTopBar(p);
    drawLadder(p);
    drawBoard(p);
    drawFloorRings(p);
}

// Symbols of the top bar, each about 30 x 30 units around (0, 0).
void fiftySymbol(Painter& p, Rgb ink) {
    p.textPath(0, 5, "50:50", 15, Weight::Bold, Align::Centre);
    p.set({0, 0, 20}, 0.6);
    p.strokePreserve(2.4);
    p.set(ink);
    p.fill();
}

void phoneSymbol(Painter& p, Rgb ink) {
    // A handset: the handle arches over the two cups.
    p.save();
    cairo_rotate(p.cr(), -0.45);
    handsetPath(p);
    p.set({0, 0, 20}, 0.6);
    p.strokePreserve(2.6);
    p.set(ink);
    p.fill();
    p.restore();
}

void audienceSymbol(Painter& p, Rgb ink) {
    const std::array<double, 4> heights{9, 15, 22, 12};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double x = -13 + static_cast<double>(i) * 7;
        p.rect(x, 11 - heights[i], 5, heights[i]);
        p.set({0, 0, 20}, 0.6);
        p.strokePreserve(2);
        p.set(ink);
        p.fill();
    }
    p.rect(-15, 11, 30, 2);
    p.set(ink);
    p.fill();
}

void changeSymbol(Painter& p, Rgb ink) {
    const double pi = std::numbers::pi;
    for (int half = 0; half < 2; ++half) {
        const double start = half * pi + 0.35;
        const double end = start + pi - 0.7;
        cairo_new_path(p.cr());
        cairo_arc(p.cr(), 0, 0, 10, start, end);
        p.set({0, 0, 20}, 0.5);
        p.strokePreserve(5.2);
        p.set(ink);
        p.stroke(3);
        const double ax = std::cos(end) * 10;
        const double ay = std::sin(end) * 10;
        const double tx = -std::sin(end);
        const double ty = std::cos(end);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), ax + tx * 6, ay + ty * 6);
        cairo_line_to(p.cr(), ax - ty * 5 - tx * 1, ay + tx * 5 - ty * 1);
        cairo_line_to(p.cr(), ax + ty * 5 - tx * 1, ay - tx * 5 - ty * 1);
        cairo_close_path(p.cr());
        p.set(ink);
        p.fill();
    }
}

void logoSymbol(Painter& p, Rgb) {
    emblem(p, 0, 0, 16.5);
}

void questionSymbol(Painter& p, Rgb ink) {
    p.textPath(0, 11, "?", 32, Weight::Bold, Align::Centre);
    p.set({0, 0, 20}, 0.6);
    p.strokePreserve(2.6);
    p.set(ink);
    p.fill();
}

void sheetSymbol(Painter& p, Rgb ink) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -10, -14);
    cairo_line_to(p.cr(), 5, -14);
    cairo_line_to(p.cr(), 11, -8);
    cairo_line_to(p.cr(), 11, 14);
    cairo_line_to(p.cr(), -10, 14);
    cairo_close_path(p.cr());
    p.set({0, 0, 20}, 0.6);
    p.strokePreserve(2.4);
    p.set(ink);
    p.fill();
    for (int i = 0; i < 5; ++i) {
        p.rect(-6, -6 + i * 4.2, i == 0 ? 9 : 13, 1.4);
        p.set({40, 40, 110});
        p.fill();
    }
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), 5, -14);
    cairo_line_to(p.cr(), 5, -8);
    cairo_line_to(p.cr(), 11, -8);
    p.set({40, 40, 110});
    p.stroke(1);
}

void noteSymbol(Painter& p, Rgb ink, bool crossed) {
    for (const double x : {-8.0, 7.0}) {
        p.save();
        cairo_translate(p.cr(), x, x < 0 ? 9 : 6);
        cairo_rotate(p.cr(), -0.4);
        p.ellipse(0, 0, 5, 3.6);
        p.restore();
        p.set({0, 0, 20}, 0.6);
        p.strokePreserve(2);
        p.set(ink);
        p.fill();
    }
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -3.6, 8);
    cairo_line_to(p.cr(), -3.6, -12);
    cairo_line_to(p.cr(), 11.4, -15);
    cairo_line_to(p.cr(), 11.4, 5);
    p.set(ink);
    p.stroke(2.2);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -3.6, -10);
    cairo_line_to(p.cr(), 11.4, -13);
    p.stroke(4.2);
    if (crossed) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), -14, -14);
        cairo_line_to(p.cr(), 14, 14);
        p.set({40, 0, 0}, 0.6);
        p.strokePreserve(5.5);
        p.set({232, 30, 36});
        p.stroke(3.4);
    }
}

void bagSymbol(Painter& p, Rgb ink) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -5, -9);
    cairo_curve_to(p.cr(), -18, 0, -16, 15, 0, 15);
    cairo_curve_to(p.cr(), 16, 15, 18, 0, 5, -9);
    cairo_close_path(p.cr());
    cairo_move_to(p.cr(), -5, -10);
    cairo_line_to(p.cr(), -9, -16);
    cairo_line_to(p.cr(), 0, -13);
    cairo_line_to(p.cr(), 9, -16);
    cairo_line_to(p.cr(), 5, -10);
    cairo_close_path(p.cr());
    p.set({0, 0, 20}, 0.6);
    p.strokePreserve(2.4);
    p.set(ink);
    p.fill();
    p.rect(-6, -11, 12, 2.4);
    p.set({150, 80, 20});
    p.fill();
    p.text(0, 11.5, "֏", 21, Weight::Bold, {70, 36, 8}, Align::Centre);
}

struct OvalSet {
    const char* title;
    Spot at;
    int normal;
    int down; // 0: the lifelines look the same pressed
    int over;
    int disabled;
    int mask;
    Symbol symbol;
};

void addOvalSet(Catalogue& c, const OvalSet& set) {
    const Ground ground{129, set.at.x, set.at.y, {}};
    const auto add = [&](int number, ButtonLook look, const char* state) {
        c.add(Picture{number, kMainButtonWidth, kMainButtonHeight, PictureKind::Opaque,
                      std::string(set.title) + ", " + state,
                      [symbol = set.symbol, look](Painter& p) { ovalButton(p, look, symbol); },
                      ground});
    };
    add(set.normal, ButtonLook::Normal, "normal");
    if (set.down)
        add(set.down, ButtonLook::Down, "pressed");
    if (set.over)
        add(set.over, ButtonLook::Over, "lit");
    if (set.disabled)
        add(set.disabled, ButtonLook::Disabled, "used");
    c.add(Picture{set.mask,
                  kMainButtonWidth,
                  kMainButtonHeight,
                  PictureKind::Mask,
                  std::string(set.title) + ", mask",
                  ovalMask,
                  {}});
    c.add(ButtonSkin{set.title, set.normal, set.down ? set.down : set.normal, set.over,
                     set.disabled, set.mask, ground});
}

void marker(Painter& p, Rgb light, Rgb mid, Rgb dark) {
    const double c = kMarkerSize / 2.0;
    const auto diamond = [&](double r) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), c, c - r);
        cairo_line_to(p.cr(), c + r, c);
        cairo_line_to(p.cr(), c, c + r);
        cairo_line_to(p.cr(), c - r, c);
        cairo_close_path(p.cr());
    };
    diamond(c - 0.8);
    p.linear(0, 0, kMarkerSize, kMarkerSize, {{0, light}, {0.45, mid}, {1, dark}});
    p.fillPreserve();
    p.set(dark.mixed({0, 0, 0}, 0.4));
    p.stroke(1);
    diamond(c * 0.45);
    p.set(palette::kWhite, 0.55);
    p.fill();
}

void markerMask(Painter& p) {
    const double c = kMarkerSize / 2.0;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), c, 0);
    cairo_line_to(p.cr(), kMarkerSize, c);
    cairo_line_to(p.cr(), c, kMarkerSize);
    cairo_line_to(p.cr(), 0, c);
    cairo_close_path(p.cr());
    p.fill();
}

void handCursor(Painter& p) {
    cairo_new_path(p.cr());
    // Index finger up, the other fingers folded, the thumb along the side.
    cairo_move_to(p.cr(), 9, 3);
    cairo_curve_to(p.cr(), 9, 0.5, 13, 0.5, 13, 3);
    cairo_line_to(p.cr(), 13, 12);
    cairo_curve_to(p.cr(), 13, 10, 17, 10, 17, 12.5);
    cairo_curve_to(p.cr(), 17, 10.5, 21, 10.5, 21, 13);
    cairo_curve_to(p.cr(), 21, 11.5, 25, 11.5, 25, 14);
    cairo_line_to(p.cr(), 25, 21);
    cairo_curve_to(p.cr(), 25, 26, 22, 29, 18, 29);
    cairo_line_to(p.cr(), 13, 29);
    cairo_curve_to(p.cr(), 10, 29, 8, 26, 6, 23);
    cairo_line_to(p.cr(), 2.5, 17);
    cairo_curve_to(p.cr(), 1.5, 15, 4, 13, 6, 15);
    cairo_line_to(p.cr(), 9, 18);
    cairo_close_path(p.cr());
    p.set(palette::kWhite);
    p.fillPreserve();
    p.set({0, 0, 0});
    p.stroke(1.3);
    cairo_new_path(p.cr());
    for (const double x : {13.0, 17.0, 21.0}) {
        cairo_move_to(p.cr(), x, 13);
        cairo_line_to(p.cr(), x, 17);
    }
    p.stroke(1);
}

} // namespace

void addMainWindowArt(Catalogue& c) {
    c.add(Picture{129, kWidth, kHeight, PictureKind::Opaque, "game window", drawBackground, {}});
    c.add(Picture{128,
                  64,
                  64,
                  PictureKind::Translucent,
                  "icon",
                  [](Painter& p) { emblem(p, 32, 32, 29); },
                  {}});
    c.add(Picture{172, 32, 32, PictureKind::Translucent, "hand cursor", handCursor, {}});
    addOvalSet(c, {"new game", kNewGameButton, 149, 169, 0, 0, 156, logoSymbol});
    addOvalSet(c, {"about", kAboutButton, 168, 154, 0, 0, 158, questionSymbol});
    addOvalSet(c, {"best results", kResultsButton, 152, 170, 0, 0, 155, sheetSymbol});
    addOvalSet(c, {"sound on", kSoundButton, 250, 252, 0, 0, 251,
                   [](Painter& p, Rgb ink) { noteSymbol(p, ink, false); }});
    addOvalSet(c, {"stop", kStopButton, 153, 171, 0, 0, 159, bagSymbol});
    addOvalSet(c, {"fifty-fifty", kFiftyButton, 142, 0, 176, 166, 163, fiftySymbol});
    addOvalSet(c, {"phone a friend", kPhoneButton, 147, 0, 178, 165, 162, phoneSymbol});
    addOvalSet(c, {"ask the audience", kAudienceButton, 145, 0, 179, 164, 161, audienceSymbol});
    addOvalSet(c, {"change the question", kChangeButton, 150, 0, 177, 167, 160, changeSymbol});

    // The sound button's second look shares the mask of the first.
    const Ground soundGround{129, kSoundButton.x, kSoundButton.y, {}};
    const Symbol crossedNote = [](Painter& p, Rgb ink) { noteSymbol(p, ink, true); };
    c.add(Picture{253, kMainButtonWidth, kMainButtonHeight, PictureKind::Opaque,
                  "sound off, normal",
                  [crossedNote](Painter& p) { ovalButton(p, ButtonLook::Normal, crossedNote); },
                  soundGround});
    c.add(Picture{
        254, kMainButtonWidth, kMainButtonHeight, PictureKind::Opaque, "sound off, pressed",
        [crossedNote](Painter& p) { ovalButton(p, ButtonLook::Down, crossedNote); }, soundGround});
    c.add(ButtonSkin{"sound off", 253, 254, 0, 0, 251, soundGround});

    const Ground markerGround{129, kMarkerX, kMarkerY[0], {}};
    c.add(Picture{180, kMarkerSize, kMarkerSize, PictureKind::Opaque, "ladder marker, passed",
                  [](Painter& p) {
                      marker(p, {255, 222, 150}, palette::kOrange, {170, 70, 0});
                  },
                  markerGround});
    c.add(Picture{182, kMarkerSize, kMarkerSize, PictureKind::Opaque, "ladder marker, current",
                  [](Painter& p) {
                      marker(p, {190, 255, 190}, {40, 200, 80}, {0, 100, 30});
                  },
                  markerGround});
    c.add(Picture{
        181, kMarkerSize, kMarkerSize, PictureKind::Mask, "ladder marker, mask", markerMask, {}});
    c.add(ButtonSkin{"ladder marker", 180, 180, 0, 182, 181, markerGround});
}

} // namespace artgen
