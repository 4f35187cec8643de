// The program's entry point: start-up in its fixed order, the main loop, the shutdown.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include <unistd.h>

#include "app/display_setup.h"
#include "app/frame_view.h"
#include "app/gl_window.h"
#include "app/run_stats.h"
#include "model/scene_models.h"
#include "model/texture.h"
#include "platform/display_connection.h"
#include "platform/message_box.h"
#include "platform/periodic_timer.h"
#include "platform/process.h"
#include "platform/screen_pointer.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "play/control_state.h"
#include "play/controls.h"
#include "play/screen_cursor.h"
#include "play/tick.h"
#include "play/world_setup.h"
#include "render/scene.h"
#include "settings/game_files.h"
#include "sim/world.h"
#include "sim/world_snapshot.h"

namespace {

constexpr char kTitle[] = "Lanebrook";
// Ticks a late timer thread may run back to back before it drops the rest.
constexpr int kTickBacklog = 10;

// The controls' view of the screen pointer. Opened on the main thread, then used by the timer
// thread alone.
class GameCursor : public ScreenCursor {
public:
    bool open() { return pointer_.open(); }
    bool position(int& x, int& y) override { return pointer_.position(x, y); }
    void moveTo(int x, int y) override { pointer_.moveTo(x, y); }

private:
    ScreenPointer pointer_;
};

GameCursor gameCursor;
PeriodicTimer simulationTimer;

// The X server went away: nothing of the window can be torn down (its connection is gone), so
// the ticks are stopped and the process ends at once, with the failure's status.
[[noreturn]] void endWithoutDisplay() {
    simulationTimer.stop();
    std::fflush(stderr);
    _exit(1);
}

// Random seed from the calendar time, then the start-up's world, before the timer.
void prepareWorld() {
    gameCursor.open();  // with no X connection the mouse simply does not steer
    setUpWorld(static_cast<uint32_t>(std::time(nullptr)), gameCursor);
}

void startSimulation() {
    worldExchange.publish(ball, pins);  // the first frame has a world to draw
    setControlsCursor(&gameCursor);
    // Not checked: without ticks the scene is still drawn and the close box still works.
    // Real-time where allowed: a frame being drawn keeps a core busy.
    simulationTimer.start(onTimerTick, std::chrono::milliseconds(1), kTickBacklog,
                          TimerPriority::RealtimeIfAllowed);
}

// Draws and swaps `next` when it would differ from the picture on screen (`shown`), or when
// the window system asks for the picture; false when nothing was drawn.
bool drawIfChanged(const FrameView& next, FrameView& shown, bool& anyShown) {
    const bool asked = takeRepaintRequest();
    if (anyShown && !asked && sameFrameView(next, shown)) return false;
    drawScene(next);
    swapBuffers(glWindow.deviceContext);
    countFrame();
    shown = next;
    anyShown = true;
    return true;
}

// Takes one message per pass; when none is waiting, draws if the picture has changed, else
// waits for a message (minimised, it only waits). A wait lasts at most a tick, as the tick
// itself may end the game. Returns the exit status: the quit message's code, or 0 when the
// loop ended any other way.
int runMainLoop() {
    constexpr int kWaitMs = 1;
    int exitStatus = 0;
    FrameView next;
    FrameView shown;
    bool anyShown = false;
    while (!controlState.quit) {
        WindowMessage message;
        if (peekMessage(message)) {
            if (message.message == msg::kQuit) {
                controlState.quit = 1;
                exitStatus = static_cast<int>(message.wParam);
            } else {
                dispatchMessage(message);
            }
            continue;
        }
        if (displayConnectionLost()) endWithoutDisplay();
        if (glWindow.active) {
            updateFrameView(next);
            if (drawIfChanged(next, shown, anyShown)) continue;
        }
        waitForMessage(kWaitMs);
    }
    return exitStatus;
}

}  // namespace

int main() {
    controlState.quit = 0;
    watchDisplayConnections(endWithoutDisplay);
    // data/ and QDX.cfg where the executable lies, whatever the current directory.
    const GameFiles files = locateGameFiles(executableDirectory(), userFoldersFromEnvironment());
    // The models come first, before any window: a missing one ends the program here.
    setTextureLoader(loadTexture);  // makes no texture until a context exists
    setTextureFolder(files.dataDir);
    if (!loadSceneModels(files.dataDir)) {
        showMessageBox("Error", kModelLoadFailedText, MessageIcon::Error);
        return 1;  // the shell must see the failure
    }
    // QDX.cfg (the configurator when it is missing), then the window. Its messages are shown;
    // without a window nothing could end the loop, so start-up ends here.
    if (setupDisplay(kTitle, files.settingsPath) != DisplaySetup::WindowCreated) return 1;
    prepareWorld();
    loadSceneTextures();  // now that there is a context
    beginRunStats();
    startSimulation();
    const int exitStatus = runMainLoop();
    simulationTimer.stop();  // no tick may run once the window starts to go
    printRunStats(simulationTimer.lateness());
    destroyGlWindow();
    return exitStatus;
}
