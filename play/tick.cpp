// The simulation tick.
#include "play/tick.h"

#include <cstdint>

#include "play/controls.h"
#include "sim/step.h"

bool readsPointer(const Game& game) { return game.tickCount % game.stepDivisor == 0; }

void HomedPointer::readInto(TickInput& input, const Game& game) {
    if (!readsPointer(game)) return;
    input.pointerRead = true;
    input.pointerX = x;
    input.pointerY = y;
    x = kPointerHomeX;
    y = kPointerHomeY;
}

void tick(Game& game, const TickInput& input, SoundEvents& heard) {
    heard.clear(static_cast<uint32_t>(game.tickCount));
    processControls(game, input);
    // The controls may have changed the divisor: this tick already obeys the new one.
    if (game.tickCount % game.stepDivisor == 0) {
        recordStepForReplay(game.replay, game.frames, game.world);
        stepSimulation(game.world, &heard);
        watchPinfall(game.frames, game.world);
        endReplayRecordingAtCount(game.replay, game.frames);
    }
    advanceReplay(game.replay);
    // A signed counter that wraps to negative after 2^31 ticks (about 24.8 days), without
    // the undefined behaviour of signed overflow.
    game.tickCount = static_cast<int32_t>(static_cast<uint32_t>(game.tickCount) + 1u);
}
