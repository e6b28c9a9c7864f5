// The saved-values file as it may be found on disk: damaged, cut off or edited by hand.
#include "FuzzCheck.h"

#include "platform/StoreFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = platform::parseStore(text);
    if (!values)
        return 0;
    // Whatever was accepted is written back in a form that reads as the same values.
    const std::string written = platform::formatStore(*values);
    const auto again = platform::parseStore(written);
    FUZZ_CHECK(again && *again == *values);
    FUZZ_CHECK(platform::formatStore(*again) == written);
    return 0;
}
