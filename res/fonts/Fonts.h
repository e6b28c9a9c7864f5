#pragma once

#include "platform/EmbeddedFiles.h"

// The game's serif faces as TrueType files, named as in Debian's fonts-noto-core
// ("NotoSerifArmenian-Regular.ttf" ...). A program hands them to
// platform::FontLibrary::install() before it draws its first text.
extern const platform::EmbeddedFiles g_embeddedFonts;
