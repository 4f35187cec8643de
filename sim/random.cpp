// The random generator (placeholder until the implementation lands).
#include "sim/random.h"

void seedRandom(uint32_t) {}
int drawRandom() { return 0; }
