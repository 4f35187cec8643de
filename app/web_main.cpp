// The browser's entry point: the game on the page's canvas, one thread, its ticks run by each
// animation frame as the clock asks (app/frame_pace.h), the input recorded in memory for the
// page to save, a recording the page hands over replayed, and the lane's sound while the
// player has it on. The page (app/web/index.html) calls the functions exported at the end.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/frame_pace.h"
#include "app/gl_window.h"
#include "app/memory_recording.h"
#include "app/picture.h"
#include "app/replay.h"
#include "app/sheet_json.h"
#include "app/sound_playback.h"
#include "app/window_events.h"
#include "model/scene_models.h"
#include "model/uploaded_scene.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "platform/pointer_capture.h"
#include "platform/window.h"
#include "play/game_hash.h"
#include "play/input_mailbox.h"
#include "play/tick.h"
#include "render/scene.h"
#include "settings/game_settings.h"

namespace {

constexpr char kTitle[] = "Lanebrook";
constexpr char kDataDir[] = "/data";  // packed into the build (--preload-file)

// Everything the page's game runs on.
struct WebGame {
    GlWindow window;
    InputMailbox input;
    LoadedScene scene;
    std::unique_ptr<UploadedScene> uploaded;
    Game game{};
    std::unique_ptr<Replay> replay;        // while a recording is replayed
    std::unique_ptr<SoundPlayback> sound;  // while the player has the sound on
    SoundEvents heard;                     // one tick's, handed to `sound`
    MemoryRecording recording;             // while a game is played
    FramePace pace;
    bool ended = false;  // by Escape or the replay's last tick: the last picture stays
    SheetOfGame sheets;
    Picture shown;
    bool anyShown = false;
    bool repaintAsked = false;
    uint64_t frames = 0;  // animation frames, and those that drew: the page's figures
    uint64_t draws = 0;
    std::string handedOver;  // the text an exported function last returned
};

int64_t clockNs() { return static_cast<int64_t>(emscripten_get_now() * 1e6); }

// The page keeps the game main made and hands it to each exported function.
EM_JS(void, pageReady, (void* game), {
    Module.lanebrookGame = game;
    if (Module.lanebrookReady) Module.lanebrookReady();
});
EM_JS(void, pageSheet, (const char* json), {
    if (Module.lanebrookSheet) Module.lanebrookSheet(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, pageNews, (const char* text), {
    if (Module.lanebrookNews) Module.lanebrookNews(UTF8ToString(text));
});

// What the player cannot see in the console, the page says.
void tellPage(const std::string& news) {
    std::fprintf(stderr, "lanebrook: %s\n", news.c_str());
    pageNews(news.c_str());
}

void restart(WebGame& page, Game game) {
    page.game = std::move(game);
    page.pace = FramePace{};
    page.ended = false;
    page.repaintAsked = true;
}

// A game for `players` (none: free play), recorded anew.
void startPlay(WebGame& page, uint32_t seed, const std::vector<std::string>& players) {
    page.replay.reset();
    page.recording.begin(seed, players);
    restart(page, startGame(seed, players));
    page.window.steersWithMouse = true;
}

void endGame(WebGame& page, const std::string& why) {
    if (page.ended) return;
    page.ended = true;
    tellPage(why);
}

void playTick(WebGame& page) {
    const TickInput input = windowInputOf(page.input, page.game);
    if (page.recording.isOpen()) page.recording.record(input);
    tick(page.game, input, page.heard);
    if (page.sound) page.sound->hand(page.heard);
    if (page.recording.isOpen()) page.recording.afterTick(page.game);
    if (page.game.quitAsked)
        endGame(page, "the game ended (Escape): save its recording or start anew");
}

// The window's keys set the replay's pace, Escape ends it, as in the desktop's --replay.
void replayTick(WebGame& page) {
    const TickInput window = page.input.take();
    if ((window.heldKeys & controlKeyBit(vk::kEscape)) != 0)
        endGame(page, "the replay ended (Escape)");
    page.replay->onTimerTick(page.game, window, page.sound.get());
    const std::string end = page.replay->takeEnd();
    if (!end.empty()) {
        page.ended = true;
        tellPage(end + ", world " + gameHashText(hashGame(page.game)));
    }
}

void runDueTicks(WebGame& page) {
    const int due = ticksDue(page.pace, clockNs());
    for (int i = 0; i < due && !page.ended; ++i) {
        if (page.replay) {
            replayTick(page);
        } else {
            playTick(page);
        }
    }
}

void takePageEvents(WebGame& page) {
    PlatformEvent event;
    while (pollEvent(event)) {
        if (event.type == PlatformEventType::Quit) {
            endGame(page, "the game ended");
        } else if (event.type == PlatformEventType::Expose) {
            page.repaintAsked = true;
        } else {
            handleWindowEvent(page.window, event);
        }
    }
}

// Draws the game's picture when it differs from the one shown, or the page asked for it; a
// game of frames' sheet goes to the page, which writes it in HTML.
void drawIfChanged(WebGame& page) {
    const Picture next = pictureOf(page.game, page.sheets, page.replay != nullptr);
    const bool asked = page.repaintAsked;
    page.repaintAsked = false;
    if (page.anyShown && !asked && samePicture(next, page.shown)) return;
    if (!page.anyShown || asked || !sameSheet(next.sheet, page.shown.sheet))
        pageSheet(sheetJson(next.sheet).c_str());
    drawScene(next.scene, *page.uploaded);
    ++page.draws;
    page.shown = next;
    page.anyShown = true;
}

void runFrame(void* argument) {
    WebGame& page = *static_cast<WebGame*>(argument);
    ++page.frames;
    takePageEvents(page);
    runDueTicks(page);
    if (page.recording.isOpen()) page.recording.drain();
    if (page.window.active) drawIfChanged(page);
}

// The models, the canvas and its context, the scene uploaded: false, said, when one fails.
bool openPage(WebGame& page) {
    std::string failedModel;
    if (!loadScene(page.scene, kDataDir, &failedModel)) {
        showMessageBox("Error", modelLoadFailedText(failedModel).c_str(), MessageIcon::Error);
        return false;
    }
    page.window.input = &page.input;
    ScreenMode canvas;
    desktopScreenMode(canvas);
    WindowRequest request;
    request.title = kTitle;
    request.width = canvas.width;
    request.height = canvas.height;
    if (!createGlWindow(page.window, request)) {
        showMessageBox("Error", "The canvas has no WebGL context: the game cannot be drawn.",
                       MessageIcon::Error);
        return false;
    }
    std::vector<std::string> messages;
    page.uploaded = std::make_unique<UploadedScene>(page.scene, messages);
    for (const std::string& text : messages)
        showMessageBox("Error", text.c_str(), MessageIcon::Error);
    return true;
}

// The text an exported function hands the page: valid until the next such call.
const char* handOver(WebGame& page, const std::string& text) {
    page.handedOver = text;
    return page.handedOver.c_str();
}

}  // namespace

int main() {
    auto* page = new WebGame;  // the page's for as long as it is open
    if (!openPage(*page)) return 1;
    startPlay(*page, static_cast<uint32_t>(std::time(nullptr)), {});
    pageReady(page);
    emscripten_set_main_loop_arg(runFrame, page, 0, EM_TRUE);
    return 0;
}

// The page's calls, each handed the game main made: null before it exists, when each does
// nothing. (The test hook's scripted input is the web backend's: platform/web/web_events.cpp.)
extern "C" {

// The game's hash as lanebrook-trace --hash prints it.
EMSCRIPTEN_KEEPALIVE const char* lanebrook_world_hash(WebGame* page) {
    return page == nullptr ? "" : handOver(*page, gameHashText(hashGame(page->game)));
}

// The played game's recording up to now, with its end line; empty while replaying.
EMSCRIPTEN_KEEPALIVE const char* lanebrook_recording(WebGame* page) {
    if (page == nullptr || !page->recording.isOpen()) return "";
    bool whole = true;
    const std::string text = page->recording.textEndingWith(page->game, whole);
    if (!whole) tellPage("events were lost: this recording does not replay to the game played");
    return handOver(*page, text);
}

// Replays the recording at `path` in the page's file system: "" once it runs, else why not.
EMSCRIPTEN_KEEPALIVE const char* lanebrook_replay(WebGame* page, const char* path) {
    if (page == nullptr) return "the game has not started";
    auto replay = std::make_unique<Replay>();
    std::string error;
    if (!replay->load(path, error)) return handOver(*page, error);
    page->recording.close();
    page->window.steersWithMouse = false;
    releasePointer();
    Game start = replay->start();
    page->replay = std::move(replay);
    restart(*page, std::move(start));
    return "";
}

// A new game, recorded anew: a game of frames for the comma-separated `players`, or free play
// for none. "" once it runs, else why the names were refused.
EMSCRIPTEN_KEEPALIVE const char* lanebrook_new_game(WebGame* page, const char* players) {
    if (page == nullptr) return "the game has not started";
    std::vector<std::string> names;
    std::string fault;
    if (*players != '\0' && !splitPlayerNames(players, names, fault)) return handOver(*page, fault);
    startPlay(*page, static_cast<uint32_t>(std::time(nullptr)), names);
    return "";
}

// The lane's sound on (at `volume`, 0 to 100) or off; on again sets the volume. "" once it is
// as asked, else why there is none.
EMSCRIPTEN_KEEPALIVE const char* lanebrook_sound(WebGame* page, int on, int volume) {
    if (page == nullptr) return "the game has not started";
    std::unique_ptr<SoundPlayback>& sound = page->sound;
    if (on == 0) {
        if (sound) sound->stop();
        sound.reset();
        return "";
    }
    if (sound) {
        sound->setVolume(volume);
        return "";
    }
    sound = std::make_unique<SoundPlayback>();
    if (sound->start(volume)) return "";
    sound.reset();
    return "the browser gives the page no sound (its console says why)";
}

// The page's figures: the game's ticks, the animation frames run and those that drew, and
// whether the game has ended (1) or runs (0).
EMSCRIPTEN_KEEPALIVE double lanebrook_ticks(WebGame* page) {
    return page == nullptr ? 0 : static_cast<double>(page->game.tickCount);
}
EMSCRIPTEN_KEEPALIVE double lanebrook_frames(WebGame* page) {
    return page == nullptr ? 0 : static_cast<double>(page->frames);
}
EMSCRIPTEN_KEEPALIVE double lanebrook_draws(WebGame* page) {
    return page == nullptr ? 0 : static_cast<double>(page->draws);
}
EMSCRIPTEN_KEEPALIVE int lanebrook_ended(WebGame* page) {
    return page != nullptr && page->ended ? 1 : 0;
}

}  // extern "C"
