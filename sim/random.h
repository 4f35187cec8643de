// The process-wide random generator: a 32-bit linear congruential state.
#pragma once

#include <cstdint>

void seedRandom(uint32_t seed);
// state = state * 214013 + 2531011 (mod 2^32); yields (state >> 16) & 0x7FFF, 0..32767.
int drawRandom();
// The generator's state as it stands: part of a world's fingerprint, since it sets the next rack.
uint32_t randomState();
