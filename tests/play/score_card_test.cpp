// The scorer: running totals, marks, the tenth frame's bonus balls, and impossible lists.
#include "play/score_card.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Repeats the ball list count times, one after another, so times(2, {5, 5}) gives {5, 5, 5, 5} and
// times(20, {0}) is a gutter game of twenty balls.
std::vector<int> times(int count, std::vector<int> balls) {
    std::vector<int> all;
    for (int i = 0; i < count; ++i) all.insert(all.end(), balls.begin(), balls.end());
    return all;
}

// Takes first by value and appends then to it, so the caller's list is left as it was;
// joined(times(18, {0}), {10}) puts a strike as ball 19, the tenth frame's first.
std::vector<int> joined(std::vector<int> first, const std::vector<int>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Passing no split flags scores every ball as no split.
ScoreCard scored(const std::vector<int>& balls) {
    return scoreBalls(balls.data(), nullptr, static_cast<int>(balls.size()));
}

// One whole or unfinished game for the table; the test takes the game as over exactly when total
// is 0 or more.
struct GameCase {
    const char* name;
    std::vector<int> balls;
    int total;               // -1: the game is not over
    std::string tenthMarks;  // the last frame begun
};
// Lets googletest name a failing case by its name instead of printing its vector of balls.
void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class WholeGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGames, AddUpByTheRules) {
    const ScoreCard card = scored(GetParam().balls);
    EXPECT_STREQ(card.refusal, "");
    EXPECT_EQ(card.total, GetParam().total);
    EXPECT_EQ(card.over, GetParam().total >= 0);
    // Stops the test before frames[framesBegun - 1] is read when no frame was begun.
    ASSERT_GT(card.framesBegun, 0);
    // The last frame begun need not be the tenth: for {10, 10, 4} it is the third, whose marks are
    // just "4".
    EXPECT_EQ(frameMarks(card.frames[card.framesBegun - 1]), GetParam().tenthMarks);
}

// Worked cases: a strike then 3 and 4 is 10 + 3 + 4 = 17, then 7, so 24; all spares with a final 5
// is 5 + 5 + 5 = 15 in each of ten frames, so 150 from 21 balls.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeGames,
    ::testing::Values(
        GameCase{"gutter game", times(20, {0}), 0, "- -"},
        GameCase{"all ones", times(20, {1}), 20, "1 1"},
        GameCase{"a spare then 3", joined({4, 6, 3}, times(17, {0})), 16, "- -"},
        GameCase{"a strike then 3 and 4", joined({10, 3, 4}, times(16, {0})), 24, "- -"},
        GameCase{"twelve strikes", times(12, {10}), 300, "X X X"},
        GameCase{"all spares, a final 5", joined(times(10, {5, 5}), {5}), 150, "5 / 5"},
        GameCase{"tenth: strike, strike, strike", joined(times(18, {0}), {10, 10, 10}), 30,
                 "X X X"},
        GameCase{"tenth: spare, strike", joined(times(18, {0}), {3, 7, 10}), 20, "3 / X"},
        GameCase{"tenth: strike, spare", joined(times(18, {0}), {10, 2, 8}), 20, "X 2 /"},
        GameCase{"tenth: strike, 0 then a spare", joined(times(18, {0}), {10, 0, 10}), 20, "X - /"},
        GameCase{"tenth: open, no third ball", joined(times(18, {0}), {9, 0}), 9, "9 -"},
        GameCase{"unfinished after a strike", {10, 10, 4}, -1, "4"},
        GameCase{"unfinished in the tenth", times(11, {10}), -1, "X X"}));

// A card of my own, added up by hand (bonus balls in brackets):
//   1: 8 /  [9]     19 ->  19     6: X    [9 1]    20 -> 105
//   2: 9 -           9 ->  28     7: 9 /  [X]      20 -> 125
//   3: X    [7 2]   19 ->  47     8: X    [8 1]    19 -> 144
//   4: 7 2           9 ->  56     9: 8 1            9 -> 153
//   5: X    [X 9]   29 ->  85    10: 6 / X         20 -> 173
TEST(ScoreCard, AWorkedCardAddsUpAsByHand) {
    // Four strikes take one ball each, so the ten frames fit in 17 balls: 2 + 2 + 1 + 2 + 1 + 1 +
    // 2 + 1 + 2 + 3.
    const ScoreCard card = scored({8, 2, 9, 0, 10, 7, 2, 10, 10, 9, 1, 10, 8, 1, 6, 4, 10});
    const int expected[kFramesInGame] = {19, 28, 47, 56, 85, 105, 125, 144, 153, 173};
    for (int f = 0; f < kFramesInGame; ++f) EXPECT_EQ(card.frames[f].total, expected[f]) << f;
    EXPECT_EQ(card.total, 173);
    const std::string text = sheetText(card);
    // Each line is the frame, its marks and its total, with two spaces between them; the three
    // lines are 17 + 17 + 15 = 49 characters.
    EXPECT_EQ(text.substr(0, 49), "frame 1  8 /  19\nframe 2  9 -  28\nframe 3  X  47\n");
    // These 32 characters are the tenth frame's line and the total line.
    EXPECT_EQ(text.substr(text.size() - 32), "\nframe 10  6 / X  173\ntotal 173\n");
}

TEST(ScoreCard, ARunningTotalWaitsForItsBonusBalls) {
    // The first strike has both its bonus balls, so 10 + 10 + 4 = 24; the second has only the 4.
    const ScoreCard card = scored({10, 10, 4});
    EXPECT_EQ(card.frames[0].total, 24);
    EXPECT_EQ(card.frames[1].total, -1) << "a strike needs two balls after it";
    EXPECT_EQ(card.frames[2].total, -1);
    EXPECT_EQ(sheetText(card), "frame 1  X  24\nframe 2  X\nframe 3  4\n");
    // The next ball is the third frame's second, counted from zero, with 10 - 4 = 6 pins left.
    EXPECT_EQ(card.nextFrame, 2);
    EXPECT_EQ(card.nextBall, 1);
    EXPECT_EQ(card.pinsStanding, 6);
}

struct RackCase {
    std::vector<int> balls;
    int pinsStanding;
    bool freshRack;
};
void PrintTo(const RackCase& c, std::ostream* os) {
    for (int pins : c.balls) *os << pins << " ";
}

class NextRack : public ::testing::TestWithParam<RackCase> {};

// The rack says which ball can leave a split: only one at a fresh rack.
TEST_P(NextRack, IsFreshOnlyForAFramesFirstBallOrTheTenthsAfterAMark) {
    const ScoreCard card = scored(GetParam().balls);
    EXPECT_EQ(card.pinsStanding, GetParam().pinsStanding);
    EXPECT_EQ(card.freshRack, GetParam().freshRack);
}

// {0} leaves all ten standing but is no fresh rack, since the next ball is the frame's second; in
// the tenth, 10 then 4 leaves 6, and 6 then 3 ends the game with none.
INSTANTIATE_TEST_SUITE_P(Table, NextRack,
                         ::testing::Values(RackCase{{}, 10, true}, RackCase{{3}, 7, false},
                                           RackCase{{0}, 10, false}, RackCase{{10}, 10, true},
                                           RackCase{{3, 4}, 10, true},
                                           RackCase{joined(times(18, {0}), {10}), 10, true},
                                           RackCase{joined(times(18, {0}), {0}), 10, false},
                                           RackCase{joined(times(18, {0}), {10, 4}), 6, false},
                                           RackCase{joined(times(18, {0}), {6, 4}), 10, true},
                                           RackCase{joined(times(18, {0}), {6, 3}), 0, false}));

TEST(ScoreCard, ASplitIsMarkedInParentheses) {
    const int pins[] = {8, 1, 7, 3};
    const bool splits[] = {true, false, true, false};
    // The split flags run beside the counts, one per ball: the 7 was a split, and 7 + 3 makes the
    // second frame a spare.
    const ScoreCard card = scoreBalls(pins, splits, 4);
    EXPECT_EQ(frameMarks(card.frames[0]), "(8) 1");
    EXPECT_EQ(frameMarks(card.frames[1]), "(7) /");
}

TEST(ScoreCard, AFinishedSheetEndsWithItsTotal) {
    const std::string text = sheetText(scored(times(12, {10})));
    // Twelve strikes fill the tenth frame's three boxes, for 300.
    EXPECT_EQ(text.substr(text.size() - 32), "\nframe 10  X X X  300\ntotal 300\n");
}

// A list the scorer refuses, with the message expected and how many frames were begun by the balls
// before the refused one.
struct RefusedCase {
    std::vector<int> balls;
    std::string refusal;
    int framesBegun;  // scored up to the ball before
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.refusal; }

class ImpossibleLists : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ImpossibleLists, AreRefusedNamingTheBall) {
    const ScoreCard card = scored(GetParam().balls);
    EXPECT_EQ(std::string(card.refusal), GetParam().refusal);
    EXPECT_EQ(card.framesBegun, GetParam().framesBegun);
}

// Twelve ones fill six frames and the strike is the seventh, so the 7 begins frame 8 as ball 14;
// an open tenth, 4 then 5, leaves no room for a twenty-first ball.
INSTANTIATE_TEST_SUITE_P(
    Table, ImpossibleLists,
    ::testing::Values(RefusedCase{joined(times(12, {1}), {10, 7, 5}),
                                  "ball 15: 7 + 5 is more than the 10 pins of frame 8", 8},
                      RefusedCase{joined(times(6, {1}), {7, 5}),
                                  "ball 8: 7 + 5 is more than the 10 pins of frame 4", 4},
                      RefusedCase{{3, -1}, "ball 2: -1 is not a count of pins, 0 to 10", 1},
                      RefusedCase{{11}, "ball 1: 11 is not a count of pins, 0 to 10", 0},
                      RefusedCase{times(21, {1}), "ball 21: the game is over after ball 20", 10},
                      RefusedCase{times(13, {10}), "ball 13: the game is over after ball 12", 10},
                      RefusedCase{joined(times(18, {0}), {10, 3, 8}),
                                  "ball 21: 3 + 8 is more than the 10 pins of frame 10", 10},
                      RefusedCase{joined(times(18, {0}), {4, 5, 1}),
                                  "ball 21: the game is over after ball 20", 10}));

}  // namespace
