// A recording kept in memory, for a program with no file to write and no writer thread (the
// browser's game): each tick's input is journalled as --record journals it, and the text so
// far is drained from the journal's ring on the same thread. The text with an end line is a
// whole recording that lanebrook-trace and --replay read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "play/game.h"
#include "play/tick_input.h"
#include "session/journal.h"

class MemoryRecording {
public:
    MemoryRecording();
    // Starts a recording of a game with `seed` (and a game of frames' players), anew.
    void begin(uint32_t seed, const std::vector<std::string>& players);
    bool isOpen() const { return open_; }
    // Once per tick, before it runs and after: as Recording::record and afterTick.
    void record(const TickInput& input) { journal_->record(input); }
    void afterTick(const Game& game) { journal_->afterTick(game); }
    // Moves what the ring holds into the text; often enough that the ring never fills (a
    // frame's ticks at most).
    void drain();
    // The recording up to now, ended with `game`'s hash at the ticks recorded; the recording
    // goes on. Events lost to a full ring are said in the text, and `whole` is false then.
    std::string textEndingWith(const Game& game, bool& whole);
    // Stops recording: the input from now on is not kept.
    void close() { open_ = false; }

private:
    std::unique_ptr<JournalRing> ring_;
    std::unique_ptr<ScriptJournal> journal_;
    std::string text_;
    bool open_ = false;
};
