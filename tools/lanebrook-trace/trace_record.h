// The game's recording, timer-thread side: what each tick's controls saw, turned into the
// script events that make the replay's controls see the same, queued for a writer thread.
//
// The replay sets no key's press latch, so a key goes into the script as the controls counted
// it (held, or tapped since the last tick), not as the keyboard had it: a keydown on the tick
// it first counts, a keyup on the first tick it does not. The cursor goes in on the ticks the
// mouse was sampled and away from home; a click on the tick that consumed it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "play/controls.h"
#include "play/spsc_ring.h"
#include "tools/lanebrook-trace/trace_script.h"

// Room for over a second of the busiest input (a cursor, 17 keys and two clicks a tick is 20
// events) when the writer drains it every few hundredths of a second.
constexpr size_t kRecordRingEvents = size_t{1} << 15;
using RecordRing = SpscRing<ScriptEvent, kRecordRingEvents>;

class RecordingTap : public ControlsObserver {
public:
    explicit RecordingTap(RecordRing& ring) : ring_(ring) {}
    // Timer thread: no allocation, no lock, no system call. An event that finds the ring full
    // is dropped and counted.
    void sawInput(const ControlsInput& input) override;
    // Ticks seen so far, and events dropped; read by any thread.
    uint64_t ticks() const { return ticks_.load(std::memory_order_acquire); }
    uint64_t lost() const { return lost_.load(std::memory_order_relaxed); }

private:
    void queue(ScriptEventKind kind, int32_t a, int32_t b);

    RecordRing& ring_;
    uint64_t tick_ = 0;  // the tick being seen (timer thread)
    uint32_t held_ = 0;  // kControlKeys bits as the script leaves them
    std::atomic<uint64_t> ticks_{0};
    std::atomic<uint64_t> lost_{0};
};
