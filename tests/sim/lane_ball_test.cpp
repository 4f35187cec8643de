// The ball on the full lane against closed forms and symmetries: when and how fast it starts
// to roll, a ball with no spin or with a rolling spin, energy, which way side spin hooks, the
// left hand as the right hand's mirror, and the gutters.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/delivery.h"
#include "sim/oil_wear.h"

namespace {

using full_lane::Hand;
using lane_ball::kGravity;
using lane_ball::kGyrationRadius;
using lane_ball::kRadius;

constexpr double kMph = 17.6;  // in/s
constexpr double kPi = 3.14159265358979323846;

Oil uniformOil(double units) { return layOil({{0, 60, 1, 39, units}}); }

// A crown lopsided toward board 1, so that a mirror shows.
Oil lopsidedCrown() {
    return layOil({{0, 40, 1, 39, 0.2}, {0, 38, 3, 30, 0.4}, {0, 35, 9, 26, 0.5}});
}

double energy(const LaneBall& b) {  // per unit of mass
    const double k2 = kGyrationRadius * kGyrationRadius;
    return 0.5 * (b.vx * b.vx + b.vz * b.vz) + 0.5 * k2 * (b.wx * b.wx + b.wy * b.wy + b.wz * b.wz);
}

double speed(const LaneBall& b) { return std::hypot(b.vx, b.vz); }

// The contact point's speed over the lane: |v + w x (0, -R, 0)|.
double slip(const LaneBall& b) { return std::hypot(b.vx + kRadius * b.wz, b.vz - kRadius * b.wx); }

// Steps until the entry line (or a bound), calling `each` with the ball after every step.
template <typename Each>
LaneTrack run(const Delivery& d, const Oil& oil, Each each) {
    LaneBall ball = releaseBall(d);
    LaneTrack track = startTrack(d.hand, ball);
    for (int i = 0; i < 30000 && ball.z > full_lane::kEntryZ; ++i) {
        const LaneBall before = ball;
        stepLaneBall(ball, oil, &track);
        each(before, ball);
    }
    return track;
}

TEST(LaneBall, WithNoSpinOnUniformFrictionRollsWhereTheClosedFormSays) {
    // v = v0 R^2 / (R^2 + K^2), reached after (v0^2 - v^2) / (2 mu g).
    struct Case {
        double mph, oil, mu;
    } cases[] = {{5, 0, 0.20}, {12, 0, 0.20}, {17, 0, 0.20}, {25, 0, 0.20}, {5, 1, 0.04},
                 {8, 1, 0.04}, {12, 1, 0.04}, {12, 3, 0.04}, {9, 0.5, 0.12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mph << " mph, oil " << c.oil);
        const double v0 = c.mph * kMph;
        const double v =
            v0 * kRadius * kRadius / (kRadius * kRadius + kGyrationRadius * kGyrationRadius);
        const double distance = (v0 * v0 - v * v) / (2 * c.mu * kGravity);
        double rollingSpeed = 0;
        const LaneTrack track =
            run({20, 20, c.mph, 0, 0, Hand::kRight}, uniformOil(c.oil),
                [&](const LaneBall& before, const LaneBall& after) {
                    if (before.phase == lane_phase::kSliding && after.phase == lane_phase::kRolling)
                        rollingSpeed = speed(after);
                    if (after.phase == lane_phase::kRolling) {
                        ASSERT_LT(slip(after), 1e-9);
                    }
                });
        ASSERT_TRUE(track.rolled);
        EXPECT_NEAR(rollingSpeed, v, 0.005 * v);
        EXPECT_NEAR(full_lane::kFoulLineZ - track.rollZ, distance, 0.005 * distance);
    }
}

TEST(LaneBall, WithNoSpinOnADryLaneGoesStraightAlongItsLine) {
    struct Case {
        double stance, target;
    } cases[] = {{20, 20}, {25, 22}, {5, 7}, {39, 38}, {12, 12.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stance << " -> " << c.target);
        const double x0 = full_lane::boardX(c.stance);
        const double dx = full_lane::boardX(c.target) - x0;
        const double dz = full_lane::kArrowsZ - full_lane::kFoulLineZ;
        double worst = 0;
        run({c.stance, c.target, 17, 0, 0, Hand::kRight}, uniformOil(0),
            [&](const LaneBall&, const LaneBall& b) {
                // Distance from the line through the stance and the target.
                const double off =
                    ((b.x - x0) * dz - (b.z - full_lane::kFoulLineZ) * dx) / std::hypot(dx, dz);
                worst = std::max(worst, std::fabs(off));
                ASSERT_EQ(b.phase == lane_phase::kGutter, false);
            });
        EXPECT_LT(worst, 1e-9);
    }
}

TEST(LaneBall, ReleasedWithTheSpinOfItsRollRollsAtOnceAndKeepsItsSpeedAndLine) {
    // rpm whose forward roll matches the speed: v = w R.
    struct Case {
        int rpm;
        double stance, target;
        Hand hand;
    } cases[] = {{250, 20, 20, Hand::kRight},
                 {400, 30, 27, Hand::kRight},
                 {600, 10, 12, Hand::kLeft},
                 {310, 1, 2, Hand::kLeft}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        const double mph = c.rpm * 2 * kPi / 60 * kRadius / kMph;
        const Delivery d{c.stance, c.target, mph, c.rpm, 0, c.hand};
        const LaneBall released = releaseBall(d);
        LaneBall last = released;
        const LaneTrack track = run(d, lopsidedCrown(), [&](const LaneBall&, const LaneBall& b) {
            ASSERT_EQ(b.phase, lane_phase::kRolling);
            ASSERT_LT(slip(b), 1e-9);
            last = b;
        });
        ASSERT_TRUE(track.rolled);
        EXPECT_GT(track.rollZ, full_lane::kFoulLineZ - 0.01);
        EXPECT_NEAR(last.vx, released.vx, 1e-9);
        EXPECT_NEAR(last.vz, released.vz, 1e-9);
        EXPECT_NEAR(speed(last), mph * kMph, 1e-9);
        // The track meets the pins on the line, at its angle and its speed.
        const TrackFigures f = trackFigures(track);
        EXPECT_NEAR(f.rollFt, 0, 1e-3);
        EXPECT_NEAR(f.entryBoard, c.stance + (c.target - c.stance) * 59 / 15, 1e-9);
        const double towardHigher = c.hand == Hand::kRight ? 1 : -1;
        const double angle = std::atan((c.target - c.stance) * full_lane::kBoardWidth / 180);
        EXPECT_NEAR(f.entryDeg, towardHigher * angle * 180 / kPi, 1e-9);
        EXPECT_NEAR(f.pinsMph, mph, 1e-9);
    }
}

TEST(LaneBall, ReleasedItSpinsAboutItsLineForSideSpinAndAcrossItForForwardRoll) {
    struct Case {
        double stance, target, axis;
        Hand hand;
    } cases[] = {{20, 20, 90, Hand::kRight}, {30, 12, 90, Hand::kRight},
                 {8, 14, 90, Hand::kLeft},   {33, 16, 0, Hand::kRight},
                 {5, 15, 0, Hand::kLeft},    {25, 10, 45, Hand::kRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stance << " -> " << c.target << ", axis " << c.axis);
        const LaneBall b = releaseBall({c.stance, c.target, 17, 300, c.axis, c.hand});
        const double w = std::hypot(b.wx, b.wz), v = speed(b);
        EXPECT_EQ(b.wy, 0.0);
        EXPECT_NEAR(w, 300 * 2 * kPi / 60, 1e-9);
        // cos of the angle between the spin and the velocity: -1 points back up the line.
        const double along = (b.wx * b.vx + b.wz * b.vz) / (w * v);
        const double side = std::sin(c.axis * kPi / 180);
        EXPECT_NEAR(along, c.hand == Hand::kRight ? -side : side, 1e-12);
        // The forward part turns the way a ball rolling along the line turns: it cuts the slip.
        const double forward = std::cos(c.axis * kPi / 180);
        const double cut =
            (v * v - (b.vx * (b.vx + kRadius * b.wz) + b.vz * (b.vz - kRadius * b.wx))) / v;
        EXPECT_NEAR(cut, forward * w * kRadius, 1e-9);
    }
}

// A right-hander's deliveries from a straight ball to a two-hander's, most toward the pocket,
// and each mirrored for a left-hander. None runs along a line between two boards, where the
// mirror would find the cell on the other side.
std::vector<Delivery> someDeliveries() {
    std::vector<Delivery> deliveries = {
        {17.4, 17.7, 17, 0, 0, Hand::kRight},  {20, 12, 15, 250, 30, Hand::kRight},
        {25, 11, 17, 300, 45, Hand::kRight},   {26, 13, 17, 350, 60, Hand::kRight},
        {30, 12.5, 18, 450, 75, Hand::kRight}, {27, 14.5, 20, 500, 80, Hand::kRight},
        {23, 11, 16, 600, 90, Hand::kRight},   {10, 8, 5, 150, 20, Hand::kRight},
        {35, 20, 25, 600, 45, Hand::kRight},   {18, 15, 12, 400, 0, Hand::kRight}};
    const size_t right = deliveries.size();
    for (size_t i = 0; i < right; ++i) {
        Delivery left = deliveries[i];
        left.stanceBoard = 40 - left.stanceBoard;
        left.targetBoard = 40 - left.targetBoard;
        left.hand = Hand::kLeft;
        deliveries.push_back(left);
    }
    return deliveries;
}

TEST(LaneBall, EnergyNeverGrows) {
    const Oil oil = lopsidedCrown();
    for (const Delivery& d : someDeliveries()) {
        SCOPED_TRACE(testing::Message() << d.rpm << " rpm, axis " << d.axisDeg);
        run(d, oil, [&](const LaneBall& before, const LaneBall& after) {
            ASSERT_LE(energy(after), energy(before) * (1 + 1e-12));
        });
    }
}

TEST(LaneBall, SideSpinHooksARightHandersBallTowardTheHigherBoardsALeftHandersTowardTheLower) {
    for (double axis : {30.0, 60.0, 90.0}) {
        for (Hand hand : {Hand::kRight, Hand::kLeft}) {
            SCOPED_TRACE(testing::Message()
                         << "axis " << axis << (hand == Hand::kRight ? " right" : " left"));
            // Toward the higher boards is -x.
            const double higher = hand == Hand::kRight ? 1 : -1;
            const double x0 = full_lane::boardX(20);
            double last = x0;
            run({20, 20, 16, 350, axis, hand}, uniformOil(0.5),
                [&](const LaneBall&, const LaneBall& b) {
                    ASSERT_LE(higher * (b.x - x0), 1e-9);  // never toward the lower boards
                    last = b.x;
                });
            EXPECT_LT(higher * (last - x0), -full_lane::kBoardWidth);
        }
    }
}

TEST(LaneBall, ALeftHandedDeliveryOnTheMirroredLaneTakesTheMirroredPath) {
    Oil rightOil = lopsidedCrown(), leftOil = mirrorOil(rightOil);
    // The same deliveries on the same lanes, worn by those before them.
    for (const Delivery& right : someDeliveries()) {
        if (right.hand != Hand::kRight) continue;
        SCOPED_TRACE(testing::Message() << right.rpm << " rpm, axis " << right.axisDeg);
        Delivery left = right;
        left.hand = Hand::kLeft;
        left.stanceBoard = 40 - right.stanceBoard;
        left.targetBoard = 40 - right.targetBoard;
        LaneBall r = releaseBall(right), l = releaseBall(left);
        LaneTrack rightTrack = startTrack(right.hand, r), leftTrack = startTrack(left.hand, l);
        while (r.z > full_lane::kEntryZ) {
            stepLaneBall(r, rightOil, &rightTrack);
            stepLaneBall(l, leftOil, &leftTrack);
            wearOil(rightOil, r);
            wearOil(leftOil, l);
            ASSERT_NEAR(l.x, -r.x, 1e-3);
            ASSERT_NEAR(l.z, r.z, 1e-3);
            ASSERT_EQ(l.phase, r.phase);
        }
        const TrackFigures fr = trackFigures(rightTrack), fl = trackFigures(leftTrack);
        EXPECT_NEAR(fl.breakpointBoard, 40 - fr.breakpointBoard, 1e-3);
        EXPECT_NEAR(fl.breakpointFt, fr.breakpointFt, 1e-3);
        ASSERT_EQ(fl.entered, fr.entered);
        if (!fr.entered) continue;
        EXPECT_NEAR(fl.entryBoard, 40 - fr.entryBoard, 1e-3);
        EXPECT_NEAR(fl.entryDeg, fr.entryDeg, 1e-3);
    }
    for (int row = 0; row < kOilRows; ++row)
        for (int column = 0; column < kOilBoards; ++column)
            ASSERT_NEAR(leftOil.units[row][kOilBoards - 1 - column], rightOil.units[row][column],
                        1e-5);
}

TEST(LaneBall, PastTheLanesEdgeRunsDownTheGutterAndReachesNoPins) {
    struct Case {
        double stance, target, edge;
    } cases[] = {{3, 1, full_lane::kLaneHalfWidth}, {37, 39, -full_lane::kLaneHalfWidth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        LaneBall last{};
        const LaneTrack track = run({c.stance, c.target, 15, 0, 0, Hand::kRight}, uniformOil(1),
                                    [&](const LaneBall&, const LaneBall& b) { last = b; });
        EXPECT_EQ(last.phase, lane_phase::kGutter);
        EXPECT_EQ(last.x, c.edge);
        EXPECT_LE(last.z, full_lane::kEntryZ);
        EXPECT_TRUE(track.gutter);
        EXPECT_FALSE(track.entered);
    }
}

TEST(LaneTrack, TheBreakpointIsThePathsFarthestPointTowardTheHandsSide) {
    const Oil oil = lopsidedCrown();
    for (const Delivery& d : someDeliveries()) {
        SCOPED_TRACE(testing::Message() << d.rpm << " rpm, axis " << d.axisDeg);
        const double side = d.hand == Hand::kRight ? 1 : -1;
        LaneBall farthest = releaseBall(d);
        const LaneTrack track = run(d, oil, [&](const LaneBall&, const LaneBall& b) {
            const bool onTheLane = b.phase != lane_phase::kGutter && b.z > full_lane::kEntryZ;
            if (onTheLane && side * b.x > side * farthest.x) farthest = b;
        });
        // At least as far out as any step ends, and within a step's run of the farthest.
        EXPECT_GE(side * track.breakX, side * farthest.x);
        EXPECT_NEAR(track.breakX, farthest.x, 0.05);
        EXPECT_NEAR(track.breakZ, farthest.z, 0.5);
    }
}

}  // namespace
