// history.txt on real files: games added whole, a leftover of a killed writer never read,
// broken and foreign files refused with path and line and left byte for byte, the report's
// best and average, where the folder is, and recordings that never take an existing file.
#include "history/game_history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "history/finished_game.h"
#include "history/history_report.h"
#include "temp_dir.h"

namespace {

// Repeats one frame's counts and then adds tail balls. For example, repeated({5, 5}, 10, {5}) is
// ten spares plus one bonus ball, 21 counts.
std::vector<int> repeated(std::vector<int> frame, int times, std::vector<int> tail = {}) {
    std::vector<int> balls;
    for (int i = 0; i < times; ++i) balls.insert(balls.end(), frame.begin(), frame.end());
    balls.insert(balls.end(), tail.begin(), tail.end());
    return balls;
}

// Ten strikes plus two bonus strikes give the twelve balls.
const std::vector<int> kPerfect = repeated({10}, 12);        // 300
const std::vector<int> kNines = repeated({9, 0}, 10);        // 90
const std::vector<int> kSpares = repeated({5, 5}, 10, {5});  // 150

// Fields go in the order date, recording, players. An empty recording is reported as "no
// recording".
PlayedGame game(const std::string& date, std::vector<PlayedGame::Player> players,
                const std::string& recording = "") {
    return {date, recording, std::move(players)};
}

// Opened in binary mode so bytes come back unaltered, allowing a refused file to be compared byte
// for byte.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(History, AppendsGamesThatReadBackInOrder) {
    TempDir dir;
    const std::string path = dir.file("lanebrook/history.txt");  // its folder made on the way
    const PlayedGame first =
        game("2026-12-16T04:12:00Z", {{"Ann", 300, kPerfect}, {"Bo", 90, kNines}},
             dir.file("lanebrook/games/2026-12-16T04-12-00.rec"));
    const PlayedGame second = game("2026-12-16T05:00:00Z", {{"Ann Lee", 150, kSpares}});
    std::string error;
    // The folder for path does not exist yet, so the first append has to create it.
    ASSERT_TRUE(appendToHistory(path, first, error)) << error;
    ASSERT_TRUE(appendToHistory(path, second, error)) << error;
    std::vector<PlayedGame> games;
    ASSERT_TRUE(readHistoryFile(path, games, error)) << error;
    ASSERT_EQ(games.size(), 2u);
    // Comparing the formatted text checks the games at once, as far as formatHistory prints them.
    EXPECT_EQ(formatHistory(games), formatHistory({first, second}));
    EXPECT_EQ(games[0].recording, first.recording);
    EXPECT_EQ(games[1].players[0].name, "Ann Lee");
    // At the top of the temporary folder only lanebrook is left.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"lanebrook"});
}

// A writer killed before its rename leaves TARGET.unfinished-XXXXXX: never read, and the next
// game is added to the whole history beside it.
TEST(History, AKilledWritersLeftoverIsNeverRead) {
    // The leftover holds the whole history plus a game cut mid-line. Reading it would give either
    // two games or a torn-line error, so a count of 1 shows only history.txt was read.
    TempDir dir;
    const std::string path = dir.file("history.txt");
    std::string error;
    ASSERT_TRUE(appendToHistory(path, game("2026-12-16T04:12:00Z", {{"Ann", 90, kNines}}), error));
    const std::string before = fileText(path);
    std::ofstream(path + ".unfinished-Ab12Cd", std::ios::binary)
        << before << "game 2026-12-16T05:00:00Z\nplayer \"Bo\" 15";  // cut mid-write
    std::vector<PlayedGame> games;
    ASSERT_TRUE(readHistoryFile(path, games, error)) << error;
    EXPECT_EQ(games.size(), 1u);
    // Appending still works beside the leftover, and the result has exactly the two whole games,
    // the second being Cy's.
    ASSERT_TRUE(
        appendToHistory(path, game("2026-12-16T06:00:00Z", {{"Cy", 300, kPerfect}}), error));
    ASSERT_TRUE(readHistoryFile(path, games, error)) << error;
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].players[0].name, "Cy");
}

// One refused history: text is written as the whole file and fault is the expected message.
struct RefusedCase {
    std::string why;
    std::string text;
    std::string fault;  // after "PATH: "
};
// Lets gtest print a failing parameter by its why text rather than by its bytes.
std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.why; }

const std::string kHead = "lanebrook history 1\ngame 2026-12-16T04:12:00Z\n";

class HistoryRefused : public testing::TestWithParam<RefusedCase> {};

// Reading and appending refuse the same file with the same fault, and append adds that the game
// was not added.
TEST_P(HistoryRefused, NamesPathAndLineAndLeavesTheFileAsItWas) {
    const RefusedCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("history.txt");
    std::ofstream(path, std::ios::binary) << c.text;
    std::vector<PlayedGame> games;
    std::string error;
    EXPECT_FALSE(readHistoryFile(path, games, error));
    EXPECT_EQ(error, path + ": " + c.fault);
    EXPECT_FALSE(appendToHistory(path, game("2026-12-16T06:00:00Z", {{"Cy", 90, kNines}}), error));
    EXPECT_EQ(error, path + ": " + c.fault + " (left as it is; this game is not added)");
    EXPECT_EQ(fileText(path), c.text);
    // The file's bytes are unchanged and it is still the only entry, so the refused append left no
    // other file behind.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"history.txt"});
}

// Each case breaks one rule. Ten frames of 9 then 0 score 90, so a stated 91 is refused with both
// numbers. A lone "9 0" is one frame and so no finished game.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryRefused,
    testing::Values(
        RefusedCase{
            "a foreign file", "date,player,score\n",
            "line 1: not a Lanebrook history (its first line is not 'lanebrook history 1')"},
        RefusedCase{"an empty file", "", "line 1: empty: not a Lanebrook history"},
        RefusedCase{"a torn last line", kHead + "player \"Ann\" 90 9 0 9",
                    "line 3: cut short: the last line has no end"},
        RefusedCase{"a total the counts do not make",
                    kHead + "player \"Ann\" 91 " + "9 0 9 0 9 0 9 0 9 0 9 0 9 0 9 0 9 0 9 0\n",
                    "line 3: the counts score 90, not 91"},
        RefusedCase{"a game not finished", kHead + "player \"Ann\" 0 9 0\n",
                    "line 3: the counts are no finished game"},
        RefusedCase{"a count over ten", kHead + "player \"Ann\" 0 11\n",
                    "line 3: a ball's count is not 0 to 10"},
        RefusedCase{"a player before any game", "lanebrook history 1\nplayer \"Ann\" 0\n",
                    "line 2: not a 'game DATE [RECORDING]' line"},
        RefusedCase{"a game without players", kHead + "game 2026-12-16T05:00:00Z\n",
                    "line 3: the game before has no players"},
        RefusedCase{"a bad date", "lanebrook history 1\ngame yesterday\n",
                    "line 2: no date such as 2026-12-16T04:12:00Z"}));

// With 3 games and a count of 2, only the last two are listed, in their order. Averages use every
// game: Ann (150 + 90) / 2 = 120.0 and Bo (90 + 300 + 150) / 3 = 180.0. Each best game names its
// recording.
TEST(HistoryReport, GivesEachPlayersBestAndAverageWithTheRecording) {
    const std::vector<PlayedGame> games = {
        game("2026-12-01T10:00:00Z", {{"Ann", 150, kSpares}, {"Bo", 90, kNines}}, "/g/one.rec"),
        game("2026-12-02T10:00:00Z", {{"Bo", 300, kPerfect}}, "/g/two.rec"),
        game("2026-12-03T10:00:00Z", {{"Ann", 90, kNines}, {"Bo", 150, kSpares}}),
    };
    const std::string report = historyReport(games, "/h/history.txt", 2);
    EXPECT_EQ(report,
              "history /h/history.txt: 3 games\n"
              "last games:\n"
              "  2026-12-02T10:00:00Z  Bo 300\n"
              "    /g/two.rec\n"
              "  2026-12-03T10:00:00Z  Ann 90  Bo 150\n"
              "    no recording\n"
              "players:\n"
              "  Ann  games 2  best 150  average 120.0\n"
              "    best game 2026-12-01T10:00:00Z: /g/one.rec\n"
              "  Bo  games 3  best 300  average 180.0\n"
              "    best game 2026-12-02T10:00:00Z: /g/two.rec\n");
}

// A sitting's games share its recording: the report says which game of the file each is.
TEST(HistoryReport, NamesWhichGameOfASittingsRecordingEachIs) {
    // The two games sharing sitting.rec are told apart. The second carries "its game 2", while the
    // first game and the game alone in its file carry no note.
    const std::vector<PlayedGame> games = {
        game("2026-12-01T10:00:00Z", {{"Ann", 90, kNines}}, "/g/sitting.rec"),
        game("2026-12-01T10:20:00Z", {{"Ann", 300, kPerfect}}, "/g/sitting.rec"),
        game("2026-12-02T10:00:00Z", {{"Ann", 150, kSpares}}, "/g/alone.rec"),
    };
    const std::string report = historyReport(games, "/h/history.txt", 3);
    EXPECT_NE(report.find("  2026-12-01T10:00:00Z  Ann 90\n    /g/sitting.rec\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("  2026-12-01T10:20:00Z  Ann 300\n"
                          "    /g/sitting.rec (its game 2; Up speeds the replay)\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("    best game 2026-12-01T10:20:00Z: /g/sitting.rec (its game 2; "),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("    /g/alone.rec\n"), std::string::npos) << report;
}

struct FolderCase {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

// XDG_DATA_HOME is used only when it is absolute; otherwise HOME's .local/share is used. In the
// two cases with no absolute folder at all, the result is empty.
TEST(HistoryFolder, TakesAnAbsoluteXdgDataHomeElseHome) {
    const FolderCase cases[] = {
        {"/x/data", "/home/a", "/x/data/lanebrook"},
        {"relative/data", "/home/a", "/home/a/.local/share/lanebrook"},  // ignored, as XDG says
        {std::nullopt, "/home/a", "/home/a/.local/share/lanebrook"},
        {"relative", "also-relative", ""},
        {std::nullopt, std::nullopt, ""},
    };
    for (const FolderCase& c : cases) EXPECT_EQ(historyFolder(c.xdgDataHome, c.home), c.expected);
}

// Two reservations in the same second get different names: the second gets -2 before .rec. Both go
// under games/, and the file name has hyphens where utcDate's text has colons.
TEST(HistoryRecording, NeverTakesAnExistingFile) {
    TempDir dir;
    const std::time_t when = 1797394320;  // 2026-12-16T04:12:00Z
    std::string first;
    std::string second;
    std::string error;
    ASSERT_TRUE(reserveRecording(dir.path(), when, first, error)) << error;
    ASSERT_TRUE(reserveRecording(dir.path(), when, second, error)) << error;
    EXPECT_EQ(first, dir.file("games/2026-12-16T04-12-00.rec"));
    EXPECT_EQ(second, dir.file("games/2026-12-16T04-12-00-2.rec"));
    EXPECT_EQ(utcDate(when), "2026-12-16T04:12:00Z");
}

}  // namespace
