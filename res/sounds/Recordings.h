#pragma once

#include "platform/EmbeddedFiles.h"

// The game's recordings as RIFF/WAVE images, each named by its number ("190" ... "245").
extern const platform::EmbeddedFiles g_embeddedSounds;
