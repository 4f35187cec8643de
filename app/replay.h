// The game's replay (--replay FILE): a recording shown in the window, its ticks run by the
// timer at the recorded pace or faster or slower. The window's keys set the pace and Escape
// ends it; nothing else of the window plays.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "app/sound_playback.h"
#include "play/game.h"
#include "play/tick_input.h"
#include "session/checkpoint_check.h"
#include "session/replay_plan.h"
#include "session/script.h"
#include "session/script_input.h"

class Replay {
public:
    // Reads and checks the whole recording before anything is shown; false with a message
    // that names the file and, for a fault in it, the line. A recording whose last line was
    // cut short is taken up to its last whole line, and stderr says so.
    bool load(const std::string& path, std::string& error);
    // The recorded game's start: a game of frames when the recording is one.
    Game start() const { return startGame(plan_.seed, players_); }

    // Timer thread, each tick: the window's keys set the pace; then the next recorded ticks
    // of `game`, as many as the pace asks for, up to the recording's end, where the last
    // picture stays. With `sound`, what each tick's step makes heard is handed to it.
    void onTimerTick(Game& game, const TickInput& window, SoundPlayback* sound = nullptr);

    // Main thread: once, when the replay has run its last recorded tick, what the window's
    // title says of it; empty before that and after. A whole recording's end hash is checked
    // then, and a replay ending in another world says so on stderr.
    std::string takeEnd();
    // The exit status the replay's end calls for: 3 when it ended in another world than
    // recorded, 4 when it diverged at a checkpoint.
    int exitStatus() const;

private:
    bool runRecordedTick(Game& game, SoundPlayback* sound);
    void readPaceKeys(const TickInput& window);

    // Set by load, before the timer starts.
    std::vector<ScriptEvent> events_;
    ReplayPlan plan_;
    std::vector<std::string> players_;  // a recorded game of frames'
    std::string name_;
    // Timer thread.
    ScriptInput input_{events_,
                       vk::kEscape};    // the recorded Escape ended that game; the picture stays
    CheckpointCheck check_{{}, false};  // made anew by load
    uint64_t nextTick_ = 0;
    SoundEvents heard_;
    int slow_ = 1;  // one recorded tick every `slow_` timer ticks
    int fast_ = 1;  // or `fast_` of them on each
    int waited_ = 0;
    int16_t upRepeat_ = 0;
    int16_t downRepeat_ = 0;
    // The end: the final game's hash, published by the timer thread once the last tick ran.
    std::atomic<bool> ended_{false};
    std::atomic<uint64_t> endHash_{0};
    bool diverged_ = false;  // set before ended_ by the timer thread, read after it
    // Main thread.
    bool endTaken_ = false;
    bool otherWorld_ = false;
};
