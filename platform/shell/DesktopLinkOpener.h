#pragma once

// The desktop's own way of opening an address, on each system.
#if defined(_WIN32)
#include "platform/shell/ShellLinkOpener.h"
namespace platform {
using DesktopLinkOpener = ShellLinkOpener;
}
#else
#include "platform/shell/XdgLinkOpener.h"
namespace platform {
using DesktopLinkOpener = XdgLinkOpener;
}
#endif
