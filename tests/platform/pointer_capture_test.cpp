// Pointer capture against a real X server: xdotool moves the pointer as a mouse would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/events.h"
#include "platform/pointer_capture.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
    return output;
}

// "x:12 y:34 screen:0 window:..." from xdotool.
bool xdotoolPointer(int& x, int& y) {
    return std::sscanf(run("xdotool getmouselocation").c_str(), "x:%d y:%d", &x, &y) == 2;
}

// Takes the window's events for `ms` milliseconds, summing the captured pointer's movement.
int32_t pumpAndSum(int ms) {
    int32_t sum = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        PlatformEvent event;
        while (pollEvent(event)) {
        }
        sum += takePointerMotionX();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return sum;
}

class PointerCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openWindowSystem());
        WindowRequest request;
        request.title = "Pointer test";
        request.width = 640;
        request.height = 480;
        window = createWindow(request);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(showWindow(window));
        pumpAndSum(200);  // the focus arrives as an event
    }
    void TearDown() override {
        releasePointer();
        if (window != nullptr) destroyWindow(window);
        closeWindowSystem();
    }
    PlatformWindow* window = nullptr;
};

TEST_F(PointerCaptureTest, SumsTheMovementWhileCapturedAndLetsThePointerGoAfter) {
    ASSERT_TRUE(capturePointer(window, 320, 240));
    EXPECT_TRUE(pointerCaptured());
    int x = -1;
    int y = -1;
    ASSERT_TRUE(xdotoolPointer(x, y));
    // A window opens centred: its point (320, 240), the middle of 640 x 480, is the screen's.
    int screenWidth = 0;
    int screenHeight = 0;
    ASSERT_EQ(std::sscanf(run("xdotool getdisplaygeometry").c_str(), "%d %d", &screenWidth,
                          &screenHeight),
              2);
    EXPECT_EQ(x, screenWidth / 2);
    EXPECT_EQ(y, screenHeight / 2);

    ASSERT_EQ(std::system("xdotool mousemove_relative -- 7 2 mousemove_relative -- -3 0"), 0);
    EXPECT_EQ(pumpAndSum(300), 4);
    EXPECT_EQ(takePointerMotionX(), 0) << "a sum is taken once";

    releasePointer();
    EXPECT_FALSE(pointerCaptured());
    ASSERT_EQ(std::system("xdotool mousemove_relative -- 9 0 mousemove 800 600"), 0);
    EXPECT_EQ(pumpAndSum(300), 0) << "movement of a released pointer counted";
    ASSERT_TRUE(xdotoolPointer(x, y));
    EXPECT_EQ(x, 800) << "a released pointer was moved";
    EXPECT_EQ(y, 600);
}

TEST_F(PointerCaptureTest, RefusesAWindowWithoutTheKeyboardFocus) {
    ASSERT_EQ(std::system("xdotool mousemove 900 700"), 0);
    // The keyboard to the root window: the test window loses the focus as to another program.
    ASSERT_EQ(
        std::system("xdotool windowfocus $(xwininfo -root | awk '/Window id:/ { print $4 }')"), 0);
    pumpAndSum(200);
    EXPECT_FALSE(capturePointer(window, 320, 240));
    int x = -1;
    int y = -1;
    ASSERT_TRUE(xdotoolPointer(x, y));
    EXPECT_EQ(x, 900) << "the pointer was moved for a window without the focus";
}

}  // namespace
