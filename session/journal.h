// The recording's journal, timer-thread side: each tick's input, as the tick took it, turned
// into the script events that give a replay's ticks the same input, and queued for a writer.
//
// A key goes in as the tick counted it (held, or pressed since the last tick), not as the
// keyboard had it: a keydown on the tick it first counts, a keyup on the first tick it does
// not. The pointer goes in on the ticks that read it, when away from home; a click on its tick.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "play/game.h"
#include "play/spsc_ring.h"
#include "play/tick_input.h"
#include "session/script.h"

// Room for over a second of the busiest input (a cursor, 21 keys and two clicks a tick is 24
// events) when the writer drains it every few hundredths of a second.
constexpr size_t kJournalRingEvents = size_t{1} << 15;
using JournalRing = SpscRing<ScriptEvent, kJournalRingEvents>;

class ScriptJournal {
public:
    explicit ScriptJournal(JournalRing& ring) : ring_(ring) {}
    // Timer thread, once per tick with the tick's input: no allocation, no lock, no system
    // call. An event that finds the ring full is dropped and counted.
    void record(const TickInput& input);
    // Timer thread, after each tick: every kCheckpointTicks ticks, a checkpoint with the
    // game's hash.
    void afterTick(const Game& game);
    // Timer thread, after the tick on which a game of frames finished (after afterTick): a
    // GameEnd event with the game's hash, where the game's own recording ends.
    void gameFinished(const Game& game);
    // Ticks recorded so far, and events dropped; read by any thread.
    uint64_t ticks() const { return ticks_.load(std::memory_order_acquire); }
    uint64_t lost() const { return lost_.load(std::memory_order_relaxed); }

private:
    void queue(ScriptEventKind kind, int32_t a, int32_t b);
    void queueHash(ScriptEventKind kind, const Game& game);

    JournalRing& ring_;
    uint64_t tick_ = 0;  // the tick being recorded (timer thread)
    uint32_t held_ = 0;  // kControlKeys bits as the script leaves them
    std::atomic<uint64_t> ticks_{0};
    std::atomic<uint64_t> lost_{0};
};
