// One player's ten-pin score from the pins each ball knocked down: the frames with their
// marks and running totals, where the next ball goes, or why the list cannot be a game.
// Pure and allocation-free (the tick asks it after every ball); the text forms allocate.
#pragma once

#include <cstdint>
#include <string>

constexpr int kFramesInGame = 10;
constexpr int kPinsInRack = 10;
// Nine open frames and a tenth with a spare and its bonus ball: the longest game.
constexpr int kMostBallsInGame = 21;

struct FrameScore {
    int8_t pins[3];  // what each of its balls knocked down; only the tenth has a third
    bool split[3];   // the ball left a split
    int8_t ballCount;
    int16_t total;  // the running total through this frame; -1 until its bonus balls are in
};

struct ScoreCard {
    FrameScore frames[kFramesInGame];
    int16_t framesBegun;
    bool over;      // the tenth frame is complete: no ball may follow
    int16_t total;  // the game's score once over, else -1
    // Where the next ball goes: its frame and its ball in that frame (both from 0), the pins
    // it faces, and whether they are a fresh rack (a frame's first ball, or the tenth's after a
    // strike or a spare; not ten pins still standing after a miss).
    int16_t nextFrame;
    int16_t nextBall;
    int16_t pinsStanding;
    bool freshRack;
    char refusal[96];  // empty, or why the list is no game: "ball 14: ..."
};

// The card of `count` balls; `splits` may be null (no splits). A refused list is scored up to
// the ball before the one named.
ScoreCard scoreBalls(const int* pins, const bool* splits, int count);

// The mark of one ball of a frame: 'X' a strike, '/' a spare, '-' no pin, else the count's
// digit (a ball that is neither strike nor spare knocks down at most nine).
char ballMark(const FrameScore& frame, int ball);
// One frame's marks, a ball at a time: X a strike, / a spare, - no pin, else the count; a
// split's count in parentheses, as a circle on a paper sheet. "7 /", "X", "X 9 /", "(8) 1".
std::string frameMarks(const FrameScore& frame);
// The sheet as text: one line a frame begun, "frame 2  7 /  39" (the running total once
// known), and, once the game is over, "total N" last.
std::string sheetText(const ScoreCard& card);
