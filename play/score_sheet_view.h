// What the on-screen score sheet shows of a game of frames, as one plain value: each player's
// name, the mark in each ball's box, the running totals known so far, whose turn it is and the
// count of the ball just taken. Built from the rules' state alone, so that what the sheet says
// is tested with no window; the drawing reads nothing else.
#pragma once

#include <cstdint>

#include "play/game.h"
#include "play/score_card.h"
#include "play/ten_frames.h"

// A frame's balls: two boxes in frames 1 to 9, three in the tenth.
constexpr int kBallBoxesInFrame = 2;
constexpr int kBallBoxesInTenth = 3;

struct SheetBox {
    char mark;   // 'X', '/', '-' or a count's digit; 0: no ball yet
    bool split;  // the ball left a split: the count is ringed
};

struct SheetFrame {
    SheetBox boxes[kBallBoxesInTenth];
    int16_t total;  // the running total once the rules give it, else -1
};

struct SheetRow {
    char name[kNameBytes];
    SheetFrame frames[kFramesInGame];
    int16_t gameTotal;  // once the player's tenth frame is complete, else -1
};

// The keys the sheet shows, as the game stands: what a click does now, and R when there is a
// ball to see again or a replay to leave.
enum class SheetKeys : int16_t {
    None,            // the ball rolls: nothing to press
    Throw,           // a ball is awaited
    NextBall,        // a count was taken: a click brings the next ball, R replays it
    NextGame,        // the game is over: a click starts the next one, R replays the last ball
    LeaveReplay,     // the replay is shown: R (or a click) goes back to the game
    Replaying,       // a recording is replayed: the arrows set its pace, Escape ends it
    ConfirmQuit,     // Escape was pressed in a game under way: again ends it, a click plays on
};

// The keys' sign as two lines of text: what a click does, and R's part (in a recording's
// replay, the pace keys and Escape); nullptr for none.
struct SheetKeyLines {
    const char* click;
    const char* r;
};
SheetKeyLines sheetKeyLines(SheetKeys keys);

struct ScoreSheetView {
    int16_t playerCount;  // 0: free play, no sheet
    int16_t playerUp;     // whose ball comes next; -1 once the game is over
    SheetRow rows[kMostPlayers];
    // The ball whose count was just taken, until the next ball is brought: its player and the
    // pins it knocked down; -1 while a ball is awaited or rolling.
    int16_t countedPlayer;
    int16_t countedPins;
    SheetKeys keys;
};

// The sheet of the game's frames; all zero (no players) in free play. Allocation-free: the
// tick's thread builds it for every picture it publishes.
ScoreSheetView scoreSheetViewOf(const TenFrames& frames);
// The same, with the keys the instant replay adds.
ScoreSheetView scoreSheetViewOf(const Game& game);

// The sheet of a game for each picture the tick publishes, built again only when what it reads
// has changed (the players' cards, the turn, the ball's watch, the replay shown): most ticks
// of a game show the sheet of the tick before.
class SheetOfGame {
public:
    const ScoreSheetView& of(const Game& game);

private:
    TenFrames read_{};
    int16_t replayShown_ = -1;
    bool quitArmed_ = false;
    ScoreSheetView view_{};
};

// Whether two sheets show the same (the same bytes: the records have no padding).
bool sameSheet(const ScoreSheetView& a, const ScoreSheetView& b);
