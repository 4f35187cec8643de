// The window and its context on a real display: creation, GL start state, size events,
// teardown and its messages, and the fullscreen mode check.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/gl_window.h"
#include "app/window_events.h"
#include "platform/message_box.h"
#include "platform/events.h"
#include "play/input_mailbox.h"

// Stands in for the platform's message box (the linker then leaves the real one out), so
// the teardown's messages are recorded instead of waiting for a click.
std::vector<std::string> shownMessages;
// Each call appends "caption: text" to shownMessages, which SetUp clears, so a test reads back
// exactly the messages its own teardowns raised, in order.
void showMessageBox(const char* caption, const char* text, MessageIcon) {
    shownMessages.push_back(std::string(caption) + ": " + text);
}

namespace {

// Half of a 45-degree vertical field of view, in radians; expectPerspective takes the projection's
// y scale as 1/tan of it.
constexpr double kHalfFovRadians = 22.5 * 3.14159265358979323846 / 180.0;

struct Viewport {
    GLint x, y, width, height;
};
// Reads the current GL viewport back in the order glGetIntegerv fills GL_VIEWPORT: x, y, width,
// height.
Viewport viewport() {
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    return {v[0], v[1], v[2], v[3]};
}
// Fills a window request; openWindowed always passes rate 0 and windowed mode, while the
// fullscreen tests pass their own rate.
WindowRequest request(int width, int height, int refreshRate, bool fullscreen) {
    WindowRequest r;
    r.title = "Lanebrook test";
    r.width = width;
    r.height = height;
    r.refreshRate = refreshRate;
    r.fullscreen = fullscreen;
    return r;
}
// A resize event built by hand and given straight to handleWindowEvent, without going through the
// platform's queue.
PlatformEvent resizeEvent(int width, int height) {
    PlatformEvent e;
    e.type = PlatformEventType::Resize;
    e.resize = {width, height};
    return e;
}
// glGetDoublev fills the matrix in column-major order, so index 0 is the x scale, 5 the y scale
// and 10 the depth term that expectPerspective checks.
std::vector<GLdouble> projection() {
    std::vector<GLdouble> m(16);
    glGetDoublev(GL_PROJECTION_MATRIX, m.data());
    return m;
}

// The X screen's size, from xwininfo.
bool rootSize(int& width, int& height) {
    // Each line of xwininfo's output is tried against both patterns; sscanf leaves the target
    // unchanged on a line that doesn't match, so zero in either means that size was never found
    // and the call reports false.
    FILE* pipe = popen("xwininfo -root", "r");
    if (pipe == nullptr) return false;
    char line[256];
    width = height = 0;
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::sscanf(line, " Width: %d", &width);
        std::sscanf(line, " Height: %d", &height);
    }
    pclose(pipe);
    return width > 0 && height > 0;
}

// Each test gets a fresh mailbox and window; input is pointed at the mailbox before any creation,
// so the keys and clicks handleWindowEvent posts land where the test can take them.
class GlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        shownMessages.clear();
        glWindow.input = &mailbox;
    }
    void TearDown() override {
        // Only a window still open is destroyed, so tests that already tore down, or whose
        // creation failed, are not torn down a second time here.
        if (glWindow.window != nullptr) destroyGlWindow(glWindow);
    }
    bool openWindowed(int width, int height) {
        return createGlWindow(glWindow, request(width, height, 0, false));
    }
    // With f = 1/tan(22.5°) ≈ 2.414: m[0] must be f/aspect (≈ 1.811 for 320 x 240), m[5] f, and
    // m[10] -(1200 + 1)/(1200 - 1) ≈ -1.00167; the first two tolerances scale with the expected
    // value.
    static void expectPerspective(double aspect) {
        const std::vector<GLdouble> m = projection();
        const double f = 1.0 / std::tan(kHalfFovRadians);
        // GL keeps the matrix in single precision.
        EXPECT_NEAR(m[0], f / aspect, 1e-6 * f / aspect);
        EXPECT_NEAR(m[5], f, 1e-6 * f);
        EXPECT_NEAR(m[10], -(1200.0 + 1.0) / (1200.0 - 1.0), 1e-6) << "near 1, far 1200";
    }

    InputMailbox mailbox;
    GlWindow glWindow;
};

TEST_F(GlWindowTest, OpensAWindowWithTheStartStateOfEveryFrame) {
    // Buttons pressed before the window exists, so the take at the end can show that creation
    // cleared them.
    mailbox.buttonChanged(MouseButton::Left, true);  // a click left over from a window before
    mailbox.buttonChanged(MouseButton::Right, true);
    ASSERT_TRUE(openWindowed(320, 240));
    EXPECT_NE(glWindow.window, nullptr);
    EXPECT_NE(glWindow.deviceContext, nullptr);
    EXPECT_NE(glWindow.renderContext, nullptr);
    EXPECT_EQ(glWindow.fullscreen, 0);

    const Viewport v = viewport();
    EXPECT_EQ(v.width, 320);
    EXPECT_EQ(v.height, 240);
    expectPerspective(320.0 / 240.0);
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_TRUE(doubleBuffered);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 16);
    // Every capability in this list must be on after creation; the hex streaming makes a failure
    // name the enum value it was.
    for (GLenum cap : {GL_TEXTURE_2D, GL_DEPTH_TEST, GL_NORMALIZE, GL_LIGHT0, GL_LIGHT1,
                       GL_LIGHTING, GL_CULL_FACE}) {
        EXPECT_TRUE(glIsEnabled(cap)) << "capability 0x" << std::hex << cap;
    }
    GLint depthFunc = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    EXPECT_EQ(depthFunc, GL_LEQUAL);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[3], 0.5f);
    GLfloat diffuse[4];
    glGetLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[0], 1.0f);
    EXPECT_FLOAT_EQ(diffuse[3], 1.0f);
    const TickInput input = mailbox.take();
    EXPECT_FALSE(input.leftClick || input.rightClick) << "a new window forgets the buttons";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A height of 0 would make the aspect a division by zero; the viewport takes height 1 instead, so
// the aspect becomes 300 / 1 = 300.
TEST_F(GlWindowTest, ASizeWithHeightZeroUsesHeightOne) {
    ASSERT_TRUE(openWindowed(320, 240));
    handleWindowEvent(glWindow, resizeEvent(300, 0));
    const Viewport v = viewport();
    EXPECT_EQ(v.width, 300);
    EXPECT_EQ(v.height, 1);
    expectPerspective(300.0);
}

// After the zero size has set height 1, the restored size must rebuild the projection for 640 /
// 480 instead of keeping the one for height 1.
TEST_F(GlWindowTest, MinimisedZeroSizeThenRestoredSizeGivesTheProperProjection) {
    ASSERT_TRUE(openWindowed(320, 240));
    handleWindowEvent(glWindow, resizeEvent(0, 0));
    EXPECT_EQ(viewport().height, 1);
    handleWindowEvent(glWindow, resizeEvent(640, 480));
    const Viewport v = viewport();
    EXPECT_EQ(v.width, 640);
    EXPECT_EQ(v.height, 480);
    expectPerspective(640.0 / 480.0);
}

TEST_F(GlWindowTest, TeardownReleasesEverythingQuietly) {
    ASSERT_TRUE(openWindowed(320, 240));
    destroyGlWindow(glWindow);
    EXPECT_EQ(glWindow.window, nullptr);
    EXPECT_EQ(glWindow.deviceContext, nullptr);
    EXPECT_EQ(glWindow.renderContext, nullptr);
    // The streamed front() runs only when the expectation fails, that is, only when the vector is
    // not empty.
    EXPECT_TRUE(shownMessages.empty()) << shownMessages.front();
    ASSERT_TRUE(openWindowed(200, 100)) << "the window can be made again";
}

// The first teardown releases everything without a message; the second finds nothing left and
// reports only that the class could not be unregistered.
TEST_F(GlWindowTest, ATeardownWithNothingLeftReportsOnlyTheWindowSystem) {
    ASSERT_TRUE(openWindowed(320, 240));
    destroyGlWindow(glWindow);
    destroyGlWindow(glWindow);
    EXPECT_EQ(shownMessages,
              std::vector<std::string>{"SHUTDOWN ERROR: Could Not Unregister Class."});
}

TEST_F(GlWindowTest, AFullscreenModeTheDisplayLacksFailsBeforeAnyWindow) {
    int rootWidth = 0;
    int rootHeight = 0;
    ASSERT_TRUE(rootSize(rootWidth, rootHeight));
    // A size the display lacks, then its own size at a rate it lacks (SDL alone would quietly
    // take the closest mode).
    const int modes[][3] = {{1234, 567, 85}, {rootWidth, rootHeight, 1}};
    // Each refused mode must leave no window; the teardown still runs because creation had already
    // opened the window system.
    for (const auto& mode : modes) {
        EXPECT_FALSE(
            createGlWindow(glWindow, request(mode[0], mode[1], mode[2], true)))
            << mode[0] << " x " << mode[1] << " at " << mode[2] << " Hz";
        EXPECT_EQ(glWindow.window, nullptr);
        destroyGlWindow(glWindow);  // the window system stayed open: the teardown closes it quietly
    }
    EXPECT_TRUE(shownMessages.empty()) << shownMessages.front();
    glWindow.fullscreen = 0;
}

TEST_F(GlWindowTest, FullscreenInTheDisplaysOwnModeOpensAndTearsDownQuietly) {
    int rootWidth = 0;
    int rootHeight = 0;
    ASSERT_TRUE(rootSize(rootWidth, rootHeight));
    // Only on the private test display: elsewhere this would switch a real screen's mode.
    if (rootWidth != 1024 || rootHeight != 768) GTEST_SKIP() << "not the 1024 x 768 test display";
    ASSERT_TRUE(createGlWindow(glWindow, request(1024, 768, 0, true)));
    EXPECT_EQ(glWindow.fullscreen, 1);
    EXPECT_EQ(viewport().width, 1024);
    destroyGlWindow(glWindow);
    EXPECT_TRUE(shownMessages.empty()) << shownMessages.front();
    glWindow.fullscreen = 0;
}

}  // namespace
