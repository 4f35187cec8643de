// The game's recording (--record FILE): each tick's input goes through a lock-free ring to a
// writer thread, which writes it as a script, a whole line at a time, into a temporary file
// beside FILE; the finished game's file then takes FILE's place. A kill leaves the temporary
// file, which replays up to its last whole line; a failed write stops the recording at once
// and keeps every whole line.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "files/line_file.h"
#include "play/tick_input.h"
#include "session/journal.h"
#include "settings/game_files.h"

class Recording {
public:
    Recording() = default;
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording();

    // Before any window: checks that FILE is none of the game's files (`files`, the programs
    // in `programDir`) and holds nothing or a recording, creates the temporary file and writes
    // the seed line (and a game of frames' players) into it, so that a target that takes no
    // write is refused now. False with the reason, which names the file.
    bool open(const std::string& path, uint32_t seed, const std::vector<std::string>& players,
              const GameFiles& files, const std::string& programDir, std::string& error);
    bool isOpen() const { return file_.isOpen(); }
    // Starts the writer. Before the timer starts.
    void start();
    // Timer thread, once per tick before the tick runs: what the tick takes in; and after it,
    // the game it left, for the checkpoints. Never blocks.
    void record(const TickInput& input) { journal_.record(input); }
    void afterTick(const Game& game) { journal_.afterTick(game); }
    // Timer thread, after the tick on which a game of frames finished (after afterTick). The
    // writer puts a copy of the file through that tick, with the end line of that tick and
    // game, in FILE's place, so that the history's entry names a file that replays and scores
    // the whole game even when the program is killed later (the file goes on, and the end
    // takes the place again). copiesTried() counts the copies the writer has made or failed to
    // make (a failure is said on stderr): one for each finished game, in turn.
    void gameFinished(const Game& game) { journal_.gameFinished(game); }
    uint32_t copiesTried() const { return copiesTried_.load(std::memory_order_acquire); }
    // Main thread: the reason the recording stopped (a write failed), once; else nothing.
    std::string takeStop();
    // Once the timer has stopped: the last events and the end line with the tick count and
    // the final game's hash; then the file takes FILE's place. Says on stderr when events were
    // lost or the file could not be written whole (it then stays under its temporary name,
    // named), and then returns false. True when nothing was recorded.
    bool finish(uint64_t finalHash);
    // A start-up that failed before the game began: the temporary file is removed.
    void discard() { file_.discard(); }

private:
    void writeLines(const std::string& text);
    void drain();
    void runWriter();
    bool putInPlace();
    void copyInPlace(const std::string& endLine);

    JournalRing ring_;
    ScriptJournal journal_{ring_};
    std::thread writer_;
    std::atomic<bool> stopping_{false};
    files::LineFile file_;
    GameFiles gameFiles_;  // what the file may not become, checked again before it does
    std::string programFolder_;
    std::atomic<uint32_t> copiesTried_{0};
    std::atomic<int> stoppedBy_{0};  // errno of the failed write, until the main thread takes it
};
