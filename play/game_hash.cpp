// The one fingerprint of a game, for the recording, the replays and the tests.
#include "play/game_hash.h"

#include <cstdio>

#include "sim/world_hash.h"

uint64_t hashGame(const Game& game) {
    FieldHash h;
    addWorld(h, game.world);
    h.add(game.cameraPitch);
    h.add(game.showCollisionSpheres);
    h.add(game.tickCount);
    h.add(game.stepDivisor);
    h.add(game.sphereKeyLatch);
    h.add(game.resetKeyLatch);
    h.add(game.upKeyRepeat);
    h.add(game.downKeyRepeat);
    h.add(game.world.random);
    return h.value();
}

std::string gameHashText(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
