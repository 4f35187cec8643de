// The tick: controls on every tick, the physics step on every stepDivisor-th, by the signed
// remainder of a counter that wraps past 2^31.
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "play/tick.h"
#include "sim/lane_geometry.h"
#include "tests/play/controls_test_world.h"

namespace {

class TickTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ball.vz = 0.4f;  // thrown: every physics step moves it along the lane
    }

    // Runs `ticks` ticks and returns the tickCount of each tick that ran a physics step.
    std::vector<int32_t> ticksWithAStep(int ticks) {
        std::vector<int32_t> stepped;
        for (int i = 0; i < ticks; ++i) {
            const int32_t tick = game.tickCount;
            const float zBefore = ball.z;
            runTicks(1);
            if (ball.z != zBefore) stepped.push_back(tick);
        }
        return stepped;
    }
};

struct DivisorCase {
    int16_t divisor;
    std::vector<int32_t> expected;
};
void PrintTo(const DivisorCase& c, std::ostream* os) { *os << "divisor " << c.divisor; }

class StepDivisor : public TickTest, public ::testing::WithParamInterface<DivisorCase> {};

TEST_P(StepDivisor, StepsOnTheMultiplesOfTheDivisor) {
    game.stepDivisor = GetParam().divisor;
    EXPECT_EQ(ticksWithAStep(15), GetParam().expected);
    EXPECT_EQ(game.tickCount, 15);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepDivisor,
    ::testing::Values(DivisorCase{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                      DivisorCase{3, {0, 3, 6, 9, 12}}, DivisorCase{7, {0, 7, 14}},
                      DivisorCase{50, {0}}));

TEST_F(TickTest, ADivisorChangedByTheControlsGovernsTheSameTick) {
    game.tickCount = 5;
    hold(vk::kDown);  // 1 -> 2 on tick 5: 5 % 2 != 0
    EXPECT_EQ(ticksWithAStep(1), std::vector<int32_t>{});
    EXPECT_EQ(pointerReads, 1) << "the pointer reading used the divisor of 1 it found on entry";
    release(vk::kDown);
    EXPECT_EQ(ticksWithAStep(3), (std::vector<int32_t>{6, 8}));
}

TEST_F(TickTest, ResetByTheControlsComesBeforeTheSameTicksStep) {
    ball.z = -25.0f;
    click(MouseButton::Left);  // beyond the lane: next ball, then this tick's step
    runTicks(1);
    EXPECT_EQ(ball.z, lane::kBallStartZ);  // the fresh ball is at rest: the step leaves it there
    EXPECT_EQ(ball.vz, 0.0f);
}

TEST_F(TickTest, SignedRemainderAfterTheCounterWraps) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    game.tickCount = kMax - 2;
    game.stepDivisor = 3;
    // Truncating remainders: kMax - 1 is a multiple of 3, then kMin + 2 and kMin + 5.
    EXPECT_EQ(ticksWithAStep(9), (std::vector<int32_t>{kMax - 1, kMin + 2, kMin + 5}));
    EXPECT_EQ(game.tickCount, kMin + 6);
}

}  // namespace
