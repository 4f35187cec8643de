// The rack's random generator: a 32-bit linear congruential state, kept in the World.
#pragma once

#include <cstdint>

// state = state * 214013 + 2531011 (mod 2^32); yields (state >> 16) & 0x7FFF, 0..32767.
int drawRandom(uint32_t& state);
