#pragma once

#include "core/BoardLayout.h"
#include "core/Friends.h"

#include <array>

// The places on the pictures that the game's drawing and hit testing rely on; the game
// window's come from the board layout the game itself uses.
namespace artgen {

using Box = core::BoardRect;
using Spot = core::BoardPoint;

using core::kAnswerRects;
using core::kAnswerSeeds;
using core::kMarkerSize;
using core::kMarkerX;
using core::kMarkerY;
inline constexpr Box kQuestionRect = core::kQuestionRect3;

inline constexpr Spot kNewGameButton = core::kNewGameButton.at;
inline constexpr Spot kAboutButton = core::kAboutButton.at;
inline constexpr Spot kResultsButton = core::kResultsButton.at;
inline constexpr Spot kSoundButton = core::kSoundButton.at;
inline constexpr Spot kStopButton = core::kStopButton.at;
inline constexpr Spot kFiftyButton = core::kFiftyButton.at;
inline constexpr Spot kPhoneButton = core::kPhoneButton.at;
inline constexpr Spot kAudienceButton = core::kAudienceButton.at;
inline constexpr Spot kChangeButton = core::kChangeButton.at;
inline constexpr int kMainButtonWidth = core::kTopButtonWidth;
inline constexpr int kMainButtonHeight = core::kTopButtonHeight;

// The friend chooser: where each friend's portrait is, friends 1 to 6.
using core::kFriendRects;

} // namespace artgen
