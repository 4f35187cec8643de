// The score sheet's contents: each box's mark (the split ringed), the running totals as soon
// as the rules give them, the tenth frame's three boxes, whose turn it is and the count just
// taken.
#include "play/score_sheet_view.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// One counted ball as the sheet test puts it in: its pins and whether it left a split.
struct Ball {
    int pins;
    bool split;
};

// A game of frames for the names, each player's balls already counted.
TenFrames framesWith(const std::vector<std::string>& names,
                     const std::vector<std::vector<Ball>>& balls) {
    // Counts are written straight into each bowler's pins and split arrays at ballCount, so the
    // view is tested on lists that no throw produced; a bowler given no list keeps no balls.
    TenFrames frames = startFrames(names.data(), static_cast<int>(names.size()));
    for (size_t p = 0; p < balls.size(); ++p) {
        Bowler& bowler = frames.bowlers[p];
        for (const Ball& ball : balls[p]) {
            bowler.pins[bowler.ballCount] = static_cast<int8_t>(ball.pins);
            bowler.split[bowler.ballCount] = ball.split ? flag::kOn : flag::kOff;
            ++bowler.ballCount;
        }
    }
    return frames;
}

// Every ball here is marked as no split.
std::vector<Ball> open(const std::vector<int>& pins) {
    std::vector<Ball> balls;
    for (int p : pins) balls.push_back(Ball{p, false});
    return balls;
}

// Eighteen zeros fill the first nine frames, so the balls given land in the tenth.
std::vector<Ball> eighteenMisses(std::vector<Ball> then) {
    std::vector<Ball> balls(18, Ball{0, false});
    balls.insert(balls.end(), then.begin(), then.end());
    return balls;
}

// A row's boxes as "X.|(8)1|...": '.' an empty box, a split's count in parentheses.
std::string boxesText(const SheetRow& row) {
    std::string text;
    for (int f = 0; f < kFramesInGame; ++f) {
        if (f > 0) text += '|';
        const int boxes = f == kFramesInGame - 1 ? kBallBoxesInTenth : kBallBoxesInFrame;
        for (int b = 0; b < boxes; ++b) {
            const SheetBox& box = row.frames[f].boxes[b];
            // A mark of zero is an unused box.
            const char mark = box.mark == 0 ? '.' : box.mark;
            text += box.split ? std::string("(") + mark + ")" : std::string(1, mark);
        }
    }
    return text;
}

// The totals as "19 28 _ ...": '_' where the rules give none yet.
std::string totalsText(const SheetRow& row) {
    // A negative total is one the rules cannot give yet, written as '_'.
    std::string text;
    for (int f = 0; f < kFramesInGame; ++f) {
        if (f > 0) text += ' ';
        const int total = row.frames[f].total;
        text += total < 0 ? std::string("_") : std::to_string(total);
    }
    return text;
}

// A row case; gameTotal is -1 until the game is over.
struct RowCase {
    const char* name;
    std::vector<Ball> balls;
    std::string boxes;
    std::string totals;
    int gameTotal;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class SheetRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(SheetRows, ShowTheMarksAndTheTotalsTheRulesGive) {
    const std::string ann = "Ann";
    const ScoreSheetView sheet = scoreSheetViewOf(framesWith({ann}, {GetParam().balls}));
    ASSERT_EQ(sheet.playerCount, 1);
    EXPECT_STREQ(sheet.rows[0].name, "Ann");
    EXPECT_EQ(boxesText(sheet.rows[0]), GetParam().boxes);
    EXPECT_EQ(totalsText(sheet.rows[0]), GetParam().totals);
    EXPECT_EQ(sheet.rows[0].gameTotal, GetParam().gameTotal);
}

// Worked totals: 10, 3, 4 gives 17, then 17 + 7 = 24; 0 then 10 is a spare, so 10 + 5 = 15, then
// 20; the split row adds 8 + 1 = 9, then 7 + 0 for 16.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetRows,
    ::testing::Values(
        RowCase{"nothing thrown", {}, "..|..|..|..|..|..|..|..|..|...",
                "_ _ _ _ _ _ _ _ _ _", -1},
        RowCase{"a strike waits for two balls", open({10, 3}),
                "X.|3.|..|..|..|..|..|..|..|...", "_ _ _ _ _ _ _ _ _ _", -1},
        RowCase{"a strike's total once they are in", open({10, 3, 4}),
                "X.|34|..|..|..|..|..|..|..|...", "17 24 _ _ _ _ _ _ _ _", -1},
        RowCase{"a spare waits for one ball", open({4, 6}), "4/|..|..|..|..|..|..|..|..|...",
                "_ _ _ _ _ _ _ _ _ _", -1},
        RowCase{"a spare's total after the next ball", open({4, 6, 3}),
                "4/|3.|..|..|..|..|..|..|..|...", "13 _ _ _ _ _ _ _ _ _", -1},
        RowCase{"an open frame's total at once; a miss is a dash", open({0, 7, 0, 0}),
                "-7|--|..|..|..|..|..|..|..|...", "7 7 _ _ _ _ _ _ _ _", -1},
        RowCase{"ten after a miss is a spare", open({0, 10, 5, 0}),
                "-/|5-|..|..|..|..|..|..|..|...", "15 20 _ _ _ _ _ _ _ _", -1},
        RowCase{"a split's count ringed, the ball after it not",
                {{8, true}, {1, false}, {7, true}, {0, false}},
                "(8)1|(7)-|..|..|..|..|..|..|..|...", "9 16 _ _ _ _ _ _ _ _", -1},
        RowCase{"tenth: three strikes", eighteenMisses(open({10, 10, 10})),
                "--|--|--|--|--|--|--|--|--|XXX", "0 0 0 0 0 0 0 0 0 30", 30},
        RowCase{"tenth: a spare and its bonus ball", eighteenMisses(open({3, 7, 7})),
                "--|--|--|--|--|--|--|--|--|3/7", "0 0 0 0 0 0 0 0 0 17", 17},
        RowCase{"tenth: strike, a miss, then a spare", eighteenMisses(open({10, 0, 10})),
                "--|--|--|--|--|--|--|--|--|X-/", "0 0 0 0 0 0 0 0 0 20", 20},
        RowCase{"tenth: no total until its bonus ball", eighteenMisses(open({10, 4})),
                "--|--|--|--|--|--|--|--|--|X4.", "0 0 0 0 0 0 0 0 0 _", -1},
        RowCase{"tenth: open, two boxes used", eighteenMisses({{9, true}, {0, false}}),
                "--|--|--|--|--|--|--|--|--|(9)-.", "0 0 0 0 0 0 0 0 0 9", 9}));

// A two-player case; turn and watch are set by hand, and -1 stands for nobody up or no count
// taken.
struct TurnCase {
    const char* name;
    std::vector<std::vector<Ball>> balls;  // Ann's, Bo's
    int16_t turn;
    int16_t watch;
    int playerUp;
    int countedPlayer;
    int countedPins;
    SheetKeys keys;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class SheetTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SheetTurns, HighlightThePlayerUpAndSignTheCountJustTaken) {
    const std::vector<std::string> names = {"Ann", "Bo"};
    TenFrames frames = framesWith(names, GetParam().balls);
    // The turn and the watch are written after the balls, so the view reads them as given rather
    // than working them out from the counts.
    frames.turn = GetParam().turn;
    frames.watch = GetParam().watch;
    const ScoreSheetView sheet = scoreSheetViewOf(frames);
    EXPECT_EQ(sheet.playerCount, 2);
    EXPECT_EQ(sheet.playerUp, GetParam().playerUp);
    EXPECT_EQ(sheet.countedPlayer, GetParam().countedPlayer);
    EXPECT_EQ(sheet.countedPins, GetParam().countedPins);
    EXPECT_EQ(sheet.keys, GetParam().keys);
}

// Eighteen misses then 3 and 4 close an open tenth frame, a finished game of 7.
std::vector<Ball> wholeGame() { return eighteenMisses(open({3, 4})); }

// countedPins is the last ball's count, not the frame's: after Bo's 5 then 2 it is 2, and at the
// game's end 4.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetTurns,
    ::testing::Values(
        TurnCase{"first ball awaited", {{}, {}}, 0, ball_watch::kAwaitingThrow, 0, -1, -1,
                 SheetKeys::Throw},
        TurnCase{"rolling: no count yet", {{}, {}}, 0, ball_watch::kRolling, 0, -1, -1, SheetKeys::None},
        TurnCase{"Ann's first ball counted, her frame goes on", {open({7}), {}}, 0,
                 ball_watch::kCounted, 0, 0, 7, SheetKeys::NextBall},
        TurnCase{"Ann's strike ended her frame: Bo is up", {open({10}), {}}, 1,
                 ball_watch::kCounted, 1, 0, 10, SheetKeys::NextBall},
        TurnCase{"Bo's second ball ended the round: Ann is up", {open({10}), open({5, 2})}, 0,
                 ball_watch::kCounted, 0, 1, 2, SheetKeys::NextBall},
        TurnCase{"the game over: nobody is up", {wholeGame(), wholeGame()}, 0,
                 ball_watch::kCounted, -1, 1, 4, SheetKeys::NextGame}));

// While R shows the last ball again, the sheet offers the way back; free play has no sheet
// whatever the replay's state.
TEST(SheetKeysOfAGame, TheReplayShownOffersTheWayBack) {
    Game game = startGame(1, {"Ann"});
    game.frames.watch = ball_watch::kCounted;
    EXPECT_EQ(scoreSheetViewOf(game).keys, SheetKeys::NextBall);
    // Only the replay's flag changes, and that alone turns NextBall into LeaveReplay.
    game.replay.playing = flag::kOn;
    EXPECT_EQ(scoreSheetViewOf(game).keys, SheetKeys::LeaveReplay);
    // A game started without names is free play.
    Game freePlay = startGame(1);
    freePlay.replay.playing = flag::kOn;
    EXPECT_EQ(scoreSheetViewOf(freePlay).playerCount, 0);
    EXPECT_EQ(scoreSheetViewOf(freePlay).keys, SheetKeys::None);
}

// A game of frames keeps the pin deck in view at every stage, a counted ball's pins among them
// until the next ball is brought; free play follows the ball.
TEST(PinDeckInView, IsHeldThroughoutAGameOfFramesOnly) {
    Game game = startGame(1, {"Ann"});
    // The pin deck is held in view at each of the three watch stages in turn.
    for (const int16_t watch : {ball_watch::kAwaitingThrow, ball_watch::kRolling,
                                ball_watch::kCounted}) {
        game.frames.watch = watch;
        EXPECT_TRUE(holdsPinDeckInView(game)) << "watch " << watch;
    }
    EXPECT_FALSE(holdsPinDeckInView(startGame(1)));
}

// The sheet kept between ticks is the sheet built afresh after each change a game sees, and
// the same after a change it does not read.
TEST(SheetOfGame, FollowsEveryChangeTheSheetReads) {
    // A captureless lambda converts to this plain function pointer.
    struct Change {
        const char* name;
        void (*apply)(Game&);
    };
    // The changes build on each other in order, so the split mark falls on Ann's counted 7 and
    // Bo's ball lands after the turn moved to him.
    const Change changes[] = {
        {"a step while rolling", [](Game& g) { ++g.frames.stepsSinceThrow; }},
        {"a ball counted", [](Game& g) {
             Bowler& ann = g.frames.bowlers[0];
             ann.pins[ann.ballCount++] = 7;
             g.frames.watch = ball_watch::kCounted;
         }},
        {"the replay shown", [](Game& g) { g.replay.playing = flag::kOn; }},
        {"the replay ended", [](Game& g) { g.replay.playing = flag::kOff; }},
        {"the next ball awaited", [](Game& g) { g.frames.watch = ball_watch::kAwaitingThrow; }},
        {"a split marked", [](Game& g) { g.frames.bowlers[0].split[0] = flag::kOn; }},
        {"the turn moved on", [](Game& g) { g.frames.turn = 1; }},
        {"Bo's ball counted", [](Game& g) {
             Bowler& bo = g.frames.bowlers[1];
             bo.pins[bo.ballCount++] = 10;
             g.frames.watch = ball_watch::kCounted;
         }},
    };
    Game game = startGame(1, {"Ann", "Bo"});
    // Kept across every change, so a sheet left stale from an earlier call would show up as a
    // difference from the sheet built afresh.
    SheetOfGame sheets;
    EXPECT_TRUE(sameSheet(sheets.of(game), scoreSheetViewOf(game)));
    for (const Change& change : changes) {
        change.apply(game);
        EXPECT_TRUE(sameSheet(sheets.of(game), scoreSheetViewOf(game))) << change.name;
    }
}

TEST(SheetOfFreePlay, HasNoPlayers) {
    // With no names there are no rows, and no player has a count to show.
    const ScoreSheetView sheet = scoreSheetViewOf(startFrames(nullptr, 0));
    EXPECT_EQ(sheet.playerCount, 0);
    EXPECT_EQ(sheet.countedPlayer, -1);
}

}  // namespace
