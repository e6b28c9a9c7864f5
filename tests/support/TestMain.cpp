#include "platform/draw/FontLibrary.h"
#include "res/fonts/Fonts.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    platform::FontLibrary::install(g_embeddedFonts);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
