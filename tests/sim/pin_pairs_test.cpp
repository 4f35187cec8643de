// The pin pairs within one step: every ordered pair of active pins once, (j, k) for j then k in
// index order, each taking both pins where the pairs before it left them. The arrangements are
// laid so that another order, or a pin not retaken after a push, ends somewhere else.
#include <gtest/gtest.h>

#include <cstdint>

#include "sim/contacts.h"
#include "sim/step.h"
#include "sim/world_hash.h"
#include "sim_world.h"

namespace {

// Pins 0, 1 and 2 alone in play, upright and at rest at x = xs[i] on z 0; the ball out of play.
// At rest a contact only parts the pins: no velocity, no tipping, just x and `touched`.
World threePinsAt(const float (&xs)[3]) {
    World world = freshRackWorld();
    isolatePin(world, 0);
    for (int i = 0; i < 3; ++i) {
        world.pins[i].active = flag::kOn;
        world.pins[i].x = xs[i];
        world.pins[i].z = 0;
    }
    return world;
}

// Two upright pins meet when their bodies are under 5 apart; a contact moves the second pin of
// the pair away by its share of the old gap, then the first from the second's new place, so
// the first moves further. Expected x worked out independently in float32/double arithmetic.
TEST(PinPairs, EachPairTakesItsPinsWhereTheEarlierPairsLeftThem) {
    struct Case {
        float start[3];
        float once[3];  // after one pass over the pairs
        int16_t touchedOnce[3];
        float twice[3];  // after a second pass, in which every pin is met
        const char* why;
    } cases[] = {
        {{0, 4.6f, 9.75f},
         {-0.211305663f, 4.77371788f, 9.77851772f},
         {flag::kOn, flag::kOn, flag::kOn},
         {-0.219531566f, 4.78005409f, 9.7803936f},
         "(0, 1) pushes pin 1 from 5.15 to 4.95 of pin 2: (1, 2) meets pin 1 where it now is"},
        {{0, 4.6f, -5.15f},
         {-0.185707003f, 4.81328344f, -5.18623543f},
         {flag::kOn, flag::kOn, flag::kOn},
         {-0.186247483f, 4.81383848f, -5.18625021f},
         "(0, 1) pushes pin 0 from 5.15 to 4.94 of pin 2: (0, 2) meets pin 0 where it now is"},
        {{0, 5.2f, 9.2f},
         {0, 4.67278337f, 9.67912102f},
         {flag::kOff, flag::kOn, flag::kOn},
         {-0.174245209f, 4.75330305f, 9.76525879f},
         "(1, 2) and (2, 1) push pin 1 into pin 0's reach after (0, 1) and (1, 0) are done: "
         "pin 0 is met in the next pass; pin 1, first of the pair, moves further than pin 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        World world = threePinsAt(c.start);
        resolvePinPairs(world.pins);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(world.pins[i].x, c.once[i]) << "pin " << i;
            EXPECT_EQ(world.pins[i].touched, c.touchedOnce[i]) << "pin " << i;
        }
        for (PinState& p : world.pins) p.touched = flag::kOff;
        resolvePinPairs(world.pins);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(world.pins[i].x, c.twice[i]) << "pin " << i;
            EXPECT_EQ(world.pins[i].touched, flag::kOn) << "pin " << i;
        }
    }
}

// Pin 0 stands 5.2 from pin 1, out of its reach, until the ball beside it pushes it 0.46 closer
// in the same step: the pairs must take the pins as the ball's contacts left them.
TEST(PinPairs, ThePairsMeetThePinsWhereTheBallPushedThem) {
    for (bool ballLive : {true, false}) {
        SCOPED_TRACE(ballLive ? "the ball pushes pin 0" : "the ball out of play");
        World world = freshRackWorld();
        isolatePin(world, 0, ballLive);
        world.pins[1].active = flag::kOn;
        world.ball.x = 0;
        world.ball.z = 0;
        world.pins[0].x = 1;
        world.pins[0].z = -3;
        world.pins[1].x = 6.2f;
        world.pins[1].z = -3;
        stepSimulation(world);
        EXPECT_EQ(world.pins[0].x > 1.0f, ballLive);
        EXPECT_EQ(world.pins[1].touched, ballLive ? flag::kOn : flag::kOff);
        EXPECT_EQ(world.pins[1].x > 6.2f, ballLive);
    }
}

// The pins that stood after a first ball, reset and struck again: many meet while tipping where
// they stand, their spheres off their axes. Recorded from this implementation after checking,
// step by step, that it equals resolving every pair on its own with both pins taken afresh.
constexpr uint64_t kNextBallHash = 0x5afc78059e5ac2fe;

TEST(PinPairs, TippingPinsStruckByTheNextBallEndAsRecorded) {
    World world = freshRackWorld();
    world.ball.x = 16;
    world.ball.vz = 0.4f;
    for (int i = 0; i < 700; ++i) stepSimulation(world);
    resetRack(world, lane::kPinStandingHeight, rack::kNextBall);
    world.ball.x = -8;
    world.ball.vz = 0.4f;
    int tippedContacts = 0;
    for (int i = 0; i < 1500; ++i) {
        stepSimulation(world);
        for (const PinState& p : world.pins)
            tippedContacts += p.active == flag::kOn && p.touched == flag::kOn &&
                              (p.tiltX != 0.0f || p.tiltZ != 0.0f);
    }
    EXPECT_GT(tippedContacts, 0) << "no tipped pin met another: the case tests nothing";
    const uint64_t hash = hashWorld(world);
    EXPECT_EQ(hash, kNextBallHash) << "world hash 0x" << std::hex << hash;
}

}  // namespace
