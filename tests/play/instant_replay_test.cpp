// The instant replay of a game of frames: the last ball run again from its throw on a copy of
// the world, slowed, ending where the ball's count was taken, and leaving the game as it was.
#include "play/instant_replay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "play/game.h"
#include "play/game_hash.h"
#include "play/tick.h"
#include "sim/lane_geometry.h"

namespace {

// As the controls have them: a click's throw speed, and where the lane ends for a click.
constexpr float kThrowSpeed = 0.4f;
constexpr float kBallPastLaneZ = -20.0f;

bool sameWorld(const World& a, const World& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ReplayTest : public ::testing::Test {
protected:
    struct Ticked {
        bool leftClick = false;
        int32_t pointerX = kPointerHomeX;
        bool replayKey = false;
    };
    void tickWith(const Ticked& t) {
        TickInput input;
        input.pointerRead = readsPointer(game);
        input.pointerX = t.pointerX;
        input.leftClick = t.leftClick;
        if (t.replayKey) input.heldKeys = controlKeyBit(vk::kLetterR);
        tick(game, input);
    }
    // Presses R for one tick.
    void pressReplay() { tickWith({false, kPointerHomeX, true}); }
    // A throw steered into the pocket, steered again on the way, and clicked again once the
    // pins have slowed it (a click on the lane throws it anew), run until its count is taken;
    // the world at the count is kept.
    void throwSteeredWhileRolling() {
        tickWith({true, 265});
        bool thrownAgain = false;
        for (int t = 1; !countTaken(game.frames) && t < 4 * kMostStepsBeforeCount; ++t) {
            const BallState& ball = game.world.ball;
            const bool slowedOnLane = ball.vz < kThrowSpeed && ball.z >= kBallPastLaneZ;
            if (t == 300) {
                tickWith({false, 300});  // a nudge to the right on the way
            } else if (slowedOnLane && !thrownAgain) {
                tickWith({true});
                thrownAgain = true;
            } else {
                tickWith({});
            }
        }
        ASSERT_TRUE(thrownAgain) << "the pins never slowed the ball on the lane";
        ASSERT_TRUE(countTaken(game.frames));
        atCount = game.world;
    }
    // Runs the replay to its end; returns the ticks it took, and keeps the last world it showed.
    int playReplayToItsEnd() {
        int ticks = 0;
        while (replayShown(game.replay) && ticks < 10 * kReplaySlowdown * kMostStepsBeforeCount) {
            lastShown = shownWorld(game);
            tickWith({});
            ++ticks;
        }
        return ticks;
    }

    Game game = startGame(1, {"Ann"});
    World atCount{};
    World lastShown{};
};

TEST_F(ReplayTest, ReplaysTheLastBallToTheWorldItWasCountedIn) {
    throwSteeredWhileRolling();
    const int32_t steps = game.replay.recordedSteps;
    ASSERT_GT(steps, kRestStepsBeforeCount);

    pressReplay();
    ASSERT_TRUE(replayShown(game.replay));
    EXPECT_FALSE(sameWorld(shownWorld(game), game.world)) << "the picture is the throw's";
    const int ticks = playReplayToItsEnd();
    EXPECT_TRUE(sameWorld(lastShown, atCount)) << "the replay ends as the ball was counted";
    EXPECT_NEAR(ticks, steps * kReplaySlowdown, kReplaySlowdown + 1) << "slowed by the factor";
    EXPECT_TRUE(sameWorld(shownWorld(game), game.world)) << "then the game's own picture";
}

TEST_F(ReplayTest, LeavesTheGameAndItsHashAsWithoutIt) {
    throwSteeredWhileRolling();
    Game without = game;
    pressReplay();
    playReplayToItsEnd();
    const int32_t ticks = game.tickCount - without.tickCount;
    for (int32_t t = 0; t < ticks; ++t) tick(without, TickInput{});
    EXPECT_EQ(hashGame(game), hashGame(without));
    EXPECT_TRUE(sameWorld(game.world, without.world));
}

TEST_F(ReplayTest, IsRefusedUntilACountAndInFreePlay) {
    pressReplay();
    EXPECT_FALSE(replayShown(game.replay)) << "no ball thrown yet";
    tickWith({true, 265});
    tickWith({});
    pressReplay();
    EXPECT_FALSE(replayShown(game.replay)) << "the ball still rolls";

    game = startGame(1);
    tickWith({true, 265});
    for (int t = 0; t < kMostStepsBeforeCount; ++t) tickWith({});
    pressReplay();
    EXPECT_FALSE(replayShown(game.replay)) << "free play has no replay";
    EXPECT_EQ(game.replay.recordedSteps, 0);
}

TEST_F(ReplayTest, EndsOnASecondPressOrWhenTheNextBallIsBrought) {
    throwSteeredWhileRolling();
    pressReplay();
    tickWith({});
    pressReplay();
    EXPECT_FALSE(replayShown(game.replay)) << "R again ends it";

    tickWith({});
    pressReplay();
    ASSERT_TRUE(replayShown(game.replay));
    tickWith({true});  // a click brings the next ball
    EXPECT_FALSE(replayShown(game.replay));
    EXPECT_EQ(game.world.ball.z, lane::kBallStartZ);
}

}  // namespace
