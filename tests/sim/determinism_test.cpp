// Determinism: a scripted game of several throws and resets hashes to a stored value, and two
// worlds playing it side by side stay equal at every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sim/step.h"
#include "sim/world_hash.h"
#include "sim_world.h"

namespace {

struct Throw {
    float startX;  // where the ball was steered before the throw
    float vz;
    float steer;  // vx held while the ball is on the lane for `steerSteps` steps
    int steerSteps;
    int steps;
    int16_t thenReset;  // rack::kFresh or rack::kNextBall
};

using rack::kFresh;
using rack::kNextBall;

// Straight, hooked both ways, into both gutters, slow, and one cut short by a fresh rack.
constexpr Throw kGame[] = {
    {0, 0.4f, 0, 0, 4000, kNextBall},          {-4, 0.35f, 0, 0, 4000, kFresh},
    {10, 0.4f, 0.12f, 150, 4000, kNextBall},   {15, 0.45f, -0.4f, 400, 4000, kNextBall},
    {3, 0.4f, 0.05f, 900, 5000, kFresh},       {-10, 0.3f, -0.08f, 300, 4500, kNextBall},
    {-12, 0.4f, 0.4f, 600, 3000, kFresh},      {2, 0.4f, 0, 0, 1500, kFresh},
    {-2, 0.38f, 0.02f, 2000, 5000, kNextBall},
};

// The records' fields as bit patterns, one by one (never the padding between them).
class FieldBits {
public:
    template <typename T>
    void add(T value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof value);
        bits_.push_back(bits);
    }
    void add(const Quaternion& q) { add(q.w), add(q.x), add(q.y), add(q.z); }
    const std::vector<uint64_t>& bits() const { return bits_; }

private:
    std::vector<uint64_t> bits_;
};

std::vector<uint64_t> fieldBits(const World& world) {
    FieldBits f;
    visitWorldFields(world, f);
    return f.bits();
}

// Plays the game on two worlds side by side, each step and reset on one then the other, and
// expects them alike after every one: a state shared between worlds (a global left in the
// simulation, a cache kept from one call to the next) would set them apart. Returns the first
// world's hash.
uint64_t playGameSideBySide() {
    World worlds[2]{};
    int steps = 0;
    int partedAfter = -1;  // the step after which the worlds were first found apart
    // hashWorld leaves out the random state, which sets the next fresh rack: compared apart.
    auto compare = [&] {
        const bool alike =
            hashWorld(worlds[0]) == hashWorld(worlds[1]) && worlds[0].random == worlds[1].random;
        if (!alike && partedAfter < 0) partedAfter = steps;
    };
    auto step = [&] {
        for (World& w : worlds) stepSimulation(w);
        ++steps;
        compare();
    };
    for (World& w : worlds) {
        w.random = 12345;
        resetRack(w, lane::kPinStandingHeight, kFresh);
    }
    compare();
    for (const Throw& t : kGame) {
        for (World& w : worlds) {
            w.ball.x = t.startX;
            w.ball.vz = t.vz;
        }
        for (int i = 0; i < t.steps; ++i) {
            for (World& w : worlds)
                if (i < t.steerSteps && w.ball.phase == phase::kOnLane) w.ball.vx = t.steer;
            step();
        }
        for (World& w : worlds) resetRack(w, lane::kPinStandingHeight, t.thenReset);
        compare();
    }
    // The last throw is left where it ended.
    for (World& w : worlds) {
        w.ball.x = -6;
        w.ball.vz = 0.4f;
    }
    for (int i = 0; i < 700; ++i) step();
    EXPECT_EQ(partedAfter, -1) << "the two worlds part after step " << partedAfter;
    const std::vector<uint64_t> first = fieldBits(worlds[0]), second = fieldBits(worlds[1]);
    EXPECT_TRUE(first == second)
        << "the two worlds end apart, from field "
        << std::mismatch(first.begin(), first.end(), second.begin()).first - first.begin();
    return hashWorld(worlds[0]);
}

// Recorded from this implementation; a change means the physics no longer replays old games.
constexpr uint64_t kGameHash = 0x56f159ec665b1fe5;

TEST(Determinism, AScriptedGameHashesToTheStoredValue) {
    const uint64_t hash = playGameSideBySide();
    EXPECT_EQ(hash, kGameHash) << "game hash 0x" << std::hex << hash;
}

}  // namespace
