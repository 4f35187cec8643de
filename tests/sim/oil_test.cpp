// The oil grid: blocks laid on it, the friction it leaves, its wear by the balls that run over
// it, and a game's worth of deliveries replayed to a stored fingerprint.
#include <gtest/gtest.h>

#include "sim/delivery.h"
#include "sim/oil_wear.h"

namespace {

using full_lane::Hand;

double units(const Oil& oil, int foot, int board) { return oil.units[foot][board - 1]; }

TEST(Oil, BlocksAddWhereTheyOverlapAndCoverTheirShareOfAFoot) {
    const Oil oil = layOil({{0, 40, 1, 39, 0.5}, {2.5, 10, 8, 32, 0.25}, {39.75, 60, 20, 20, 1}});
    struct Case {
        int foot, board;
        double expected;
        const char* why;
    } cases[] = {
        {0, 1, 0.5, "the first block alone"},
        {5, 8, 0.75, "both blocks, first board of the second"},
        {5, 32, 0.75, "last board of the second: boards are inclusive"},
        {5, 33, 0.5, "past the second's boards"},
        {2, 20, 0.5 + 0.125, "the second covers half of foot 2"},
        {10, 20, 0.5, "the second stops before foot 10"},
        {39, 20, 0.5 + 0.25, "the third covers a quarter of foot 39"},
        {40, 20, 1, "the first stops before foot 40"},
        {59, 20, 1, "the last foot"},
        {59, 19, 0, "dry"},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(units(oil, c.foot, c.board), c.expected) << c.why;
}

TEST(Oil, FrictionGoesFromDryToFullyOiledAndIsDryOffTheGrid) {
    const Oil oil = layOil({{0, 10, 1, 10, 0.5}, {0, 10, 11, 20, 1}, {0, 10, 21, 39, 2.5}});
    const double foot5 = full_lane::kFoulLineZ - 5.5 * 12;
    struct Case {
        double x, z, expected;
        const char* why;
    } cases[] = {
        {full_lane::boardX(5), foot5, 0.12, "half oiled"},
        {full_lane::boardX(15), foot5, 0.04, "fully oiled"},
        {full_lane::boardX(30), foot5, 0.04, "more than fully oiled is fully oiled"},
        {full_lane::boardX(15), full_lane::kFoulLineZ - 10.5 * 12, 0.20, "dry past the block"},
        {full_lane::boardX(15), full_lane::kFoulLineZ + 1, 0.20, "behind the foul line"},
        {full_lane::kLaneHalfWidth + 0.5, foot5, 0.20, "beside the lane"},
        {full_lane::boardX(15), 5, 0.20, "past the 60 ft"},
    };
    for (const Case& c : cases) EXPECT_NEAR(frictionAt(oil, c.x, c.z), c.expected, 1e-12) << c.why;
}

TEST(OilWear, ABallTakesOilFromItsPathAndCarriesSomePastThePatternsEnd) {
    const Oil fresh = layOil({{0, 40, 1, 39, 1}});
    Oil oil = fresh;
    bowl({20, 20, 17, 0, 0, Hand::kRight}, oil);  // straight down board 20
    for (int foot = 0; foot < kOilRows; ++foot) {
        SCOPED_TRACE(foot);
        for (int board : {19, 21}) ASSERT_EQ(units(oil, foot, board), units(fresh, foot, board));
        if (foot < 40) {
            EXPECT_LT(units(oil, foot, 20), 1);
        }
        // Carried on, less and less: the last foot is where the ball stopped, unworn.
        if (foot >= 40 && foot < 58) {
            EXPECT_GT(units(oil, foot, 20), 0);
            EXPECT_LT(units(oil, foot + 1, 20), units(oil, foot, 20));
        }
    }
}

TEST(OilWear, AGamesDeliveriesReplayToTheSameOil) {
    // The fingerprint of the oil and the last ball after twenty hooks down one lane: a change
    // of the ball's arithmetic, the friction or the wear changes it. The same from gcc and
    // clang, for x86-64, i686, aarch64 and WebAssembly.
    Oil oil = layOil({{0, 40, 1, 39, 0.2}, {0, 38, 6, 34, 0.4}, {0, 36, 11, 29, 0.4}});
    const Delivery d{30, 14, 17, 450, 70, Hand::kRight};
    for (int ball = 0; ball < 20; ++ball) bowl(d, oil);
    LaneBall last = releaseBall(d);
    while (last.z > full_lane::kEntryZ) {
        stepLaneBall(last, oil);
        wearOil(oil, last);
    }
    FieldHash hash;
    addOil(hash, oil);
    addLaneBall(hash, last);
    EXPECT_EQ(hash.value(), 0xf1db4cc9b2b8dad1ull);
}

}  // namespace
