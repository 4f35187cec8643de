// The screen pointer service against a real X server: xdotool moves and reads the pointer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/screen_pointer.h"

namespace {

// Runs a shell command through popen and returns everything it printed; a failed popen gives an
// empty string, which makes the sscanf below report failure.
std::string run(const char* command) {
    std::string output;
    FILE* pipe = popen(command, "r");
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

class ScreenPointerTest : public ::testing::Test {
protected:
    // Each test in the fixture needs an open connection; a failed open stops the test before it
    // reads or moves the pointer.
    void SetUp() override { ASSERT_TRUE(pointer.open()) << "no X display"; }
    ScreenPointer pointer;
};

TEST_F(ScreenPointerTest, ReadsWhereXdotoolPutThePointer) {
    ASSERT_EQ(std::system("xdotool mousemove 123 77"), 0);
    int x = -1;
    int y = -1;
    ASSERT_TRUE(pointer.position(x, y));
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 77);
}

TEST_F(ScreenPointerTest, MovesThePointerWhereXdotoolFindsIt) {
    ASSERT_TRUE(pointer.moveTo(300, 200));
    int x = -1;
    int y = -1;
    ASSERT_TRUE(xdotoolPointer(x, y));
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
}

// The pointer is opened on the test's thread, then read and moved from another; join() orders that
// thread's writes to x, y and read before the checks.
TEST_F(ScreenPointerTest, WorksFromAThreadOtherThanTheOpener) {
    ASSERT_EQ(std::system("xdotool mousemove 500 400"), 0);
    int x = -1;
    int y = -1;
    bool read = false;
    std::thread timerLike([&] {
        read = pointer.position(x, y);
        pointer.moveTo(320, 240);
    });
    timerLike.join();
    ASSERT_TRUE(read);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 400);
    ASSERT_TRUE(xdotoolPointer(x, y));
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
}

// Without open(), both calls must answer false rather than reach the server.
TEST(ScreenPointerClosed, ReportsFailureInsteadOfTouchingTheServer) {
    ScreenPointer pointer;
    int x = 7;
    int y = 7;
    EXPECT_FALSE(pointer.position(x, y));
    EXPECT_FALSE(pointer.moveTo(1, 1));
}

}  // namespace
