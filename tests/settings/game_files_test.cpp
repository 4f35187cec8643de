// Where the game finds data/ and QDX.cfg, on real folders: beside the executable, in the
// installed layout with the user's configuration folder, and the settings folder made on demand.
#include "settings/game_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Paths in folders and executableDir are relative to a fresh temporary folder, while user and
// expected may contain "@" for that folder.
struct LayoutCase {
    std::string why;
    std::vector<std::string> folders;  // made under the test's folder
    std::string executableDir;         // under the test's folder
    UserFolders user;                  // "@" stands for the test's folder
    GameFiles expected;                // "@" stands for the test's folder
};
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.why; }

// Replaces only the first '@', and returns text without one unchanged. For example, with root
// "/tmp/t", "@/run/data" becomes "/tmp/t/run/data", while "relative/xdg" and "" pass through as
// they are.
std::string under(const std::string& root, const std::string& text) {
    const size_t at = text.find('@');
    return at == std::string::npos ? text : text.substr(0, at) + root + text.substr(at + 1);
}

// An unset variable stays unset, so the cases can still model a missing XDG_CONFIG_HOME or HOME.
std::optional<std::string> under(const std::string& root, const std::optional<std::string>& p) {
    if (!p) return p;
    return under(root, *p);
}

class GameFilesLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(GameFilesLayout, FindsDataAndSettings) {
    const LayoutCase& c = GetParam();
    TempDir dir;
    // The folders are created before the lookup, because the cases show locateGameFiles choosing
    // by which folders really exist.
    for (const std::string& folder : c.folders) fs::create_directories(dir / folder);
    const UserFolders user{under(dir.path(), c.user.xdgConfigHome), under(dir.path(), c.user.home)};
    const GameFiles found = locateGameFiles(under(dir.path(), c.executableDir), user);
    // An expected settingsPath of "" has no '@' and stays "", meaning there is no settings file.
    EXPECT_EQ(found.dataDir, under(dir.path(), c.expected.dataDir));
    EXPECT_EQ(found.settingsPath, under(dir.path(), c.expected.settingsPath));
    EXPECT_EQ(found.installed, c.expected.installed);
}

const UserFolders kXdgAndHome{"@/xdg", "@/home"};
const UserFolders kHomeOnly{std::nullopt, "@/home"};

// The order the cases fix is: data beside the executable, then share/lanebrook/data, then
// share/games/lanebrook/data, both under the executable folder's parent. If none exists, data
// beside the executable is used. Only the installed layouts move QDX.cfg into
// XDG_CONFIG_HOME/lanebrook or HOME/.config/lanebrook, and a relative variable is passed over. An
// empty executable directory gives relative paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFilesLayout,
    testing::Values(
        LayoutCase{"a run directory: both beside the executable",
                   {"run/data"},
                   "@/run",
                   kXdgAndHome,
                   {"@/run/data", "@/run/QDX.cfg", false}},
        LayoutCase{"data beside the executable wins over an installed layout around it",
                   {"bin/data", "share/lanebrook/data"},
                   "@/bin",
                   kXdgAndHome,
                   {"@/bin/data", "@/bin/QDX.cfg", false}},
        LayoutCase{"installed: share/lanebrook/data and $XDG_CONFIG_HOME/lanebrook",
                   {"bin", "share/lanebrook/data"},
                   "@/bin",
                   kXdgAndHome,
                   {"@/share/lanebrook/data", "@/xdg/lanebrook/QDX.cfg", true}},
        LayoutCase{"the Debian package: games/ beside share/games/lanebrook/data",
                   {"games", "share/games/lanebrook/data"},
                   "@/games",
                   kXdgAndHome,
                   {"@/share/games/lanebrook/data", "@/xdg/lanebrook/QDX.cfg", true}},
        LayoutCase{"both installed layouts: make install's share/lanebrook/data first",
                   {"bin", "share/lanebrook/data", "share/games/lanebrook/data"},
                   "@/bin",
                   kXdgAndHome,
                   {"@/share/lanebrook/data", "@/xdg/lanebrook/QDX.cfg", true}},
        LayoutCase{"installed, no $XDG_CONFIG_HOME: $HOME/.config/lanebrook",
                   {"bin", "share/lanebrook/data"},
                   "@/bin",
                   kHomeOnly,
                   {"@/share/lanebrook/data", "@/home/.config/lanebrook/QDX.cfg", true}},
        LayoutCase{"installed, a relative $XDG_CONFIG_HOME is ignored",
                   {"bin", "share/lanebrook/data"},
                   "@/bin",
                   {std::string("relative/xdg"), std::string("@/home")},
                   {"@/share/lanebrook/data", "@/home/.config/lanebrook/QDX.cfg", true}},
        LayoutCase{"installed, no home folder at all: no settings file",
                   {"bin", "share/lanebrook/data"},
                   "@/bin",
                   {std::nullopt, std::string("relative/home")},
                   {"@/share/lanebrook/data", "", true}},
        LayoutCase{"no data anywhere: beside the executable, where a failure names it",
                   {"bin"},
                   "@/bin",
                   kXdgAndHome,
                   {"@/bin/data", "@/bin/QDX.cfg", false}},
        LayoutCase{"no executable directory known: the current directory, as relative paths",
                   {},
                   "",
                   kXdgAndHome,
                   {"data", "QDX.cfg", false}}));

// Here bin/data is a regular file, not a folder, so the installed share/lanebrook/data is chosen.
// The home folder passed in is never created.
TEST(GameFilesLayout, ADataFileBesideDoesNotCount) {
    TempDir dir;
    fs::create_directories(dir / "share/lanebrook/data");
    fs::create_directories(dir / "bin");
    dir.write("bin/data", {1});
    const GameFiles found = locateGameFiles(dir.file("bin"), {std::nullopt, dir.file("home")});
    EXPECT_EQ(found.dataDir, dir.file("share/lanebrook/data"));
    EXPECT_TRUE(found.installed);
}

// Returns 0 when stat fails, so a missing folder fails the 0700 check instead of reading an unset
// struct. The mask keeps the permission, setuid, setgid and sticky bits and drops the file type.
mode_t permissionsOf(const fs::path& path) {
    struct stat entry;
    if (stat(path.c_str(), &entry) != 0) return 0;
    return entry.st_mode & 07777;
}

// Every folder created on the way to the settings file, home/.config as well as lanebrook, is
// expected to be 0700. The file itself is not created.
TEST(SettingsFolder, MadeWhenMissingPrivateToTheUser) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(makeSettingsFolder(dir.file("home/.config/lanebrook/QDX.cfg"), error)) << error;
    EXPECT_TRUE(fs::is_directory(dir / "home/.config/lanebrook"));
    EXPECT_EQ(permissionsOf(dir / "home/.config"), 0700u);
    EXPECT_EQ(permissionsOf(dir / "home/.config/lanebrook"), 0700u);
    EXPECT_FALSE(fs::exists(dir / "home/.config/lanebrook/QDX.cfg")) << "only the folders";
}

TEST(SettingsFolder, ExistingFoldersAreLeftAsTheyAre) {
    TempDir dir;
    fs::create_directories(dir / "config");
    fs::permissions(dir / "config", fs::perms(0755));
    std::string error;
    // The second call finds both folders already there and still succeeds. The pre-made config
    // keeps its 0755.
    ASSERT_TRUE(makeSettingsFolder(dir.file("config/lanebrook/QDX.cfg"), error)) << error;
    ASSERT_TRUE(makeSettingsFolder(dir.file("config/lanebrook/QDX.cfg"), error)) << error;
    EXPECT_EQ(permissionsOf(dir / "config"), 0755u);
    // A bare file name has no folder part, so the call succeeds with nothing to create.
    EXPECT_TRUE(makeSettingsFolder("QDX.cfg", error)) << "the current folder needs nothing";
}

TEST(SettingsFolder, AFileInTheWayIsReported) {
    TempDir dir;
    dir.write("config", {1});
    std::string error;
    // The error names the first part of the path that exists but is not a folder, not the full
    // path.
    EXPECT_FALSE(makeSettingsFolder(dir.file("config/lanebrook/QDX.cfg"), error));
    EXPECT_EQ(error, "cannot create the folder " + dir.file("config") + ": not a folder");
    fs::create_directories(dir / "locked");
    // At 0500 the folder can be read and entered but not written, so creating lanebrook inside it
    // fails with the system's error text.
    fs::permissions(dir / "locked", fs::perms(0500));
    if (geteuid() != 0) {  // root writes anywhere
        EXPECT_FALSE(makeSettingsFolder(dir.file("locked/lanebrook/QDX.cfg"), error));
        EXPECT_EQ(error, "cannot create the folder " + dir.file("locked/lanebrook") +
                             ": Permission denied");
    }
}

struct ReasonCase {
    UserFolders user;
    std::string expected;
};
std::ostream& operator<<(std::ostream& out, const ReasonCase& c) { return out << c.expected; }

class NoSettingsFolder : public testing::TestWithParam<ReasonCase> {};

// A relative variable is set, only not used: the message says which it is.
TEST_P(NoSettingsFolder, SaysWhatEachVariableIs) {
    const ReasonCase& c = GetParam();
    // The message always names both variables, each as not set or as relative with its value in
    // parentheses.
    EXPECT_EQ(noSettingsFolderReason(c.user), "no folder to keep the settings in: " + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoSettingsFolder,
    testing::Values(
        ReasonCase{{std::nullopt, std::nullopt}, "XDG_CONFIG_HOME is not set and HOME is not set"},
        ReasonCase{{std::nullopt, "home/p"},
                   "XDG_CONFIG_HOME is not set and HOME is relative (home/p)"},
        ReasonCase{{"conf", std::nullopt},
                   "XDG_CONFIG_HOME is relative (conf) and HOME is not set"},
        ReasonCase{{"conf", "."}, "XDG_CONFIG_HOME is relative (conf) and HOME is relative (.)"}));

}  // namespace
