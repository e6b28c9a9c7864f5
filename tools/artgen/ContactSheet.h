#pragma once

#include "Catalogue.h"
#include "Renderer.h"

#include <filesystem>

namespace artgen {

// One picture for review: the windows with their buttons, every window picture at full size, every
// button in its four states over its window's ground, and the masks, cursor and icon, each labelled
// with its number.
class ContactSheet {
public:
    ContactSheet(const Catalogue& catalogue, Renderer& renderer, const Fonts& fonts);

    bool write(const std::filesystem::path& path);

    // The button as the game shows it in one state: the picture where the mask is black,
    // the window's ground elsewhere.
    Surface composed(const ButtonSkin& button, int pictureNumber);

private:
    struct Tile {
        Surface surface;
        std::string label;
        double scale = 1;
    };
    struct Section {
        std::string heading;
        std::vector<Tile> tiles;
    };

    std::vector<Section> sections();
    // The window picture with each of its buttons in place, in the normal look.
    Surface dressed(int background);

    const Catalogue& m_catalogue;
    Renderer& m_renderer;
    const Fonts& m_fonts;
};

} // namespace artgen
