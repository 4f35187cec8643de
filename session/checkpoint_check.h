// A replay held against its recording's checkpoints as its ticks run: the first that differs
// says where the replay left the recorded game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "play/game.h"
#include "session/script.h"

class CheckpointCheck {
public:
    // Nothing is checked unless `active` (the replay starts from the recording's own seed).
    CheckpointCheck(std::vector<Checkpoint> checkpoints, bool active)
        : checkpoints_(std::move(checkpoints)), active_(active) {}

    // After `ticksRun` ticks of `game`, called for every tick in order: false from the first
    // checkpoint whose hash the game does not have.
    bool holds(uint64_t ticksRun, const Game& game);
    // "diverged at tick T: expected H1, got H2", once holds has been false; else empty.
    const std::string& divergence() const { return divergence_; }

private:
    std::vector<Checkpoint> checkpoints_;
    bool active_;
    size_t next_ = 0;
    std::string divergence_;
};
