// The command line over the settings file: what each gives alone, and which wins together.
#include "app/game_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One command line over one settings file, with the players the resulting game is expected to
// have.
struct OverCase {
    std::string why;
    std::vector<const char*> arguments;  // after the program's name
    GameSettings file;
    std::vector<std::string> players;  // the game's: none for free play
};
std::ostream& operator<<(std::ostream& out, const OverCase& c) { return out << c.why; }

// Sound is always on at 35 here, so each case also checks that the file's sound survives when no
// option names it.
GameSettings fileWith(bool game, std::vector<std::string> players) {
    GameSettings settings;
    settings.game = game;
    settings.players = std::move(players);
    settings.sound = {true, 35};
    return settings;
}

class CommandLineOverFile : public testing::TestWithParam<OverCase> {};

TEST_P(CommandLineOverFile, ChoosesTheGame) {
    const OverCase& c = GetParam();
    // readGameOptions expects argv in main's form, with the program name first.
    std::vector<const char*> argv = {"lanebrook"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    GameOptions options;
    // -1 is what an accepted line returns throughout these tests; a refused line returns 2.
    ASSERT_EQ(readGameOptions(static_cast<int>(argv.size()), argv.data(), options), -1);
    // A line that plays a game reads the settings file, unlike a replay or the history.
    ASSERT_TRUE(readsGameSettings(options));
    // Options given on the line are kept; the file fills in only what they leave unset.
    applyGameSettings(c.file, options);
    EXPECT_EQ(options.players, c.players);
    EXPECT_TRUE(options.sound.on) << "the file's sound, as no option names it";
    EXPECT_EQ(options.sound.volume, 35);
}

// A game with no names gets "Player 1", whether it comes from the file or from --game over the
// file's free play.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineOverFile,
    testing::Values(
        OverCase{"no file's game and no option: free play", {}, fileWith(false, {"Ann"}), {}},
        OverCase{"the file's game and players", {}, fileWith(true, {"Ann", "Bo"}), {"Ann", "Bo"}},
        OverCase{"the file's game with no names", {}, fileWith(true, {}), {"Player 1"}},
        OverCase{"--players over the file's", {"--players", "Cy"}, fileWith(true, {"Ann"}), {"Cy"}},
        OverCase{
            "--game over the file's free play", {"--game"}, fileWith(false, {"Ann"}), {"Player 1"}},
        OverCase{
            "--free-play over the file's game", {"--free-play"}, fileWith(true, {"Ann"}), {}}));

struct SoundCase {
    std::vector<const char*> arguments;
    SoundSettings file;
    SoundSettings wanted;
};

// On and volume are merged separately: each comes from the file unless its own option is given.
TEST(CommandLineOverFile, SoundAndVolumeEachTakenFromTheFileUnlessGiven) {
    const SoundCase cases[] = {
        {{}, {false, 35}, {false, 35}},
        {{"--sound"}, {false, 35}, {true, 35}},
        {{"--volume", "60"}, {true, 35}, {true, 60}},
        {{"--volume=10"}, {false, 35}, {false, 10}},
        {{"--sound", "--volume", "0"}, {false, 90}, {true, 0}},
    };
    for (const SoundCase& c : cases) {
        std::vector<const char*> argv = {"lanebrook"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        GameOptions options;
        ASSERT_EQ(readGameOptions(static_cast<int>(argv.size()), argv.data(), options), -1);
        GameSettings file;
        file.sound = c.file;
        applyGameSettings(file, options);
        // Only the first argument labels the failing case.
        const std::string why = argv.size() > 1 ? argv[1] : "no option";
        EXPECT_EQ(options.sound.on, c.wanted.on) << why;
        EXPECT_EQ(options.sound.volume, c.wanted.volume) << why;
    }
}

// Neither --history nor --replay plays a new game, so neither applies the settings file.
TEST(CommandLineOverFile, AReplayAndTheHistoryReadNoSettings) {
    for (std::vector<const char*> argv : {std::vector<const char*>{"lanebrook", "--history"},
                                          std::vector<const char*>{"lanebrook", "--replay", "a"}}) {
        GameOptions options;
        ASSERT_EQ(readGameOptions(static_cast<int>(argv.size()), argv.data(), options), -1);
        EXPECT_FALSE(readsGameSettings(options)) << argv[1];
    }
}

TEST(CommandLineOverFile, FreePlayAndAGameTogetherAreRefused) {
    const char* argv[] = {"lanebrook", "--free-play", "--players", "Ann"};
    GameOptions options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(readGameOptions(4, argv, options), 2);
    // rfind with position 0 checks that stderr starts with this line.
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind(
                  "lanebrook: --free-play cannot go with --game or --players\n", 0),
              0u);
}

// The game reads its line by the rules of every Lanebrook program: an unknown option is
// refused whatever else is given, --help among them.
TEST(GameCommandLine, RefusesAsEveryProgramDoes) {
    // Each line must be refused with its own first line of error: a sign on zero, a volume above
    // 100, an empty value and a value on a flag all count.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"--bogus", "--version"}, "unknown option '--bogus'"},
        {{"--game", "--game"}, "--game is given twice"},
        {{"--volume", "-0"}, "--volume takes a whole number from 0 to 100, not '-0'"},
        {{"--volume=101"}, "--volume takes a whole number from 0 to 100, not '101'"},
        {{"--record="}, "--record needs a value"},
        {{"--sound=on"}, "--sound takes no value"},
        {{"game.rec"}, "unexpected argument 'game.rec'"},
    };
    for (const auto& [arguments, fault] : cases) {
        std::vector<const char*> argv = {"lanebrook"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        GameOptions options;
        testing::internal::CaptureStderr();
        // 2 is the refusal's return, even where --help or --version also appears.
        EXPECT_EQ(readGameOptions(static_cast<int>(argv.size()), argv.data(), options), 2);
        const std::string said = testing::internal::GetCapturedStderr();
        // Only stderr's first line is compared, with the program's name as its prefix.
        EXPECT_EQ(said.substr(0, said.find('\n')), "lanebrook: " + fault) << arguments[0];
    }
}

}  // namespace
