// Text laid out for drawing, from any UTF-16: lone surrogates, control characters, long runs.
// The first byte picks the format flags, the second the width; the rest is the text, two
// bytes a unit.
#include "FuzzCheck.h"

#include "platform/draw/Font.h"
#include "platform/draw/FontLibrary.h"
#include "platform/draw/TextLayout.h"
#include "res/fonts/Fonts.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    platform::FontLibrary::install(g_embeddedFonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    static const platform::Font fonts[] = {
        platform::Font(),
        platform::Font(platform::FontSpec{u"Sylfaen", 24, 8, platform::kWeightBold}),
    };
    const auto format = static_cast<platform::TextFormat>(data[0] & 0x3F);
    const platform::Font& font = fonts[data[0] >> 7];
    const int maxWidth = int(data[1]) * 4 - 8;
    std::u16string text;
    for (std::size_t i = 2; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));

    const platform::TextLayout layout(font, text, maxWidth, format);
    const std::size_t shown = layout.text().size();
    FUZZ_CHECK(shown <= text.size());
    std::size_t previousEnd = 0;
    for (const platform::TextLayout::Line& line : layout.lines()) {
        FUZZ_CHECK(line.start >= previousEnd && line.start + line.length <= shown);
        FUZZ_CHECK(line.width >= 0);
        previousEnd = line.start + line.length;
    }
    for (std::size_t index : layout.underlined())
        FUZZ_CHECK(index < shown);
    for (std::size_t i = 0; i < shown; ++i)
        FUZZ_CHECK(layout.offsetOf(i) <= layout.offsetOf(i + 1));
    return 0;
}
