#pragma once

#include "platform/draw/Colour.h"
#include "platform/draw/Font.h"
#include "platform/window/Static.h"

#include <array>
#include <string>

// The audience's bar chart: four bars standing on the line 20 pixels above the bottom, each
// with its percentage floating 20 pixels above it, and the answer letters in a row at 220.
// The whole chart is drawn in the erase step; painting only validates.
//
// The caller sets m_bSoundOn, m_afterFiftyFifty and m_keptWrong, then calls ComputeVotes()
// once, before the audience window opens.
class CGraphCtrl : public platform::Static {
public:
    CGraphCtrl();

    // Draws the audience's votes for this question (and starts the chart's sound).
    void ComputeVotes(int level, int correctAnswer);

    // Inputs.
    bool m_bSoundOn = true;
    bool m_afterFiftyFifty = false;
    int m_keptWrong = 0;

    // The chart: shares in half-percent units (a share is a bar that many pixels high).
    int m_barCount = 4;
    int m_barGap = 30;
    std::array<int, 4> m_shares{};
    std::array<std::u16string, 4> m_percentText;
    std::array<platform::Colour, 4> m_colors{};
    std::array<std::u16string, 4> m_letterText;
    platform::Font m_font;

protected:
    bool onEraseBackground(platform::Canvas& canvas) override;
    void onPaint(platform::Canvas& canvas) override;
};
