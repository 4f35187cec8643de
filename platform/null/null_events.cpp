// The null backend's events and pointer: the scripted list, in order and on time, and the
// window system's own (focus, expose) ahead of it.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/null/null_state.h"
#include "platform/null/virtual_clock.h"
#include "platform/pointer_capture.h"

namespace {

constexpr int64_t kNsPerMs = 1'000'000;

int64_t nextDueNs(const NullBackend& b) {
    return b.lastTakenNs + b.script.front().delayMs * kNsPerMs;
}

// Nanoseconds until the next scripted event is due; 0 when it is, or when none is left.
int64_t untilNextDue(const NullBackend& b) {
    if (b.script.empty() || !b.scriptStarted) return 0;
    return std::max<int64_t>(0, nextDueNs(b) - nullClockNs());
}

// In virtual time an event is due once every tick before it has run; the ticks up to it are
// granted here. `timeoutMs`: how long to wait for them.
bool scriptedDue(const NullBackend& b, int timeoutMs = 0) {
    if (!b.scriptStarted || b.script.empty()) return false;
    if (!nullClockVirtual()) return untilNextDue(b) == 0;
    VirtualClock& clock = nullVirtualClock();
    clock.grantBefore(nextDueNs(b));
    return clock.reached(nextDueNs(b), timeoutMs);
}

void notePointerMotion(NullBackend& b, const PlatformEvent& event) {
    if (event.type != PlatformEventType::PointerMotion || !b.pointerCaptured) return;
    b.motionX.fetch_add(static_cast<uint32_t>(event.motion.dx), std::memory_order_relaxed);
}

bool takeScripted(NullBackend& b, PlatformEvent& out) {
    if (!scriptedDue(b)) return false;
    if (b.script.front().pause) {  // the list ends here, with no quit: time stands
        b.script.clear();
        b.scriptQuitTaken = true;
        return false;
    }
    out = b.script.front().event;
    b.lastTakenNs = nullClockVirtual() ? nextDueNs(b) : nullClockNs();
    b.script.pop_front();
    if (out.type != PlatformEventType::Quit && b.windowExists) out.window = nullWindowHandle();
    notePointerMotion(b, out);
    return true;
}

// Once the list is spent, the program is to end, as a window system's quit would say.
bool takeEndOfScript(NullBackend& b, PlatformEvent& out) {
    if (!b.scriptStarted || !b.script.empty() || b.scriptQuitTaken) return false;
    b.scriptQuitTaken = true;
    out = PlatformEvent{};
    out.type = PlatformEventType::Quit;
    return true;
}

}  // namespace

void setScriptedEvents(std::vector<ScriptedEvent> events) {
    NullBackend& b = nullBackend();
    b.script.assign(events.begin(), events.end());
    b.scriptQuitTaken = false;
}

bool pollEvent(PlatformEvent& out) {
    NullBackend& b = nullBackend();
    if (nullQuitSignalled()) {
        out = PlatformEvent{};
        out.type = PlatformEventType::Quit;
        return true;
    }
    if (!b.waiting.empty()) {
        out = b.waiting.front();
        b.waiting.pop_front();
        return true;
    }
    if (takeScripted(b, out)) return true;
    if (b.quitPosted) {
        b.quitPosted = false;
        out = PlatformEvent{};
        out.type = PlatformEventType::Quit;
        out.quit.exitCode = b.quitCode;
        return true;
    }
    return takeEndOfScript(b, out);
}

bool waitForEvent(int timeoutMs) {
    NullBackend& b = nullBackend();
    if (!b.waiting.empty() || b.quitPosted || nullQuitSignalled()) return true;
    if (scriptedDue(b, nullClockVirtual() ? timeoutMs : 0)) return true;
    if (b.scriptStarted && b.script.empty() && !b.scriptQuitTaken) return true;
    if (nullClockVirtual() && !b.script.empty()) return false;
    const int64_t timeoutNs = static_cast<int64_t>(timeoutMs) * kNsPerMs;
    const int64_t until = b.script.empty() ? timeoutNs : std::min(timeoutNs, untilNextDue(b));
    std::this_thread::sleep_for(std::chrono::nanoseconds(until));
    return scriptedDue(b);
}

void postQuit(int exitCode) {
    NullBackend& b = nullBackend();
    b.quitPosted = true;
    b.quitCode = exitCode;
}

bool capturePointer(PlatformWindow* window, int, int) {
    NullBackend& b = nullBackend();
    if (window != nullWindowHandle() || !b.windowExists) return false;
    if (!b.pointerCaptured) b.motionX.store(0, std::memory_order_relaxed);
    b.pointerCaptured = true;
    return true;
}

void releasePointer() { nullBackend().pointerCaptured = false; }

bool pointerCaptured() { return nullBackend().pointerCaptured; }

int32_t takePointerMotionX() {
    return static_cast<int32_t>(nullBackend().motionX.exchange(0, std::memory_order_relaxed));
}
