// The program's entry point: start-up in its fixed order, the main loop, the shutdown.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/display_setup.h"
#include "app/game_options.h"
#include "app/gl_window.h"
#include "app/history_keeping.h"
#include "app/picture.h"
#include "app/recording.h"
#include "app/replay.h"
#include "app/run_stats.h"
#include "app/sound_playback.h"
#include "app/window_events.h"
#include "files/printable.h"
#include "files/standard_descriptors.h"
#include "history/finished_game.h"
#include "history/game_history.h"
#include "model/scene_models.h"
#include "model/uploaded_scene.h"
#include "platform/display_connection.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "platform/periodic_timer.h"
#include "platform/pointer_capture.h"
#include "platform/process.h"
#include "platform/tick_clock.h"
#include "platform/window.h"
#include "play/game_hash.h"
#include "play/input_mailbox.h"
#include "play/tick.h"
#include "play/triple_buffer.h"
#include "render/frame_view.h"
#include "render/scene.h"
#include "sheet/score_sheet_painter.h"
#include "settings/game_files.h"
#include "settings/game_settings.h"

namespace {

constexpr char kTitle[] = "Lanebrook";
// Ticks a late timer thread may run back to back before it drops the rest: a tenth of a
// second, so that a desktop that keeps the thread waiting (it runs at normal priority for
// users without real-time rights) costs no tick, while a longer stall (a suspend, a debugger)
// is not replayed at once.
constexpr int kTickBacklog = 100;

// What the main thread and the timer thread share, each way in one place.
struct GameLink {
    InputMailbox input;              // the window's keys and buttons, to the tick
    TripleBuffer<Picture> frames;  // each tick's picture, to the drawing
    // The game ends: set by the main loop (the window system's quit) and by the tick
    // (Escape); the main loop ends when it sees it.
    std::atomic<bool> quit{false};
    // A game of frames just finished, as its last tick left it, for the history; the count
    // tells the main thread that one came.
    TripleBuffer<TenFrames> finishedGame;
    std::atomic<uint32_t> finishedCount{0};
};

// Everything the program runs on, owned by main.
struct Program {
    GameOptions options;
    GameFiles files;
    GlWindow window;
    GameLink link;
    Recording recording;
    Replay replay;
    LoadedScene scene;
    std::unique_ptr<UploadedScene> uploaded;  // in the window's context, while it is there
    std::unique_ptr<ScoreSheetPainter> sheet;  // the same, in a game of frames only
    RunStats stats;
    SoundPlayback sound;  // --sound; its audio thread runs while the timer does
    SoundEvents heard;    // the timer thread's: one tick's step's, handed to `sound`
    PeriodicTimer timer{tickClock()};
    Game game{};                    // the timer thread's alone once the timer runs
    FinishedGameWatch finishWatch;  // the timer thread's too
    SheetOfGame sheetOfGame;        // the timer thread's too
    HistoryKeeping history;
};

// The X server went away: nothing of the window can be torn down (its connection is gone), so
// the ticks are stopped and the process ends at once, with the failure's status.
[[noreturn]] void endWithoutDisplay(Program& program) {
    program.timer.stop();
    std::fflush(stderr);
    _exit(1);
}

void publishFrame(Program& program) {
    program.link.frames.publish(
        pictureOf(program.game, program.sheetOfGame, program.options.replaying));
}

TickInput windowInput(Program& program) { return windowInputOf(program.link.input, program.game); }

// The timer thread's tick in a game: the window's input, recorded as the tick takes it.
void playTick(Program& program) {
    const TickInput input = windowInput(program);
    const bool recording = program.recording.isOpen();
    if (recording) program.recording.record(input);
    tick(program.game, input, program.heard);
    if (program.options.sound.on) program.sound.hand(program.heard);
    if (recording) program.recording.afterTick(program.game);
    if (program.finishWatch.justFinished(program.game.frames)) {
        if (recording) program.recording.gameFinished(program.game);
        program.link.finishedGame.publish(program.game.frames);
        program.link.finishedCount.fetch_add(1, std::memory_order_release);
    }
    if (program.game.quitAsked) program.link.quit.store(true);
    publishFrame(program);
}

// The timer thread's tick in a replay: the window's keys set the pace, Escape ends it.
void replayTick(Program& program) {
    const TickInput window = program.link.input.take();
    if ((window.heldKeys & controlKeyBit(vk::kEscape)) != 0) program.link.quit.store(true);
    program.replay.onTimerTick(program.game, window,
                               program.options.sound.on ? &program.sound : nullptr);
    publishFrame(program);
}

// The start-up's game, before the timer.
void prepareGame(Program& program, uint32_t seed) {
    if (program.options.replaying) {
        program.game = program.replay.start();
        return;
    }
    program.game = startGame(seed, program.options.players);
    program.recording.start();
}

void startSimulation(Program& program) {
    publishFrame(program);  // the first frame has a world to draw
    auto onTick = program.options.replaying ? replayTick : playTick;
    // Not checked: without ticks the scene is still drawn and the close box still works.
    // Real-time where allowed: a frame being drawn keeps a core busy.
    program.timer.start([&program, onTick] { onTick(program); }, std::chrono::milliseconds(1),
                        kTickBacklog, TimerPriority::RealtimeIfAllowed);
}

// What the main loop knows of the picture on screen.
struct Screen {
    Picture shown;
    bool anyShown = false;
    bool repaintAsked = false;  // by the window system, since the last picture drawn
};

// Draws and swaps `next` when it would differ from the picture on screen, or when the window
// system asked for the picture; false when nothing was drawn.
bool drawIfChanged(Program& program, const Picture& next, Screen& screen) {
    const bool asked = screen.repaintAsked;
    screen.repaintAsked = false;
    if (screen.anyShown && !asked && samePicture(next, screen.shown)) return false;
    drawScene(next.scene, *program.uploaded);
    if (program.sheet) program.sheet->draw(next.sheet, program.window.width, program.window.height);
    swapBuffers(program.window.deviceContext);
    program.stats.countFrame();
    screen.shown = next;
    screen.anyShown = true;
    return true;
}

// What a player cannot see on stderr, the window's title says: a recording that stopped, a
// replay that ended.
void showNewsInTitle(Program& program) {
    std::string news =
        program.options.replaying ? program.replay.takeEnd() : program.recording.takeStop();
    if (news.empty()) return;
    if (!program.options.replaying) news = "recording stopped: " + news;
    setWindowTitle(program.window.window, (std::string(kTitle) + " - " + news).c_str());
}

// Takes the game of frames that finished since the last look, and adds a waiting one to the
// history once its recording holds it (at once when the game is `ending`).
void keepFinishedGame(Program& program, bool ending) {
    const uint32_t count = program.link.finishedCount.load(std::memory_order_acquire);
    TenFrames frames;
    if (count != program.history.finishedSeen && program.link.finishedGame.readLatest(frames)) {
        program.history.finishedSeen = count;
        gameFinished(program.history, frames, program.options.recordPath);
    }
    addWaitingGame(program.history, program.recording, ending);
}

// A recording the game chose for itself is kept only for a game the history holds; one that
// goes is said, since start-up named it.
void dropOwnRecording(Program& program) {
    if (!ownRecordingUnused(program.history)) return;
    const std::string& path = program.options.recordPath;
    if (unlink(path.c_str()) != 0) return;
    std::fprintf(stderr, "lanebrook: no game of ten frames finished, so its recording %s is removed\n",
                 files::printable(path).c_str());
}

// Takes one event per pass; when none is waiting, draws if the picture has changed, else
// waits for an event (minimised, it only waits). A moving world never waits: each pass finds
// a new picture. At rest a wait lasts a few ticks, so that the first change after rest (a
// slow-motion step, the tick ending the game) is seen at most that much later, while a game
// at rest wakes a hundred times a second, not a thousand. Returns the exit status: the quit's
// code, or 0 when the loop ended any other way.
int runMainLoop(Program& program) {
    constexpr int kRestWaitMs = 10;
    int exitStatus = 0;
    Picture next;
    Screen screen;
    while (!program.link.quit.load()) {
        PlatformEvent event;
        if (pollEvent(event)) {
            if (event.type == PlatformEventType::Quit) {
                program.link.quit.store(true);
                exitStatus = event.quit.exitCode;
            } else if (event.type == PlatformEventType::Expose) {
                screen.repaintAsked = true;
            } else {
                handleWindowEvent(program.window, event);
            }
            continue;
        }
        if (displayConnectionLost()) endWithoutDisplay(program);
        showNewsInTitle(program);
        keepFinishedGame(program, false);
        if (program.window.active) {
            program.link.frames.readLatest(next);
            if (drawIfChanged(program, next, screen)) continue;
        }
        waitForEvent(kRestWaitMs);
    }
    return exitStatus;
}

// lanebrook.cfg under the command line; false with the reason said when it is refused.
bool takeGameSettings(Program& program) {
    if (!readsGameSettings(program.options)) return true;
    GameSettings settings;
    std::string error;
    const std::string path = gameSettingsPath(program.files.settingsPath);
    if (!path.empty() && !readGameSettingsFile(path, settings, error)) {
        std::fprintf(stderr, "lanebrook: %s: mend the file or remove it\n", error.c_str());
        return false;
    }
    applyGameSettings(settings, program.options);
    return true;
}

// A game of frames with no --record keeps a recording of its own beside the history, so that
// a game in the history can be replayed. Without one the game is only not recorded.
void chooseOwnRecording(Program& program, uint32_t seed) {
    const GameOptions& options = program.options;
    if (options.replaying || options.players.empty() || !options.recordPath.empty()) return;
    if (program.history.folder.empty()) return;
    std::string path;
    std::string error;
    if (reserveRecording(program.history.folder, std::time(nullptr), path, error) &&
        program.recording.open(path, seed, options.players, program.files, executableDirectory(),
                               error)) {
        program.options.recordPath = path;
        program.history.ownRecording = true;
        return;
    }
    if (!path.empty()) unlink(path.c_str());
    std::fprintf(stderr, "lanebrook: this game is not recorded: %s\n", error.c_str());
}

// The command line, the settings file and the files they name, before anything is shown: -1
// to go on, else the exit status.
int readCommandLine(int argc, char** argv, uint32_t seed, Program& program) {
    constexpr int kExitBadCommandLine = 2;
    const int status = readGameOptions(argc, argv, program.options);
    if (status >= 0) return status;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    program.history.folder =
        historyFolder(dataHome != nullptr ? std::optional<std::string>(dataHome) : std::nullopt,
                      userFoldersFromEnvironment().home);
    if (program.options.showHistory) return showHistory(program.history);
    if (!takeGameSettings(program)) return kExitBadCommandLine;
    std::string error;
    bool ready = true;
    if (program.options.replaying) {
        ready = program.replay.load(program.options.replayPath, error);
    } else if (!program.options.recordPath.empty()) {
        ready = program.recording.open(program.options.recordPath, seed, program.options.players,
                                       program.files, executableDirectory(), error);
    } else {
        chooseOwnRecording(program, seed);
    }
    if (ready) return -1;
    std::fprintf(stderr, "lanebrook: %s\n", error.c_str());
    return kExitBadCommandLine;
}

// A start-up that cannot go on: nothing recorded is kept.
int endStartUp(Program& program) {
    program.recording.discard();
    dropOwnRecording(program);
    return 1;  // the shell must see the failure
}

// The models and their pictures come first, before any window: a missing model ends the
// program here. Then QDX.cfg (the configurator when it is missing), then the window. Their
// messages are shown; without a window nothing could end the loop, so start-up ends there.
bool openScene(Program& program) {
    std::string failedModel;
    if (!loadScene(program.scene, program.files.dataDir, &failedModel)) {
        showMessageBox("Error", modelLoadFailedText(failedModel).c_str(), MessageIcon::Error);
        return false;
    }
    program.window.steersWithMouse = !program.options.replaying;  // a replay leaves it free
    program.window.input = &program.link.input;
    return setupDisplay(kTitle, program.files.settingsPath, program.window) ==
           DisplaySetup::WindowCreated;
}

// The scene into the window's context, once. What a picture could not give is told now, one
// box each, with the window there to own them.
void uploadScene(Program& program) {
    std::vector<std::string> messages;
    program.uploaded = std::make_unique<UploadedScene>(program.scene, messages);
    for (const std::string& text : messages) {
        showMessageBox("Error", text.c_str(), MessageIcon::Error);
    }
    // Free play draws the scene alone, as it always did: no sheet, no ImGui in its GL state.
    if (program.game.frames.on == flag::kOn) program.sheet = std::make_unique<ScoreSheetPainter>();
}

}  // namespace

int main(int argc, char** argv) {
    files::openClosedStandardDescriptors();
    // Once, on the heap: the recording's ring alone is most of a megabyte.
    const auto program = std::make_unique<Program>();
    // data/ and QDX.cfg where the executable lies, whatever the current directory.
    program->files = locateGameFiles(executableDirectory(), userFoldersFromEnvironment());
    const auto seed = static_cast<uint32_t>(std::time(nullptr));  // from the calendar time
    const int commandLineStatus = readCommandLine(argc, argv, seed, *program);
    if (commandLineStatus >= 0) return commandLineStatus;
    if (!environmentNamesDisplay()) {
        std::fprintf(stderr,
                     "lanebrook: no display to open the game's window on: set DISPLAY to an X "
                     "display (for example DISPLAY=:0) and start the game again\n");
        return endStartUp(*program);
    }
    watchDisplayConnections([&program = *program] { endWithoutDisplay(program); });
    if (!openScene(*program)) return endStartUp(*program);
    prepareGame(*program, seed);
    uploadScene(*program);
    if (program->options.sound.on) program->sound.start(program->options.sound.volume);
    program->stats.begin();
    startSimulation(*program);
    const int exitStatus = runMainLoop(*program);
    program->timer.stop();       // no tick may run once the window starts to go
    keepFinishedGame(*program, true);  // one that finished with the last tick, or waits
    // The end line: the game as the last tick left it.
    const bool recorded = program->recording.finish(hashGame(program->game));
    if (recorded) dropOwnRecording(*program);
    showNewsInTitle(*program);  // a replay's end that came with the last tick
    program->stats.print(program->timer.lateness());
    program->sound.stop();  // after the run's figures: closing the device is no part of the run
    program->sound.printLatency();
    program->sheet.reset();  // its GL objects go while their context is still current
    program->uploaded.reset();
    destroyGlWindow(program->window);
    if (!recorded) return 1;
    return exitStatus != 0 ? exitStatus : program->replay.exitStatus();
}
