// World records: the random generator, the rack reset, the gutter path and the sphere placement;
// the count of a struct's fields that keeps the hash whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/field_count.h"
#include "sim_world.h"

namespace {

// The draws of the 32-bit linear congruential sequence from seed 1 (the well-known sequence
// of that generator), and the yaws r * 360 / 32768 they give.
constexpr int kDrawsFromSeed1[] = {41,    18467, 6334,  26500, 19169,
                                   15724, 11478, 29358, 26962, 24464};
constexpr int16_t kYawsFromSeed1[kPinCount] = {0, 202, 69, 291, 210, 172, 126, 322, 296, 268};

// Scatters the world: every field of every pin disturbed.
void knockAbout(PinState& p, float tilt) {
    p.x += 3;
    p.z -= 5;
    p.y = 1;
    p.vx = 0.5f;
    p.vz = -0.25f;
    p.offDeck = off_deck::kDropping;
    p.fall = fall::kTwoOver;
    p.dropSpeed = 0.01f;
    p.drop = -3;
    p.tiltX = tilt;
    p.tiltZ = 0;
    p.tiltRateX = 1;
    p.tiltRateZ = -1;
    p.touched = flag::kOn;
    p.lift = 1;
    p.orientation = {0.8, 0.6, 0, 0};
}

void expectPinReset(const PinState& p, int i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.x, lane::kRackSpots[i].x);
    EXPECT_EQ(p.z, lane::kRackSpots[i].z);
    EXPECT_EQ(p.y, lane::kPinStandingHeight);
    EXPECT_EQ(p.vx, 0.0f);
    EXPECT_EQ(p.vz, 0.0f);
    EXPECT_EQ(p.offDeck, off_deck::kOnDeck);
    EXPECT_EQ(p.fall, fall::kNone);
    EXPECT_EQ(p.dropSpeed, 0.0f);
    EXPECT_EQ(p.drop, 0.0f);
    EXPECT_EQ(p.tiltX, 0.0f);
    EXPECT_EQ(p.tiltZ, 0.0f);
    EXPECT_EQ(p.tiltRateX, 0.0f);
    EXPECT_EQ(p.tiltRateZ, 0.0f);
    EXPECT_EQ(p.touched, flag::kOff);
    EXPECT_EQ(p.lift, 0.0f);
    EXPECT_EQ(p.orientation.w, 1.0);
    EXPECT_EQ(p.orientation.x, 0.0);
    for (int k = 0; k < kSpheresPerPin; ++k) {
        EXPECT_EQ(p.sphere[k].w, 1.0);
        EXPECT_EQ(p.sphere[k].x, 0.0);
        EXPECT_EQ(p.sphere[k].y, lane::kSphereHeight[k]);
        EXPECT_EQ(p.sphere[k].z, 0.0);
    }
}

void expectBallAtStart(const BallState& ball) {
    EXPECT_EQ(ball.x, lane::kBallStartX);
    EXPECT_EQ(ball.y, lane::kBallRadius);
    EXPECT_EQ(ball.z, lane::kBallStartZ);
    EXPECT_EQ(ball.phase, phase::kOnLane);
    EXPECT_EQ(ball.live, flag::kOn);
    EXPECT_EQ(ball.dropSpeed, 0.0f);
    EXPECT_EQ(ball.vx, 0.0f);
    EXPECT_EQ(ball.vz, 0.0f);
    EXPECT_EQ(ball.gutter, gutter::kNone);
    EXPECT_EQ(ball.atBackWall, flag::kOff);
    EXPECT_EQ(ball.gutterTilt, 0.0f);
    EXPECT_EQ(ball.orientation.w, 1.0);
    EXPECT_EQ(ball.orientation.z, 0.0);
}

void throwBallAround(BallState& ball) {
    ball = BallState{-3,           -30,  -10,   phase::kInPit,  flag::kOff, 0.05f,
                     {0, 1, 0, 0}, 0.3f, -0.1f, gutter::kPlusX, flag::kOn,  89};
}

// How many draws take the generator from seed 1 to `state`; -1 for none up to 100.
int drawsSinceSeed1(uint32_t state) {
    uint32_t fromSeed1 = 1;
    for (int n = 0; n <= 100; ++n) {
        if (fromSeed1 == state) return n;
        drawRandom(fromSeed1);
    }
    return -1;
}

TEST(Random, FollowsTheLinearCongruentialSequence) {
    uint32_t state = 1;
    for (int expected : kDrawsFromSeed1) EXPECT_EQ(drawRandom(state), expected);
    // The first draw after the edge seeds, worked by hand. Seed 0: the state becomes 2531011
    // = 38 * 65536 + 40643, so 38. Seed 2^32 - 1 is -1 modulo 2^32: the state becomes
    // 2531011 - 214013 = 2316998 = 35 * 65536 + 23238, so 35 (it wraps, never overflows).
    struct EdgeSeed {
        uint32_t seed;
        int firstDraw;
    } edges[] = {{0, 38}, {0xFFFFFFFFu, 35}};
    for (const EdgeSeed& c : edges) {
        uint32_t state = c.seed;
        EXPECT_EQ(drawRandom(state), c.firstDraw) << "seed " << c.seed;
    }
}

TEST(ResetRack, FreshRackStandsTenPinsWithNewYaws) {
    World world = freshRackWorld();
    world.random = 1;
    for (PinState& p : world.pins) knockAbout(p, 30);
    world.pins[4].active = flag::kOff;
    throwBallAround(world.ball);
    resetRack(world, lane::kPinStandingHeight, rack::kFresh);
    for (int i = 0; i < kPinCount; ++i) {
        expectPinReset(world.pins[i], i);
        EXPECT_EQ(world.pins[i].active, flag::kOn);
        EXPECT_EQ(world.pins[i].yaw, kYawsFromSeed1[i]);
    }
    expectBallAtStart(world.ball);
    EXPECT_EQ(drawsSinceSeed1(world.random), 10);
}

TEST(ResetRack, NextBallOnAnUntouchedRackKeepsEveryPinAndDrawsNothing) {
    World world = freshRackWorld();
    world.random = 1;
    throwBallAround(world.ball);
    for (PinState& p : world.pins) p.vx = 0.2f;  // slid but not tilted: back on its spot, in play
    resetRack(world, lane::kPinStandingHeight, rack::kNextBall);
    for (int i = 0; i < kPinCount; ++i) {
        expectPinReset(world.pins[i], i);
        EXPECT_EQ(world.pins[i].active, flag::kOn);
        EXPECT_EQ(world.pins[i].yaw, kYawsFromSeed1[i]);
    }
    expectBallAtStart(world.ball);
    EXPECT_EQ(drawsSinceSeed1(world.random), 0);
}

TEST(ResetRack, NextBallSweepsTiltedPinsAndKeepsTheStandingOnes) {
    struct Case {
        float tiltX, tiltZ;
        int16_t wasActive;
        int16_t expectedActive;
        const char* why;
    } cases[] = {
        {0, 0, flag::kOn, flag::kOn, "standing: stays"},
        {90, 0, flag::kOn, flag::kOff, "lying: swept"},
        {0, -1e-6f, flag::kOn, flag::kOff, "tilted by a hair, upright to the eye: swept"},
        {0, 0, flag::kOff, flag::kOff, "removed before: stays removed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        World world = freshRackWorld();
        world.pins[3].tiltX = c.tiltX;
        world.pins[3].tiltZ = c.tiltZ;
        world.pins[3].active = c.wasActive;
        resetRack(world, lane::kPinStandingHeight, rack::kNextBall);
        EXPECT_EQ(world.pins[3].active, c.expectedActive);
        expectPinReset(world.pins[3], 3);
        EXPECT_EQ(world.pins[5].active, flag::kOn);
    }
}

TEST(ResetRack, OneStandingPinIsAllThatRemains) {
    World world = freshRackWorld();
    for (int i = 0; i < kPinCount; ++i)
        if (i != 7) knockAbout(world.pins[i], i % 2 ? 90.0f : -0.5f);
    resetRack(world, lane::kPinStandingHeight, rack::kNextBall);
    for (int i = 0; i < kPinCount; ++i)
        EXPECT_EQ(world.pins[i].active, i == 7 ? flag::kOn : flag::kOff) << i;
}

TEST(ResetRack, NextBallAfterEveryPinIsDownIsAFreshRack) {
    // The next ball, and values outside rack::
    for (int16_t asked : {rack::kNextBall, int16_t{2}, int16_t{-1}}) {
        SCOPED_TRACE(asked);
        World world = freshRackWorld();
        for (int i = 0; i < kPinCount; ++i) {
            knockAbout(world.pins[i], 45);
            if (i % 3 == 0) world.pins[i].active = flag::kOff;  // some gone, the others tilted
            world.pins[i].yaw = 999;
        }
        world.random = 1;
        resetRack(world, lane::kPinStandingHeight, asked);
        for (int i = 0; i < kPinCount; ++i) {
            EXPECT_EQ(world.pins[i].active, flag::kOn);
            EXPECT_EQ(world.pins[i].yaw, kYawsFromSeed1[i]);
        }
    }
}

TEST(ResetRack, AnyValueOtherThanOneIsTheNextBall) {
    World world = freshRackWorld();
    world.pins[0].tiltX = 10;
    resetRack(world, lane::kPinStandingHeight, 2);
    EXPECT_EQ(world.pins[0].active, flag::kOff);
    EXPECT_EQ(world.pins[1].active, flag::kOn);
}

TEST(GutterPath, EntriesFollowTheArcAndTheDrift) {
    const Quaternion& e0 = gutterPath().entry[0];
    EXPECT_EQ(e0.w, 1.0);
    EXPECT_EQ(e0.x, 0.0);
    EXPECT_EQ(e0.y, 4.0);
    EXPECT_EQ(e0.z, 0.0);
    // Entry i is (1, 0, 4, 0) turned 2i degrees about z, (cos i, -4 sin i, 4 cos i, sin i) as
    // (w, x, y, z), less the drifts 0.0075 i in x and 0.01 i in y. Worked out independently to
    // ten places: sin 1 = cos 89 = 0.0174524064, cos 1 = sin 89 = 0.9998476952,
    // sin 45 = cos 45 = 0.7071067812.
    struct Entry {
        int i;
        double w, x, y, z;
    } entries[] = {
        {1, 0.9998476952, -0.0773096257, 3.9893907806, 0.0174524064},
        {45, 0.7071067812, -3.1659271247, 2.3784271247, 0.7071067812},
        {89, 0.0174524064, -4.6668907806, -0.8201903743, 0.9998476952},
    };
    for (const Entry& c : entries) {
        SCOPED_TRACE(c.i);
        const Quaternion& e = gutterPath().entry[c.i];
        // The degree constant and the drift constants are float32: a few 1e-8 off the ideal.
        EXPECT_NEAR(e.w, c.w, 1e-7);
        EXPECT_NEAR(e.x, c.x, 1e-6);
        EXPECT_NEAR(e.y, c.y, 1e-6);
        EXPECT_NEAR(e.z, c.z, 1e-7);
    }
}

TEST(CollisionSpheres, FollowTheOrientationAndTheLift) {
    struct Case {
        Quaternion orientation;
        float lift;
        double dx, dz, y;  // per unit of sphere height, and the fixed height
        const char* why;
    } cases[] = {
        {{1, 0, 0, 0}, 0, 0, 0, 0, "upright: along y"},
        {{std::sqrt(0.5), std::sqrt(0.5), 0, 0}, 2.5f, 0, 1, 2.5, "90 about x, lying toward +z"},
        {{std::sqrt(0.5), 0, 0, std::sqrt(0.5)}, 2.5f, -1, 0, 2.5, "90 about z, lying toward -x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        World world = freshRackWorld();
        world.pins[2].orientation = c.orientation;
        world.pins[2].lift = c.lift;
        world.pins[2].active = flag::kOff;  // placed whatever `active`
        placeCollisionSpheres(world);
        for (int k = 0; k < kSpheresPerPin; ++k) {
            const Quaternion& s = world.pins[2].sphere[k];
            const double h = lane::kSphereHeight[k];
            EXPECT_NEAR(s.w, 1.0, 1e-12);
            EXPECT_NEAR(s.x, c.dx * h, 1e-12);
            EXPECT_NEAR(s.z, c.dz * h, 1e-12);
            EXPECT_NEAR(s.y, c.y == 0 ? h : c.y, 1e-12);
        }
    }
}

}  // namespace

// The counter behind the hash's guards: a struct member counts once, an array one per element,
// and members that are not plain numbers count too.
namespace field_count_cases {
struct Flat { float a; int16_t b; };
struct Nested { Flat flat; Quaternion q; double d; };
struct WithArrays { int8_t bytes[3]; Flat flats[2]; bool done; };
struct WithString { std::string name; int32_t n; };
static_assert(aggregateFieldCount<Flat>() == 2);
static_assert(aggregateFieldCount<Nested>() == 3);
static_assert(aggregateFieldCount<WithArrays>() == 3 + 2 + 1);
static_assert(aggregateFieldCount<WithString>() == 2);
}  // namespace field_count_cases
