#pragma once

#include "Picture.h"

#include <vector>

namespace artgen {

// Every picture of the game, window backgrounds before the buttons that sit on them, and
// every button's set of pictures.
class Catalogue {
public:
    Catalogue();

    const std::vector<Picture>& pictures() const { return m_pictures; }
    const std::vector<ButtonSkin>& buttons() const { return m_buttons; }
    const Picture* find(int number) const;

    void add(Picture picture) { m_pictures.push_back(std::move(picture)); }
    void add(ButtonSkin button) { m_buttons.push_back(std::move(button)); }

private:
    std::vector<Picture> m_pictures;
    std::vector<ButtonSkin> m_buttons;
};

// The pictures of each window, added in that order.
void addMainWindowArt(Catalogue& catalogue);
void addDialogArt(Catalogue& catalogue);
void addFriendArt(Catalogue& catalogue);
void addAboutArt(Catalogue& catalogue);

} // namespace artgen
