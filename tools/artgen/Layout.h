#pragma once

#include <array>
#include <string_view>

// The places on the pictures that the game's drawing and hit testing rely on.
namespace artgen {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;  // outside
    int bottom = 0; // outside
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

struct Spot {
    int x = 0;
    int y = 0;
};

// The game window: the text rectangles on the board and the points its flood fills start at.
inline constexpr Box kQuestionRect{103, 410, 677, 480};
inline constexpr std::array<Box, 4> kAnswerRects{
    {{74, 490, 317, 523}, {462, 490, 705, 523}, {75, 538, 320, 570}, {462, 538, 705, 570}}};
inline constexpr std::array<Spot, 4> kAnswerSeeds{{{75, 492}, {462, 492}, {75, 540}, {462, 538}}};

// Ladder markers: x, and the y of levels 1 (bottom) to 15.
inline constexpr int kMarkerX = 759;
inline constexpr std::array<int, 15> kMarkerY{379, 359, 340, 319, 299, 278, 257, 237,
                                              218, 198, 179, 158, 137, 115, 96};

// The main window's buttons, left to right.
inline constexpr Spot kNewGameButton{11, 11};
inline constexpr Spot kAboutButton{74, 11};
inline constexpr Spot kResultsButton{137, 11};
inline constexpr Spot kSoundButton{200, 11};
inline constexpr Spot kStopButton{299, 11};
inline constexpr Spot kFiftyButton{684, 11};
inline constexpr Spot kPhoneButton{747, 11};
inline constexpr Spot kAudienceButton{810, 11};
inline constexpr Spot kChangeButton{873, 11};
inline constexpr int kMainButtonWidth = 60;
inline constexpr int kMainButtonHeight = 44;

// The friend chooser: where each friend's portrait is, friends 1 to 6.
inline constexpr std::array<Box, 6> kFriendRects{{{10, 65, 107, 160},
                                                  {335, 64, 431, 159},
                                                  {10, 215, 105, 310},
                                                  {332, 213, 428, 308},
                                                  {10, 352, 107, 445},
                                                  {332, 352, 426, 445}}};

} // namespace artgen
