#pragma once

#include "platform/shell/LinkOpener.h"

namespace platform {

// Hands the address to the Windows shell's "open" verb (ShellExecuteW), which starts the
// program the user chose for it. When nothing can open it, one line goes to standard error.
class ShellLinkOpener final : public LinkOpener {
public:
    void open(std::string_view address) override;
};

} // namespace platform
