// A game of ten frames for one to four players taking turns frame by frame: the rules' state
// that rides in the Game, the count the tick takes of each ball, and the rack the rules call
// for next. Off by default: a game without players is the free play it always was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "play/score_card.h"
#include "sim/world.h"

constexpr int kMostPlayers = 4;
constexpr int kNameBytes = 24;  // a name of at most 23 bytes, and its NUL

// A ball's count is taken once the ball has left the lane and the pins have rested this many
// physics steps (a second at full speed; steps, not ticks, so slow motion waits alike), or at
// the latest this many steps after the throw, whatever still moves.
constexpr int32_t kRestStepsBeforeCount = 1000;
constexpr int32_t kMostStepsBeforeCount = 6000;

namespace ball_watch {  // TenFrames::watch
constexpr int16_t kAwaitingThrow = 0;
constexpr int16_t kRolling = 1;  // thrown: the count is still to be taken
constexpr int16_t kCounted = 2;  // the next click brings the next ball, or the next game
}  // namespace ball_watch

struct Bowler {
    char name[kNameBytes];
    int8_t pins[kMostBallsInGame];    // each ball's count, in order
    int16_t split[kMostBallsInGame];  // flag::kOn where that ball left a split
    int16_t ballCount;
};

struct TenFrames {
    int16_t on;  // flag::kOn in a game of frames; flag::kOff (the default) is free play
    int16_t playerCount;
    int16_t turn;   // whose frame it is
    int16_t watch;  // ball_watch::
    int16_t standingAtThrow;
    int16_t nextRack;  // rack::kFresh or rack::kNextBall, for the ball after the counted one
    int32_t stepsSinceThrow;
    int32_t stepsAtRest;
    Bowler bowlers[kMostPlayers];
};

// What is wrong with a player's name, or nothing: 1 to 23 bytes of printable ASCII, with no
// double quote (a recording quotes it), no comma (--players lists them) and no '#'.
std::string playerNameFault(std::string_view name);
// The same, for a name a new game is started with: spaces alone, which the sheet would show as
// a blank row, are refused too. Recordings and the history keep the rule they were written by.
std::string newPlayerNameFault(std::string_view name);
// A game of frames for the players named (1 to kMostPlayers, each without fault); none, free
// play.
TenFrames startFrames(const std::string* names, int count);

ScoreCard bowlerCard(const Bowler& bowler);
// The last player's tenth frame is complete.
bool framesOver(const TenFrames& frames);

// Sees the moment a game of frames ends: true once for the tick after which every player's
// tenth frame is complete. Free play never ends so.
class FinishedGameWatch {
public:
    bool justFinished(const TenFrames& frames) {
        const bool over = frames.on == flag::kOn && framesOver(frames);
        const bool finished = over && !wasOver_;
        wasOver_ = over;
        return finished;
    }

private:
    bool wasOver_ = false;
};

// After each physics step: sees the throw, then takes the ball's count once the pins rest,
// moving the turn on when the frame is complete.
void watchPinfall(TenFrames& frames, const World& world);
// Whether the next ball may be brought: its ball's count has been taken.
bool countTaken(const TenFrames& frames);
// The rack for the next ball, when the count is taken; after the game's end the next game
// starts, with the same players. The ball after it is awaited.
int16_t rackForNextBall(TenFrames& frames);

// A split, on the ten-pin definition of the pins left by a ball at a fresh rack: the head pin
// is down, and a pin is down between two or more standing pins (7-10, 3-10, 2-7) or down
// just in front of two or more (5-6, 4-5); so the pins standing make two or more groups, as
// kNextTo joins them. A sleeper (2-8, 3-9) is none. Bit i of `standing` is pin i + 1.
bool isSplit(uint16_t standing);
