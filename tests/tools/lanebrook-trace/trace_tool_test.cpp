// lanebrook-trace run as a program: its errors, its output cadence, and what replayed games do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fifo.h"
#include "hash.h"
#include "pin_down.h"
#include "session/script.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"
#include "temp_dir.h"
#include "tests/tools/lanebrook-trace/trace_json_reader.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string scriptPath(const std::string& name) {
    return std::string(LANEBROOK_TRACE_SCRIPTS) + "/" + name;
}

class TraceTool : public ::testing::Test {
protected:
    // Runs the tool with `args` (quoted for the shell) and `input` on its standard input.
    ToolRun run(const std::vector<std::string>& args, const std::string& input = "") {
        writeFile(dir_ + "/stdin", input);
        std::string command = "'" LANEBROOK_TRACE_TOOL "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " <'" + dir_ + "/stdin' >'" + dir_ + "/stdout' 2>'" + dir_ + "/stderr'";
        ToolRun result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = readFile(dir_ + "/stdout");
        result.err = readFile(dir_ + "/stderr");
        return result;
    }
    std::string tempScript(const std::string& text) {
        const std::string path = dir_ + "/script-" + std::to_string(++scripts_) + ".txt";
        writeFile(path, text);
        return path;
    }

    TempDir temp_;
    const std::string& dir_ = temp_.path();
    int scripts_ = 0;
};

std::vector<JsonValue> worldLines(const std::string& out) {
    std::vector<JsonValue> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(JsonReader::parse(line));
    return lines;
}

bool pinDown(const JsonValue& pin) {
    return pinIsDown(pin["active"].number, pin["tiltX"].number, pin["tiltZ"].number);
}

int pinsDown(const JsonValue& world) {
    int down = 0;
    for (const JsonValue& pin : world["pins"].items) down += pinDown(pin) ? 1 : 0;
    return down;
}

// The pin where the rack put it, at rest and upright: nothing has touched it.
bool untouched(const JsonValue& pin, const lane::Spot& spot) {
    for (const char* field : {"vx", "vz", "tiltX", "tiltZ", "tiltRateX", "tiltRateZ", "drop"})
        if (pin[field].number != 0) return false;
    return pin["x"].number == spot.x && pin["z"].number == spot.z &&
           pin["active"].number == flag::kOn;
}

// --- Errors: exit 2, a "lanebrook-trace: FILE: line N: ..." message, and nothing run ----------

struct BadScript {
    const char* text;
    const char* message;
};
void PrintTo(const BadScript& c, std::ostream* os) { *os << c.message; }

class TraceToolBadScript : public TraceTool, public ::testing::WithParamInterface<BadScript> {};

TEST_P(TraceToolBadScript, ExitsTwoAndPrintsNothing) {
    const std::string path = tempScript(GetParam().text);
    const ToolRun r = run({path});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("lanebrook-trace: " + path + ": " + GetParam().message, 0), 0u) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TraceToolBadScript,
    ::testing::Values(BadScript{"0 lclick\n# a comment counts\n\n3 keydown 300\n",
                                "line 4: bad key code"},
                      BadScript{"10 lclick\n9 rclick\n", "line 2: tick 9 comes after tick 10"},
                      BadScript{"0 lclick\n1 throw\n", "line 2: unknown event 'throw'"},
                      BadScript{"seed 4294967296\n0 lclick\n", "line 1: seed '4294967296'"},
                      BadScript{"seed 1\nend 9223372036854775808 0000000000000000\n",
                                "line 2: end 9223372036854775808 is past the longest game"},
                      BadScript{"18446744073709551615 lclick\n", "line 1: tick 1844674"},
                      BadScript{"seed 1\n9 lclick\nend 9 0000000000000000\n", "line 3: the end"}));

TEST_F(TraceTool, BadScriptOnStandardInputIsReportedTheSameWay) {
    const ToolRun r = run({"--ticks", "5"}, "0 cursor 1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("lanebrook-trace: standard input: line 1: ", 0), 0u) << r.err;
}

TEST_F(TraceTool, UnreadableScriptIsNamedAndNothingRuns) {
    for (const std::string& path : {dir_ + "/missing.txt", dir_}) {
        const ToolRun r = run({path});
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
    }
}

// A script is read only up to its size limit: a named one must be a regular file no larger
// (checked before reading), standard input is cut off once past it.
TEST_F(TraceTool, AScriptPastTheSizeLimitOrNotAFileIsRefusedUnread) {
    const std::string limit = std::to_string(kMaxScriptBytes);
    const std::string big = tempScript("0 lclick\n");
    std::filesystem::resize_file(big, kMaxScriptBytes + 1);
    const std::string fifoPath = dir_ + "/fifo.txt";
    FifoWithWriter fifo(fifoPath);
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string error;
    };
    const Case cases[] = {
        {{big},
         "",
         big + ": too large: " + std::to_string(kMaxScriptBytes + 1) + " bytes, more than the " +
             limit + " allowed"},
        {{},
         std::string(kMaxScriptBytes + 1, '\n'),
         "standard input: too large: more than " + limit + " bytes"},
        {{fifoPath}, "", fifoPath + ": not a regular file"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.status, 2) << c.error;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.substr(0, 1000), "lanebrook-trace: cannot read " + c.error + "\n");
    }
}

TEST_F(TraceTool, BadOptionsExitTwo) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--every", "0"},
                                               {"--seed", "4294967296"},
                                               {"--ticks", "86400001"},
                                               {"--ticks", "18446744073709551616"},
                                               {"--fast"},
                                               {"a.txt", "b.txt"}}) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

// --- Output cadence -----------------------------------------------------------------------------

TEST_F(TraceTool, ZeroTicksPrintNothing) {
    const ToolRun r = run({"--ticks", "0"}, "0 lclick\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

struct Cadence {
    std::string ticks;
    std::string every;
    std::vector<double> printedTicks;
};
void PrintTo(const Cadence& c, std::ostream* os) { *os << c.ticks << " every " << c.every; }

class TraceToolCadence : public TraceTool, public ::testing::WithParamInterface<Cadence> {};

TEST_P(TraceToolCadence, PrintsEveryKthTickAndTheLast) {
    const ToolRun r = run({"--ticks", GetParam().ticks, "--every", GetParam().every});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<double> printed;
    for (const JsonValue& world : worldLines(r.out)) printed.push_back(world["tick"].number);
    EXPECT_EQ(printed, GetParam().printedTicks);
}

INSTANTIATE_TEST_SUITE_P(Table, TraceToolCadence,
                         ::testing::Values(Cadence{"3", "1", {1, 2, 3}},
                                           Cadence{"10", "4", {4, 8, 10}},
                                           Cadence{"8", "4", {4, 8}}, Cadence{"5", "100", {5}}));

TEST_F(TraceTool, FileStdinAndDashReadTheSameScript) {
    const std::string script = "0 cursor 300 240\n2 lclick\n";
    const ToolRun fromFile = run({"--ticks", "20", tempScript(script)});
    const ToolRun fromStdin = run({"--ticks", "20"}, script);
    const ToolRun fromDash = run({"--ticks", "20", "-"}, script);
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromStdin.out, fromFile.out);
    EXPECT_EQ(fromDash.out, fromFile.out);
    EXPECT_EQ(worldLines(fromFile.out).size(), 20u);
}

TEST_F(TraceTool, EventsAtOrAfterTheLastTickAreNeverApplied) {
    const ToolRun r = run({"--ticks", "5"}, "5 lclick\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(worldLines(r.out).back()["ball"]["vz"].number, 0);
}

// --- Recordings: their seed and end, the final world's hash ----------------------------------

TEST_F(TraceTool, ARecordingReplaysToItsEndAndItsHashIsChecked) {
    const std::string events = "0 cursor 300 240\n0 lclick\n";
    const ToolRun plain = run({"--hash", "--seed", "5", "--ticks", "300"}, events);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(plain.out.size(), 17u) << plain.out;  // 16 hex digits and a newline
    const std::string end = "end 300 " + plain.out;
    const std::string recording = tempScript("seed 5\n" + events + end);

    const ToolRun hashed = run({"--hash", recording});
    EXPECT_EQ(hashed.status, 0) << hashed.err;
    EXPECT_EQ(hashed.out, plain.out);
    const ToolRun lines = run({recording});
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_EQ(worldLines(lines.out).size(), 300u);

    // Another seed leads to another world than the end line names: said, and status 3.
    const ToolRun other = run({"--hash", tempScript("seed 6\n" + events + end)});
    EXPECT_EQ(other.status, 3);
    EXPECT_NE(other.out, plain.out);
    EXPECT_NE(other.err.find("the replay ends in world"), std::string::npos) << other.err;
    // Run to another length, nothing is compared.
    EXPECT_EQ(run({"--hash", "--ticks", "299", recording}).status, 0);
}

// A recording's checkpoints: held as the ticks run; the first missed ends the run, naming its
// tick and both hashes, with status 4. Another format is refused before anything runs.
TEST_F(TraceTool, ARecordingStopsAtTheFirstCheckpointItMisses) {
    const std::string events = "0 cursor 300 240\n0 lclick\n";
    const ToolRun at1000 = run({"--hash", "--seed", "5", "--ticks", "1000"}, events);
    const ToolRun at2000 = run({"--hash", "--seed", "5", "--ticks", "2000"}, events);
    ASSERT_EQ(at1000.status, 0) << at1000.err;
    const std::string head = "recording 2 simulation 2\nseed 5\n" + events;
    const std::string checks = "1000 check " + at1000.out + "2000 check " + at2000.out;
    EXPECT_EQ(run({"--hash", tempScript(head + checks)}).status, 0);

    std::string wrong = at2000.out;
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    const ToolRun missed =
        run({tempScript(head + "1000 check " + at1000.out + "2000 check " + wrong)});
    EXPECT_EQ(missed.status, 4);
    EXPECT_EQ(missed.err, "lanebrook-trace: diverged at tick 2000: expected " +
                              wrong.substr(0, 16) + ", got " + at2000.out)
        << missed.err;
    EXPECT_EQ(worldLines(missed.out).size(), 2000u) << "the run stops at the checkpoint";
    // From another seed nothing is checked.
    EXPECT_EQ(run({"--hash", "--seed", "6", tempScript(head + "2000 check " + wrong)}).status, 0);

    const std::string otherFormatPath = tempScript("recording 3 simulation 1\nseed 5\n");
    const ToolRun otherFormat = run({otherFormatPath});
    EXPECT_EQ(otherFormat.status, 2);
    EXPECT_EQ(otherFormat.err.rfind("lanebrook-trace: " + otherFormatPath +
                                        ": line 1: a recording of format 3, which this program "
                                        "does not read",
                                    0),
              0u)
        << otherFormat.err;
    const ToolRun otherSimulation = run({tempScript("recording 2 simulation 99\nseed 5\n")});
    EXPECT_EQ(otherSimulation.status, 0);
    EXPECT_NE(otherSimulation.err.find("recorded by simulation 99"), std::string::npos)
        << otherSimulation.err;
}

// A recording whose input was edited at one tick (the pointer at tick 100 moved) replays to
// the checkpoint before the edit and stops at the first one after it, naming that tick.
TEST_F(TraceTool, AnEditedInputIsCaughtAtTheNextCheckpoint) {
    const std::string start = "0 lclick\n";
    const std::string move = "100 cursor 330 240\n";
    auto hashAt = [&](const char* ticks) {
        return run({"--hash", "--seed", "5", "--ticks", ticks}, start + move).out;
    };
    auto recording = [&](const std::string& moveLine) {
        return tempScript("recording 2 simulation 2\nseed 5\n" + start + "50 check " +
                          hashAt("50") + moveLine + "1000 check " + hashAt("1000") +
                          "2000 check " + hashAt("2000"));
    };
    EXPECT_EQ(run({"--hash", recording(move)}).status, 0);

    const ToolRun r = run({"--hash", recording("100 cursor 340 240\n")});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err.rfind("lanebrook-trace: diverged at tick 1000: expected ", 0), 0u) << r.err;
}

TEST_F(TraceTool, ARecordingCutShortRunsPastItsLastWholeEventSayingSo) {
    const ToolRun atLineEnd = run({tempScript("seed 5\n0 lclick\n40 rclick\n")});
    EXPECT_EQ(atLineEnd.status, 0) << atLineEnd.err;
    EXPECT_EQ(atLineEnd.err, "");
    EXPECT_EQ(worldLines(atLineEnd.out).size(), 41u);
    const std::string cut = tempScript("seed 5\n0 lclick\n40 rcl");
    const ToolRun midLine = run({cut});
    EXPECT_EQ(midLine.status, 0) << midLine.err;
    EXPECT_EQ(worldLines(midLine.out).size(), 1u);
    EXPECT_EQ(midLine.err.rfind("lanebrook-trace: " + cut + ": line 3: cut short", 0), 0u)
        << midLine.err;
}

// A recording whose end asks for over an hour of nothing is named at once, and the run says how
// far it is at each tenth; a short one says nothing.
TEST_F(TraceTool, ARecordingThatAsksForHoursOfNothingIsSaidAndShowsItsProgress) {
    const ToolRun idle = run({"--hash", tempScript("seed 5\nend 3700000 0000000000000001\n")});
    EXPECT_EQ(idle.status, 3) << idle.err;  // the made-up end's world is not reached
    std::istringstream lines(idle.err);
    std::string first;
    std::getline(lines, first);
    EXPECT_NE(first.find("asks for 1:01:40 of play, 1:01:40 of it after its last event"),
              std::string::npos)
        << idle.err;
    int progress = 0;
    for (std::string line; std::getline(lines, line);)
        progress += line.find(" of 1:01:40 replayed") != std::string::npos ? 1 : 0;
    EXPECT_EQ(progress, 9) << idle.err;
    const ToolRun brief = run({"--hash", tempScript("seed 5\n0 lclick\n")});
    EXPECT_EQ(brief.err, "");
}

// Files of /proc say they hold 0 bytes: read to their end, they are text but no script.
TEST_F(TraceTool, AFileIsReadToItsEndNotToItsStatSize) {
    const ToolRun r = run({"--hash", "/proc/self/status"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("lanebrook-trace: /proc/self/status: line 1: bad tick 'Name:'", 0), 0u)
        << r.err;
}

TEST_F(TraceTool, TheSeedSetsThePinsYawsOnly) {
    const ToolRun one = run({"--ticks", "1", "--seed", "1"});
    const ToolRun again = run({"--ticks", "1"});
    const ToolRun other = run({"--ticks", "1", "--seed", "4294967295"});
    EXPECT_EQ(one.out, again.out) << "the default seed is 1";
    const JsonValue a = worldLines(one.out).at(0);
    const JsonValue b = worldLines(other.out).at(0);
    bool yawsDiffer = false;
    for (int i = 0; i < 10; ++i)
        yawsDiffer |= a["pins"][i]["yaw"].number != b["pins"][i]["yaw"].number;
    EXPECT_TRUE(yawsDiffer);
    EXPECT_EQ(a["ball"]["x"].text, b["ball"]["x"].text);
}

// --- Replayed games -----------------------------------------------------------------------------

TEST_F(TraceTool, AThrowIntoThePocketKnocksMostPinsDown) {
    const ToolRun r = run({"--ticks", "3000", "--every", "3000", scriptPath("pocket_throw.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const JsonValue end = worldLines(r.out).back();
    EXPECT_GE(pinsDown(end), 8);
    EXPECT_EQ(end["ball"]["phase"].number, phase::kInPit) << "the ball lies in the pit";
}

TEST_F(TraceTool, AGutterBallLeavesThePinsAloneAndEndsInThePit) {
    const ToolRun r = run({"--ticks", "3000", scriptPath("right_gutter.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<JsonValue> lines = worldLines(r.out);
    // The ball runs down its channel out of reach of every pin, the corner pin 3 from the
    // gutter's rim included.
    for (const JsonValue& world : lines) {
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(untouched(world["pins"][i], lane::kRackSpots[i]))
                << "pin " << i << " at tick " << world["tick"].number;
        }
    }
    const JsonValue& ball = lines.back()["ball"];
    EXPECT_EQ(ball["gutter"].number, gutter::kPlusX);
    EXPECT_EQ(ball["phase"].number, phase::kInPit);
    EXPECT_EQ(ball["y"].number, lane::kBallCentreInPit);
}

struct NextBall {
    const char* script;
    int downBeforeAtLeast;
    const char* why;
};
void PrintTo(const NextBall& c, std::ostream* os) { *os << c.why; }

class TraceToolNextBall : public TraceTool, public ::testing::WithParamInterface<NextBall> {};

// Both scripts click at tick 3000 with the ball in the pit: the lines after ticks 2999 and 3000.
TEST_P(TraceToolNextBall, KeepsOnlyTheStandingPins) {
    const ToolRun r = run({"--ticks", "3001", "--every", "3000", scriptPath(GetParam().script)});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<JsonValue> lines = worldLines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    const JsonValue& before = lines[0];
    const JsonValue& after = lines[1];
    const int down = pinsDown(before);
    ASSERT_GE(down, GetParam().downBeforeAtLeast);
    for (int i = 0; i < 10; ++i) {
        const bool stays = down == 10 || !pinDown(before["pins"][i]);
        EXPECT_EQ(after["pins"][i]["active"].number, stays ? flag::kOn : flag::kOff) << "pin " << i;
        if (stays) {
            EXPECT_TRUE(untouched(after["pins"][i], lane::kRackSpots[i])) << "pin " << i;
        }
    }
    EXPECT_EQ(after["ball"]["z"].number, lane::kBallStartZ);
    EXPECT_EQ(after["ball"]["vz"].number, 0) << "the click brought the ball and did not throw it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TraceToolNextBall,
    ::testing::Values(NextBall{"next_ball.txt", 1, "some pins down: the others stay"},
                      NextBall{"strike_then_next_ball.txt", 10, "all down: a fresh rack"}));

// --- Determinism --------------------------------------------------------------------------------

// A long scripted game (hooks, both gutters, slow motion, every reset) must end in exactly the
// same state, to the last bit of every field. When the rules change on purpose, the new value is
// printed below.
TEST_F(TraceTool, ALongGameEndsInTheStoredState) {
    const ToolRun r = run({"--ticks", "20000", "--every", "20000", scriptPath("long_game.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(worldLines(r.out).size(), 1u);
    const uint64_t hash = fnv1a64(r.out);
    EXPECT_EQ(hash, 0x995696fdd5ca4584ull) << "final line hash 0x" << std::hex << hash << "\n"
                                           << r.out;
}

// Every line of that game, not just the last: the lines reuse the text of pins that did not
// move, and a stale text would show here. The value was taken from printf's formatting.
TEST_F(TraceTool, EveryLineOfALongGameIsTheStoredText) {
    const ToolRun r = run({"--ticks", "20000", "--every", "1", scriptPath("long_game.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.size(), 90740676u);
    EXPECT_EQ(fnv1a64(r.out), 0x0d79c97794b92e6full)
        << "output hash 0x" << std::hex << fnv1a64(r.out);
}

}  // namespace
