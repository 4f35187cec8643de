// lanebrook-trace's options and its JSON line format.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "play/game.h"
#include "sim/world.h"
#include "tests/tools/lanebrook-trace/trace_json_reader.h"
#include "tools/lanebrook-trace/trace_options.h"
#include "tools/lanebrook-trace/world_json.h"

namespace {

// --- Options -------------------------------------------------------------------------------

TraceOptionsParse parseArgs(std::vector<const char*> args) {
    // The parser gets argv as main would receive it, with the program's name first, so the test
    // supplies that name.
    args.insert(args.begin(), "lanebrook-trace");
    return parseTraceOptions(static_cast<int>(args.size()), args.data());
}

// First the defaults with no arguments, then every form at once: a value as the next argument or
// after '=', and the script placed among the options. 4294967295 is the top of the seed's range.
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

    // A lone dash is taken as the script's name, not as an option.
    parse = parseArgs({"-"});
    ASSERT_TRUE(parse.ok);
    EXPECT_EQ(parse.options.script, "-");
}

TEST(TraceOptions, QuotesABadArgumentAsAShortPrintableExcerpt) {
    // A bad argument is quoted with its control bytes shown as \x escapes (ESC as \x1b, BEL as
    // \x07) and cut to its first 32 characters plus "...". The 100 nines therefore appear as 32
    // nines and an ellipsis.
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

// Every option once, its value whole: a number refused is quoted as it was given.
TEST(TraceOptions, RefusesRepeatsAndBadNumbersInOneWording) {
    // Numbers must be plain digits: "-0" and "+5" are refused although they would convert.
    // 18446744073709551616, one past the largest 64-bit unsigned value, gets the same wording as
    // 86400001, one past the ticks limit. An unknown option is reported even beside --help or
    // --version.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--seed", "1", "--seed=2"}, "--seed is given twice"},
        {{"--hash", "--hash"}, "--hash is given twice"},
        {{"--every", "-0"},
         "--every takes a whole number from 1 to 18446744073709551615, not '-0'"},
        {{"--seed", "+5"}, "--seed takes a whole number from 0 to 4294967295, not '+5'"},
        {{"--ticks", "86400001"},
         "--ticks takes a whole number from 0 to 86400000, not '86400001'"},
        {{"--ticks", "18446744073709551616"},
         "--ticks takes a whole number from 0 to 86400000, not '18446744073709551616'"},
        {{"--hash=yes"}, "--hash takes no value"},
        {{"--help", "--fast"}, "unknown option '--fast'"},
        {{"--fast", "--version"}, "unknown option '--fast'"},
        {{"one.txt", "two.txt"}, "unexpected argument 'two.txt'"},
    };
    // Streaming args[0] names the failing case in the test's output.
    for (const auto& [args, error] : cases) EXPECT_EQ(parseArgs(args).error, error) << args[0];
}

// "--" ends the options: a SCRIPT may start with '-'. Help is answered beside other options.
TEST(TraceOptions, TakesAScriptAfterTheEndOfOptionsAndHelpBesideOptions) {
    TraceOptionsParse parse = parseArgs({"--hash", "--", "-odd.txt"});
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.options.script, "-odd.txt");
    // --help beside other valid options still parses as ok, with help set.
    parse = parseArgs({"--hash", "--score", "--help"});
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_TRUE(parse.options.help);
}

TEST(TraceOptions, RejectsValuesOutOfRange) {
    // Only the refusal and a non-empty message are checked here. A missing value and an empty
    // value after '=' are refused just like an out-of-range number.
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

TEST(TraceOptions, RollsAndScoreSheets) {
    // --rolls takes the pins of each ball, separated by commas. "--rolls=" is a valid empty sheet,
    // but an empty item after a comma is a bad ball. Errors count balls from 1, so in "10,11" ball
    // 2 is the 11.
    TraceOptionsParse parse = parseArgs({"--rolls", "10,7,3"});
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_TRUE(parse.options.rollsGiven);
    EXPECT_EQ(parse.options.rolls, "10,7,3");
    parse = parseArgs({"--rolls="});
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.options.rolls, "") << "no ball yet: an empty sheet";
    parse = parseArgs({"--score", "game.txt"});
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_TRUE(parse.options.score);
    EXPECT_EQ(parse.options.script, "game.txt");

    // --rolls stands alone, with no script or other option. --hash, --sound-hash and --score
    // exclude each other in either order.
    const std::vector<std::pair<std::vector<const char*>, std::string>> bad = {
        {{"--rolls"}, "--rolls needs a value"},
        {{"--rolls", "-0"}, "--rolls: ball 1: '-0' is not a count of pins, 0 to 10"},
        {{"--rolls", "3,-1"}, "--rolls: ball 2: '-1' is not a count of pins, 0 to 10"},
        {{"--rolls=10,11"}, "--rolls: ball 2: '11' is not a count of pins, 0 to 10"},
        {{"--rolls", "3,seven"}, "--rolls: ball 2: 'seven' is not a count of pins, 0 to 10"},
        {{"--rolls", "3,"}, "--rolls: ball 2: '' is not a count of pins, 0 to 10"},
        {{"--rolls", "+3"}, "--rolls: ball 1: '+3' is not a count of pins, 0 to 10"},
        {{"--rolls", "5", "--rolls", "6"}, "--rolls is given twice"},
        {{"--rolls", "1", "game.txt"}, "--rolls replays nothing: it takes no other option"},
        {{"--seed", "2", "--rolls", "1"}, "--rolls replays nothing: it takes no other option"},
        {{"--hash", "--score"}, "--hash, --sound-hash and --score cannot be given together"},
        {{"--sound-hash", "--hash"}, "--hash, --sound-hash and --score cannot be given together"},
    };
    for (const auto& [args, error] : bad) EXPECT_EQ(parseArgs(args).error, error) << args[0];
}

// --- The JSON line -----------------------------------------------------------------------------

class WorldJson : public ::testing::Test {
protected:
    // Formats the current game and parses it back. find must land on the last character, so the
    // text holds exactly one newline and ends with it. The reader skips that newline as space
    // before its trailing-text check.
    JsonValue line() {
        std::string text;
        GameJson().format(game, text);
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line, newline-terminated";
        return JsonReader::parse(text);
    }
    // ball and pins are references into game.world. They are bound after game because members are
    // initialized in declaration order, and writes through them show in the next line().
    Game game = startGame(1);
    BallState& ball = game.world.ball;
    PinState (&pins)[kPinCount] = game.world.pins;
};

// keys() keeps file order, so these lists check the formatter's fixed order, and moving a field
// breaks them. A pin's sphere has four items, and the fourth of those has four more.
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
    // Comparing text rather than number checks the exact digits written. 13.699999999999999 shows
    // that doubles are printed with 17 significant digits.
    EXPECT_EQ(world["tick"].text, "0");
    EXPECT_EQ(world["stepDivisor"].text, "1");
    EXPECT_EQ(world["cameraPitch"].text, "45");
    EXPECT_EQ(world["ball"]["z"].text, "20");
    EXPECT_EQ(world["ball"]["orientation"][0].text, "1");
    EXPECT_EQ(world["pins"][3]["x"].text, "-12");
    EXPECT_EQ(world["pins"][3]["sphere"][3][2].text, "13.699999999999999") << "%.17g of a double";
}

TEST_F(WorldJson, FloatsAndDoublesRoundTripAndNonFiniteValuesAreStrings) {
    // Floats print with 9 significant digits and doubles with 17, so each reads back to the same
    // value. 0.1f gives 0.100000001, and 1e-20f, stored as the nearest float, gives
    // 9.99999968e-21. Infinities and NaN become strings, and a negative tick prints with its sign.
    ball.vx = 0.1f;
    ball.vz = -std::numeric_limits<float>::infinity();
    ball.x = std::numeric_limits<float>::quiet_NaN();
    ball.dropSpeed = 1e-20f;
    pins[0].orientation.x = 0.1;
    pins[0].orientation.y = std::numeric_limits<double>::infinity();
    game.tickCount = -5;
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
