#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/window/Dialog.h"

#include <optional>

// A dialog whose whole surface is a picture: whenever its background is erased it paints its
// background bitmap over the client area, tiled, centred or stretched. Everything else the
// window shows is painted on top by the window itself or by its skin buttons.
class CBDialog : public platform::Dialog {
public:
    static constexpr int kBackgroundTile = 0;
    static constexpr int kBackgroundCentre = 1;
    static constexpr int kBackgroundStretch = 2;

    explicit CBDialog(int templateNumber);

    // Attaches bitmap resource `number` as the background, releasing the one held; a bitmap
    // that cannot be loaded leaves the background empty. The picture is decoded while the
    // window exists (at once when it does, else when it is created) and let go when the window
    // closes, so a closed window holds no picture.
    void LoadBackground(int number);

    // The background picture, owned by the dialog while it is open; empty when there is none.
    std::optional<platform::Bitmap> m_bmpBackground;
    // How the picture is laid out: kBackgroundTile, kBackgroundCentre or kBackgroundStretch.
    int m_nBackgroundMode = kBackgroundTile;

protected:
    void onCreate() override;
    void onDestroy() override;
    bool onEraseBackground(platform::Canvas& canvas) override;

private:
    // The resource number of the background; 0 for none.
    int m_backgroundNumber = 0;
};
