// Which existing files a recording may replace, on real files: nothing, or a recording of any
// format, this version's own among them; never a file of anything else.
#include <gtest/gtest.h>

#include <string>

#include "app/recording_target.h"
#include "play/game.h"
#include "session/script.h"
#include "temp_dir.h"

namespace {

TEST(RecordingTarget, AnyRecordingMayBeReplacedAndNothingElse) {
    struct Case {
        const char* name;
        std::string text;
        bool replaceable;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"this version's", scriptFormatLine(kSimulationVersion) + scriptSeedLine(5) + "end 3 0\n",
         true},
        {"from before the format line", "seed 5\n0 lclick\n", true},
        {"a later format", "recording 9 simulation 4000000000\nseed 5\n", true},
        {"notes", "notes\n", false},
        {"a format line cut short", "recording 2 simul", false},
        {"a format line with more", "recording 2 simulation 2 and more\n", false},
        {"events alone", "0 lclick\n", false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        dir.write("target.rec", std::vector<uint8_t>(c.text.begin(), c.text.end()));
        const std::string fault =
            recordingTargetFault(dir.file("target.rec"), GameFiles{dir.file("data"), ""},
                                 dir.file("bin"));
        EXPECT_EQ(fault.empty(), c.replaceable) << c.name << ": " << fault;
    }
}

}  // namespace
