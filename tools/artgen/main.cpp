// artgen: draws every picture of the game from code.
//
//   artgen OUTDIR              writes each picture as OUTDIR/NNN.png (cursor 172, icon 128)
//   artgen --sheet FILE.png    writes one labelled contact sheet of all of them
//   artgen --icon SIZE FILE    writes icon 128 at SIZE x SIZE pixels (an SVG if FILE is *.svg)
//   artgen --ico FILE          writes icon 128 as a Windows .ico with every size Windows shows
//   artgen --help-page IN OUT  writes the help page IN with the buttons' pictures put in
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Fonts.h"
#include "HelpPage.h"
#include "IconFile.h"
#include "Renderer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The icon Windows shows: the sizes of its lists, menus and taskbar at 100 % to 250 %
// (Explorer picks the nearest and scales the rest), the largest kept as PNG.
constexpr int kWindowIcon = 128;
constexpr int kWindowsIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 256};
constexpr int kPngIconSide = 256;

int usage() {
    std::cerr << "usage: artgen OUTDIR\n       artgen --sheet FILE.png\n"
                 "       artgen --icon SIZE FILE\n       artgen --ico FILE\n"
                 "       artgen --help-page IN OUT\n";
    return 2;
}

int writeWindowsIcon(artgen::Renderer& renderer, const char* path) {
    using Storage = artgen::Renderer::IconStorage;
    std::vector<artgen::IconImage> images;
    for (const int size : kWindowsIconSizes) {
        auto image = renderer.iconImage(kWindowIcon, size,
                                        size >= kPngIconSide ? Storage::Png : Storage::Bitmap);
        if (!image) {
            std::cerr << "artgen: cannot draw the icon at size " << size << '\n';
            return 1;
        }
        images.push_back(std::move(*image));
    }
    std::ofstream out(path, std::ios::binary);
    out << artgen::iconFile(images);
    if (!out.flush()) {
        std::cerr << "artgen: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}

int writeHelpPage(artgen::Renderer& renderer, const char* in, const char* out) {
    std::ifstream source(in, std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(source), {}};
    std::string error;
    const std::optional<std::string> filled = artgen::fillHelpPage(page, renderer, error);
    if (!source || !filled) {
        std::cerr << "artgen: " << in << ": " << (filled ? "cannot read" : error) << '\n';
        return 1;
    }
    std::ofstream target(out, std::ios::binary);
    target << *filled;
    if (!target.flush()) {
        std::cerr << "artgen: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    std::string error;
    const auto fonts = artgen::Fonts::load(artgen::gameFontFiles(), error);
    if (!fonts) {
        std::cerr << "artgen: " << error << '\n';
        return 1;
    }
    const artgen::Catalogue catalogue;
    artgen::Renderer renderer(catalogue, *fonts);
    const std::string first = argv[1];
    if (first == "--sheet") {
        if (argc != 3)
            return usage();
        artgen::ContactSheet sheet(catalogue, renderer, *fonts);
        if (!sheet.write(argv[2])) {
            std::cerr << "artgen: cannot write " << argv[2] << '\n';
            return 1;
        }
        return 0;
    }
    if (first == "--icon") {
        if (argc != 4)
            return usage();
        const int size = std::atoi(argv[2]);
        if (!renderer.writeScaled(kWindowIcon, size, argv[3])) {
            std::cerr << "artgen: cannot write " << argv[3] << " at size " << argv[2] << '\n';
            return 1;
        }
        return 0;
    }
    if (first == "--ico") {
        if (argc != 3)
            return usage();
        return writeWindowsIcon(renderer, argv[2]);
    }
    if (first == "--help-page") {
        if (argc != 4)
            return usage();
        return writeHelpPage(renderer, argv[2], argv[3]);
    }
    if (argc != 2)
        return usage();
    const std::filesystem::path out = first;
    std::error_code ignored;
    std::filesystem::create_directories(out, ignored);
    for (const artgen::Picture& picture : catalogue.pictures()) {
        const auto path = out / (std::to_string(picture.number) + ".png");
        if (!renderer.writePng(picture.number, path)) {
            std::cerr << "artgen: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
