#pragma once

#include "Recording.h"

#include <filesystem>
#include <span>

// A review sheet: for each recording its numbers, its waveform and its spectrogram.
namespace soundgen {

bool writeSheet(const std::filesystem::path& file, std::span<const Recording> recordings);

} // namespace soundgen
