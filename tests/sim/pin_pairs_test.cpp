// The pin pairs keep each pin's sphere centres and box through the sub-step: every step must
// still end exactly as with each pair resolved on its own, which takes both pins afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sim/ball_motion.h"
#include "sim/contacts.h"
#include "sim/pin_motion.h"
#include "sim/step.h"
#include "sim_world.h"

namespace {

// The step's sub-steps in step.cpp's order, with every ordered pair of active pins resolved
// by resolvePinPinContact, which keeps nothing from one pair to the next.
void stepPairByPair() {
    dampBall();
    advanceBall();
    spinBall();
    limitBall();
    slidePins();
    tiltPins();
    clearContactFlags();
    placeCollisionSpheres();
    strikePinsWithBall();
    for (int j = 0; j < kPinCount; ++j) {
        if (pins[j].active != flag::kOn) continue;
        for (int k = 0; k < kPinCount; ++k)
            if (k != j && pins[k].active == flag::kOn)
                resolvePinPinContact(static_cast<int16_t>(j), static_cast<int16_t>(k));
    }
}

// The records' fields as bit patterns, one by one (never the padding between them).
class Fields {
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

std::vector<uint64_t> worldFields() {
    Fields f;
    visitWorldFields(f);
    return f.bits();
}

struct World {
    BallState ball;
    PinState pins[kPinCount];
};

World saveWorld() {
    World w{ball, {}};
    for (int i = 0; i < kPinCount; ++i) w.pins[i] = pins[i];
    return w;
}

void restoreWorld(const World& w) {
    ball = w.ball;
    for (int i = 0; i < kPinCount; ++i) pins[i] = w.pins[i];
}

void rowOfThreePins() {
    startFreshRack();
    isolatePin(0);
    for (int i = 0; i < 3; ++i) {
        pins[i].active = flag::kOn;
        pins[i].x = 4.25f * i;
        pins[i].z = 0;
    }
}

// Pin 0 stands just out of pin 1's reach until the ball, beside it, pushes it closer.
void ballPushesAPinIntoItsNeighbour() {
    startFreshRack();
    isolatePin(0, true);
    pins[1].active = flag::kOn;
    ball.x = 0;
    ball.z = 0;
    pins[0].x = 1;
    pins[0].z = -3;
    pins[1].x = 6.2f;
    pins[1].z = -3;
}

// The first ball leaves seven pins standing; the second scatters them.
void nextBallAfterAThrow() {
    startFreshRack();
    ball.x = 16;
    ball.vz = 0.4f;
    for (int i = 0; i < 700; ++i) stepSimulation();
    resetRack(lane::kPinStandingHeight, rack::kNextBall);
    ball.x = -8;
    ball.vz = 0.4f;
}

TEST(PinPairs, EveryStepEndsAsWithEachPairOnItsOwn) {
    struct Case {
        void (*setUp)();
        int steps;
        const char* why;
    } cases[] = {
        {rowOfThreePins, 3, "the first contact moves the middle pin of a row into the third"},
        {ballPushesAPinIntoItsNeighbour, 1, "the ball pushes a pin into its neighbour"},
        {nextBallAfterAThrow, 1500,
         "the pins that stood, reset and struck again: some tip where they stand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.setUp();
        int contacts = 0;
        bool same = true;
        for (int i = 0; i < c.steps && same; ++i) {
            const World before = saveWorld();
            stepPairByPair();
            const std::vector<uint64_t> expected = worldFields();
            restoreWorld(before);
            stepSimulation();
            const std::vector<uint64_t> got = worldFields();
            same = got == expected;
            EXPECT_TRUE(same) << "step " << i << ", field "
                              << std::mismatch(got.begin(), got.end(), expected.begin()).first -
                                     got.begin();
            for (const PinState& p : pins) contacts += p.touched == flag::kOn;
        }
        EXPECT_GT(contacts, 0) << "no pin met another: the case tests nothing";
    }
}

}  // namespace
