// What stderr says when the window cannot be opened: the mode asked for, the display's nearest
// modes and the way out (the configurator's command line, the settings file to delete).
#include "app/window_failure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds a fullscreen request of the given size and rate. A rate of 0 is how these cases ask for
// the display's default rate, as the quoting test's expected text shows.
DisplaySettings fullscreen(int width, int height, int refreshRate) {
    DisplaySettings s;
    s.fullscreen = true;
    s.width = width;
    s.height = height;
    s.refreshRate = refreshRate;
    return s;
}

// Writes each mode as width x height @ rate followed by one space, so an empty list gives "" and
// any other list ends in a space. That is why every expected string ends with a space; {1024, 768,
// 70} becomes "1024x768@70 ".
std::string modesText(const std::vector<ScreenMode>& modes) {
    std::string text;
    for (const ScreenMode& m : modes) {
        text += std::to_string(m.width) + "x" + std::to_string(m.height) + "@" +
                std::to_string(m.refreshRate) + " ";
    }
    return text;
}

// One row of the table; `why` is the name gtest shows for a failing row.
struct NearestCase {
    const char* why;
    DisplaySettings asked;
    std::vector<ScreenMode> offered;
    std::string expected;  // as modesText gives it
};
// Lets gtest print a failing case by its `why` text instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const NearestCase& c) { return out << c.why; }

class NearestModes : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestModes, SizeFirstThenRate) {
    const NearestCase& c = GetParam();
    EXPECT_EQ(modesText(nearestScreenModes(c.asked, c.offered, 3)), c.expected);
}

// Sizes run largest first, and two sizes each come at two rates, so the cases can check both the
// order by size and the order by rate within one size.
const std::vector<ScreenMode> kMonitor = {{1920, 1080, 60}, {1280, 1024, 75}, {1280, 1024, 60},
                                          {1024, 768, 70},  {1024, 768, 60},  {800, 600, 60},
                                          {640, 480, 60}};

// In the first case, 1024x768 is offered at 70 and 60; both are 5 and 15 away from the asked 75,
// so 70 comes first and the third place goes to the next size. In the second case, 1600x1200 is
// missing; its neighbours 1920x1080 and 1280x1024 are listed, and at 1280x1024 the asked 60 comes
// before 75. In the third case the repeated rateless mode is listed once.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestModes,
    testing::Values(NearestCase{"the size at other rates, the nearest rate first",
                                fullscreen(1024, 768, 75), kMonitor,
                                "1024x768@70 1024x768@60 800x600@60 "},
                    NearestCase{"a size the display lacks", fullscreen(1600, 1200, 60), kMonitor,
                                "1920x1080@60 1280x1024@60 1280x1024@75 "},
                    NearestCase{"a list without rates, each mode once",
                                fullscreen(1024, 768, 75),
                                {{1024, 768, 0}, {1024, 768, 0}, {800, 600, 0}},
                                "1024x768@0 800x600@0 "},
                    NearestCase{"no list", fullscreen(1024, 768, 75), {}, ""}));

// The single offered mode has rate 0, and the report names it by size alone. The configurator path
// appears twice: once bare, and once with --windowed and the asked size.
TEST(WindowFailureReport, NamesTheModeTheNearestOnesAndTheWayOut) {
    const std::string report =
        windowFailureReport(fullscreen(1024, 768, 75), {{1024, 768, 0}},
                            "/opt/lb/bin/lanebrook-config", "/home/u/.config/lanebrook/QDX.cfg");
    EXPECT_EQ(report,
              "The window could not be opened: fullscreen 1024 x 768 at 75 Hz, 32-bit colour.\n"
              "The nearest modes the display offers: 1024 x 768.\n"
              "To choose a mode it offers, run the configurator:\n"
              "    /opt/lb/bin/lanebrook-config\n"
              "or, for a window of that size:\n"
              "    /opt/lb/bin/lanebrook-config --windowed --resolution 1024x768\n"
              "The choice is kept in /home/u/.config/lanebrook/QDX.cfg; delete that file to be "
              "asked again at the next start.\n");
}

// A windowed request is described by size with no rate. An empty list is reported as such, and an
// empty settings path drops the whole line about deleting the file.
TEST(WindowFailureReport, AWindowNoListAndNoSettingsFile) {
    DisplaySettings asked;
    asked.fullscreen = false;
    asked.width = 800;
    asked.height = 600;
    const std::string report = windowFailureReport(asked, {}, "lanebrook-config", "");
    EXPECT_EQ(report,
              "The window could not be opened: a window of 800 x 600.\n"
              "The display lists no modes.\n"
              "To choose a mode it offers, run the configurator:\n"
              "    lanebrook-config\n"
              "or, for a window of that size:\n"
              "    lanebrook-config --windowed --resolution 800x600\n");
}

// The command lines can be pasted into a shell as they are.
TEST(WindowFailureReport, PathsThatNeedQuotingAreQuoted) {
    // The spaces and the apostrophe in these paths make the report quote them.
    const std::string report =
        windowFailureReport(fullscreen(640, 480, 0), {{640, 480, 60}},
                            "/tmp/my games/lanebrook-config", "/tmp/it's/QDX.cfg");
    EXPECT_NE(report.find("\n    '/tmp/my games/lanebrook-config' --windowed"), std::string::npos)
        << report;
    // In C++ this literal is the text '/tmp/it'\''s/QDX.cfg'. The first quote closes the quoted
    // part, \' adds a literal apostrophe, and the next quote reopens it.
    EXPECT_NE(report.find("kept in '/tmp/it'\\''s/QDX.cfg';"), std::string::npos) << report;
    EXPECT_NE(report.find("fullscreen 640 x 480 at the display's default rate"), std::string::npos)
        << report;
}

}  // namespace
