// The start of every game, whoever runs it.
#include "play/game.h"

#include "sim/lane_geometry.h"

namespace {
constexpr float kStartPitch = 45.0f;  // degrees
}

Game startGame(uint32_t seed) {
    Game game{};
    game.world.random = seed;
    gutterPath();  // built now rather than inside a tick
    game.tickCount = 0;
    game.stepDivisor = 1;
    game.cameraPitch = kStartPitch;
    resetRack(game.world, lane::kPinStandingHeight, rack::kFresh);
    game.showCollisionSpheres = 0;
    game.quitAsked = false;
    game.quitArmed = false;
    game.escapeKeyLatch = 0;
    return game;
}

Game startGame(uint32_t seed, const std::vector<std::string>& players) {
    Game game = startGame(seed);
    game.frames = startFrames(players.data(), static_cast<int>(players.size()));
    return game;
}
