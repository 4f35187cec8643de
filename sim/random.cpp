// The classic 32-bit linear congruential sequence.
#include "sim/random.h"

int drawRandom(uint32_t& state) {
    // Unsigned arithmetic wraps modulo 2^32 by definition.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}
