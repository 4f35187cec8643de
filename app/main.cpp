// The program's entry point: start-up in its fixed order, the main loop, the shutdown.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include <unistd.h>

#include "app/display_setup.h"
#include "app/frame_view.h"
#include "app/game_options.h"
#include "app/gl_window.h"
#include "app/recording.h"
#include "app/replay.h"
#include "app/run_stats.h"
#include "files/standard_descriptors.h"
#include "model/scene_models.h"
#include "model/texture.h"
#include "platform/display_connection.h"
#include "platform/message_box.h"
#include "platform/periodic_timer.h"
#include "platform/pointer_capture.h"
#include "platform/process.h"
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
// Ticks a late timer thread may run back to back before it drops the rest: a tenth of a
// second, so that a desktop that keeps the thread waiting (it runs at normal priority for
// users without real-time rights) costs no tick, while a longer stall (a suspend, a debugger)
// is not replayed at once.
constexpr int kTickBacklog = 100;

// The controls' view of the mouse: a cursor that the captured pointer's movement has moved
// from the spot the controls last put it on. Only the timer thread reads it, without waiting
// on the display server; when the pointer is not captured nothing moves it.
class GameCursor : public ScreenCursor {
public:
    bool position(int& x, int& y) override {
        x = static_cast<int>(static_cast<uint32_t>(homeX_) +
                             static_cast<uint32_t>(takePointerMotionX()));
        y = homeY_;
        return true;
    }
    void moveTo(int x, int y) override {
        homeX_ = x;
        homeY_ = y;
    }

private:
    int homeX_ = kCursorHomeX;
    int homeY_ = kCursorHomeY;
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

// The start-up's world, before the timer.
void prepareWorld(uint32_t seed) {
    if (gameOptions.replaying) return setUpReplayWorld();
    setUpWorld(seed, gameCursor);
    startRecording();
}

void startSimulation() {
    worldExchange.publish(ball, pins);  // the first frame has a world to draw
    if (!gameOptions.replaying) setControlsCursor(&gameCursor);
    // Not checked: without ticks the scene is still drawn and the close box still works.
    // Real-time where allowed: a frame being drawn keeps a core busy.
    simulationTimer.start(gameOptions.replaying ? onReplayTick : onTimerTick,
                          std::chrono::milliseconds(1), kTickBacklog,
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

// What a player cannot see on stderr, the window's title says: a recording that stopped, a
// replay that ended.
void showNewsInTitle() {
    std::string news = gameOptions.replaying ? takeReplayEnd() : takeRecordingStop();
    if (news.empty()) return;
    if (!gameOptions.replaying) news = "recording stopped: " + news;
    setWindowTitle(glWindow.window, (std::string(kTitle) + " - " + news).c_str());
}

// Takes one message per pass; when none is waiting, draws if the picture has changed, else
// waits for a message (minimised, it only waits). A moving world never waits: each pass finds
// a new picture. At rest a wait lasts a few ticks, so that the first change after rest (a
// slow-motion step, the tick ending the game) is seen at most that much later, while a game
// at rest wakes a hundred times a second, not a thousand. Returns the exit status: the quit
// message's code, or 0 when the loop ended any other way.
int runMainLoop() {
    constexpr int kRestWaitMs = 10;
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
            } else if (!gameOptions.replaying || !takeReplayInput(message)) {
                dispatchMessage(message);
            }
            continue;
        }
        if (displayConnectionLost()) endWithoutDisplay();
        showNewsInTitle();
        if (glWindow.active) {
            updateFrameView(next);
            if (drawIfChanged(next, shown, anyShown)) continue;
        }
        waitForMessage(kRestWaitMs);
    }
    return exitStatus;
}

// The command line, and the file it names, before anything is shown: -1 to go on, else the
// exit status.
int readCommandLine(int argc, char** argv, uint32_t seed, const GameFiles& files) {
    constexpr int kExitBadCommandLine = 2;
    const int status = readGameOptions(argc, argv);
    if (status >= 0) return status;
    std::string error;
    bool ready = true;
    if (gameOptions.replaying) {
        ready = loadReplay(gameOptions.replayPath, error);
    } else if (!gameOptions.recordPath.empty()) {
        ready = openRecording(gameOptions.recordPath, seed, files, executableDirectory(), error);
    }
    if (ready) return -1;
    std::fprintf(stderr, "lanebrook: %s\n", error.c_str());
    return kExitBadCommandLine;
}

// A start-up that cannot go on: nothing recorded is kept.
int endStartUp() {
    discardRecording();
    return 1;  // the shell must see the failure
}

}  // namespace

int main(int argc, char** argv) {
    files::openClosedStandardDescriptors();
    // data/ and QDX.cfg where the executable lies, whatever the current directory.
    const GameFiles files = locateGameFiles(executableDirectory(), userFoldersFromEnvironment());
    const auto seed = static_cast<uint32_t>(std::time(nullptr));  // from the calendar time
    const int commandLineStatus = readCommandLine(argc, argv, seed, files);
    if (commandLineStatus >= 0) return commandLineStatus;
    if (!environmentNamesDisplay()) {
        std::fprintf(stderr,
                     "lanebrook: no display to open the game's window on: set DISPLAY to an X "
                     "display (for example DISPLAY=:0) and start the game again\n");
        return endStartUp();
    }
    glWindow.steersWithMouse = !gameOptions.replaying;  // a replay leaves the pointer free
    controlState.quit = 0;
    watchDisplayConnections(endWithoutDisplay);
    // The models come first, before any window: a missing one ends the program here.
    setTextureLoader(loadTexture);  // makes no texture until a context exists
    setTextureFolder(files.dataDir);
    std::string failedModel;
    if (!loadSceneModels(files.dataDir, &failedModel)) {
        showMessageBox("Error", modelLoadFailedText(failedModel).c_str(), MessageIcon::Error);
        return endStartUp();
    }
    // QDX.cfg (the configurator when it is missing), then the window. Its messages are shown;
    // without a window nothing could end the loop, so start-up ends here.
    if (setupDisplay(kTitle, files.settingsPath) != DisplaySetup::WindowCreated)
        return endStartUp();
    prepareWorld(seed);
    loadSceneTextures();  // now that there is a context
    beginRunStats();
    startSimulation();
    const int exitStatus = runMainLoop();
    simulationTimer.stop();                   // no tick may run once the window starts to go
    const bool recorded = finishRecording();  // the end line: the world as the last tick left it
    showNewsInTitle();                        // a replay's end that came with the last tick
    printRunStats(simulationTimer.lateness());
    destroyGlWindow();
    if (!recorded) return 1;
    return exitStatus != 0 ? exitStatus : replayExitStatus();
}
