#pragma once

#include "platform/draw/Font.h"
#include "platform/window/Static.h"

#include <array>
#include <string>

// A static text that changes its text by wiping the new one in, two pixels at a time, from the
// left or from the right. After a wipe the screen shows the new text while the control's own
// text is still the one before: a later repaint shows that one again, so its owner paints the
// final text itself and destroys the control.
class CTipStatic : public platform::Static {
public:
    static constexpr int kSlots = 10;

    CTipStatic();

    // Stores the text in the next free slot; the first text also shows at once. False when
    // every slot is taken.
    bool AddText(std::u16string text);
    // The previous text of the list (cyclically), wiped in from the left edge.
    void RevealFromLeft();
    // The next text of the list (cyclically), wiped in from the right edge.
    void RevealFromRight();

    int current() const { return m_nCurrent; }
    int count() const { return m_nCount; }

private:
    // What the control looks like with the text at `index`; it then takes `previous` back.
    platform::Bitmap pictureWith(int index, int previous);
    void showColumns(const platform::Bitmap& picture, int x, int width);

    std::array<std::u16string, kSlots> m_texts;
    int m_nCurrent = 0;
    int m_nCount = 0;
    platform::Font m_font;
};
