// The script format: every event and recording line, its faults named by line, a cut last
// line, the limits, and lines written that read back alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "session/script.h"

// Beside ScriptEvent, where the comparisons of std::vector and gtest's printer find them.
bool operator==(const ScriptEvent& a, const ScriptEvent& b) {
    // Events are equal when tick, kind and both arguments match. For kinds without arguments the
    // tests expect 0 in a and b.
    return a.tick == b.tick && a.kind == b.kind && a.a == b.a && a.b == b.b;
}
// Prints kind as its underlying integer, because there is no printer for ScriptEventKind.
void PrintTo(const ScriptEvent& e, std::ostream* os) {
    *os << "{" << e.tick << ", kind " << static_cast<int>(e.kind) << ", " << e.a << ", " << e.b
        << "}";
}

namespace {

using Kind = ScriptEventKind;

// One line of each kind, with leading tabs and spaces, a CRLF, a trailing comment and a last line
// with no newline, all accepted. Key codes read as decimal or as 0x hex, so 0x1B and 27 give the
// same code. A cursor coordinate may carry a sign, and the int32_t extremes read exactly. Events
// that share a tick keep their file order.
TEST(Script, ReadsEveryEventKindInFileOrder) {
    const ScriptParse parse = parseScript(
        "# a throw\n"
        "\n"
        "0 cursor 310 -5   # steer left\n"
        "0 keydown 0x1B\n"
        "\t3  keyup   27\r\n"
        "3 lclick\n"
        "12 rclick\n"
        "12 cursor -2147483648 +2147483647");
    ASSERT_TRUE(parse.ok) << parse.error;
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

// No lines, or only blanks and comments, still parse successfully with no events.
TEST(Script, EmptyAndCommentOnlyScriptsHaveNoEvents) {
    for (const char* text : {"", "\n\n", "# nothing\n   # at all"}) {
        const ScriptParse parse = parseScript(text);
        EXPECT_TRUE(parse.ok) << text;
        EXPECT_TRUE(parse.events.empty()) << text;
    }
}

// One refused script and the expected start of its error, which is matched only as a prefix.
struct ScriptFault {
    const char* text;
    const char* messageStart;  // "line N: " and what follows
};
// Prints the text on one line, with '|' for each newline and '~' for each carriage return, so
// gtest's parameter output stays on one line.
void PrintTo(const ScriptFault& c, std::ostream* os) {
    for (const char* at = c.text; *at != 0; ++at)
        *os << (*at == '\n' ? '|' : *at == '\r' ? '~' : *at);
}

class ScriptFaults : public ::testing::TestWithParam<ScriptFault> {};

// rfind(prefix, 0) is 0 only when the error begins with the prefix; any other result, npos
// included, fails.
TEST_P(ScriptFaults, NamesTheLineAndKeepsNoEvents) {
    const ScriptParse parse = parseScript(GetParam().text);
    EXPECT_FALSE(parse.ok);
    EXPECT_TRUE(parse.events.empty());
    EXPECT_EQ(parse.error.rfind(GetParam().messageStart, 0), 0u) << parse.error;
}

// Ticks may repeat but never go back. Key codes run 0..255 in decimal or 0x hex, so '1B' without
// 0x is refused. Ticks take no sign and no hex, and 18446744073709551616 is 2^64, which does not
// fit in 64 bits. The end must come after every event, so an event at tick 4 needs an end above 4.
// The longest game is 86400000 ticks: tick 86400000 is refused, and so is an end or check at
// 86400001. A check line needs a seed line before it.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptFaults,
    ::testing::Values(
        ScriptFault{"# comment\n\n0 lclick\n5 rclick\n4 lclick\n",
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
        ScriptFault{"0 lclick\r\n1 rclick\r\n1 bad\r\n", "line 3: unknown event 'bad'"},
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
                    "line 2: end 9223372036854775808 is past the longest"},
        // The format line and the checkpoints.
        ScriptFault{"recording 3 simulation 1\nseed 1\n",
                    "line 1: a recording of format 3, which this program does not "
                    "read (it reads format 2 and recordings from before"},
        ScriptFault{"recording 1 simulation 1\nseed 1\n", "line 1: a recording of format 1, which"},
        ScriptFault{"seed 1\nrecording 2 simulation 1\n",
                    "line 2: the recording line must come first"},
        ScriptFault{"recording 2 simulation 1\nrecording 2 simulation 1\n",
                    "line 2: the recording line must come first"},
        ScriptFault{"recording 2 sim 1\n", "line 1: the recording line is 'record"},
        ScriptFault{"recording 2 simulation\n", "line 1: the recording line is"},
        ScriptFault{"recording 2 simulation 1\n0 lclick\nseed 1\n",
                    "line 2: the seed line must come before every event"},
        ScriptFault{"1000 check 0123456789abcdef\n", "line 1: a check line belongs to a recording"},
        ScriptFault{"seed 1\n1000 check 0123456789abcde\n", "line 2: check takes the game's hash"},
        ScriptFault{"seed 1\n1000 check\n", "line 2: check takes the game's hash"},
        ScriptFault{"seed 1\n86400001 check 0123456789abcdef\n",
                    "line 2: bad tick count '86400001'"},
        ScriptFault{"seed 1\n5 lclick\n4 check 0123456789abcdef\n",
                    "line 3: tick 4 comes after tick 5"},
        ScriptFault{"seed 1\n5 check 0123456789abcdef\n4 lclick\n",
                    "line 3: tick 4 comes after tick 5"},
        ScriptFault{"seed 1\n5 check 0123456789abcdef\nend 4 0123456789abcdef\n",
                    "line 3: the end after 4 ticks comes before a check after 5"},
        ScriptFault{"recording 2 simulation 1",
                    "line 1: cut short: the recording has no whole line"},
        ScriptFault{"recording 2 simulation 1\nseed 1",
                    "line 2: cut short: the recording has no whole seed line"},
        // A game of frames' line.
        ScriptFault{"game \"Ann\"\n", "line 1: a game line belongs to a recording, after its seed"},
        ScriptFault{"seed 1\n0 lclick\ngame \"Ann\"\n",
                    "line 3: the game line must come before every event"},
        ScriptFault{"seed 1\ngame \"Ann\"\ngame \"Bo\"\n", "line 3: a second game line"},
        ScriptFault{"seed 1\ngame\n", "line 2: the game line names 1 to 4 players"},
        ScriptFault{"seed 1\ngame \"A\" \"B\" \"C\" \"D\" \"E\"\n",
                    "line 2: the game line names 1 to 4 players"},
        ScriptFault{"seed 1\ngame Ann\n", "line 2: the game line names its players in double"},
        ScriptFault{"seed 1\ngame \"Ann\n", "line 2: the game line names its players in double"},
        ScriptFault{"seed 1\ngame \"Ann\"\"Bo\"\n",
                    "line 2: the game line names its players in double"},
        ScriptFault{"seed 1\ngame \"Ann\" \"\"\n", "line 2: player 2: a player's name must not"},
        ScriptFault{"seed 1\ngame \"Ann,Bo\"\n",
                    "line 2: player 1: a player's name is printable"}));

// A recording of today's format: its format line, its checkpoints apart from the events (one
// may share its tick with the end), and its lines as the writer writes them.
TEST(Script, ReadsARecordingsFormatAndCheckpoints) {
    // Built with the writer's own line functions, so the parser is tested on exactly what a
    // recording writes. The checkpoint at tick 2000 shares its tick with the end, which is allowed
    // for a checkpoint.
    const std::string text = scriptFormatLine(7) + scriptSeedLine(3) + "0 lclick\n" +
                             scriptCheckpointLine({1000, 0xfedcba9876543210ull}) + "1000 rclick\n" +
                             scriptCheckpointLine({2000, 1}) + scriptEndLine(2000, 2);
    EXPECT_EQ(scriptFormatLine(7), "recording 2 simulation 7\n");
    EXPECT_EQ(scriptCheckpointLine({2000, 1}), "2000 check 0000000000000001\n");
    const ScriptParse parse = parseScript(text);
    ASSERT_TRUE(parse.ok) << parse.error;
    // The format comes from the line's fixed 'recording 2'. The writer's argument, 7, lands in
    // simulation.
    EXPECT_EQ(parse.format, 2);
    EXPECT_EQ(parse.simulation, 7u);
    // Checkpoints are kept apart from the events, so only the two clicks count as events.
    EXPECT_EQ(parse.events.size(), 2u);
    ASSERT_EQ(parse.checkpoints.size(), 2u);
    EXPECT_EQ(parse.checkpoints[0].ticks, 1000u);
    EXPECT_EQ(parse.checkpoints[0].hash, 0xfedcba9876543210ull);
    EXPECT_EQ(parse.checkpoints[1].ticks, 2000u);
    EXPECT_TRUE(parse.hasEnd);
    // A recording of before the format line reads as format 1, with no checkpoints.
    const ScriptParse old = parseScript("seed 3\n0 lclick\nend 5 0000000000000002\n");
    ASSERT_TRUE(old.ok) << old.error;
    // A recording with no format line reads as format 1.
    EXPECT_EQ(old.format, 1);
    EXPECT_TRUE(old.checkpoints.empty());
}

// A recording is written a whole line at a time: a last line without its newline was cut by
// a kill or a full disk, and is left out, saying so; what came before replays.
TEST(Script, LeavesOutARecordingsCutLastLineAndSaysSo) {
    struct Case {
        const char* text;
        size_t events;
        uint64_t cutLine;  // 0: whole
    };
    // Once a seed line is read, a last line without a newline is dropped and its number is kept in
    // cutLine. This holds even when the rest would parse, as '30 cursor 300 2' does, and when it
    // is a comment. A cut end line leaves hasEnd false. A script without a seed line keeps its
    // unterminated last line.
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
        const ScriptParse parse = parseScript(c.text);
        ASSERT_TRUE(parse.ok) << c.text << ": " << parse.error;
        EXPECT_EQ(parse.events.size(), c.events) << c.text;
        EXPECT_FALSE(parse.hasEnd) << c.text;
        EXPECT_EQ(parse.cutLine, c.cutLine) << c.text;
        // cutShortNote is empty for a whole script; otherwise it starts with 'line N: cut short'.
        const std::string note = cutShortNote(parse);
        if (c.cutLine == 0) {
            EXPECT_EQ(note, "") << c.text;
        } else {
            EXPECT_EQ(note.rfind("line " + std::to_string(c.cutLine) + ": cut short", 0), 0u)
                << note;
        }
    }
}

// The seed takes the full uint32 range. The end's hash is 16 hex digits, here 00000000ffffffff,
// which is 0xffffffff. A comment may follow the end line, although an event may not.
TEST(Script, ReadsARecordingsSeedAndEnd) {
    const ScriptParse parse = parseScript(
        "# recorded\nseed 4294967295\n0 lclick\n9 keydown 0x0D\nend 10 00000000ffffffff\n# ok\n");
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_TRUE(parse.hasSeed);
    EXPECT_EQ(parse.seed, 4294967295u);
    EXPECT_TRUE(parse.hasEnd);
    EXPECT_EQ(parse.endTicks, 10u);
    EXPECT_EQ(parse.endHash, 0xffffffffu);
    EXPECT_EQ(parse.events.size(), 2u);
}

// Player names are double-quoted, may contain spaces, and are separated by spaces or tabs; leading
// blanks and a trailing comment are allowed. A script without a game line has no players, which
// means free play.
TEST(Script, ReadsAGameOfFramesPlayersInTurn) {
    const ScriptParse parse = parseScript(
        "recording 2 simulation 1\nseed 3\n  game \"Ann Lee\"\t\"Bo\"  # two players\n0 lclick\n");
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.players, (std::vector<std::string>{"Ann Lee", "Bo"}));
    EXPECT_EQ(parse.events.size(), 1u);
    EXPECT_TRUE(parseScript("seed 3\n0 lclick\n").players.empty()) << "free play";
}

// Four players, the most a game line allows, with names holding a space and a hyphen, pass through
// the writer and the parser unchanged.
TEST(Script, AWrittenGameLineReadsBackAlike) {
    const std::vector<std::string> players = {"Ann", "Bo Bell", "C", "D-4"};
    EXPECT_EQ(scriptGameLine({"Ann", "Bo"}), "game \"Ann\" \"Bo\"\n");
    const ScriptParse parse = parseScript(scriptSeedLine(1) + scriptGameLine(players));
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.players, players);
}

// What the recording writes, the parser reads back as the same events.
TEST(Script, WrittenLinesReadBackAlike) {
    // Includes hex-valued key codes and the int32_t minimum as a cursor X, so the writer's number
    // formatting is exercised at its edges.
    const std::vector<ScriptEvent> events = {
        {0, Kind::Cursor, 310, -5},   {0, Kind::KeyDown, 0x1B, 0},
        {3, Kind::KeyUp, 0x6D, 0},    {3, Kind::LeftClick, 0, 0},
        {12, Kind::RightClick, 0, 0}, {12, Kind::Cursor, std::numeric_limits<int32_t>::min(), 7},
    };
    std::string text = scriptSeedLine(77);
    for (const ScriptEvent& e : events) text += scriptEventLine(e);
    // The end at tick 13 is one past the last event at tick 12, the smallest end the parser
    // accepts.
    text += scriptEndLine(13, 0x0123456789abcdefull);
    // The hash is written as 16 lowercase hex digits.
    EXPECT_EQ(scriptEndLine(13, 0x0123456789abcdefull), "end 13 0123456789abcdef\n");
    const ScriptParse parse = parseScript(text);
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.events, events);
    EXPECT_EQ(parse.seed, 77u);
    EXPECT_EQ(parse.endTicks, 13u);
    EXPECT_EQ(parse.endHash, 0x0123456789abcdefull);
}

// A long line is refused before it is split into words, and a bad token is quoted as a
// short excerpt with its control and non-ASCII bytes escaped: a script cannot flood the
// terminal or drive it.
TEST(Script, RefusesLongLinesAndQuotesOnlyAPrintableExcerpt) {
    struct Case {
        std::string text;
        std::string error;  // empty: parsed
    };
    const std::string comment = "0 lclick #";
    // This line is exactly kMaxScriptLineBytes long, padded out by its comment, and it parses. One
    // more byte is refused, and the message shows that this length is 4096.
    const std::string longest = comment + std::string(kMaxScriptLineBytes - comment.size(), 'c');
    // '0 ' plus 3000 copies of 'a ' is 6002 bytes, which is refused on length before the line is
    // split into words.
    std::string words = "0 ";
    for (int i = 0; i < 3000; ++i) words += "a ";
    // A 1000-byte token is quoted as its first 32 bytes followed by '...'. The bytes 0xff, 0xfe,
    // 0x07 and 0x1b are shown as \x escapes. The explicit length 19 keeps the embedded NUL, which
    // a plain C string would end at, and a NUL anywhere refuses the script as not text.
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
    // Each case checks that ok matches an empty expected error, and checks the exact message.
    for (const Case& c : cases) {
        const ScriptParse parse = parseScript(c.text);
        EXPECT_EQ(parse.ok, c.error.empty()) << c.error;
        EXPECT_EQ(parse.error, c.error);
    }
}

}  // namespace
