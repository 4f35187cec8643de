// Message boxes and the game's window: a box shown while the window exists is transient for
// it (so a window manager keeps it above the window, fullscreen included); any other box has
// no owner.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>
#include <vector>

#include "message_box_dismisser.h"
#include "platform/message_box.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

unsigned long xWindowOf(PlatformWindow* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdlWindow(window), &info) || info.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    return info.info.x11.window;
}

enum class Stage { Hidden, Shown, Destroyed };

struct OwnerCase {
    const char* why;
    bool fullscreen;
    Stage stage;  // how far the window has got when the box is shown
};

// The owner of the one box shown at `stage` of a window, and the window's X id.
void showBoxWith(const OwnerCase& c, MessageBoxDismisser& boxes, unsigned long& owner,
                 unsigned long& window) {
    ASSERT_TRUE(openWindowSystem());
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    WindowRequest request;
    request.title = "Owner test";
    request.width = c.fullscreen ? desktop.w : 320;  // the display's own mode: it has that one
    request.height = c.fullscreen ? desktop.h : 200;
    request.fullscreen = c.fullscreen;
    PlatformWindow* game = createWindow(request);
    ASSERT_NE(game, nullptr);
    window = xWindowOf(game);
    if (c.stage != Stage::Hidden) {
        EXPECT_TRUE(showWindow(game));
    }
    // The game's teardown: the desktop's mode back, then the window gone.
    const auto tearDown = [&] {
        restoreDisplayMode(game);
        destroyWindow(game);
    };
    if (c.stage == Stage::Destroyed) tearDown();
    boxes.reset();
    showMessageBox("Error", c.why, MessageIcon::Error);
    if (c.stage != Stage::Destroyed) tearDown();
    closeWindowSystem();
    const std::vector<unsigned long> owners = boxes.owners();
    ASSERT_EQ(owners.size(), 1u) << boxes.report();
    owner = owners[0];
}

TEST(MessageBoxOwner, ABoxShownWhileTheWindowExistsIsTransientForIt) {
    const OwnerCase cases[] = {
        {"a framed window, shown", false, Stage::Shown},
        {"a fullscreen window, shown", true, Stage::Shown},
        {"a window not yet shown", false, Stage::Hidden},
        {"a window destroyed before the box", false, Stage::Destroyed},
        {"a fullscreen window destroyed before the box", true, Stage::Destroyed},
    };
    MessageBoxDismisser boxes("Error");
    for (const OwnerCase& c : cases) {
        unsigned long owner = 0, window = 0;
        showBoxWith(c, boxes, owner, window);
        ASSERT_NE(window, 0u) << c.why;
        EXPECT_EQ(owner, c.stage == Stage::Destroyed ? 0 : window) << c.why;
    }
}

TEST(MessageBoxOwner, ABoxBeforeAnyWindowHasNoOwner) {
    MessageBoxDismisser boxes("Error");
    showMessageBox("Error", "no window yet", MessageIcon::Error);
    ASSERT_EQ(boxes.owners().size(), 1u) << boxes.report();
    EXPECT_EQ(boxes.owners()[0], 0u);
}

}  // namespace
