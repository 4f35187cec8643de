// The recording's journal: a game played through the real tick with input as the window posts
// it, journaled as the tick takes it, replays through the script input to the same game on
// every tick; the journal allocates nothing on the tick; and the recording cut at any byte is
// either a script that still parses or a fault on the line where it was cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "allocation_counter.h"
#include "play/game.h"
#include "play/game_hash.h"
#include "play/input_mailbox.h"
#include "play/spsc_ring.h"
#include "play/tick.h"
#include "session/checkpoint_check.h"
#include "session/journal.h"
#include "session/replay_plan.h"
#include "session/run_script.h"
#include "session/script.h"

namespace {

enum class Do { Down, Up, Tap, Left, Right, Move };

// Something the hand does just before tick `tick`, posted as the window would.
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
    {401, Do::Move, 40},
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

// The window's side of a game: the mailbox, and a pointer that each reading puts back home.
struct Hand {
    InputMailbox mailbox;
    HomedPointer pointer;

    void apply(const Input& in) {
        switch (in.what) {
            case Do::Down:
                mailbox.keyChanged(in.a, true);
                break;
            case Do::Up:
                mailbox.keyChanged(in.a, false);
                break;
            case Do::Tap:
                mailbox.keyChanged(in.a, true), mailbox.keyChanged(in.a, false);
                break;
            case Do::Left:
            case Do::Right: {
                const MouseButton button =
                    in.what == Do::Left ? MouseButton::Left : MouseButton::Right;
                mailbox.buttonChanged(button, true), mailbox.buttonChanged(button, false);
                break;
            }
            case Do::Move:
                pointer.x += in.a, pointer.y += in.b;
                break;
        }
    }
    // As the game's window gives the tick its input.
    TickInput take(const Game& game) {
        TickInput input = mailbox.take();
        pointer.readInto(input, game);
        return input;
    }
};

struct PlayedGame {
    std::string recording;
    std::vector<uint64_t> hashes;  // after every tick
    uint64_t allocations = 0;      // during the ticks
};

JournalRing ring;

// The game's ticks with the journal taking each tick's input, then the writer's lines.
PlayedGame playAndRecord() {
    Hand hand;
    ScriptJournal journal(ring);
    Game game = startGame(kGameSeed);
    PlayedGame played;
    played.hashes.reserve(kGameTicks);
    size_t next = 0;
    const uint64_t before = allocationCount();
    for (uint64_t t = 0; t < kGameTicks; ++t) {
        for (; next < kGame.size() && kGame[next].tick == t; ++next) hand.apply(kGame[next]);
        const TickInput input = hand.take(game);
        journal.record(input);
        tick(game, input);
        journal.afterTick(game);
        played.hashes.push_back(hashGame(game));  // reserved: no allocation
    }
    played.allocations = allocationCount() - before;
    played.recording =
        scriptFormatLine(kSimulationVersion) + scriptSeedLine(kGameSeed) + "# a test game\n";
    ScriptEvent event;
    while (ring.pop(event)) played.recording += scriptEventLine(event);
    played.recording += scriptEndLine(journal.ticks(), hashGame(game));
    EXPECT_EQ(journal.lost(), 0u);
    return played;
}

const PlayedGame& game() {
    static const PlayedGame played = playAndRecord();
    return played;
}

TEST(Recording, ReplaysToTheGamesWorldOnEveryTick) {
    const ScriptParse script = parseScript(game().recording);
    ASSERT_TRUE(script.ok) << script.error;
    const ReplayPlan plan = planReplay(ReplayRequest{}, script);
    ASSERT_EQ(plan.ticks, kGameTicks);
    ASSERT_TRUE(plan.checkHash);
    ASSERT_TRUE(plan.checkCheckpoints);
    Game replayed = startGame(plan.seed);
    CheckpointCheck check(script.checkpoints, plan.checkCheckpoints);
    runScript(replayed, script.events, plan.ticks, [&](const Game& now, uint64_t t) {
        EXPECT_EQ(hashGame(now), game().hashes[t]) << "first differs after tick " << t << "\n"
                                                   << game().recording;
        EXPECT_TRUE(check.holds(t + 1, now)) << check.divergence();
        return hashGame(now) == game().hashes[t];
    });
    EXPECT_EQ(hashGame(replayed), plan.recordedHash);
}

// A checkpoint a second: the game's hash once 1000, 2000 and 3000 ticks have run, the last
// beside the end.
TEST(Recording, CarriesACheckpointEverySecond) {
    const ScriptParse script = parseScript(game().recording);
    ASSERT_TRUE(script.ok) << script.error;
    EXPECT_EQ(script.format, kRecordingFormat);
    EXPECT_EQ(script.simulation, kSimulationVersion);
    ASSERT_EQ(script.checkpoints.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(script.checkpoints[i].ticks, (i + 1) * kCheckpointTicks);
        EXPECT_EQ(script.checkpoints[i].hash, game().hashes[(i + 1) * kCheckpointTicks - 1]);
    }
}

// One tick's input changed, with an effect that lasts (the slow motion, the tilt): the
// replay leaves the recorded game there, and the first checkpoint after it says so, with its
// tick and both hashes; none before it does.
TEST(Recording, AChangedInputIsReportedAtTheNextCheckpoint) {
    struct Case {
        const char* from;
        const char* to;
        uint64_t divergesAt;
    };
    const Case cases[] = {
        {"\n710 keydown 0x31\n", "\n710 keydown 0x41\n", 1000},    // no digit 1: still slow
        {"\n1100 keydown 0x6B\n", "\n1101 keydown 0x6B\n", 2000},  // a tilt a tick late
        {"\n2005 keydown 0x6D\n", "\n2005 keydown 0x6B\n", 3000},  // tilted the other way
    };
    for (const Case& c : cases) {
        std::string text = game().recording;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from << " in\n" << text;
        text.replace(at, std::string(c.from).size(), c.to);
        const ScriptParse script = parseScript(text);
        ASSERT_TRUE(script.ok) << script.error;
        const ReplayPlan plan = planReplay(ReplayRequest{}, script);
        CheckpointCheck check(script.checkpoints, plan.checkCheckpoints);
        Game replayed = startGame(plan.seed);
        uint64_t stoppedAfter = 0;
        runScript(replayed, script.events, plan.ticks, [&](const Game& now, uint64_t t) {
            stoppedAfter = t + 1;
            return check.holds(t + 1, now);
        });
        EXPECT_EQ(stoppedAfter, c.divergesAt) << c.to;
        EXPECT_EQ(check.divergence(), "diverged at tick " + std::to_string(c.divergesAt) +
                                          ": expected " +
                                          gameHashText(game().hashes[c.divergesAt - 1]) + ", got " +
                                          gameHashText(hashGame(replayed)))
            << c.to;
    }
}

// Replayed from another seed than recorded, the checkpoints prove nothing and are not held.
TEST(Recording, AnotherSeedChecksNoCheckpoint) {
    const ScriptParse script = parseScript(game().recording);
    ASSERT_TRUE(script.ok);
    ReplayRequest request;
    request.seedGiven = true;
    request.seed = kGameSeed + 1;
    const ReplayPlan plan = planReplay(request, script);
    EXPECT_FALSE(plan.checkCheckpoints);
    CheckpointCheck check(script.checkpoints, plan.checkCheckpoints);
    Game other = startGame(plan.seed);
    runScript(other, script.events, plan.ticks,
              [&](const Game& now, uint64_t t) { return check.holds(t + 1, now); });
    EXPECT_EQ(check.divergence(), "");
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

TEST(Recording, TheJournalAllocatesNothingOnTheTick) { EXPECT_EQ(game().allocations, 0u); }

// Cut after any byte: a recording cut short replays up to its last whole line (with no end),
// and a cut inside a line leaves that line out and names it; a cut inside the format or the
// seed line leaves nothing to replay from.
TEST(Recording, CutAtAnyByteReplaysItsWholeLines) {
    const std::string& text = game().recording;
    uint64_t lines = 1;
    size_t lastLineEnd = 0;
    for (size_t size = 0; size < text.size(); ++size) {
        const ScriptParse parse = parseScript(std::string_view(text).substr(0, size));
        const bool atLineEnd = size == 0 || text[size - 1] == '\n';
        if (atLineEnd) lastLineEnd = size;
        if (!atLineEnd && lines <= 2) {  // inside the format or the seed line
            const std::string fault = lines == 1 ? "line 1: " : "line 2: cut short";
            EXPECT_EQ(parse.error.rfind(fault, 0), 0u) << size << ": " << parse.error;
        } else {
            ASSERT_TRUE(parse.ok) << size << ": " << parse.error;
            EXPECT_FALSE(parse.hasEnd) << size;
            EXPECT_EQ(parse.cutLine, atLineEnd ? 0 : lines) << size;
            const ScriptParse whole = parseScript(std::string_view(text).substr(0, lastLineEnd));
            EXPECT_EQ(parse.events.size(), whole.events.size()) << size;
        }
        if (size < text.size() && text[size] == '\n') ++lines;
    }
    EXPECT_TRUE(parseScript(text).ok);
}

// The tick never waits for the writer: with the ring full, each further event is dropped and
// counted, and the ticks go on.
TEST(Recording, AFullRingDropsAndCountsWithoutWaiting) {
    static JournalRing small;  // the real size, never drained here
    ScriptJournal journal(small);
    constexpr uint64_t kTicks = kJournalRingEvents + 1000;
    TickInput moved;
    moved.pointerRead = true;
    for (uint64_t t = 0; t < kTicks; ++t) {
        moved.pointerX = static_cast<int32_t>(t % 100);  // a cursor event every tick
        journal.record(moved);
    }
    EXPECT_EQ(journal.ticks(), kTicks);
    EXPECT_EQ(journal.lost(), 1000u);
    ScriptEvent event;
    uint64_t kept = 0;
    while (small.pop(event)) EXPECT_EQ(event.tick, kept++);  // the first ones, in order
    EXPECT_EQ(kept, kJournalRingEvents);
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
