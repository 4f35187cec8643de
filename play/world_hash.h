// The fingerprint of a game's final state: the world, the control settings and latches, the
// tick count and the random state. A recording ends with it and the replay tool prints it, so
// that the two can be compared.
#pragma once

#include <cstdint>
#include <string>

// FNV-1a (64 bits) over every field one by one, never the padding; a zero's sign is no part
// of it.
uint64_t finalWorldHash();
// The text form, in the recording and on the replay tool's output: 16 lowercase hex digits.
std::string worldHashText(uint64_t hash);
