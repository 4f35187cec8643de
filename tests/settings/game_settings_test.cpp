// lanebrook.cfg read from real files: good ones, a missing one (the defaults), and the ones
// refused with their path and line; a save that never overwrites a file it would refuse.
#include "settings/game_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "temp_dir.h"

namespace {

// The exact first line a settings file must have. Every case that should be read starts with it.
const std::string kHead = "lanebrook settings 1\n";

struct ReadCase {
    std::string why;
    // "-" is the marker for writing no file at all.
    std::string text;      // the file's text; "-" for no file at all
    std::string expected;  // the settings as formatGameSettings writes them, or the error's tail
};
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.why; }

// Builds the expected text with the same formatGameSettings the test later applies to what was
// read, so the two formatted texts are compared. The sound setting is a switch plus a volume.
std::string settingsText(bool game, std::vector<std::string> players, bool sound, int volume) {
    GameSettings settings;
    settings.game = game;
    settings.players = std::move(players);
    settings.sound = {sound, volume};
    return formatGameSettings(settings);
}

class SettingsFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsFileRead, ReadsOrRefusesWithPathAndLine) {
    const ReadCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("lanebrook.cfg");
    // Binary mode keeps the "\r\n" and the NUL bytes exactly as written.
    if (c.text != "-") std::ofstream(path, std::ios::binary) << c.text;
    GameSettings settings;
    settings.players = {"Old"};  // a refusal must leave it alone
    std::string error;
    const bool read = readGameSettingsFile(path, settings, error);
    // A refusal is recognised by an expected text starting with "line ". The error is then
    // prefixed with the path, and the settings must be left alone.
    if (c.expected.rfind("line ", 0) == 0) {
        ASSERT_FALSE(read);
        EXPECT_EQ(error, path + ": " + c.expected);
        EXPECT_EQ(settings.players, std::vector<std::string>{"Old"});
    } else {
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(formatGameSettings(settings), c.expected);
    }
}

// The defaults fixed here are: game off, no players, sound off, volume 80. A '#' starts a comment
// anywhere on a line, even right after a value or on the first line. Line numbers count the first
// line as 1. Whitespace around keys and values and a trailing '\r' are dropped. Names are kept
// with their inner spaces, which is why a blank name is reported with its two spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileRead,
    testing::Values(
        ReadCase{"a good file with comments, blanks and spaces",
                 kHead + "# mine\n\n  game=on\nplayers = Ann,Bo\r\nsound = on\nvolume = 35\n",
                 settingsText(true, {"Ann", "Bo"}, true, 35)},
        ReadCase{"a missing file means the defaults", "-", settingsText(false, {}, false, 80)},
        ReadCase{"keys left out keep their defaults", kHead + "game = on\n",
                 settingsText(true, {}, false, 80)},
        ReadCase{"a foreign file: QDX.cfg's bytes", std::string("\x01\x00\x00\x00", 4),
                 "line 1: not a Lanebrook settings file (its first line is not 'lanebrook "
                 "settings 1')"},
        ReadCase{"a foreign file: some other program's settings", "[main]\ngame = on\n",
                 "line 1: not a Lanebrook settings file (its first line is not 'lanebrook "
                 "settings 1')"},
        ReadCase{"an empty file", "", "line 1: empty: not a Lanebrook settings file"},
        ReadCase{"a broken line", kHead + "game = on\nvolume 30\n",
                 "line 3: not a 'key = value' line"},
        ReadCase{"an unknown key", kHead + "colour = red\n", "line 2: unknown setting 'colour'"},
        ReadCase{"a switch neither on nor off", kHead + "sound = yes\n",
                 "line 2: sound: on or off, not 'yes'"},
        ReadCase{"a volume over 100", kHead + "volume = 101\n",
                 "line 2: volume: 0 to 100, not '101'"},
        ReadCase{"a negative volume", kHead + "volume = -1\n",
                 "line 2: volume: 0 to 100, not '-1'"},
        ReadCase{"too many players", kHead + "players = A,B,C,D,E\n",
                 "line 2: players: one to four names, not 5"},
        ReadCase{"an empty name", kHead + "players = Ann,,Bo\n",
                 "line 2: players: a player's name must not be empty, not ''"},
        ReadCase{"a blank name", kHead + "players = Ann,  ,Bo\n",
                 "line 2: players: a player's name must not be blank, not '  '"},
        ReadCase{"a key given twice", kHead + "game = on\ngame = off\n",
                 "line 3: game is given twice"},
        ReadCase{"comments after the values and after the first line",
                 "lanebrook settings 1  # mine\ngame = on # a game\nplayers = Ann,Bo\t# two\n"
                 "sound = on#no space\nvolume = 35   #\n",
                 settingsText(true, {"Ann", "Bo"}, true, 35)},
        ReadCase{"a value that is all comment is no value", kHead + "sound = # on\n",
                 "line 2: sound: on or off, not ''"},
        ReadCase{"a key behind a comment is not read", kHead + "# game = on\nvolume # = 3\n",
                 "line 3: not a 'key = value' line"},
        ReadCase{"the first line behind a comment", "# lanebrook settings 1\n",
                 "line 1: not a Lanebrook settings file (its first line is not 'lanebrook "
                 "settings 1')"}));

// The README's example of the file, as a player would copy it: read from the README itself,
// so that the example and the reader cannot drift apart.
std::string readmeExample() {
    // LANEBROOK_README is a path macro supplied to the build. If the file cannot be opened, the
    // loop reads nothing and the example stays empty.
    std::ifstream in(LANEBROOK_README);
    const std::string indent = "    ";
    std::string example;
    for (std::string line; std::getline(in, line);) {
        // Once the example has started, every following line that begins with the four-space
        // indent belongs to it.
        const bool inBlock = !example.empty() && line.rfind(indent, 0) == 0;
        if (line == indent + "lanebrook settings 1" || inBlock) {
            example += line.substr(indent.size()) + "\n";
        } else if (!example.empty()) {
            break;
        }
    }
    return example;
}

TEST(SettingsFileRead, TheReadmesExample) {
    const std::string example = readmeExample();
    // Checks for "game = " so that an empty or wrong block fails here with the README's path,
    // before the file is written.
    ASSERT_NE(example.find("game = "), std::string::npos)
        << "no example of lanebrook.cfg in " << LANEBROOK_README << ":\n"
        << example;
    TempDir dir;
    const std::string path = dir.file("lanebrook.cfg");
    std::ofstream(path, std::ios::binary) << example;
    GameSettings settings;
    std::string error;
    ASSERT_TRUE(readGameSettingsFile(path, settings, error)) << error << "\n" << example;
    EXPECT_EQ(formatGameSettings(settings), settingsText(true, {"Ann", "Bo"}, false, 80));
}

// Reads the file's raw bytes, so the check compares the text exactly.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsFileSave, WritesWhatReadsBackAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("lanebrook.cfg");
    GameSettings settings;
    settings.game = true;
    settings.players = {"Ann", "Bo Jr", "Cy"};
    settings.sound = {true, 0};
    std::string error;
    ASSERT_TRUE(saveGameSettingsFile(path, settings, error)) << error;
    // The second save writes over the first file, with the volume moved from 0 to 100. Both ends
    // of the range must read back.
    settings.sound.volume = 100;  // and over its own earlier file
    ASSERT_TRUE(saveGameSettingsFile(path, settings, error)) << error;
    GameSettings read;
    ASSERT_TRUE(readGameSettingsFile(path, read, error)) << error;
    EXPECT_TRUE(read == settings);
    // Only lanebrook.cfg may remain, so neither save leaves a temporary file in the folder.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"lanebrook.cfg"});
}

TEST(SettingsFileSave, NeverOverwritesAFileItWouldRefuse) {
    // The texts are a foreign file and a correct head with an out-of-range volume. Saving must
    // refuse both, because reading them would be refused.
    for (const std::string& text : {std::string("[main]\nkeep me\n"), kHead + "volume = 999\n"}) {
        TempDir dir;
        const std::string path = dir.file("lanebrook.cfg");
        std::ofstream(path, std::ios::binary) << text;
        std::string error;
        EXPECT_FALSE(saveGameSettingsFile(path, GameSettings{}, error));
        // The refusal carries the reader's "PATH: line " error.
        EXPECT_NE(error.find(path + ": line "), std::string::npos) << error;
        EXPECT_EQ(fileText(path), text);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"lanebrook.cfg"});
    }
}

// Keeps the folder of the display settings path and swaps the file name. A bare name stays bare,
// and "" stays "", which matches the case where there is no settings file.
TEST(SettingsFilePath, LiesBesideTheDisplaySettings) {
    EXPECT_EQ(gameSettingsPath("/home/a/.config/lanebrook/QDX.cfg"),
              "/home/a/.config/lanebrook/lanebrook.cfg");
    EXPECT_EQ(gameSettingsPath("QDX.cfg"), "lanebrook.cfg");
    EXPECT_EQ(gameSettingsPath(""), "");
}

}  // namespace
