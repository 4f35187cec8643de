// The replay plan: from which seed, for how many ticks, and whether the end proves anything.
#include <gtest/gtest.h>

#include <cstdint>

#include "session/replay_plan.h"
#include "session/script.h"

namespace {

// Where a replay starts and ends: what was asked first, then the recording, then the defaults.
TEST(ReplayPlan, PlansAReplayFromOptionsRecordingOrDefaults) {
    struct Case {
        ReplayRequest request;
        const char* script;
        uint32_t seed;
        uint64_t ticks;
        bool checkHash;
    };
    const char* whole = "seed 9\n5 lclick\nend 20 0000000000000001\n";
    const char* cut = "seed 9\n5 lclick\n";
    const Case cases[] = {
        {{}, "5 lclick\n", 1, 1000, false},  // an old script: the defaults
        {{true, 3, true, 7}, "5 lclick\n", 3, 7, false},
        {{}, whole, 9, 20, true},  // a whole recording, checked
        {{}, cut, 9, 6, false},    // cut short: just past its last event
        {{}, "seed 9\n5 lclick\n1000 check 0000000000000001\n", 9, 1000, false},  // or its check
        {{}, "seed 9\n", 9, 0, false},
        {{false, 1, true, 20}, whole, 9, 20, true},
        {{false, 1, true, 21}, whole, 9, 21, false},
        {{true, 2, false, 1000}, whole, 2, 20, false},
    };
    for (const Case& c : cases) {
        const ScriptParse script = parseScript(c.script);
        ASSERT_TRUE(script.ok) << script.error;
        const ReplayPlan plan = planReplay(c.request, script);
        EXPECT_EQ(plan.seed, c.seed) << c.script;
        EXPECT_EQ(plan.ticks, c.ticks) << c.script;
        EXPECT_EQ(plan.checkHash, c.checkHash) << c.script;
    }
}

// A replay that asks for more than an hour beyond its last event is named as long; the real
// game's longest waits are seconds.
TEST(ReplayPlan, NamesAReplayThatRunsLongPastItsLastEvent) {
    struct Case {
        const char* script;
        const char* note;
    };
    const Case cases[] = {
        {"seed 5\nend 86400000 0000000000000001\n",
         "asks for 24:00:00 of play, 24:00:00 of it after its last event"},
        {"seed 5\n10 lclick\nend 3600011 0000000000000001\n", ""},  // an hour to the tick
        {"seed 5\n10 lclick\nend 3600012 0000000000000001\n",
         "asks for 1:00:00 of play, 1:00:00 of it after its last event"},
        {"seed 5\n7200000 lclick\nend 7201000 0000000000000001\n", ""},  // busy to the end
    };
    for (const Case& c : cases) {
        const ScriptParse script = parseScript(c.script);
        ASSERT_TRUE(script.ok) << script.error;
        EXPECT_EQ(longIdleNote(planReplay({}, script), script), c.note) << c.script;
    }
    EXPECT_EQ(playTime(3'599'999), "0:59:59");
    EXPECT_EQ(playTime(86'400'000), "24:00:00");
}

}  // namespace
