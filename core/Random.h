#pragma once

#include <cstdint>

// The game's one random source, with the classic C runtime contract:
// s = s * 214013 + 2531011 (mod 2^32), rand() = (s >> 16) & 0x7FFF.
// Each thread has its own state; every draw of the game happens on the interface thread.
namespace core {

void srand(std::uint32_t seed);
int rand();

} // namespace core
