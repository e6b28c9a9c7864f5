// Another running copy of the game, as the store sees it: writes values from its own process.
// store_writer FOLDER PREFIX COUNT [--exit-before-replace]
#include "platform/Store.h"

#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    platform::Store store(argv[1]);
    const std::string prefix = argv[2];
    const int count = std::atoi(argv[3]);
    if (argc > 4 && std::string_view(argv[4]) == "--exit-before-replace")
        store.setBeforeReplaceHook([] { std::_Exit(0); });
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const std::string name = prefix + std::to_string(i);
        ok = store.write(u"Software\\Tarvelon", std::u16string(name.begin(), name.end()),
                         u"value") &&
             ok;
    }
    return ok ? 0 : 1;
}
