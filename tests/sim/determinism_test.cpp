// Determinism: a scripted game of several throws and resets hashes to a stored value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "hash.h"
#include "sim/step.h"
#include "sim_world.h"

namespace {

// FNV-1a over the fields one by one (never the padding between them).
class Fnv1a {
public:
    template <typename T>
    void add(T value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        hash_.add(bytes, sizeof bytes);
    }
    // The sign of a zero is no part of the result.
    void add(float v) { add<float>(v == 0.0f ? 0.0f : v); }
    void add(double v) { add<double>(v == 0.0 ? 0.0 : v); }
    void add(const Quaternion& q) {
        add(q.w);
        add(q.x);
        add(q.y);
        add(q.z);
    }
    uint64_t value() const { return hash_.value(); }

private:
    Fnv1a64 hash_;
};

uint64_t hashWorld() {
    Fnv1a h;
    visitWorldFields(h);
    return h.value();
}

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

uint64_t playGame() {
    seedRandom(12345);
    buildGutterPathTable();
    resetRack(lane::kPinStandingHeight, kFresh);
    for (const Throw& t : kGame) {
        ball.x = t.startX;
        ball.vz = t.vz;
        for (int i = 0; i < t.steps; ++i) {
            if (i < t.steerSteps && ball.phase == phase::kOnLane) ball.vx = t.steer;
            stepSimulation();
        }
        resetRack(lane::kPinStandingHeight, t.thenReset);
    }
    // The last throw is left where it ended.
    ball.x = -6;
    ball.vz = 0.4f;
    for (int i = 0; i < 700; ++i) stepSimulation();
    return hashWorld();
}

// Recorded from this implementation; a change means the physics no longer replays old games.
constexpr uint64_t kGameHash = 0x56f159ec665b1fe5;

TEST(Determinism, AScriptedGameHashesToTheStoredValue) {
    const uint64_t first = playGame();
    EXPECT_EQ(first, kGameHash) << "game hash 0x" << std::hex << first;
    EXPECT_EQ(playGame(), first) << "a second run of the same game differs";
}

}  // namespace
