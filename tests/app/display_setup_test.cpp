// The display step of start-up: when the configurator runs, which messages appear, which
// settings the window gets, and when no window is made.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/display_setup.h"
#include "temp_dir.h"

namespace {

// Settings-file contents for the cases below; each case lists the window it is expected to open
// from them.
const std::vector<uint8_t> kWindowed800{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};    // 16 bits, 60 Hz
const std::vector<uint8_t> kFullscreen640{1, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0};  // 32, default

// A message box as the services receive it; equality lets whole vectors of messages be compared
// with one EXPECT_EQ.
struct Message {
    std::string caption, text;
    bool operator==(const Message& o) const { return caption == o.caption && text == o.text; }
};
// Lets gtest print a mismatching message as "caption: text" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Message& m) {
    return out << m.caption << ": " << m.text;
}

// The exact caption and text expected; the two configurator failures share the caption and differ
// only in text.
const Message kLaunchFailed{"WAIT FOR CONFIG ERROR", "Error executing config program"};
const Message kWaitFailed{"WAIT FOR CONFIG ERROR", "Error waiting for program to start"};
const Message kWindowFailed{"SHUTDOWN ERROR", "AHH... It blew up creating the window!"};
// The lines on stderr that say why, before the message (window_failure_test checks them).
const Message kExplained{"stderr", "why the window failed"};

// The expected window, compared field by field with the DisplaySettings that createWindow
// received.
struct Settings {
    bool fullscreen;
    int width, height, colorBits, refreshRate;
};
// What a run with no settings file read expects: fullscreen 1024 x 768, 32 bits, 75 Hz.
constexpr Settings kDefaults{true, 1024, 768, 32, 75};

// Inputs first (the file before, what the fake configurator returns and writes, what createWindow
// returns), then the expected results.
struct SetupCase {
    const char* why;
    std::optional<std::vector<uint8_t>> fileBefore;  // none: no QDX.cfg
    ProgramRun configuratorResult;
    // What the configurator writes while it runs; none leaves the file as it was.
    std::optional<std::vector<uint8_t>> configuratorWrites;
    // The answer createWindow gives to every call in the case, first try and fallback alike.
    bool windowOpens;
    // Expected:
    bool configuratorRuns;
    std::vector<Message> messages;
    // The settings of the last createWindow call, since the fake overwrites on each call.
    std::optional<Settings> window;  // none: createWindow is never called
    DisplaySetup result;
};
// Names a failing case by its description in gtest's output.
std::ostream& operator<<(std::ostream& out, const SetupCase& c) { return out << c.why; }

class DisplaySetupFlow : public testing::TestWithParam<SetupCase> {};

TEST_P(DisplaySetupFlow, RunsTheConfiguratorOnlyWhenNeededAndReportsEachFailure) {
    const SetupCase& c = GetParam();
    TempDir dir;
    // Written before setupDisplayWith runs, so it is the file found at start.
    if (c.fileBefore) dir.write("QDX.cfg", *c.fileBefore);

    int configuratorRuns = 0;
    std::vector<Message> messages;
    std::optional<DisplaySettings> window;
    DisplayServices services;
    services.settingsPath = dir.file("QDX.cfg");
    // Counts runs and writes the file during the run, so the setup's read after the configurator
    // sees what it wrote.
    services.runConfigurator = [&] {
        ++configuratorRuns;
        if (c.configuratorWrites) dir.write("QDX.cfg", *c.configuratorWrites);
        return c.configuratorResult;
    };
    // Message boxes are recorded in call order, so the expected vectors check order as well as
    // content.
    services.showMessage = [&](const char* caption, const char* text) {
        messages.push_back({caption, text});
    };
    // Keeps only the latest settings; where a fallback is tried, the expected window is that
    // fallback.
    services.createWindow = [&](const DisplaySettings& s) {
        window = s;
        return c.windowOpens;
    };
    services.explainWindowFailure = [&](const DisplaySettings&) { messages.push_back(kExplained); };

    EXPECT_EQ(setupDisplayWith(services), c.result);
    // The configurator runs at most once in every case: expected once or never.
    EXPECT_EQ(configuratorRuns, c.configuratorRuns ? 1 : 0);
    EXPECT_EQ(messages, c.messages);
    // ASSERT stops the test when only one side has a window, so the dereferences below are reached
    // only when both do.
    ASSERT_EQ(window.has_value(), c.window.has_value());
    if (!window) return;
    EXPECT_EQ(window->fullscreen, c.window->fullscreen);
    EXPECT_EQ(window->width, c.window->width);
    EXPECT_EQ(window->height, c.window->height);
    EXPECT_EQ(window->colorBits, c.window->colorBits);
    EXPECT_EQ(window->refreshRate, c.window->refreshRate);
}

using R = ProgramRun;
using D = DisplaySetup;

// Covers a file present, empty or absent, a configurator that fails to start or to be waited on,
// and windows that fail; the comments of each case say which.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplaySetupFlow,
    testing::Values(SetupCase{"a file present is used and the configurator is not run",
                              kWindowed800,
                              R::Ended,
                              std::nullopt,
                              true,
                              false,
                              {},
                              Settings{false, 800, 600, 16, 60},
                              D::WindowCreated},
                    SetupCase{"an empty file counts as missing: the configurator runs",
                              std::vector<uint8_t>{},
                              R::Ended,
                              kWindowed800,
                              true,
                              true,
                              {},
                              Settings{false, 800, 600, 16, 60},
                              D::WindowCreated},
                    SetupCase{"no file: the configurator writes one, and it is read",
                              std::nullopt,
                              R::Ended,
                              kFullscreen640,
                              true,
                              true,
                              {},
                              Settings{true, 640, 480, 32, 0},
                              D::WindowCreated},
                    SetupCase{
                        "no file and the configurator writes none (Cancel): defaults, no message",
                        std::nullopt,
                        R::Ended,
                        std::nullopt,
                        true,
                        true,
                        {},
                        kDefaults,
                        D::WindowCreated},
                    SetupCase{"no configurator: its message, then the window with the defaults",
                              std::nullopt,
                              R::LaunchFailed,
                              std::nullopt,
                              true,
                              true,
                              {kLaunchFailed},
                              kDefaults,
                              D::WindowCreated},
                    SetupCase{"the wait fails: its message and no window, even if a file appeared",
                              std::nullopt,
                              R::WaitFailed,
                              kWindowed800,
                              true,
                              true,
                              {kWaitFailed},
                              std::nullopt,
                              D::WaitFailed},
                    SetupCase{"the window cannot be made: its message",
                              kWindowed800,
                              R::Ended,
                              std::nullopt,
                              false,
                              false,
                              {kExplained, kWindowFailed},
                              Settings{false, 800, 600, 16, 60},
                              D::WindowFailed},
                    SetupCase{"no configurator and no window, not even the fallback window: "
                              "both messages, in order",
                              std::nullopt,
                              R::LaunchFailed,
                              std::nullopt,
                              false,
                              true,
                              {kLaunchFailed, kExplained, kWindowFailed},
                              Settings{false, 1024, 768, 32, 0},  // the last one tried
                              D::WindowFailed}));

// The message that remains for a window that cannot be opened at all says what to do.
TEST(DisplaySetup, TheWindowErrorSaysWhatToDo) {
    // No explainWindowFailure here, so the expected list holds only the message box.
    TempDir dir;
    std::vector<Message> messages;
    DisplayServices services;
    services.settingsPath = dir.file("QDX.cfg");
    // Ends without writing a file, so the defaults are tried.
    services.runConfigurator = [] { return ProgramRun::Ended; };
    services.showMessage = [&](const char* caption, const char* text) {
        messages.push_back({caption, text});
    };
    // Every window fails, the fallback included.
    services.createWindow = [](const DisplaySettings&) { return false; };
    // Appended to the window message after a newline, as the expected text shows.
    services.windowFailureRemedy = "Choose another mode with lanebrook-config.";
    EXPECT_EQ(setupDisplayWith(services), DisplaySetup::WindowFailed);
    const std::vector<Message> expected{
        {"SHUTDOWN ERROR",
         "AHH... It blew up creating the window!\nChoose another mode with lanebrook-config."}};
    EXPECT_EQ(messages, expected);
}

// A display that cannot be reached ends the set-up at once, with or without a settings file:
// no configurator (it could not show itself either), no window tried, no message box.
TEST(DisplaySetup, ADisplayThatCannotBeReachedEndsItBeforeAnythingRuns) {
    // Both with and without a file: an unreachable display ends the setup before the file matters.
    for (const bool withFile : {false, true}) {
        TempDir dir;
        // Any file present; its contents are never read in this test.
        if (withFile) dir.write("QDX.cfg", std::vector<uint8_t>(13, 0));
        // Counts the calls of every other service; zero proves that none ran.
        int run = 0;
        DisplayServices services;
        services.settingsPath = dir.file("QDX.cfg");
        services.reachDisplay = [] { return false; };
        services.runConfigurator = [&] { return ++run, ProgramRun::Ended; };
        services.showMessage = [&](const char*, const char*) { ++run; };
        services.createWindow = [&](const DisplaySettings&) { return ++run, true; };
        services.explainWindowFailure = [&](const DisplaySettings&) { ++run; };
        // withFile labels the failing pass.
        EXPECT_EQ(setupDisplayWith(services), DisplaySetup::NoDisplay) << withFile;
        EXPECT_EQ(run, 0) << withFile;
    }
}

// A first run ends in a game: the built-in fullscreen mode, which a display may not give,
// falls back to a window that fits the screen, and stderr says so and how to choose.
TEST(DisplaySetup, AFullscreenModeThatFailsFallsBackToAWindow) {
    TempDir dir;
    std::vector<DisplaySettings> tried;
    std::vector<std::string> said;
    int messages = 0;
    DisplayServices services;
    services.settingsPath = dir.file("QDX.cfg");
    // Without a file the defaults apply, so the first try is fullscreen 1024 x 768 at 75 Hz.
    services.runConfigurator = [] { return ProgramRun::Ended; };  // Cancel: no file
    services.showMessage = [&](const char*, const char*) { ++messages; };
    // Refuses every fullscreen request and accepts every windowed one, forcing the fallback.
    services.createWindow = [&](const DisplaySettings& s) {
        tried.push_back(s);
        return !s.fullscreen;
    };
    // An 800 x 600 screen: the fallback window is sized to it rather than to the asked 1024 x 768.
    services.screenSize = [](int& width, int& height) {
        width = 800;
        height = 600;
        return true;
    };
    services.say = [&](const std::string& text) { said.push_back(text); };
    EXPECT_EQ(setupDisplayWith(services), DisplaySetup::WindowCreated);
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_TRUE(tried[0].fullscreen);
    EXPECT_FALSE(tried[1].fullscreen);
    EXPECT_EQ(tried[1].width, 800);
    EXPECT_EQ(tried[1].height, 600);
    // The fallback is reported through say only, never a message box.
    EXPECT_EQ(messages, 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0],
              "the display does not give fullscreen 1024 x 768 at 75 Hz, so the game opened in "
              "a 800 x 600 window; lanebrook-config chooses another mode");
}

// windowedFallback is a pure function: always windowed, refresh 0, colour bits kept as asked.
TEST(DisplaySetup, TheFallbackWindowFitsTheScreen) {
    struct Case {
        int askedWidth, askedHeight, screenWidth, screenHeight, width, height;
    };
    // The expected sizes step through 1024 x 768, 800 x 600 and 640 x 480; a 1000 x 700 screen
    // takes 800 x 600, and a 1280 x 1024 screen still caps a 1600 x 1200 request at 1024 x 768.
    const Case cases[] = {
        {1024, 768, 1280, 1024, 1024, 768},  // fits: the size asked for
        {1600, 1200, 1280, 1024, 1024, 768},
        {1024, 768, 1024, 768, 1024, 768},
        {1024, 768, 1000, 700, 800, 600},
        {1024, 768, 320, 200, 640, 480},  // nothing fits: the smallest
        {1600, 1200, 0, 0, 1600, 1200},   // an unknown screen: the size asked for
    };
    for (const Case& c : cases) {
        DisplaySettings asked;
        asked.width = c.askedWidth;
        asked.height = c.askedHeight;
        asked.colorBits = 16;
        const DisplaySettings window = windowedFallback(asked, c.screenWidth, c.screenHeight);
        EXPECT_FALSE(window.fullscreen);
        // The asked width and screen width label which case failed.
        EXPECT_EQ(window.width, c.width) << c.askedWidth << " on " << c.screenWidth;
        EXPECT_EQ(window.height, c.height) << c.askedWidth << " on " << c.screenWidth;
        EXPECT_EQ(window.colorBits, 16);
        EXPECT_EQ(window.refreshRate, 0);
    }
}

}  // namespace

namespace {

// The one request the window is opened with carries every setting as it is, and the title.
TEST(DisplaySetup, TheWindowRequestIsTheSettings) {
    // Each case differs in every field, so a swapped or dropped field shows.
    const DisplaySettings settingsCases[] = {
        {true, 1024, 768, 32, 75},
        {false, 800, 600, 16, 0},
        {true, 640, 480, 24, 60},
    };
    for (const DisplaySettings& s : settingsCases) {
        const WindowRequest request = windowRequestFor("Title", s);
        // STREQ compares the title by content, not by pointer.
        EXPECT_STREQ(request.title, "Title");
        EXPECT_EQ(request.fullscreen, s.fullscreen) << s.width << " x " << s.height;
        EXPECT_EQ(request.width, s.width);
        EXPECT_EQ(request.height, s.height);
        EXPECT_EQ(request.colorBits, s.colorBits);
        EXPECT_EQ(request.refreshRate, s.refreshRate);
    }
}

}  // namespace
