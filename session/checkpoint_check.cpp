// Checking a replay at its recording's checkpoints.
#include "session/checkpoint_check.h"

#include "play/game_hash.h"

// Once a divergence is recorded, every later call returns false without hashing again.
bool CheckpointCheck::holds(uint64_t ticksRun, const Game& game) {
    if (!divergence_.empty()) return false;
    if (!active_) return true;
    while (next_ < checkpoints_.size() && checkpoints_[next_].ticks < ticksRun) ++next_;
    // Checkpoints for earlier ticks have already been stepped over unchecked. Every checkpoint at
    // exactly ticksRun is compared here, duplicates included, and the game is hashed once for
    // each.
    for (; next_ < checkpoints_.size() && checkpoints_[next_].ticks == ticksRun; ++next_) {
        const uint64_t hash = hashGame(game);
        if (hash == checkpoints_[next_].hash) continue;
        divergence_ = "diverged at tick " + std::to_string(ticksRun) + ": expected " +
                      gameHashText(checkpoints_[next_].hash) + ", got " + gameHashText(hash);
        return false;
    }
    return true;
}
