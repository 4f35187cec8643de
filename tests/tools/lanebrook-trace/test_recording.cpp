// The game's recording: a game played through the real tick with input as the window
// procedure records it, recorded by the tap, replays in lanebrook-trace's way to the same
// world on every tick; the tick allocates nothing for it; and the recording cut at any byte is
// either a script that still parses or a fault on the line where it was cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "allocation_counter.h"
#include "play/control_state.h"
#include "play/controls.h"
#include "play/spsc_ring.h"
#include "play/tick.h"
#include "play/world_hash.h"
#include "play/world_setup.h"
#include "tools/lanebrook-trace/trace_record.h"
#include "tools/lanebrook-trace/trace_run.h"
#include "tools/lanebrook-trace/trace_script.h"

namespace {

// A pointer the hand moves between samples; the controls read it and put it back home.
class MovingCursor : public ScreenCursor {
public:
    bool position(int& px, int& py) override {
        px = x;
        py = y;
        return readable;
    }
    void moveTo(int toX, int toY) override {
        x = toX;
        y = toY;
    }
    int x = kCursorHomeX;
    int y = kCursorHomeY;
    bool readable = true;
};

enum class Do { Down, Up, Tap, Left, Right, Move, Unreadable, Readable };

// Something the hand does just before tick `tick`, recorded as the window procedure would.
struct Input {
    uint64_t tick;
    Do what;
    int a = 0;
    int b = 0;
};

constexpr int kDigit(int d) { return vk::kDigit0 + d; }

// Each line is a case the recording must get right.
const std::vector<Input> kGame = {
    {0, Do::Move, -30, 4},
    {0, Do::Left},  // steer and throw on the very first tick
    {5, Do::Move, 3},
    {6, Do::Move, 3, -9},
    {50, Do::Tap, vk::kLetterC},  // down and up between two ticks: seen once
    {60, Do::Tap, vk::kLetterC},
    {60, Do::Tap, vk::kLetterC},  // two taps, one tick: once
    {100, Do::Down, vk::kDown},   // held across the divisor changes it makes
    {130, Do::Move, -7},
    {131, Do::Move, -1},
    {133, Do::Move, 2},
    {300, Do::Tap, kDigit(3)},
    {301, Do::Move, 11},
    {302, Do::Move, 5},
    {400, Do::Unreadable},
    {401, Do::Move, 40},
    {420, Do::Readable},
    {700, Do::Up, vk::kDown},
    {705, Do::Tap, vk::kUp},
    {710, Do::Down, kDigit(1)},
    {711, Do::Up, kDigit(1)},
    {800, Do::Tap, vk::kReturn},  // the next ball
    {900, Do::Left},
    {900, Do::Right},
    {900, Do::Left},  // one tick
    {1000, Do::Tap, vk::kEscape},
    {1100, Do::Down, vk::kAdd},
    {1200, Do::Up, vk::kAdd},
    {1200, Do::Down, vk::kAdd},  // let go and back: still held
    {1300, Do::Up, vk::kAdd},
    {1500, Do::Down, vk::kReturn},
    {1500, Do::Up, vk::kReturn},
    {1500, Do::Down, vk::kReturn},  // a fresh rack: not thrown
    {1510, Do::Up, vk::kReturn},
    {1600, Do::Down, kDigit(0)},  // slowest digit held
    {1600, Do::Down, kDigit(7)},
    {1650, Do::Up, kDigit(0)},
    {1700, Do::Up, kDigit(7)},
    {1700, Do::Tap, kDigit(1)},
    {2000, Do::Move, 25},
    {2000, Do::Left},
    {2005, Do::Down, vk::kSubtract},
    {2006, Do::Tap, vk::kSubtract},
    {2300, Do::Up, vk::kSubtract},
    {2700, Do::Left},
    {2700, Do::Tap, vk::kLetterC},
    {2999, Do::Right},
};
constexpr uint64_t kGameTicks = 3000;
constexpr uint32_t kGameSeed = 12345;

void key(int virtualKey, bool down) {
    controlState.keys[virtualKey] = down ? 1 : 0;
    if (down) controlState.keyWentDown[virtualKey] = 1;
}

void click(Relaxed<uint8_t>& down, Relaxed<uint8_t>& clicked) {
    if (!down) clicked = 1;
    down = 1;
    down = 0;
}

void apply(const Input& in, MovingCursor& cursor) {
    switch (in.what) {
        case Do::Down:
            key(in.a, true);
            break;
        case Do::Up:
            key(in.a, false);
            break;
        case Do::Tap:
            key(in.a, true), key(in.a, false);
            break;
        case Do::Left:
            click(controlState.leftButtonDown, controlState.leftClicked);
            break;
        case Do::Right:
            click(controlState.rightButtonDown, controlState.rightClicked);
            break;
        case Do::Move:
            cursor.x += in.a, cursor.y += in.b;
            break;
        case Do::Unreadable:
            cursor.readable = false;
            break;
        case Do::Readable:
            cursor.readable = true;
            break;
    }
}

struct PlayedGame {
    std::string recording;
    std::vector<uint64_t> hashes;  // after every tick
    uint64_t allocations = 0;      // during the ticks
};

RecordRing ring;

// The game's start-up and ticks with the tap listening, then the writer's lines.
PlayedGame playAndRecord() {
    for (auto& k : controlState.keys) k = 0;
    for (auto& k : controlState.keyWentDown) k = 0;
    controlState.leftClicked = 0;
    controlState.rightClicked = 0;
    controlState.quit = 0;
    MovingCursor cursor;
    RecordingTap tap(ring);
    setControlsCursor(&cursor);
    setUpWorld(kGameSeed, cursor);
    setControlsObserver(&tap);
    PlayedGame game;
    game.hashes.reserve(kGameTicks);
    size_t next = 0;
    const uint64_t before = allocationCount();
    for (uint64_t t = 0; t < kGameTicks; ++t) {
        for (; next < kGame.size() && kGame[next].tick == t; ++next) apply(kGame[next], cursor);
        onTimerTick();
        game.hashes.push_back(finalWorldHash());  // reserved: no allocation
    }
    game.allocations = allocationCount() - before;
    setControlsObserver(nullptr);
    setControlsCursor(nullptr);
    game.recording = scriptSeedLine(kGameSeed) + "# a test game\n";
    ScriptEvent event;
    while (ring.pop(event)) game.recording += scriptEventLine(event);
    game.recording += scriptEndLine(tap.ticks(), finalWorldHash());
    EXPECT_EQ(tap.lost(), 0u);
    return game;
}

const PlayedGame& game() {
    static const PlayedGame played = playAndRecord();
    return played;
}

TEST(Recording, ReplaysToTheGamesWorldOnEveryTick) {
    const ScriptParse script = parseTraceScript(game().recording);
    ASSERT_TRUE(script.ok) << script.error;
    const ReplayPlan plan = planReplay(TraceOptions{}, script);
    ASSERT_EQ(plan.ticks, kGameTicks);
    ASSERT_TRUE(plan.checkHash);
    StandInCursor cursor;
    setUpTraceWorld(plan.seed, cursor);
    size_t next = 0;
    for (uint64_t t = 0; t < plan.ticks; ++t) {
        next = applyEventsOfTick(script.events, next, t, cursor);
        onTimerTick();
        ASSERT_EQ(finalWorldHash(), game().hashes[t]) << "first differs after tick " << t << "\n"
                                                      << game().recording;
    }
    EXPECT_EQ(finalWorldHash(), plan.recordedHash);
}

TEST(Recording, SeesEachTapOnceAndEachTickOfAClickOnce) {
    const std::string& text = game().recording;
    EXPECT_NE(text.find("50 keydown 0x43\n51 keyup 0x43\n"), std::string::npos) << text;
    EXPECT_NE(text.find("60 keydown 0x43\n61 keyup 0x43\n"), std::string::npos) << text;
    EXPECT_NE(text.find("900 lclick\n900 rclick\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("900 lclick\n900 rclick\n900 lclick"), std::string::npos) << text;
    // Let go and pressed again between two ticks: held all along, as the controls saw it.
    EXPECT_EQ(text.find("1200 keyup 0x6B"), std::string::npos) << text;
    EXPECT_NE(text.find("1300 keyup 0x6B"), std::string::npos) << text;
}

TEST(Recording, TheTickAllocatesNothingForIt) { EXPECT_EQ(game().allocations, 0u); }

// Cut after any byte: a recording cut short replays up to its last whole line (with no end),
// and a cut inside a line leaves that line out and names it; a cut inside the seed line leaves
// nothing to replay from.
TEST(Recording, CutAtAnyByteReplaysItsWholeLines) {
    const std::string& text = game().recording;
    uint64_t lines = 1;
    size_t lastLineEnd = 0;
    for (size_t size = 0; size < text.size(); ++size) {
        const ScriptParse parse = parseTraceScript(std::string_view(text).substr(0, size));
        const bool atLineEnd = size == 0 || text[size - 1] == '\n';
        if (atLineEnd) lastLineEnd = size;
        if (!atLineEnd && lines == 1) {
            EXPECT_EQ(parse.error.rfind("line 1: ", 0), 0u) << size << ": " << parse.error;
        } else {
            ASSERT_TRUE(parse.ok) << size << ": " << parse.error;
            EXPECT_FALSE(parse.hasEnd) << size;
            EXPECT_EQ(parse.cutLine, atLineEnd ? 0 : lines) << size;
            const ScriptParse whole =
                parseTraceScript(std::string_view(text).substr(0, lastLineEnd));
            EXPECT_EQ(parse.events.size(), whole.events.size()) << size;
        }
        if (size < text.size() && text[size] == '\n') ++lines;
    }
    EXPECT_TRUE(parseTraceScript(text).ok);
}

// The tick never waits for the writer: with the ring full, each further event is dropped and
// counted, and the ticks go on.
TEST(Recording, AFullRingDropsAndCountsWithoutWaiting) {
    static RecordRing small;  // the real size, never drained here
    RecordingTap tap(small);
    MovingCursor cursor;
    setControlsCursor(&cursor);
    setUpWorld(1, cursor);
    setControlsObserver(&tap);
    constexpr uint64_t kTicks = kRecordRingEvents + 1000;
    for (uint64_t t = 0; t < kTicks; ++t) {
        cursor.x += 1;  // a cursor event every tick
        onTimerTick();
    }
    setControlsObserver(nullptr);
    setControlsCursor(nullptr);
    EXPECT_EQ(tap.ticks(), kTicks);
    EXPECT_EQ(tap.lost(), 1000u);
    ScriptEvent event;
    uint64_t kept = 0;
    while (small.pop(event)) EXPECT_EQ(event.tick, kept++);  // the first ones, in order
    EXPECT_EQ(kept, kRecordRingEvents);
}

// One producer, one consumer, each on its own thread: every record arrives once, in order.
TEST(Recording, TheRingHandsEveryRecordOverInOrderBetweenThreads) {
    static SpscRing<uint64_t, 64> ring;  // small, so that both sides often find it full or empty
    constexpr uint64_t kRecords = 200000;
    std::thread producer([] {
        for (uint64_t i = 0; i < kRecords; ++i)
            while (!ring.push(i)) std::this_thread::yield();
    });
    uint64_t expected = 0;
    uint64_t value = 0;
    while (expected < kRecords) {
        if (!ring.pop(value)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(value, expected++);
    }
    producer.join();
    EXPECT_FALSE(ring.pop(value));
}

}  // namespace
