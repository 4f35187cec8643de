// A game of frames in the tick: the split rule, the count of a thrown ball once the pins
// rest, the rack the rules call for, the turns, and the manual racks refused.
#include "play/ten_frames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "play/game.h"
#include "play/game_hash.h"
#include "play/tick.h"
#include "sim/lane_geometry.h"
#include "sim/world_hash.h"

namespace {

uint16_t pinsNamed(const std::vector<int>& pins) {
    uint16_t mask = 0;
    for (int pin : pins) mask = static_cast<uint16_t>(mask | 1u << (pin - 1));
    return mask;
}

struct SplitCase {
    std::vector<int> standing;
    bool split;
    const char* why;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.why; }

class Splits : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Splits, FollowTheTenPinDefinition) {
    EXPECT_EQ(isSplit(pinsNamed(GetParam().standing)), GetParam().split);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Splits,
    ::testing::Values(SplitCase{{7, 10}, true, "7-10: pins down between"},
                      SplitCase{{3, 10}, true, "3-10: the 6 down between"},
                      SplitCase{{2, 7}, true, "2-7: the 4 down between"},
                      SplitCase{{5, 6}, true, "5-6: the 3 down in front of both"},
                      SplitCase{{4, 6, 7, 10}, true, "the big four"},
                      SplitCase{{1, 7, 10}, false, "the head pin stands"},
                      SplitCase{{2, 8}, false, "2-8: one behind the other, nothing between"},
                      SplitCase{{6, 10}, false, "6-10: next to each other"},
                      SplitCase{{4, 7, 8}, false, "one group"},
                      SplitCase{{10}, false, "a single pin"}, SplitCase{{}, false, "a strike"}));

int standingCount(const World& world) {
    int standing = 0;
    for (const PinState& pin : world.pins) standing += sweptByRack(pin) ? 0 : 1;
    return standing;
}

// A game of frames played as the window plays it, a tick at a time.
class FramesTest : public ::testing::Test {
protected:
    // One tick with the pointer at `pointerX` (home is straight) and a left click, or none.
    void tickWith(bool leftClick, bool rightClick = false, int32_t pointerX = kPointerHomeX) {
        TickInput input;
        input.pointerRead = readsPointer(game);
        input.pointerX = pointerX;
        input.leftClick = leftClick;
        input.rightClick = rightClick;
        tick(game, input);
    }
    // Throws, 55 px to the left (the pocket) by default, and runs until the count is taken;
    // returns the ticks that took.
    int throwAndCount(int32_t pointerX = 265) {
        tickWith(true, false, pointerX);
        int ticks = 1;
        while (!countTaken(game.frames) && ticks < 2 * kMostStepsBeforeCount) {
            tickWith(false);
            ++ticks;
        }
        return ticks;
    }
    const Bowler& bowler(int i) const { return game.frames.bowlers[i]; }

    Game game = startGame(1, {"Ann", "Bo"});
};

TEST_F(FramesTest, ABallIsCountedOnceThePinsHaveRested) {
    const int ticks = throwAndCount();
    ASSERT_TRUE(countTaken(game.frames));
    EXPECT_GE(ticks, kRestStepsBeforeCount) << "the pins rest a second before the count";
    EXPECT_LT(ticks, kMostStepsBeforeCount) << "pins at rest are counted before the bound";
    ASSERT_EQ(bowler(0).ballCount, 1);
    EXPECT_GT(bowler(0).pins[0], 0) << "a pocket throw knocks pins down";
    EXPECT_EQ(bowler(0).pins[0], kPinsInRack - standingCount(game.world));
    EXPECT_EQ(bowler(1).ballCount, 0);
}

TEST_F(FramesTest, AReplayCountsTheSameToTheBit) {
    throwAndCount();
    const Game first = game;
    game = startGame(1, {"Ann", "Bo"});
    throwAndCount();
    EXPECT_EQ(game.frames.bowlers[0].pins[0], first.frames.bowlers[0].pins[0]);
    EXPECT_EQ(game.tickCount, first.tickCount);
    EXPECT_EQ(hashGame(game), hashGame(first));
}

TEST_F(FramesTest, ASplitLeftByTheFirstBallIsFlagged) {
    throwAndCount(230);  // too far left: the head pin goes, pins on both sides stay
    uint16_t standing = 0;
    for (int i = 0; i < kPinCount; ++i)
        if (!sweptByRack(game.world.pins[i])) standing = static_cast<uint16_t>(standing | 1u << i);
    ASSERT_TRUE(isSplit(standing));
    EXPECT_EQ(bowler(0).split[0], flag::kOn);
    EXPECT_EQ(frameMarks(bowlerCard(bowler(0)).frames[0]),
              "(" + std::to_string(bowler(0).pins[0]) + ")");
}

TEST_F(FramesTest, AGutterBallCountsNone) {
    throwAndCount(420);  // far to the right: the +x gutter
    ASSERT_EQ(bowler(0).ballCount, 1);
    EXPECT_EQ(bowler(0).pins[0], 0);
}

TEST_F(FramesTest, TheNextBallFacesTheStandingPinsThenAFreshRackForTheNextPlayer) {
    throwAndCount(420);  // a gutter ball: all ten stand, but the frame goes on
    tickWith(true);      // brings the second ball
    EXPECT_EQ(game.frames.turn, 0);
    EXPECT_EQ(game.world.ball.z, lane::kBallStartZ);
    throwAndCount();
    const int left = standingCount(game.world);
    EXPECT_EQ(bowler(0).pins[1], kPinsInRack - left);
    EXPECT_EQ(game.frames.turn, 1) << "two balls end the frame: Bo's turn";
    tickWith(true);
    EXPECT_EQ(standingCount(game.world), kPinsInRack) << "a fresh rack for Bo";
}

TEST_F(FramesTest, AfterAnOpenFirstBallTheFallenPinsAreSwept) {
    throwAndCount(330);  // 10 px right of straight: a few pins
    const int counted = bowler(0).pins[0];
    ASSERT_LT(counted, kPinsInRack) << "this throw is no strike";
    tickWith(true);
    EXPECT_EQ(standingCount(game.world), kPinsInRack - counted);
    EXPECT_EQ(game.frames.turn, 0) << "the frame's second ball";
}

TEST_F(FramesTest, NoBallIsBroughtBeforeTheCount) {
    tickWith(true);
    for (int i = 0; i < 800; ++i) tickWith(false);  // the ball lies in the pit
    ASSERT_FALSE(countTaken(game.frames));
    const float ballZ = game.world.ball.z;
    tickWith(true);
    EXPECT_NE(game.world.ball.z, lane::kBallStartZ) << "the click brought no ball";
    EXPECT_LE(game.world.ball.z, ballZ);
}

TEST_F(FramesTest, AFreshRackByHandIsRefused) {
    throwAndCount();
    tickWith(true);  // the frame's second ball, before the standing pins
    Game untouched = game;
    tickWith(false, true);  // a right click
    TickInput returnKey;
    returnKey.heldKeys = controlKeyBit(vk::kReturn);
    tick(game, returnKey);
    tickWith(false);
    for (int i = 0; i < 3; ++i) tick(untouched, TickInput{});
    EXPECT_EQ(hashWorld(game.world), hashWorld(untouched.world)) << "no rack came by hand";
    EXPECT_EQ(game.world.random, untouched.world.random) << "no fresh rack drew pins' turns";
}

TEST_F(FramesTest, TenFramesEndTheGameAndAClickStartsTheNext) {
    game = startGame(1, {"Ann"});
    for (int ball = 0; ball < 20; ++ball) {
        throwAndCount(420);  // a gutter game: twenty balls
        if (ball < 19) tickWith(true);
    }
    EXPECT_TRUE(framesOver(game.frames));
    EXPECT_EQ(bowlerCard(bowler(0)).total, 0);
    tickWith(true);
    EXPECT_FALSE(framesOver(game.frames));
    EXPECT_EQ(bowler(0).ballCount, 0) << "a new game, the same player";
    EXPECT_STREQ(bowler(0).name, "Ann");
}

TEST(FreePlay, HasNoGameOfFramesAndHashesAsBefore) {
    const Game free = startGame(7);
    EXPECT_EQ(free.frames.on, flag::kOff);
    EXPECT_EQ(hashGame(startGame(7, {})), hashGame(free));
    EXPECT_NE(hashGame(startGame(7, {"Ann"})), hashGame(free));
}

struct NameCase {
    std::string name;
    bool fine;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << "'" << c.name << "'"; }

class PlayerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNames, ArePrintableShortAndQuotable) {
    EXPECT_EQ(playerNameFault(GetParam().name).empty(), GetParam().fine);
}

// A new game's names are not blank; a recording or history that holds one is still read.
TEST(NewPlayerNames, AreNotBlank) {
    for (const char* blank : {" ", "   "}) {
        EXPECT_EQ(newPlayerNameFault(blank), "a player's name must not be blank")
            << "'" << blank << "'";
        EXPECT_EQ(playerNameFault(blank), "");
    }
    EXPECT_EQ(newPlayerNameFault(" Ann "), "");
    EXPECT_EQ(newPlayerNameFault(""), playerNameFault(""));
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerNames,
                         ::testing::Values(NameCase{"Ann", true}, NameCase{"Ann Lee", true},
                                           NameCase{std::string(23, 'a'), true},
                                           NameCase{std::string(24, 'a'), false},
                                           NameCase{"", false}, NameCase{"A\"B", false},
                                           NameCase{"A,B", false}, NameCase{"A#1", false},
                                           NameCase{"A\tB", false}));

}  // namespace
