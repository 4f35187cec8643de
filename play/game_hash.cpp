// The one fingerprint of a game, for the recording, the replays and the tests.
#include "play/game_hash.h"

#include <cstdio>

#include "sim/field_count.h"
#include "sim/world_hash.h"

// A field added to the game or its rules stops the build here until hashGame takes it in or
// names it as no part of the game (then raise the count). Arrays count an element a field.
// Game: the world, eight fields hashed below, the rules, and four that are views or the
// program's own business (quitAsked, quitArmed, escapeKeyLatch, replay).
static_assert(aggregateFieldCount<Game>() == 1 + 8 + 1 + 4, "a field of Game is not hashed");
static_assert(aggregateFieldCount<TenFrames>() == 8 + kMostPlayers,
              "a field of TenFrames is not hashed");
static_assert(aggregateFieldCount<Bowler>() == kNameBytes + 2 * kMostBallsInGame + 1,
              "a field of Bowler is not hashed");

namespace {

void addBowler(FieldHash& h, const Bowler& bowler) {
    for (char c : bowler.name) h.add(c);
    for (int8_t pins : bowler.pins) h.add(pins);
    for (int16_t split : bowler.split) h.add(split);
    h.add(bowler.ballCount);
}

void addFrames(FieldHash& h, const TenFrames& frames) {
    h.add(frames.on);
    h.add(frames.playerCount);
    h.add(frames.turn);
    h.add(frames.watch);
    h.add(frames.standingAtThrow);
    h.add(frames.nextRack);
    h.add(frames.stepsSinceThrow);
    h.add(frames.stepsAtRest);
    for (const Bowler& bowler : frames.bowlers) addBowler(h, bowler);
}

}  // namespace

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
    // Free play hashes as it did before there were games of frames. The instant replay is a
    // view of a copy of the world: nothing it does reaches what is hashed.
    if (game.frames.on == flag::kOn) addFrames(h, game.frames);
    return h.value();
}

std::string gameHashText(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
