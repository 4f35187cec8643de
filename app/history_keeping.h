// The record of games as the running game keeps it: each game of frames that finishes goes
// into history.txt once its recording holds it, and a recording the game chose for itself
// is kept only when a game it holds is in the history. The main thread's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/recording.h"
#include "history/game_history.h"
#include "play/ten_frames.h"

struct HistoryKeeping {
    std::string folder;         // "" when the user has no folder for it
    bool ownRecording = false;  // the game chose its recording's name in games/
    uint32_t finishedSeen = 0;  // games of frames finished so far
    bool refusalSaid = false;   // a history that cannot take games is said once
    // A finished game's entry, until its recording's copy in place has been tried.
    std::optional<PlayedGame> waiting;
};

// A game of frames finished (`frames` as its last tick left it; the caller has counted it in
// `finishedSeen`, and the timer thread told `recording` of it), recorded to `recordPath` ("" for
// none): its entry waits while the writer puts a copy of the recording in place.
void gameFinished(HistoryKeeping& history, const TenFrames& frames,
                  const std::string& recordPath);
// Adds the waiting entry once the writer has tried the copy of every finished game, or at once
// when the game is `ending` (its recording is then finished whole) or nothing is recorded. A
// history that cannot take it is said once; the game plays on and its recording is kept.
void addWaitingGame(HistoryKeeping& history, const Recording& recording, bool ending);

// --history: the record of games on stdout; 0, 1 when it could not be written, or 2 when it
// cannot be read.
int showHistory(const HistoryKeeping& history);

// Whether a recording the game chose for itself is to go: no finished game names it.
inline bool ownRecordingUnused(const HistoryKeeping& history) {
    return history.ownRecording && history.finishedSeen == 0;
}
