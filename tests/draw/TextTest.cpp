#include "platform/draw/Canvas.h"
#include "platform/draw/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr Colour kBoxBlue = rgb(0, 124, 195);
constexpr Colour kNearWhite = rgb(240, 240, 240);

const FontSpec kLarge{u"Sylfaen", 20, 0, kWeightBold, Underline::No};

std::vector<std::u16string> lineTexts(const TextLayout& layout) {
    std::vector<std::u16string> lines;
    for (const TextLayout::Line& line : layout.lines())
        lines.emplace_back(layout.lineText(line));
    return lines;
}

// The rows and columns that hold any pixel other than the background.
Rect inkBounds(const Bitmap& bitmap, Colour background) {
    Rect bounds{bitmap.width(), bitmap.height(), 0, 0};
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.pixel({x, y}) != background) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
        }
    }
    return bounds;
}

TEST(FontMetrics, HeightsFollowTheClassicMeaning) {
    for (const int height : {16, 18, 20, 24, 30}) {
        const Font cell(FontSpec{u"Sylfaen", height, 0, kWeightNormal, Underline::No});
        EXPECT_EQ(cell.metrics().height, height);
        EXPECT_EQ(cell.metrics().ascent + cell.metrics().descent, height);
        EXPECT_GT(cell.metrics().internalLeading, 0);
        EXPECT_EQ(Font(FontSpec{u"Sylfaen", -height}).metrics().height - height,
                  Font(FontSpec{u"Sylfaen", -height}).metrics().internalLeading);
    }
    EXPECT_EQ(Font().metrics().height, 16);
}

TEST(FontMetrics, WidthScalesTheGlyphsHorizontally) {
    const std::u16string text = u"Ուշադրություն Attention 123";
    const int natural = Font(kLarge).textExtent(text).width;
    const int narrow = Font(FontSpec{u"Sylfaen", 20, 6, kWeightBold}).textExtent(text).width;
    const int wide = Font(FontSpec{u"Sylfaen", 20, 12, kWeightBold}).textExtent(text).width;
    EXPECT_LT(narrow, natural);
    EXPECT_GT(wide, natural);
    const double naturalAverage = Font(kLarge).metrics().averageWidth;
    EXPECT_NEAR(narrow / static_cast<double>(natural), 6 / naturalAverage, 0.05);
    EXPECT_EQ(Font(FontSpec{u"Sylfaen", 20, 6, kWeightBold}).metrics().averageWidth, 6);
    EXPECT_GT(natural, Font(FontSpec{u"Sylfaen", 20}).textExtent(text).width); // bold is wider
}

TEST(FontMetrics, ExtentIsTheSumOfTheParts) {
    const Font font(kLarge);
    const Size whole = font.textExtent(u"Բարև world");
    EXPECT_EQ(whole.width, font.textExtent(u"Բարև").width + font.textExtent(u" world").width);
    EXPECT_EQ(whole.height, 20);
    EXPECT_EQ(font.textExtent(u"").width, 0);
}

TEST(TextLayoutBreaks, WordBreakFillsEachLineWithWholeWords) {
    const Font font(kLarge);
    const std::u16string text = u"Ո՞ր քաղաքն է Հայաստանի մայրաքաղաքը";
    const int width = font.textExtent(u"Ո՞ր քաղաքն է").width;
    const TextLayout layout(font, text, width, TextFormat::WordBreak);
    EXPECT_EQ(lineTexts(layout),
              (std::vector<std::u16string>{u"Ո՞ր քաղաքն է", u"Հայաստանի", u"մայրաքաղաքը"}));
    // One pixel less moves the last word of the first line down.
    const TextLayout tighter(font, text, width - 1, TextFormat::WordBreak);
    EXPECT_EQ(lineTexts(tighter).front(), u"Ո՞ր քաղաքն");
    for (const TextLayout::Line& line : tighter.lines())
        EXPECT_EQ(line.width, font.textExtent(tighter.lineText(line)).width);
}

TEST(TextLayoutBreaks, LongWordsBreakInsideOnlyWithEditControl) {
    const Font font(kLarge);
    const std::u16string word = u"Հականեխիչ";
    const int width = font.textExtent(u"Հակա").width;
    const TextLayout edit(font, u"ա " + word, width,
                          TextFormat::WordBreak | TextFormat::EditControl);
    EXPECT_EQ(lineTexts(edit), (std::vector<std::u16string>{u"ա", u"Հակա", u"նեխի", u"չ"}));
    const TextLayout plain(font, u"ա " + word, width, TextFormat::WordBreak);
    EXPECT_EQ(lineTexts(plain), (std::vector<std::u16string>{u"ա", word}));
    // Narrower than one letter, of no width or turned inside out: one letter a line, never an
    // endless loop or a read before the text.
    for (const int narrowWidth : {1, 0, -8}) {
        const TextLayout narrow(font, u"աբ", narrowWidth,
                                TextFormat::WordBreak | TextFormat::EditControl);
        EXPECT_EQ(lineTexts(narrow), (std::vector<std::u16string>{u"ա", u"բ"})) << narrowWidth;
    }
}

TEST(TextLayoutBreaks, LineFeedsStartNewLines) {
    const Font font(kLarge);
    const std::u16string text = u"Առաջին\nերկրորդ\r\n\nվերջին";
    const TextLayout layout(font, text, 1000, TextFormat::WordBreak | TextFormat::EditControl);
    EXPECT_EQ(lineTexts(layout),
              (std::vector<std::u16string>{u"Առաջին", u"երկրորդ", u"", u"վերջին"}));
    const TextLayout noWrap(font, text, 10, TextFormat::Left);
    EXPECT_EQ(noWrap.lines().size(), 4u);
    const TextLayout single(font, text, 10, TextFormat::SingleLine | TextFormat::WordBreak);
    EXPECT_EQ(single.lines().size(), 1u);
}

TEST(TextLayoutBreaks, RunsOfSpacesFillWholeLines) {
    const Font font(kLarge);
    const int space = font.textExtent(u" ").width;
    const TextLayout layout(font, std::u16string(100, u' '), 10 * space,
                            TextFormat::WordBreak | TextFormat::EditControl);
    ASSERT_EQ(layout.lines().size(), 10u);
    EXPECT_EQ(layout.lines().front().width, 10 * space);
}

TEST(TextLayoutBreaks, PrefixMarksUnderlineUnlessNoPrefix) {
    const Font font(kLarge);
    const TextLayout prefixed(font, u"&Նոր && հին", 1000, TextFormat::SingleLine);
    EXPECT_EQ(prefixed.text(), u"Նոր & հին");
    EXPECT_EQ(prefixed.underlined(), std::vector<std::size_t>{0});
    const TextLayout plain(font, u"&Նոր && հին", 1000,
                           TextFormat::SingleLine | TextFormat::NoPrefix);
    EXPECT_EQ(plain.text(), u"&Նոր && հին");
    EXPECT_TRUE(plain.underlined().empty());
}

class TextDrawing : public testing::Test {
protected:
    Bitmap m_bitmap{300, 120, kBoxBlue};
    Canvas m_canvas{m_bitmap};

    void SetUp() override {
        m_canvas.setFont(Font(kLarge));
        m_canvas.setTextColour(kNearWhite);
        m_canvas.setBackgroundColour(rgb(233, 148, 74));
    }
};

TEST_F(TextDrawing, TextOutTransparentDrawsOnlyGlyphsInsideTheCell) {
    m_canvas.setBackground(Background::Transparent);
    const std::u16string text = u"Հարց 15";
    m_canvas.textOut({10, 30}, text);
    const Rect ink = inkBounds(m_bitmap, kBoxBlue);
    const Size extent = m_canvas.textExtent(text);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + extent.width + 1);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 30 + extent.height);
    EXPECT_GT(ink.width(), extent.width * 3 / 4);
    // Antialiased: some pixels are in between the two colours.
    bool between = false;
    for (const std::uint32_t pixel : m_bitmap.pixels())
        between |= pixel != kBoxBlue.pixel() && pixel != kNearWhite.pixel();
    EXPECT_TRUE(between);
}

TEST_F(TextDrawing, TextOutOpaqueFillsTheCellWithTheBackground) {
    m_canvas.setBackground(Background::Opaque);
    const Size extent = m_canvas.textExtent(u"Ա Բ");
    m_canvas.textOut({5, 7}, u"Ա Բ");
    EXPECT_EQ(inkBounds(m_bitmap, kBoxBlue), Rect::fromSize({5, 7}, extent));
    EXPECT_EQ(m_bitmap.pixel({5 + extent.width / 2, 8}), rgb(233, 148, 74)); // the space
}

TEST_F(TextDrawing, DrawingIsDeterministic) {
    m_canvas.drawText({0, 0, 300, 120}, u"Ով է գրել «Սասունցի Դավիթ» էպոսը",
                      TextFormat::WordBreak | TextFormat::Center);
    Bitmap again(300, 120, kBoxBlue);
    Canvas canvas(again);
    canvas.setFont(Font(kLarge));
    canvas.setTextColour(kNearWhite);
    canvas.setBackgroundColour(rgb(233, 148, 74));
    canvas.drawText({0, 0, 300, 120}, u"Ով է գրել «Սասունցի Դավիթ» էպոսը",
                    TextFormat::WordBreak | TextFormat::Center);
    EXPECT_EQ(again, m_bitmap);
}

TEST_F(TextDrawing, CentresLinesAndVerticallyCentresSingleLines) {
    m_canvas.setBackground(Background::Opaque);
    const Size extent = m_canvas.textExtent(u"Բ. 500");
    m_canvas.drawText({100, 20, 250, 80}, u"Բ. 500",
                      TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
    EXPECT_EQ(inkBounds(m_bitmap, kBoxBlue),
              Rect::fromSize({100 + (150 - extent.width) / 2, 20 + (60 - 20) / 2}, extent));
}

TEST_F(TextDrawing, EditControlDropsAPartlyVisibleLastLine) {
    m_canvas.setBackground(Background::Opaque);
    const std::u16string text = u"մեկ\nերկու\nերեք";
    // Room for two lines and half of the third.
    const Rect rect{0, 0, 300, 50};
    const int height =
        m_canvas.drawText(rect, text, TextFormat::WordBreak | TextFormat::EditControl);
    EXPECT_EQ(height, 60);
    EXPECT_EQ(inkBounds(m_bitmap, kBoxBlue).bottom, 40);

    m_bitmap.fill(kBoxBlue);
    m_canvas.drawText(rect, text, TextFormat::WordBreak);
    EXPECT_EQ(inkBounds(m_bitmap, kBoxBlue).bottom, 50); // drawn and cut at the rectangle
}

TEST_F(TextDrawing, NothingIsDrawnOutsideTheRectangle) {
    m_canvas.setBackground(Background::Opaque);
    const Rect rect{20, 10, 120, 40};
    m_canvas.drawText(rect, u"Շատ երկար տող, որը չի տեղավորվում այս փոքր ուղղանկյան մեջ",
                      TextFormat::Center | TextFormat::WordBreak);
    const Rect ink = inkBounds(m_bitmap, kBoxBlue);
    EXPECT_EQ(ink.intersected(rect), ink);
    m_bitmap.fill(kBoxBlue);
    m_canvas.drawText({50, 50, 40, 90}, u"ոչինչ", TextFormat::Left);
    m_canvas.drawText({50, 50, 50, 90}, u"ոչինչ", TextFormat::Left);
    m_canvas.textOut({5000, 5000}, u"ոչինչ");
    m_canvas.textOut({-5000, 20}, u"ոչինչ");
    EXPECT_EQ(inkBounds(m_bitmap, kBoxBlue), (Rect{300, 120, 0, 0}));
}

TEST_F(TextDrawing, UnknownCharactersDrawTheVisibleReplacement) {
    m_canvas.setBackground(Background::Transparent);
    const Font& font = m_canvas.font();
    const int replacement = font.textExtent(u"\uFFFD").width;
    ASSERT_GT(replacement, 0);
    const std::u16string lone =
        std::u16string(1, char16_t(0xD800)) + u"x" + std::u16string(1, char16_t(0xDC05));
    for (const std::u16string& text :
         {std::u16string(u"😀"), std::u16string(u"中"), std::u16string(u"\x01"),
          std::u16string(u"\t"), std::u16string(1, char16_t(0xDFFF))}) {
        EXPECT_EQ(font.textExtent(text).width, replacement);
        m_bitmap.fill(kBoxBlue);
        m_canvas.textOut({10, 10}, text);
        EXPECT_FALSE(inkBounds(m_bitmap, kBoxBlue).isEmpty());
    }
    EXPECT_EQ(font.textExtent(lone).width, 2 * replacement + font.textExtent(u"x").width);
    m_canvas.drawText({0, 0, 300, 120}, lone + u"\n" + lone, TextFormat::WordBreak);
}

TEST_F(TextDrawing, UnderlinedFontDrawsALineUnderTheText) {
    m_canvas.setBackground(Background::Transparent);
    const FontSpec spec{u"Sylfaen", 20, 0, kWeightBold, Underline::Yes};
    m_canvas.setFont(Font(spec));
    const Size extent = m_canvas.textExtent(u"կայք");
    m_canvas.textOut({10, 10}, u"կայք");
    const int underline = 10 + m_canvas.font().metrics().ascent + 1;
    int covered = 0;
    for (int x = 10; x < 10 + extent.width; ++x) {
        for (int y = underline; y < 10 + extent.height; ++y)
            covered += m_bitmap.pixel({x, y}) == kNearWhite;
    }
    EXPECT_GE(covered, extent.width);
}

} // namespace
} // namespace platform
