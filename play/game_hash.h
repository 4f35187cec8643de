// The fingerprint of a game: the world, the rules' settings and latches, the tick count and the
// random state. A recording ends with it, the replays and the tests compare it.
#pragma once

#include <cstdint>
#include <string>

#include "play/game.h"

// FNV-1a (64 bits) over every field one by one, never the padding; a zero's sign is no part
// of it. `quitAsked` is not hashed: a replay ends the game its own way. The rules of a game of
// frames are hashed only when it is on, so that free play keeps its hashes.
uint64_t hashGame(const Game& game);
// The text form, in the recording and on the replay tool's output: 16 lowercase hex digits.
std::string gameHashText(uint64_t hash);
