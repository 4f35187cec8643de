// The game as one value: the world and what the rules keep between ticks. Whoever runs the
// game (the window's timer thread, a replay, a test) owns one and hands it to the tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/instant_replay.h"
#include "play/ten_frames.h"
#include "sim/world.h"

// The simulation's version, named in every recording: raised whenever a change to the
// simulation or the rules makes a recorded game play out otherwise.
constexpr uint32_t kSimulationVersion = 2;  // 2: sin, cos and acos of our own, correctly rounded

struct Game {
    World world;
    int32_t tickCount;    // never reset; wraps to negative after 2^31
    int16_t stepDivisor;  // physics on every stepDivisor-th tick, 1..100
    float cameraPitch;    // degrees, kept in [0, 90]
    int16_t showCollisionSpheres;
    // The press latches: a held key acts once, an arrow again every 250 ticks.
    int16_t sphereKeyLatch;
    int16_t resetKeyLatch;
    int16_t upKeyRepeat;
    int16_t downKeyRepeat;
    bool quitAsked;    // Escape was held: the program ends (no part of the game's hash)
    // A game of frames under way asks before Escape ends it: the first press arms, the sheet
    // says so, a second press ends and a click plays on. Neither touches the world or the
    // rules, so neither is part of the hash.
    bool quitArmed;
    int16_t escapeKeyLatch;
    TenFrames frames;  // a game of ten frames' rules, when on
    InstantReplay replay;  // of a game of frames' last ball (a view: no part of the hash)
};

// The game at its start, from the random seed that sets the first rack.
Game startGame(uint32_t seed);
// The same, as a game of ten frames for the players named, in turn (1 to kMostPlayers, each
// without a playerNameFault); with none, free play.
Game startGame(uint32_t seed, const std::vector<std::string>& players);

// The world the picture shows: the instant replay's while it plays, else the game's.
inline const World& shownWorld(const Game& game) {
    return replayShown(game.replay) ? game.replay.shown : game.world;
}

// Whether the picture keeps the pin deck in view: always in a game of frames, so that a count
// can be checked against the pins it counted until the next ball is brought, and an instant
// replay shows the deck too. Free play follows the ball into the pit.
inline bool holdsPinDeckInView(const Game& game) { return game.frames.on == flag::kOn; }

// Whether the picture shows the pins' collision spheres: only at 1, the value C toggles to.
inline bool showsCollisionSpheres(const Game& game) { return game.showCollisionSpheres == 1; }
