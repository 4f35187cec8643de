// lanebrook-trace's script and options parsers, and its JSON line format.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "play/control_state.h"
#include "sim/world.h"
#include "tests/tools/lanebrook-trace/trace_json_reader.h"
#include "tools/lanebrook-trace/trace_options.h"
#include "tools/lanebrook-trace/trace_run.h"
#include "tools/lanebrook-trace/trace_script.h"
#include "tools/lanebrook-trace/world_json.h"

// Beside ScriptEvent, where the comparisons of std::vector and gtest's printer find them.
bool operator==(const ScriptEvent& a, const ScriptEvent& b) {
    // Compares tick, kind and both arguments, so two cursor events on the same tick that differ
    // only in Y are unequal; the vector comparisons in EXPECT_EQ below depend on this operator.
    return a.tick == b.tick && a.kind == b.kind && a.a == b.a && a.b == b.b;
}
// Prints the kind as its underlying integer, so a mismatch report reads like "{3, kind N, 0, 0}"
// without needing a name for each kind.
void PrintTo(const ScriptEvent& e, std::ostream* os) {
    *os << "{" << e.tick << ", kind " << static_cast<int>(e.kind) << ", " << e.a << ", " << e.b
        << "}";
}

namespace {

using Kind = ScriptEventKind;

// One script exercises the lexical rules together: comment lines, blank lines, trailing comments,
// a leading tab, runs of spaces, a CRLF ending, hex and decimal key codes, a signed cursor pair,
// and a last line with no newline, which is kept because the script has no seed line.
TEST(TraceScript, ReadsEveryEventKindInFileOrder) {
    const ScriptParse parse = parseTraceScript(
        "# a throw\n"
        "\n"
        "0 cursor 310 -5   # steer left\n"
        "0 keydown 0x1B\n"
        "\t3  keyup   27\r\n"
        "3 lclick\n"
        "12 rclick\n"
        "12 cursor -2147483648 +2147483647");
    ASSERT_TRUE(parse.ok) << parse.error;
    // Both "0x1B" and "27" read as key 27, and "-2147483648" and "+2147483647" reach the int32
    // limits, so cursor values take an explicit plus sign and span the whole int32 range.
    const std::vector<ScriptEvent> expected = {
        {0, Kind::Cursor, 310, -5},
        {0, Kind::KeyDown, 27, 0},
        {3, Kind::KeyUp, 27, 0},
        {3, Kind::LeftClick, 0, 0},
        {12, Kind::RightClick, 0, 0},
        {12, Kind::Cursor, std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::max()},
    };
    EXPECT_EQ(parse.events, expected);
}

// Neither an empty text, bare newlines, nor a comment-only last line without its newline is an
// error; without a seed line, a missing final newline does not count as a cut.
TEST(TraceScript, EmptyAndCommentOnlyScriptsHaveNoEvents) {
    for (const char* text : {"", "\n\n", "# nothing\n   # at all"}) {
        const ScriptParse parse = parseTraceScript(text);
        EXPECT_TRUE(parse.ok) << text;
        EXPECT_TRUE(parse.events.empty()) << text;
    }
}

// messageStart is only a prefix of the error, matched with rfind(…, 0) == 0, so the entries below
// may stop mid-sentence.
struct ScriptFault {
    const char* text;
    const char* messageStart;  // "line N: " and what follows
};
// Newlines print as '|' and carriage returns as '~', so each parameter shows on one line of
// gtest's output.
void PrintTo(const ScriptFault& c, std::ostream* os) {
    for (const char* at = c.text; *at != 0; ++at)
        *os << (*at == '\n' ? '|' : *at == '\r' ? '~' : *at);
}

class TraceScriptFault : public ::testing::TestWithParam<ScriptFault> {};

// A fault discards every event, even those on valid lines before it; the first table entry has
// three good events before its bad line.
TEST_P(TraceScriptFault, NamesTheLineAndKeepsNoEvents) {
    const ScriptParse parse = parseTraceScript(GetParam().text);
    EXPECT_FALSE(parse.ok);
    EXPECT_TRUE(parse.events.empty());
    EXPECT_EQ(parse.error.rfind(GetParam().messageStart, 0), 0u) << parse.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TraceScriptFault,
    ::testing::Values(ScriptFault{"# comment\n\n0 lclick\n5 rclick\n4 lclick\n",
                                  "line 5: tick 4 comes after tick 5"},
                      ScriptFault{"0 keydown 256\n", "line 1: bad key code '256'"},
                      ScriptFault{"0 keydown 0x100\n", "line 1: bad key code '0x100'"},
                      ScriptFault{"0 keydown -1\n", "line 1: bad key code '-1'"},
                      ScriptFault{"0 keydown 0x\n", "line 1: bad key code '0x'"},
                      ScriptFault{"0 keydown 1B\n", "line 1: bad key code '1B'"},
                      ScriptFault{"0 keyup\n", "line 1: keyup takes one key code"},
                      ScriptFault{"0 keydown 1 2\n", "line 1: keydown takes one key code"},
                      ScriptFault{"\n\n0 cursor 1\n", "line 3: cursor takes X and Y"},
                      ScriptFault{"0 cursor 1 2.5\n", "line 1: cursor X and Y must be"},
                      ScriptFault{"0 cursor 2147483648 0\n", "line 1: cursor X and Y must be"},
                      ScriptFault{"0 cursor -2147483649 0\n", "line 1: cursor X and Y must be"},
                      ScriptFault{"0 lclick now\n", "line 1: lclick takes no arguments"},
                      ScriptFault{"0 click\n", "line 1: unknown event 'click'"},
                      ScriptFault{"0 LCLICK\n", "line 1: unknown event 'LCLICK'"},
                      ScriptFault{"-1 lclick\n", "line 1: bad tick '-1'"},
                      ScriptFault{"+1 lclick\n", "line 1: bad tick '+1'"},
                      ScriptFault{"0x10 lclick\n", "line 1: bad tick '0x10'"},
                      ScriptFault{"18446744073709551616 lclick\n", "line 1: bad tick"},
                      ScriptFault{"7\n", "line 1: an event must follow the tick"},
                      ScriptFault{"0 lclick\r\n1 rclick\r\n1 bad\r\n",
                                  "line 3: unknown event 'bad'"},
                      // A recording's own lines.
                      ScriptFault{"seed 4294967296\n", "line 1: seed '4294967296' is not a whole"},
                      ScriptFault{"seed -1\n", "line 1: seed '-1' is not a whole number"},
                      ScriptFault{"seed\n", "line 1: seed takes one number"},
                      ScriptFault{"seed 1\nseed 2\n", "line 2: a second seed line"},
                      ScriptFault{"0 lclick\nseed 2\n", "line 2: the seed line must come before"},
                      ScriptFault{"seed 1\n4 lclick\nend 4 0123456789abcdef\n",
                                  "line 3: the end after 4 ticks comes before an event at tick 4"},
                      ScriptFault{"seed 1\nend 4 0123456789abcde\n", "line 2: bad hash"},
                      ScriptFault{"seed 1\nend 4 0123456789abcdefg\n", "line 2: bad hash"},
                      ScriptFault{"seed 1\nend x 0123456789abcdef\n", "line 2: bad tick count"},
                      ScriptFault{"seed 1\nend 4\n", "line 2: end takes the tick count and"},
                      ScriptFault{"end 9 0123456789abcdef\n9 lclick\n",
                                  "line 2: nothing may follow the end line"},
                      ScriptFault{"seed 1", "line 1: cut short: the recording has no whole"},
                      ScriptFault{"see", "line 1: bad tick 'see'"},
                      // No work past a day's game, and no tick that wraps around.
                      ScriptFault{"86400000 lclick\n",
                                  "line 1: tick 86400000 is past the longest game, 86400000"},
                      ScriptFault{"0 lclick\n18446744073709551615 rclick\n",
                                  "line 2: tick 18446744073709551615 is past the longest"},
                      ScriptFault{"seed 1\nend 86400001 0123456789abcdef\n",
                                  "line 2: end 86400001 is past the longest game"},
                      ScriptFault{"seed 1\nend 9223372036854775808 0000000000000000\n",
                                  "line 2: end 9223372036854775808 is past the longest"}));

// A recording is written a whole line at a time: a last line without its newline was cut by
// a kill or a full disk, and is left out, saying so; what came before replays.
TEST(TraceScript, LeavesOutARecordingsCutLastLineAndSaysSo) {
    // cutLine holds the number of the line that was left out, or 0 when the text ended on a whole
    // line.
    struct Case {
        const char* text;
        size_t events;
        uint64_t cutLine;  // 0: whole
    };
    const Case cases[] = {
        {"seed 1\n3 lclick\n3 rcl", 1, 3},
        {"seed 1\n3 lclick\n30 cursor 300 2", 1, 3},  // "24" cut to "2"
        {"seed 1\n# a comm", 0, 2},
        {"seed 1\n3 lclick\nend 4 0123", 1, 3},
        {"seed 1\n3 lclick\n", 1, 0},
        {"3 lclick\n4 rclick", 2, 0},  // not a recording: a hand-written last line is whole
        {"86399999 lclick\n", 1, 0},   // the last tick of the longest game
    };
    for (const Case& c : cases) {
        const ScriptParse parse = parseTraceScript(c.text);
        ASSERT_TRUE(parse.ok) << c.text << ": " << parse.error;
        EXPECT_EQ(parse.events.size(), c.events) << c.text;
        EXPECT_FALSE(parse.hasEnd) << c.text;
        EXPECT_EQ(parse.cutLine, c.cutLine) << c.text;
        // cutShortNote returns an empty string for a whole text and otherwise a note that starts
        // with "line N: cut short", where N is parse.cutLine.
        const std::string note = cutShortNote(parse);
        if (c.cutLine == 0) {
            EXPECT_EQ(note, "") << c.text;
        } else {
            EXPECT_EQ(note.rfind("line " + std::to_string(c.cutLine) + ": cut short", 0), 0u)
                << note;
        }
    }
}

// The largest 32-bit seed is accepted. A comment may follow the end line, since only events are
// refused there. The end hash reads as hex, so "00000000ffffffff" becomes 0xffffffff.
TEST(TraceScript, ReadsARecordingsSeedAndEnd) {
    const ScriptParse parse = parseTraceScript(
        "# recorded\nseed 4294967295\n0 lclick\n9 keydown 0x0D\nend 10 00000000ffffffff\n# ok\n");
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_TRUE(parse.hasSeed);
    EXPECT_EQ(parse.seed, 4294967295u);
    EXPECT_TRUE(parse.hasEnd);
    EXPECT_EQ(parse.endTicks, 10u);
    EXPECT_EQ(parse.endHash, 0xffffffffu);
    EXPECT_EQ(parse.events.size(), 2u);
}

// What the recording writes, the parser reads back as the same events.
TEST(TraceScript, WrittenLinesReadBackAlike) {
    // Covers each event kind, including keys written in hex and an INT32_MIN coordinate, so the
    // writer's number formats must be ones the parser reads back.
    const std::vector<ScriptEvent> events = {
        {0, Kind::Cursor, 310, -5},   {0, Kind::KeyDown, 0x1B, 0},
        {3, Kind::KeyUp, 0x6D, 0},    {3, Kind::LeftClick, 0, 0},
        {12, Kind::RightClick, 0, 0}, {12, Kind::Cursor, std::numeric_limits<int32_t>::min(), 7},
    };
    std::string text = scriptSeedLine(77);
    for (const ScriptEvent& e : events) text += scriptEventLine(e);
    text += scriptEndLine(13, 0x0123456789abcdefull);
    // The hash is written as exactly 16 lowercase hex digits with leading zeros kept, which is the
    // form the parser's "bad hash" rule demands.
    EXPECT_EQ(scriptEndLine(13, 0x0123456789abcdefull), "end 13 0123456789abcdef\n");
    const ScriptParse parse = parseTraceScript(text);
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.events, events);
    EXPECT_EQ(parse.seed, 77u);
    EXPECT_EQ(parse.endTicks, 13u);
    EXPECT_EQ(parse.endHash, 0x0123456789abcdefull);
}

// Declared here because the planning test uses it and its definition sits with the option tests
// below.
TraceOptionsParse parseArgs(std::vector<const char*> args);

// Where a replay starts and ends: the options first, then the recording, then the defaults.
TEST(TraceScript, PlansAReplayFromOptionsRecordingOrDefaults) {
    // ticks is the number of ticks to run, and checkHash says whether the final world hash is
    // compared with the end line's.
    struct Case {
        std::vector<const char*> args;
        const char* script;
        uint32_t seed;
        uint64_t ticks;
        bool checkHash;
    };
    const char* whole = "seed 9\n5 lclick\nend 20 0000000000000001\n";
    const char* cut = "seed 9\n5 lclick\n";
    // With no seed line the option defaults apply (seed 1, 1000 ticks). A whole recording supplies
    // its seed and end count and is checked. A cut one runs to just past its last event (tick 5
    // gives 6 ticks), and a seed line alone gives 0. Options override the recording, and the hash
    // check holds only while both seed and tick count match it: "--ticks 20" keeps the check,
    // while 21 or "--seed 2" turns it off.
    const Case cases[] = {
        {{}, "5 lclick\n", 1, 1000, false},  // an old script: the defaults
        {{"--seed", "3", "--ticks", "7"}, "5 lclick\n", 3, 7, false},
        {{}, whole, 9, 20, true},  // a whole recording, checked
        {{}, cut, 9, 6, false},    // cut short: just past its last event
        {{}, "seed 9\n", 9, 0, false},
        {{"--ticks", "20"}, whole, 9, 20, true},
        {{"--ticks", "21"}, whole, 9, 21, false},
        {{"--seed", "2"}, whole, 2, 20, false},
    };
    for (const Case& c : cases) {
        const ScriptParse script = parseTraceScript(c.script);
        ASSERT_TRUE(script.ok) << script.error;
        const ReplayPlan plan = planReplay(parseArgs(c.args).options, script);
        EXPECT_EQ(plan.seed, c.seed) << c.script;
        EXPECT_EQ(plan.ticks, c.ticks) << c.script;
        EXPECT_EQ(plan.checkHash, c.checkHash) << c.script;
    }
}

// A long line is refused before it is split into words, and a bad token is quoted as a
// short excerpt with its control and non-ASCII bytes escaped: a script cannot flood the
// terminal or drive it.
TEST(TraceScript, RefusesLongLinesAndQuotesOnlyAPrintableExcerpt) {
    struct Case {
        std::string text;
        std::string error;  // empty: parsed
    };
    const std::string comment = "0 lclick #";
    // Built to be exactly kMaxTraceLineBytes bytes before its newline, which is the longest line
    // the parser accepts; one more 'c' is refused.
    const std::string longest = comment + std::string(kMaxTraceLineBytes - comment.size(), 'c');
    std::string words = "0 ";
    for (int i = 0; i < 3000; ++i) words += "a ";
    // "0 " plus 3000 "a " is 6002 bytes, refused for length rather than for its word count. Quoted
    // tokens are cut to 32 bytes plus "...", and control and non-ASCII bytes appear as \xNN. The
    // NUL case is built with an explicit length of 19 so the embedded NUL survives.
    const Case cases[] = {
        {"0 lclick\n" + longest + "\n", ""},
        {"0 lclick\n" + longest + "c\n", "line 2: longer than 4096 bytes"},
        {longest + "c", "line 1: longer than 4096 bytes"},
        {words + "\n", "line 1: longer than 4096 bytes"},
        {"0 \x1b[2J\n", "line 1: unknown event '\\x1b[2J'"},
        {"0 " + std::string(1000, 'z') + "\n",
         "line 1: unknown event '" + std::string(32, 'z') + "...'"},
        {"\xff\xfe lclick\n", "line 1: bad tick '\\xff\\xfe' (a decimal integer >= 0)"},
        {"0 keydown 9\a\n", "line 1: bad key code '9\\x07' (0..255, decimal or 0x hex)"},
        {std::string("0 lclick\n1 l\0click\n", 19),
         "line 2: a NUL byte: this is not a text script"},
    };
    for (const Case& c : cases) {
        const ScriptParse parse = parseTraceScript(c.text);
        EXPECT_EQ(parse.ok, c.error.empty()) << c.error;
        EXPECT_EQ(parse.error, c.error);
    }
}

// --- Options -------------------------------------------------------------------------------

TraceOptionsParse parseArgs(std::vector<const char*> args) {
    // parseTraceOptions takes argc and argv like main, so the program name is put first as
    // argv[0].
    args.insert(args.begin(), "lanebrook-trace");
    return parseTraceOptions(static_cast<int>(args.size()), args.data());
}

// Without options the seed is 1, ticks 1000, every 1 and no script. Both "--ticks=0" and "--ticks
// 0" forms work, a path may sit between options, and "-" is taken as a script name.
TEST(TraceOptions, DefaultsAndEveryForm) {
    TraceOptionsParse parse = parseArgs({});
    ASSERT_TRUE(parse.ok);
    EXPECT_EQ(parse.options.seed, 1u);
    EXPECT_EQ(parse.options.ticks, 1000u);
    EXPECT_EQ(parse.options.every, 1u);
    EXPECT_EQ(parse.options.script, "");

    parse = parseArgs({"--seed", "4294967295", "game.txt", "--ticks=0", "--every", "7"});
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.options.seed, 4294967295u);
    EXPECT_EQ(parse.options.ticks, 0u);
    EXPECT_EQ(parse.options.every, 7u);
    EXPECT_EQ(parse.options.script, "game.txt");

    parse = parseArgs({"-"});
    ASSERT_TRUE(parse.ok);
    EXPECT_EQ(parse.options.script, "-");
}

// Options quote bad input by the script's rules: escapes for control bytes, and a 100-digit value
// cut to 32 characters followed by "...".
TEST(TraceOptions, QuotesABadArgumentAsAShortPrintableExcerpt) {
    const std::string longValue(100, '9');
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fast\x1b]0;x\a"}, "unknown option '--fast\\x1b]0;x\\x07'"},
        {{"--seed", longValue.c_str()},
         "--seed takes a whole number from 0 to 4294967295, not '" + std::string(32, '9') + "...'"},
    };
    for (const auto& [args, error] : cases) {
        EXPECT_EQ(parseArgs(args).error, error);
    }
}

// Each entry must fail with a non-empty message: a seed outside 0..4294967295, an every of 0, a
// non-numeric or missing value, an unknown option, a second path, and "--seed=" with an empty
// value.
TEST(TraceOptions, RejectsValuesOutOfRange) {
    const std::vector<std::vector<const char*>> bad = {
        {"--seed", "4294967296"}, {"--seed", "-1"}, {"--every", "0"},
        {"--ticks", "ten"},       {"--ticks"},      {"--speed", "2"},
        {"one.txt", "two.txt"},   {"--seed="},
    };
    for (const auto& args : bad) {
        const TraceOptionsParse parse = parseArgs(args);
        EXPECT_FALSE(parse.ok) << args[0];
        EXPECT_FALSE(parse.error.empty());
    }
}

// --- The JSON line -----------------------------------------------------------------------------

class WorldJson : public ::testing::Test {
protected:
    // Each test starts from a freshly set-up world with seed 1, since the float test writes
    // straight into the global ball and pins.
    void SetUp() override { setUpTraceWorld(1, cursor); }
    static JsonValue line() {
        std::string text;
        formatWorldJson(text);
        // The only newline found is the last byte, so the output is exactly one newline-terminated
        // line.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line, newline-terminated";
        return JsonReader::parse(text);
    }
    StandInCursor cursor;
};

// The keys are compared as ordered vectors, so reordering the formatter's output fails here. Each
// pin's sphere holds 4 entries of 4 numbers each.
TEST_F(WorldJson, KeysComeInTheFixedOrder) {
    const JsonValue world = line();
    EXPECT_EQ(world.keys(), (std::vector<std::string>{"tick", "stepDivisor", "cameraPitch",
                                                      "showCollisionSpheres", "ball", "pins"}));
    EXPECT_EQ(world["ball"].keys(),
              (std::vector<std::string>{"x", "y", "z", "phase", "live", "dropSpeed", "orientation",
                                        "vx", "vz", "gutter", "atBackWall", "gutterTilt"}));
    ASSERT_EQ(world["pins"].items.size(), 10u);
    EXPECT_EQ(world["pins"][9].keys(),
              (std::vector<std::string>{"x", "z", "y", "vx", "vz", "offDeck", "fall", "dropSpeed",
                                        "yaw", "active", "drop", "tiltX", "tiltZ", "tiltRateX",
                                        "tiltRateZ", "touched", "lift", "orientation", "sphere"}));
    EXPECT_EQ(world["pins"][9]["sphere"].items.size(), 4u);
    EXPECT_EQ(world["pins"][9]["sphere"][3].items.size(), 4u);
}

TEST_F(WorldJson, ShowsTheStartOfAGame) {
    const JsonValue world = line();
    EXPECT_EQ(world["tick"].text, "0");
    EXPECT_EQ(world["stepDivisor"].text, "1");
    EXPECT_EQ(world["cameraPitch"].text, "45");
    EXPECT_EQ(world["ball"]["z"].text, "20");
    EXPECT_EQ(world["ball"]["orientation"][0].text, "1");
    EXPECT_EQ(world["pins"][3]["x"].text, "-12");
    // Doubles are printed to 17 significant digits, so 13.7 appears as 13.699999999999999.
    EXPECT_EQ(world["pins"][3]["sphere"][3][2].text, "13.699999999999999") << "%.17g of a double";
}

// Floats print with 9 significant digits (0.1f gives 0.100000001) and doubles with 17, enough to
// read back the same value. Infinities and NaN become the JSON strings "inf", "-inf" and "nan",
// because JSON has no literal for them. A negative tickCount prints with its sign.
TEST_F(WorldJson, FloatsAndDoublesRoundTripAndNonFiniteValuesAreStrings) {
    ball.vx = 0.1f;
    ball.vz = -std::numeric_limits<float>::infinity();
    ball.x = std::numeric_limits<float>::quiet_NaN();
    ball.dropSpeed = 1e-20f;
    pins[0].orientation.x = 0.1;
    pins[0].orientation.y = std::numeric_limits<double>::infinity();
    controlState.tickCount = -5;
    const JsonValue world = line();
    EXPECT_EQ(world["ball"]["vx"].text, "0.100000001");
    EXPECT_EQ(world["ball"]["vz"].kind, JsonValue::Kind::String);
    EXPECT_EQ(world["ball"]["vz"].text, "-inf");
    EXPECT_EQ(world["ball"]["x"].text, "nan");
    EXPECT_EQ(world["ball"]["dropSpeed"].text, "9.99999968e-21");
    EXPECT_EQ(world["pins"][0]["orientation"][1].text, "0.10000000000000001");
    EXPECT_EQ(world["pins"][0]["orientation"][2].text, "inf");
    EXPECT_EQ(world["tick"].text, "-5");
}

}  // namespace
