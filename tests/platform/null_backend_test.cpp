// The null backend with no X server: its list of events read from text, handed out in order
// after what showing the window brings, then the quit; a window whose GL context draws and
// whose titles a file keeps; a sound card writing to a file; and its virtual clock's waits.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_output.h"
#include "tests/support/counting_fill.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/null/event_list.h"
#include "platform/null/virtual_clock.h"
#include "platform/pointer_capture.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "tests/support/temp_dir.h"

namespace {

// Each case holds a list's text, whether parsing must succeed, and the expected result: the events
// through describe on success, the error text on failure.
struct ListCase {
    const char* text;
    bool ok;
    std::string parsed;  // the events as "delay kind fields;", or the error
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Each event becomes its delay, kind and fields followed by a semicolon, so a whole list compares
// as one string. Numbers print in decimal, which is why "0x1B" in a list reads back as 27. Any
// kind a list cannot hold prints as "other".
std::string describe(const ScriptedEvent& s) {
    const PlatformEvent& e = s.event;
    std::string out = std::to_string(s.delayMs) + " ";
    switch (e.type) {
        case PlatformEventType::Key:
            out += "key " + std::to_string(e.key.virtualKey) + (e.key.down ? " down" : " up") +
                   (e.key.system ? " sys" : "");
            break;
        case PlatformEventType::Button:
            out += std::string("button ") +
                   (e.button.button == PointerButton::Left ? "left" : "right") +
                   (e.button.down ? " down" : " up");
            break;
        case PlatformEventType::PointerMotion:
            out += "motion " + std::to_string(e.motion.dx) + " " + std::to_string(e.motion.dy);
            break;
        case PlatformEventType::Close:
            out += "close";
            break;
        case PlatformEventType::Quit:
            out += "quit " + std::to_string(e.quit.exitCode);
            break;
        default:
            out += "other";
            break;
    }
    return out + ";";
}

class EventList : public ::testing::TestWithParam<ListCase> {};

TEST_P(EventList, ReadsEachLineOrNamesTheFirstBadOne) {
    const ListCase& c = GetParam();
    std::vector<ScriptedEvent> events;
    std::string error;
    ASSERT_EQ(parseEventList(c.text, events, error), c.ok) << error;
    std::string parsed;
    for (const ScriptedEvent& e : events) parsed += describe(e);
    // Only one side is compared per case: the parsed events when parsing succeeded, the error
    // message when it failed.
    EXPECT_EQ(c.ok ? parsed : error, c.parsed);
}

// Good lists show blank lines and # comments skipped, hex or decimal key codes, the optional
// trailing sys flag and a quit's exit code. Bad lists show that the error names the first bad
// line, counted from 1 and quoted as written. The bad inputs are a non-numeric or negative delay,
// key 256, an unknown direction, button or kind, a missing or extra field, and a quit without its
// code.
INSTANTIATE_TEST_SUITE_P(
    Lines, EventList,
    ::testing::Values(
        ListCase{"", true, ""},
        ListCase{"# only a comment\n\n", true, ""},
        ListCase{"10 key 0x1B down\n0 key 27 up  # Escape\n", true, "10 key 27 down;0 key 27 up;"},
        ListCase{"5 key 0x43 down sys\n", true, "5 key 67 down sys;"},
        ListCase{"1 button left down\n2 button right up\n", true,
                 "1 button left down;2 button right up;"},
        ListCase{"3 motion -40 7\n4 close\n", true, "3 motion -40 7;4 close;"},
        ListCase{"9 quit 3\n", true, "9 quit 3;"},
        ListCase{"1 key 0x43 down\nx key 1 down\n", false, "line 2: \"x key 1 down\""},
        ListCase{"-1 close\n", false, "line 1: \"-1 close\""},
        ListCase{"0 key 256 down\n", false, "line 1: \"0 key 256 down\""},
        ListCase{"0 key 12 sideways\n", false, "line 1: \"0 key 12 sideways\""},
        ListCase{"0 button middle down\n", false, "line 1: \"0 button middle down\""},
        ListCase{"0 motion 4\n", false, "line 1: \"0 motion 4\""},
        ListCase{"0 close now\n", false, "line 1: \"0 close now\""},
        ListCase{"0 resize 1 2\n", false, "line 1: \"0 resize 1 2\""},
        ListCase{"0 quit\n", false, "line 1: \"0 quit\""}));

// Events are taken until pollEvent has none left or a quit arrives, so nothing polled after the
// quit is collected.
std::vector<PlatformEvent> drain() {
    std::vector<PlatformEvent> taken;
    PlatformEvent e;
    while (pollEvent(e)) {
        taken.push_back(e);
        if (e.type == PlatformEventType::Quit) break;
    }
    return taken;
}

// A shown window gets the focus and is asked for its picture; the list follows, on the
// window, with the motion summed while the pointer is captured; then the quit.
TEST(NullBackend, HandsOutTheWindowSystemsEventsTheListAndTheQuit) {
    std::vector<ScriptedEvent> script;
    std::string error;
    ASSERT_TRUE(parseEventList("0 motion 5 0\n0 key 0x43 down\n0 motion -2 1\n0 close\n", script,
                               error));
    // The list is set before the window system opens, and its events are handed out only after
    // those that showing the window produces.
    setScriptedEvents(script);
    ASSERT_TRUE(openWindowSystem());
    // A second open, while the system is already open, must fail.
    EXPECT_FALSE(openWindowSystem()) << "open already";
    WindowRequest request;
    request.width = 320;
    request.height = 240;
    PlatformWindow* window = createWindow(request);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(showWindow(window));
    // Capturing the pointer here is what makes the list's motions summed. The x steps 5 and -2
    // give the 3 read back below.
    ASSERT_TRUE(capturePointer(window, 160, 120));

    const std::vector<PlatformEvent> taken = drain();
    // Focus and Expose come from showing the window, then the list's four events in order, then
    // the quit that follows the list's end.
    const std::vector<PlatformEventType> expected = {
        PlatformEventType::Focus, PlatformEventType::Expose,        PlatformEventType::PointerMotion,
        PlatformEventType::Key,   PlatformEventType::PointerMotion, PlatformEventType::Close,
        PlatformEventType::Quit};
    ASSERT_EQ(taken.size(), expected.size());
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i].type, expected[i]) << "event " << i;
        // The quit is the one event not tied to the window.
        if (expected[i] != PlatformEventType::Quit) {
            EXPECT_EQ(taken[i].window, window) << "event " << i;
        }
    }
    EXPECT_TRUE(taken[0].focus.focused);
    EXPECT_EQ(takePointerMotionX(), 3);
    // The quit that follows the list's end carries exit code 0.
    EXPECT_EQ(taken[6].quit.exitCode, 0);

    releasePointer();
    EXPECT_TRUE(destroyWindow(window));
    EXPECT_TRUE(closeWindowSystem());
    // A second close, with the system already closed, must report false.
    EXPECT_FALSE(closeWindowSystem());
}

TEST(NullBackend, APostedQuitComesAfterTheEventsWaitingWithItsCode) {
    ASSERT_TRUE(openWindowSystem());
    // With an empty list, the posted quit is the first event and keeps the code 7 it was posted
    // with.
    setScriptedEvents({});
    postQuit(7);
    PlatformEvent e;
    ASSERT_TRUE(pollEvent(e));
    EXPECT_EQ(e.type, PlatformEventType::Quit);
    EXPECT_EQ(e.quit.exitCode, 7);
    EXPECT_TRUE(closeWindowSystem());
}

// Only its one mode, for fullscreen; a window of any size draws into its headless context.
TEST(NullBackend, OffersOneModeAndDrawsOffScreen) {
    ASSERT_TRUE(openWindowSystem());
    const std::vector<ScreenMode> modes = offeredScreenModes();
    // The single mode is 1024x768, so an 800x600 fullscreen request gets no window.
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].width, 1024);
    EXPECT_EQ(modes[0].height, 768);
    WindowRequest fullscreen;
    fullscreen.width = 800;
    fullscreen.height = 600;
    fullscreen.fullscreen = true;
    EXPECT_EQ(createWindow(fullscreen), nullptr) << "a mode it lacks";

    WindowRequest request;
    request.width = 64;
    request.height = 48;
    // A windowed request is not held to that mode, so 64x48 gets a window.
    PlatformWindow* window = createWindow(request);
    ASSERT_NE(window, nullptr);
    PlatformDrawable* drawable = windowDrawable(window);
    PlatformGlContext* context = createGlContext(drawable);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(makeGlContextCurrent(drawable, context));
    EXPECT_TRUE(glContextIsCurrent());
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    // Reading back a pixel inside the 64x48 surface after a red clear gives 255 red and 0 green,
    // showing the clear reached the context's buffer.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    swapBuffers(drawable);
    EXPECT_TRUE(deleteGlContext(context));
    // Deleting the context that was current leaves no context current.
    EXPECT_FALSE(glContextIsCurrent());
    EXPECT_TRUE(releaseDrawable(window, drawable));
    EXPECT_TRUE(destroyWindow(window));
    EXPECT_TRUE(closeWindowSystem());
}

// Each title the window is given is a line of the file LANEBROOK_NULL_TITLES names, the one it
// was made with first; a title for no window is no line.
TEST(NullBackend, KeepsTheWindowsTitlesInTheFileNamed) {
    TempDir dir;
    setenv("LANEBROOK_NULL_TITLES", dir.file("titles").c_str(), 1);
    ASSERT_TRUE(openWindowSystem());
    // The variable is unset before any title is set, yet the titles still reach the file, so it
    // only needs to be set while the window system opens.
    unsetenv("LANEBROOK_NULL_TITLES");
    WindowRequest request;
    request.title = "Lanebrook";
    request.width = 64;
    request.height = 48;
    PlatformWindow* window = createWindow(request);
    ASSERT_NE(window, nullptr);
    setWindowTitle(window, "Lanebrook - replay ended");
    // A title with no window must add nothing; the expected file has only two lines.
    setWindowTitle(nullptr, "no window's");
    EXPECT_TRUE(destroyWindow(window));
    EXPECT_TRUE(closeWindowSystem());

    std::ifstream file(dir.file("titles"));
    const std::string kept(std::istreambuf_iterator<char>(file), {});
    // The title the window was made with comes first, then the one set later, each ending in a
    // newline.
    EXPECT_EQ(kept, "Lanebrook\nLanebrook - replay ended\n");
}

// No card unless LANEBROOK_NULL_AUDIO names a file; then its thread asks for buffer after
// buffer, on the clock's time, and the file holds each as filled, in order.
TEST(NullBackend, ASoundCardOnlyForAFileNamedWritingEachBufferAsFilled) {
    TempDir dir;
    AudioOutput output;
    Filled filled;
    std::string reason;
    unsetenv("LANEBROOK_NULL_AUDIO");
    // Without the variable, opening fails and gives this exact reason.
    EXPECT_FALSE(openAudioOutput(output, 48000, 256, countingFill, &filled, reason));
    EXPECT_EQ(reason, "the null backend has no audio device");

    setenv("LANEBROOK_NULL_AUDIO", dir.file("sound.raw").c_str(), 1);
    ASSERT_TRUE(openAudioOutput(output, 48000, 256, countingFill, &filled, reason)) << reason;
    unsetenv("LANEBROOK_NULL_AUDIO");
    EXPECT_EQ(output.sampleRate, 48000);
    EXPECT_EQ(output.bufferFrames, 256);
    {
        std::unique_lock<std::mutex> lock(filled.mutex);
        // The test waits under filled.mutex, for up to 30 seconds, until at least three buffers
        // have been counted.
        ASSERT_TRUE(filled.more.wait_for(lock, std::chrono::seconds(30),
                                         [&] { return filled.buffers >= 3; }))
            << "the card asked for no third buffer";
    }
    closeAudioOutput(output);
    EXPECT_FALSE(output.playing);

    std::ifstream file(dir.file("sound.raw"), std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(file), {});
    // Each buffer is 256 frames of two int16_t samples, so three buffers make 1536 samples.
    // Requiring buffers × 2 × 256 means every counted buffer reached the file whole.
    const size_t samples = bytes.size() / sizeof(int16_t);
    EXPECT_EQ(static_cast<int>(samples), filled.buffers * 2 * 256) << "every buffer filled";
    // Sample i must equal i cast to int16_t, so the samples run on from one buffer to the next in
    // order; past 32767 the cast wraps.
    for (size_t i = 0; i < samples; ++i) {
        int16_t sample;
        std::memcpy(&sample, bytes.data() + i * sizeof(int16_t), sizeof(int16_t));
        ASSERT_EQ(sample, static_cast<int16_t>(i)) << "sample " << i;
    }
}

// Another thread waits for the ticks to reach a time, and sees a stop.
TEST(VirtualClock, WakesAThreadWaitingForATimeOnceTheTicksReachIt) {
    VirtualClock clock;
    std::atomic<bool> stopping{false};
    std::atomic<bool> reached{false};
    // The waiter must return true once the ticks reach 5, whether it starts before or after the
    // grant.
    std::thread waiter([&] { reached = clock.waitForTime(5, stopping); });
    clock.grantBefore(10);
    std::thread ticks([&] {
        // The ticks sleep until times 1 through 6, all below the 10 passed to grantBefore.
        for (int64_t t = 1; t <= 6; ++t) clock.sleepUntil(t, stopping);
    });
    ticks.join();
    waiter.join();
    EXPECT_TRUE(reached);
    // The clock ends at the last time slept to.
    EXPECT_EQ(clock.now(), 6);

    std::thread stopped([&] { reached = clock.waitForTime(100, stopping); });
    // Time 100 never comes. Setting stopping and then waking the clock must release the waiter,
    // and waitForTime then returns false.
    stopping = true;
    clock.wake();
    stopped.join();
    EXPECT_FALSE(reached) << "stopped before the time came";
}

}  // namespace
