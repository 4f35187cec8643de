// Deliveries on the shipped house shot: each bowler's style has a line to the pocket, and a
// game's wear makes the same delivery turn earlier. Their track lines are printed for the
// record.
#include <gtest/gtest.h>

#include <cstdio>

#include "session/oil_pattern.h"
#include "sim/delivery.h"

namespace {

using full_lane::Hand;

Oil houseShot() {
    const OilPatternFile house = readOilPattern("house", LANEBROOK_DATA_SOURCE);
    EXPECT_TRUE(house.parse.ok) << house.parse.error;
    return layOil(house.parse.blocks);
}

TEST(HouseShot, EachStyleHasALineToThePocket) {
    const Delivery deliveries[] = {
        {19, 18.5, 17, 0, 0, Hand::kRight},     // a straight ball
        {17, 11.5, 15, 250, 30, Hand::kRight},  // a stroker
        {26, 13, 17, 350, 60, Hand::kRight},    // a tweener
        {33, 16, 18, 450, 75, Hand::kRight},    // a cranker
        {32, 20, 20, 500, 80, Hand::kRight},    // a two-hander, still skidding at the pins
    };
    const Oil fresh = houseShot();
    for (const Delivery& d : deliveries) {
        Oil oil = fresh;
        const LaneTrack track = bowl(d, oil);
        std::printf("%s\n", deliveryTrackLine(1, d, track).c_str());
        const TrackFigures f = trackFigures(track);
        ASSERT_TRUE(f.entered) << d.rpm;
        EXPECT_NEAR(f.entryBoard, 17.5, 0.5) << d.rpm;  // between the 1 and 3 pins
    }
}

TEST(HouseShot, AGamesWearMakesTheSameDeliveryTurnEarlierAndEnterSteeper) {
    const Delivery d{32, 20, 20, 500, 80, Hand::kRight};
    Oil oil = houseShot();
    const LaneTrack first = bowl(d, oil);
    LaneTrack twentieth{};
    for (int ball = 2; ball <= 20; ++ball) twentieth = bowl(d, oil);
    std::printf("%s\n%s\n", deliveryTrackLine(1, d, first).c_str(),
                deliveryTrackLine(20, d, twentieth).c_str());
    const TrackFigures a = trackFigures(first), b = trackFigures(twentieth);
    EXPECT_LT(b.breakpointFt, a.breakpointFt - 1);
    EXPECT_GT(b.breakpointBoard, a.breakpointBoard);  // it turns before it gets as far out
    ASSERT_TRUE(a.entered && b.entered);
    EXPECT_GT(b.entryDeg, a.entryDeg + 0.5);
    EXPECT_FALSE(a.rolled);  // ball 1 skids to the pins; ball 20 finds the friction to roll
    EXPECT_TRUE(b.rolled);
}

}  // namespace
