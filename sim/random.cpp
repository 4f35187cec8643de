// The process-wide random generator: the classic 32-bit linear congruential sequence.
#include "sim/random.h"

namespace {
uint32_t state = 0;
}

void seedRandom(uint32_t seed) { state = seed; }

int drawRandom() {
    // Unsigned arithmetic wraps modulo 2^32 by definition.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

uint32_t randomState() { return state; }
