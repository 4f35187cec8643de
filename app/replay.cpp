// Replays a recording in the window: the recorded ticks through the game's own tick, paced by
// the live slow-motion keys.
#include "app/replay.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "files/printable.h"
#include "files/read_file.h"
#include "play/control_state.h"
#include "play/relaxed.h"
#include "play/tick.h"
#include "play/world_hash.h"
#include "tools/lanebrook-trace/trace_run.h"
#include "tools/lanebrook-trace/trace_script.h"

namespace {

constexpr int kSlowest = 100;  // timer ticks per recorded tick, as the game's slowest motion
constexpr int kFastest = 20;   // recorded ticks per timer tick
constexpr int kDivisorForDigit0 = 50;
constexpr int kRepeatTicks = 250;  // a held arrow acts again after this many timer ticks

// Set up on the main thread before the timer starts, then the timer thread's alone.
std::vector<ScriptEvent> events;
ReplayPlan plan;
StandInCursor cursor;
size_t nextEvent = 0;
uint64_t nextTick = 0;
std::string recordingName;

// The end: the final world's hash, published by the timer thread once the last tick has run.
std::atomic<bool> ended{false};
std::atomic<uint64_t> endHash{0};
bool endTaken = false;  // main thread
bool otherWorld = false;

// The pace: one recorded tick every `slow` timer ticks, or `fast` of them on each.
int slow = 1;
int fast = 1;
int waited = 0;
int upRepeat = 0;
int downRepeat = 0;

// The live pace keys, from the main thread, with a press latch so that a tap counts.
Relaxed<uint8_t> keyDown[256];
Relaxed<uint8_t> keyWentDown[256];

bool held(int virtualKey) {
    const bool pressed = keyWentDown[virtualKey].exchange(0) != 0;
    return keyDown[virtualKey].load() != 0 || pressed;
}

void faster() {
    if (slow > 1) {
        --slow;
    } else if (fast < kFastest) {
        ++fast;
    }
}

void slower() {
    if (fast > 1) {
        --fast;
    } else if (slow < kSlowest) {
        ++slow;
    }
}

void repeatWhileHeld(int virtualKey, int& repeat, void (*change)()) {
    if (!held(virtualKey)) {
        repeat = 0;
        return;
    }
    if (repeat == 0) change();
    if (++repeat > kRepeatTicks) repeat = 0;
}

void readPaceKeys() {
    repeatWhileHeld(vk::kUp, upRepeat, faster);
    repeatWhileHeld(vk::kDown, downRepeat, slower);
    for (int digit = 0; digit <= 9; ++digit) {
        if (!held(vk::kDigit0 + digit)) continue;
        slow = digit == 0 ? kDivisorForDigit0 : digit;
        fast = 1;
    }
}

// One recorded tick; false once the recording has none left.
bool replayOneTick() {
    if (nextTick >= plan.ticks) {
        if (!ended.load(std::memory_order_relaxed)) {
            endHash.store(finalWorldHash(), std::memory_order_relaxed);
            ended.store(true, std::memory_order_release);
        }
        return false;
    }
    // The recorded game's own Escape ended that game; here the picture stays.
    nextEvent = applyEventsOfTick(events, nextEvent, nextTick, cursor, vk::kEscape);
    onTimerTick();
    ++nextTick;
    return true;
}

}  // namespace

bool loadReplay(const std::string& path, std::string& error) {
    std::string text;
    files::ReadError failure;
    if (!files::readFile(path, kMaxTraceScriptBytes, text, failure)) {
        error = "cannot read the recording " + failure.text();
        return false;
    }
    recordingName = files::printable(path);
    ScriptParse script = parseTraceScript(text);
    if (!script.ok) {
        error = recordingName + ": " + script.error;
        return false;
    }
    const std::string cut = cutShortNote(script);
    if (!cut.empty())
        std::fprintf(stderr, "lanebrook: %s: %s\n", recordingName.c_str(), cut.c_str());
    plan = planReplay(TraceOptions{}, script);
    events = std::move(script.events);
    return true;
}

void setUpReplayWorld() { setUpTraceWorld(plan.seed, cursor); }

void onReplayTick() {
    readPaceKeys();
    if (slow > 1 && ++waited < slow) return;
    waited = 0;
    for (int i = 0; i < fast; ++i)
        if (!replayOneTick()) return;
}

std::string takeReplayEnd() {
    if (endTaken || !ended.load(std::memory_order_acquire)) return {};
    endTaken = true;
    const uint64_t hash = endHash.load(std::memory_order_relaxed);
    otherWorld = plan.checkHash && hash != plan.recordedHash;
    if (!otherWorld) return plan.checkHash ? "replay ended in the recorded world" : "replay ended";
    std::fprintf(stderr, "lanebrook: the replay of %s ends in world %s, the recording in %s\n",
                 recordingName.c_str(), worldHashText(hash).c_str(),
                 worldHashText(plan.recordedHash).c_str());
    return "replay ended in another world than recorded";
}

int replayExitStatus() {
    constexpr int kExitOtherWorld = 3;  // as lanebrook-trace's
    return otherWorld ? kExitOtherWorld : 0;
}

bool takeReplayInput(const WindowMessage& message) {
    switch (message.message) {
        case msg::kKeyDown:
        case msg::kKeyUp: {
            if (message.wParam >= 256) return true;
            const auto key = static_cast<int>(message.wParam);
            const bool down = message.message == msg::kKeyDown;
            if (key == vk::kEscape && down) controlState.quit = 1;
            keyDown[key] = down ? 1 : 0;
            if (down) keyWentDown[key] = 1;
            return true;
        }
        case msg::kSysKeyDown:
        case msg::kSysKeyUp:
        case msg::kLButtonDown:
        case msg::kLButtonUp:
        case msg::kRButtonDown:
        case msg::kRButtonUp:
            return true;
        default:
            return false;
    }
}
