# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# gives std::thread). The libraries the game links come from scripts/build-windows-deps, which
# installs them under TARVELON_WINDOWS_DEPS; tests and the game run under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARVELON_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TARVELON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVELON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVELON_MINGW_TRIPLE}-windres)

# Set by the windows preset; passed on to the compiler checks, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARVELON_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${TARVELON_MINGW_TRIPLE} ${TARVELON_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe without the compiler's runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian keeps wine64 out of PATH; /usr/bin/wine starts it for 64-bit programs.
find_program(TARVELON_WINE64 NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
# The build's own wine prefix, quiet, without the .NET and browser installers.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= ${TARVELON_WINE64})
