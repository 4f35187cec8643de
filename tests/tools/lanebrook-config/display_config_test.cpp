// lanebrook-config run with options: what it writes is what the game reads back, a bad
// option writes nothing, and a file that cannot be replaced is reported. Each run uses a copy
// of the tool in a folder of its own, since QDX.cfg is written beside the executable.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "settings/display_codes.h"
#include "settings/display_settings.h"
#include "temp_dir.h"

namespace {

constexpr const char* kToolName = "lanebrook-config";

// Environment variables for a run: unset where the value is empty.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Places a copy of the configurator in `folder` (a hard link where it can be); its path.
std::string placeTool(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path tool = folder / kToolName;
    std::error_code error;
    fs::create_directories(folder);
    if (fs::exists(tool)) return tool.string();
    fs::create_hard_link(LANEBROOK_CONFIG_TOOL, tool, error);
    if (error) fs::copy_file(LANEBROOK_CONFIG_TOOL, tool);
    return tool.string();
}

// Runs `tool` with `arguments` and `environment` from the root folder, its output silenced;
// its exit status.
int runTool(const std::string& tool, const std::vector<std::string>& arguments,
            const Environment& environment = {}) {
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        for (const auto& [name, value] : environment) {
            if (value.empty()) {
                unsetenv(name.c_str());
            } else {
                setenv(name.c_str(), value.c_str(), 1);
            }
        }
        if (chdir("/") == 0) execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a copy of the configurator placed in `directory`, where it keeps QDX.cfg beside itself.
int runConfigurator(const std::string& directory, const std::vector<std::string>& arguments) {
    return runTool(placeTool(directory), arguments);
}

// What lies beside the tool's copy.
std::vector<std::string> entriesBesideTool(const TempDir& dir) {
    std::vector<std::string> names = dir.entries();
    names.erase(std::remove(names.begin(), names.end(), kToolName), names.end());
    return names;
}

struct Settings {
    bool fullscreen;
    int width, height, colorBits, refreshRate;
};

struct OptionsCase {
    std::string why;
    std::vector<std::string> arguments;
    Settings expected;
};
std::ostream& operator<<(std::ostream& out, const OptionsCase& c) { return out << c.why; }

class DisplayConfigOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(DisplayConfigOptions, WriteWhatTheGameReadsBack) {
    const OptionsCase& c = GetParam();
    TempDir dir;
    ASSERT_EQ(runConfigurator(dir.path(), c.arguments), 0);
    bool exists = false;
    const std::vector<uint8_t> bytes = dir.read("QDX.cfg", exists);
    ASSERT_EQ(bytes.size(), 13u);
    const DisplaySettings s = parseDisplaySettings(bytes.data(), bytes.size());
    EXPECT_EQ(s.fullscreen, c.expected.fullscreen);
    EXPECT_EQ(s.width, c.expected.width);
    EXPECT_EQ(s.height, c.expected.height);
    EXPECT_EQ(s.colorBits, c.expected.colorBits);
    EXPECT_EQ(s.refreshRate, c.expected.refreshRate);
    EXPECT_EQ(entriesBesideTool(dir), std::vector<std::string>{"QDX.cfg"})
        << "no temporary file left";
}

// Every entry of every table once, the rest at their defaults.
std::vector<OptionsCase> everyTableEntry() {
    std::vector<OptionsCase> cases;
    auto add = [&](const std::string& option, const std::string& value, Settings expected) {
        cases.push_back({option + " " + value, {option, value}, expected});
    };
    for (const auto& r : display_file::kResolutions) {
        add("--resolution", std::to_string(r.width) + "x" + std::to_string(r.height),
            {true, r.width, r.height, 32, 75});
    }
    for (int32_t bits : display_file::kColorDepths) {
        add("--depth", std::to_string(bits), {true, 1024, 768, bits, 75});
    }
    for (int32_t hz : display_file::kRefreshRates) {
        add("--refresh", hz == 0 ? "default" : std::to_string(hz), {true, 1024, 768, 32, hz});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllFour, DisplayConfigOptions,
                         testing::Values(OptionsCase{"windowed 800x600",
                                                     {"--windowed", "--resolution", "800x600",
                                                      "--depth", "16", "--refresh", "60"},
                                                     {false, 800, 600, 16, 60}},
                                         OptionsCase{"--name=value form",
                                                     {"--fullscreen", "--resolution=1600x1200",
                                                      "--depth=32", "--refresh=default"},
                                                     {true, 1600, 1200, 32, 0}}));
INSTANTIATE_TEST_SUITE_P(EachEntry, DisplayConfigOptions, testing::ValuesIn(everyTableEntry()));

TEST(DisplayConfig, ChoicesNotGivenKeepTheCurrentFile) {
    TempDir dir;
    ASSERT_EQ(runConfigurator(dir.path(), {"--windowed", "--resolution", "800x600", "--depth", "16",
                                           "--refresh", "60"}),
              0);
    ASSERT_EQ(runConfigurator(dir.path(), {"--refresh", "120"}), 0);
    bool exists = false;
    const std::vector<uint8_t> bytes = dir.read("QDX.cfg", exists);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0}));
}

TEST(DisplayConfig, BadOptionsExitWithTwoAndWriteNothing) {
    const std::vector<std::vector<std::string>> bad = {{"--resolution", "1000x700"},
                                                       {"--resolution", "800x"},
                                                       {"--resolution", "800"},
                                                       {"--depth", "24"},
                                                       {"--refresh", "50"},
                                                       {"--refresh", "0"},
                                                       {"--bogus"},
                                                       {"--windowed", "--fullscreen"},
                                                       {"--depth"},
                                                       {"--windowed=yes"},
                                                       {"extra"},
                                                       {"--depth", "16", "--depth", "32"}};
    for (const bool fileBefore : {false, true}) {
        for (const auto& arguments : bad) {
            TempDir dir;
            const std::vector<uint8_t> before{0, 1, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0};
            if (fileBefore) dir.write("QDX.cfg", before);
            EXPECT_EQ(runConfigurator(dir.path(), arguments), 2) << arguments[0];
            bool exists = false;
            const std::vector<uint8_t> after = dir.read("QDX.cfg", exists);
            EXPECT_EQ(exists, fileBefore) << arguments[0];
            if (fileBefore) {
                EXPECT_EQ(after, before) << arguments[0];
            }
            EXPECT_EQ(entriesBesideTool(dir).size(), fileBefore ? 1u : 0u) << arguments[0];
        }
    }
}

TEST(DisplayConfig, HelpWritesNothing) {
    TempDir dir;
    EXPECT_EQ(runConfigurator(dir.path(), {"--help"}), 0);
    EXPECT_TRUE(entriesBesideTool(dir).empty());
}

// A temporary file that a configurator killed mid-save left (no one holds it) is cleared
// away by the next start that writes; --help writes nothing and clears nothing.
TEST(DisplayConfig, AStartThatWritesClearsAwayADeadWritersTemporaryFile) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> left;
    } cases[] = {{{"--windowed"}, {"QDX.cfg"}}, {{"--help"}, {"QDX.cfg", "QDX.cfg.k1LLed"}}};
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("QDX.cfg", {});
        dir.write("QDX.cfg.k1LLed", {1, 2, 3});
        EXPECT_EQ(runConfigurator(dir.path(), c.arguments), 0) << c.arguments[0];
        std::vector<std::string> left = entriesBesideTool(dir);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left) << c.arguments[0];
    }
}

// The rename cannot replace a directory: the failure is reported, not passed off as saved,
// and the temporary file is cleaned away.
TEST(DisplayConfig, AFileThatCannotBeReplacedIsAFailure) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("QDX.cfg"));
    EXPECT_EQ(runConfigurator(dir.path(), {"--windowed"}), 3);
    EXPECT_EQ(entriesBesideTool(dir), std::vector<std::string>{"QDX.cfg"});
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("QDX.cfg")));
}

// Installed (PREFIX/bin beside PREFIX/share/lanebrook/data), the configurator keeps QDX.cfg
// in the user's configuration folder, making the folders it needs, and nothing in the prefix.
TEST(DisplayConfig, InstalledWritesTheUsersConfigurationFolder) {
    const struct {
        std::string why;
        Environment environment;  // "@" stands for the test's folder
        std::string expected;     // where QDX.cfg appears, in the test's folder
    } cases[] = {
        {"$XDG_CONFIG_HOME",
         {{"XDG_CONFIG_HOME", "@/xdg"}, {"HOME", "@/home"}},
         "xdg/lanebrook/QDX.cfg"},
        {"no $XDG_CONFIG_HOME: $HOME/.config",
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "@/home"}},
         "home/.config/lanebrook/QDX.cfg"},
        {"a relative $XDG_CONFIG_HOME is passed over",
         {{"XDG_CONFIG_HOME", "xdg"}, {"HOME", "@/home"}},
         "home/.config/lanebrook/QDX.cfg"},
    };
    namespace fs = std::filesystem;
    for (const auto& c : cases) {
        TempDir dir;
        fs::create_directories(dir / "prefix/share/lanebrook/data");
        const std::string tool = placeTool(dir / "prefix/bin");
        Environment environment = c.environment;
        for (auto& [name, value] : environment) {
            if (!value.empty() && value[0] == '@') value = dir.path() + value.substr(1);
        }
        ASSERT_EQ(runTool(tool, {"--windowed", "--resolution", "800x600"}, environment), 0)
            << c.why;
        bool exists = false;
        const std::vector<uint8_t> bytes = dir.read(c.expected, exists);
        EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0})) << c.why;
        EXPECT_FALSE(fs::exists(dir / "prefix/bin/QDX.cfg")) << c.why;
        EXPECT_FALSE(fs::exists(dir / "prefix/share/lanebrook/QDX.cfg")) << c.why;
    }
}

}  // namespace
