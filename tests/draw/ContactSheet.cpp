// Writes one PNG that shows the drawing layer at work: Armenian and Latin text at the game's
// sizes, weights and widths, a game board with the three answer-box colours, the raster
// operations and what unknown characters look like.
//
//   draw_contact_sheet OUT.png
#include "platform/draw/Canvas.h"
#include "platform/draw/FontLibrary.h"
#include "platform/draw/Png.h"
#include "res/fonts/Fonts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using namespace platform;

namespace {

constexpr Colour kBoxBlue = rgb(0, 124, 195);
constexpr Colour kNearWhite = rgb(240, 240, 240);
constexpr Colour kOrange = rgb(233, 148, 74);
constexpr Colour kGreen = rgb(21, 168, 66);
constexpr Colour kPaper = rgb(252, 250, 244);
constexpr Colour kCaption = rgb(120, 120, 120);

const std::u16string kSample =
    u"Ո՞ր գետն է հոսում Երևանով։ Հրազդան, Արաքս — Which river? 5.000.000 դրամ";
const std::u16string kQuestion =
    u"Հայոց այբուբենը ստեղծել է Մեսրոպ Մաշտոցը 405 թվականին։ Ո՞ր տառն է այբուբենի առաջին "
    u"տառը, և քանի՞ տառ ուներ սկզբնական այբուբենը, որը հետագայում լրացվեց ևս երկու տառով "
    u"միջնադարում, երբ փոխառյալ բառերի համար անհրաժեշտ դարձան նոր հնչյուններ";

Font font(int height, int weight, int width = 0, Underline underline = Underline::No) {
    return Font(FontSpec{u"Sylfaen", height, width, weight, underline});
}

void caption(Canvas& canvas, Point at, const std::u16string& text) {
    const Canvas::Saver saver(canvas);
    canvas.setFont(font(14, kWeightNormal));
    canvas.setTextColour(kCaption);
    canvas.setBackground(Background::Transparent);
    canvas.textOut(at, text);
}

std::u16string ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

int drawTypeSpecimens(Canvas& canvas, int y) {
    caption(canvas, {20, y}, u"Heights 16, 18, 20, 24, 30, regular and bold, natural width");
    y += 20;
    canvas.setBackground(Background::Transparent);
    canvas.setTextColour(kBlack);
    for (const int height : {16, 18, 20, 24, 30}) {
        for (const int weight : {kWeightNormal, kWeightBold}) {
            caption(canvas, {20, y + height / 4},
                    ascii(std::to_string(height) + (weight == kWeightBold ? " bold" : "")));
            canvas.setFont(font(height, weight));
            canvas.textOut({90, y}, kSample);
            y += height + 2;
        }
    }
    y += 10;
    caption(canvas, {20, y}, u"Widths 6, 7, 8, 11, 12 at heights 20 and 24, bold");
    y += 20;
    for (const int height : {20, 24}) {
        for (const int width : {6, 7, 8, 11, 12}) {
            caption(canvas, {20, y + height / 4},
                    ascii(std::to_string(height) + "/" + std::to_string(width)));
            canvas.setFont(font(height, kWeightBold, width));
            canvas.textOut({90, y}, kSample);
            y += height + 2;
        }
    }
    return y + 10;
}

// The board: a question rectangle and four framed answer boxes, one of each colour.
int drawBoard(Canvas& canvas, int y) {
    caption(canvas, {20, y},
            u"Board: question 574 x 70 (bold 20, centred, word break, edit control); boxes "
            u"flood-filled orange, green and blue");
    y += 20;
    const Rect board{20, y, 980, y + 220};
    canvas.fillRect(board, rgb(10, 30, 80));
    const Rect question{40 + 63, y + 20, 40 + 63 + 574, y + 90};
    canvas.fillRect(question.inflated(6, 4), kBoxBlue);
    canvas.draw3dRect(question.inflated(7, 5), kNearWhite, kNearWhite);
    canvas.setFont(font(20, kWeightBold));
    canvas.setTextColour(kNearWhite);
    canvas.setBackground(Background::Transparent);
    canvas.drawText(question, kQuestion,
                    TextFormat::Center | TextFormat::WordBreak | TextFormat::EditControl);

    const std::array<Rect, 4> boxes{{{40, y + 110, 400, y + 150},
                                     {430, y + 110, 790, y + 150},
                                     {40, y + 165, 400, y + 205},
                                     {430, y + 165, 790, y + 205}}};
    const std::array<Colour, 4> fills{kOrange, kGreen, kBoxBlue, kBoxBlue};
    const std::array<std::u16string, 4> letters{u"Ա.", u"Բ.", u"Գ.", u"Դ."};
    const std::array<std::u16string, 4> answers{u"Ա", u"Բ", u"Այբ", u"Քե"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect box = boxes[i];
        canvas.fillRect(box, kBoxBlue);
        canvas.draw3dRect(box, kNearWhite, kNearWhite);
        canvas.setTextColour(kNearWhite);
        canvas.textOut({box.left + 8, box.top + 10}, letters[i]);
        canvas.setBrush(fills[i]);
        canvas.floodFill({box.left + 2, box.top + 2}, kNearWhite);
        canvas.drawText({box.left + 40, box.top, box.right - 4, box.bottom}, answers[i],
                        TextFormat::SingleLine | TextFormat::VCenter);
    }
    return board.bottom + 16;
}

Bitmap pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel({x, y}, rgb(static_cast<std::uint8_t>(255 * x / width),
                                        static_cast<std::uint8_t>(255 * y / height), 160));
    }
    return bitmap;
}

int drawRasterOperations(Canvas& canvas, int y) {
    caption(canvas, {20, y},
            u"Picture, mask, AND, XOR, picture by mask (XOR-AND-XOR), stretch x2, inverted "
            u"figures, flood fill around islands");
    y += 20;
    const Bitmap picture = pattern(80, 80);
    Bitmap mask(80, 80, kWhite);
    {
        Canvas m(mask);
        m.setBrush(kBlack);
        for (int r = 0; r < 80; ++r) {
            const int half =
                static_cast<int>(std::sqrt(std::max(0, 38 * 38 - (r - 40) * (r - 40))));
            m.fillRect({40 - half, r, 40 + half, r + 1});
        }
    }
    Bitmap background(80, 80, kWhite);
    {
        Canvas b(background);
        for (int i = 0; i < 80; i += 10)
            b.fillRect({i, 0, i + 5, 80}, rgb(200, 60, 60));
    }
    int x = 20;
    const auto place = [&](const Bitmap& bitmap) {
        canvas.blit(Rect::fromSize({x, y}, bitmap.size()), bitmap, {0, 0});
        x += bitmap.width() + 12;
    };
    place(picture);
    place(mask);
    Bitmap andResult = background;
    Canvas(andResult).blit(andResult.rect(), picture, {0, 0}, Rop::And);
    place(andResult);
    Bitmap xorResult = background;
    Canvas(xorResult).blit(xorResult.rect(), picture, {0, 0}, Rop::Xor);
    place(xorResult);
    Bitmap masked = background;
    {
        Canvas m(masked);
        m.blit(masked.rect(), picture, {0, 0}, Rop::Xor);
        m.blit(masked.rect(), mask, {0, 0}, Rop::And);
        m.blit(masked.rect(), picture, {0, 0}, Rop::Xor);
    }
    place(masked);
    canvas.stretchBlit(Rect::fromSize({x, y}, {160, 80}), picture, {0, 0, 80, 40});
    x += 172;

    Bitmap figures = background;
    {
        Canvas f(figures);
        f.setLineMode(LineMode::Invert);
        for (int step = 0; step < 5; ++step) {
            const int a = 8 + step * 7;
            const std::array<Point, 4> box{
                {{40 + a, 40 + a}, {40 - a, 40 + a}, {40 - a, 40 - a}, {40 + a, 40 - a}}};
            f.moveTo(box.back());
            f.polylineTo(box);
        }
    }
    place(figures);

    Bitmap islands(80, 80, kBoxBlue);
    {
        Canvas i(islands);
        i.draw3dRect({2, 2, 78, 78}, kNearWhite, kNearWhite);
        i.fillRect({20, 20, 35, 35}, kNearWhite);
        i.fillRect({45, 40, 60, 70}, kNearWhite);
        i.setFont(font(20, kWeightBold));
        i.setTextColour(kNearWhite);
        i.setBackground(Background::Transparent);
        i.textOut({8, 48}, u"Գ.");
        i.setBrush(kOrange);
        i.floodFill({5, 5}, kNearWhite);
    }
    place(islands);
    return y + 96;
}

int drawOddities(Canvas& canvas, int y) {
    caption(canvas, {20, y},
            u"Unknown characters (emoji, Chinese, control, lone surrogate), underline, prefix, "
            u"opaque text");
    y += 20;
    canvas.setFont(font(20, kWeightNormal));
    canvas.setTextColour(kBlack);
    canvas.setBackground(Background::Transparent);
    std::u16string odd = u"Emoji 😀 中文 tab\tbell\x07 lone ";
    odd.push_back(char16_t(0xD83D));
    odd += u" end";
    canvas.textOut({20, y}, odd);
    canvas.setFont(font(18, kWeightBold, 0, Underline::Yes));
    canvas.setTextColour(rgb(0, 0, 255));
    canvas.textOut({520, y}, u"www.tarvelon.am");
    y += 28;
    canvas.setFont(font(18, kWeightBold));
    canvas.setTextColour(kBlack);
    canvas.drawText({20, y, 400, y + 24}, u"&Նոր խաղ  (prefix)", TextFormat::SingleLine);
    canvas.setBackground(Background::Opaque);
    canvas.setBackgroundColour(kOrange);
    canvas.setTextColour(kNearWhite);
    canvas.textOut({420, y}, u" Անտառում ապրում է արջը ");
    return y + 36;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_contact_sheet OUT.png\n");
        return 2;
    }
    FontLibrary::install(g_embeddedFonts);
    Bitmap sheet(1000, 1060, kPaper);
    Canvas canvas(sheet);
    int y = 12;
    y = drawTypeSpecimens(canvas, y);
    y = drawBoard(canvas, y);
    y = drawRasterOperations(canvas, y);
    drawOddities(canvas, y);
    if (!writePng(sheet, argv[1])) {
        std::fprintf(stderr, "draw_contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
