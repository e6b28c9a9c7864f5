#pragma once

#include <array>
#include <cstddef>

// Where the game window puts everything on its 944 x 604 board: the question and answer
// rectangles, the points the answer boxes are flood-filled from, the ladder markers and the
// buttons. The pictures are drawn for these places, and the window draws and hit-tests at them.
namespace core {

struct BoardRect {
    int left = 0;
    int top = 0;
    int right = 0;  // outside
    int bottom = 0; // outside
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

struct BoardPoint {
    int x = 0;
    int y = 0;
};

inline constexpr BoardRect kQuestionRect1{103, 430, 677, 480};
inline constexpr BoardRect kQuestionRect2{103, 420, 677, 480};
inline constexpr BoardRect kQuestionRect3{103, 410, 677, 480};

// Boxes A to D.
inline constexpr std::array<BoardRect, 4> kAnswerRects{{
    {74, 490, 317, 523},
    {462, 490, 705, 523},
    {75, 538, 320, 570},
    {462, 538, 705, 570},
}};
// A point inside each box, inside its near-white frame: where its flood fill starts.
inline constexpr std::array<BoardPoint, 4> kAnswerSeeds{
    {{75, 492}, {462, 492}, {75, 540}, {462, 538}}};

// The game's fonts: bold Sylfaen with a cell height of 20 (large) or 16 (small) pixels.
inline constexpr int kLargeFontHeight = 20;
inline constexpr int kSmallFontHeight = 16;

struct QuestionPlacement {
    BoardRect rect;
    int fontHeight;
};

// The longer the question, the taller its rectangle, and past 199 characters the smaller font.
// A question of exactly 135 characters takes the tallest rectangle in the large font.
inline QuestionPlacement placeQuestion(std::size_t length) {
    if (length <= 70)
        return {kQuestionRect1, kLargeFontHeight};
    if (length <= 134)
        return {kQuestionRect2, kLargeFontHeight};
    if (length <= 199)
        return {kQuestionRect3, kLargeFontHeight};
    return {kQuestionRect3, kSmallFontHeight};
}

// Ladder markers 1009 (level 1, bottom) to 1023 (level 15): their x, and the y of each level.
inline constexpr int kMarkerX = 759;
inline constexpr std::array<int, 15> kMarkerY{379, 359, 340, 319, 299, 278, 257, 237,
                                              218, 198, 179, 158, 137, 115, 96};
inline constexpr int kMarkerSize = 17;

// The buttons along the top, left to right, by control number.
struct BoardButton {
    int id;
    BoardPoint at;
};
inline constexpr BoardButton kNewGameButton{1001, {11, 11}};
inline constexpr BoardButton kAboutButton{1003, {74, 11}};
inline constexpr BoardButton kResultsButton{1002, {137, 11}};
inline constexpr BoardButton kSoundButton{1024, {200, 11}};
inline constexpr BoardButton kStopButton{1004, {299, 11}};
inline constexpr BoardButton kFiftyButton{1008, {684, 11}};
inline constexpr BoardButton kPhoneButton{1007, {747, 11}};
inline constexpr BoardButton kAudienceButton{1006, {810, 11}};
inline constexpr BoardButton kChangeButton{1005, {873, 11}};
inline constexpr std::array<BoardButton, 9> kTopButtons{
    kNewGameButton, kAboutButton, kResultsButton,  kSoundButton, kStopButton,
    kFiftyButton,   kPhoneButton, kAudienceButton, kChangeButton};
inline constexpr int kTopButtonWidth = 60;
inline constexpr int kTopButtonHeight = 44;
inline constexpr int kFirstMarkerId = 1009;

} // namespace core
