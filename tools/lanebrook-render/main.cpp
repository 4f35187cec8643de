// lanebrook-render: replays a script of input events with no window and no display, and draws
// every K-th tick with the game's own scene drawing into PNG frames and one WebP animation.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "command_line/output.h"
#include "files/printable.h"
#include "files/standard_descriptors.h"
#include "model/scene_models.h"
#include "model/uploaded_scene.h"
#include "platform/headless_gl.h"
#include "platform/stderr_note.h"
#include "render/frame_view.h"
#include "render/scene.h"
#include "render/scene_gl.h"
#include "session/run_script.h"
#include "sheet/score_sheet_painter.h"
#include "tools/lanebrook-render/frame_budget.h"
#include "tools/lanebrook-render/frame_files.h"
#include "tools/lanebrook-render/progress_bar.h"
#include "tools/lanebrook-render/render_options.h"
#include "tools/lanebrook-render/render_script.h"
#include "tools/lanebrook-render/sound_track.h"

namespace fs = std::filesystem;

namespace {

constexpr char kProgram[] = "lanebrook-render";
constexpr int kExitFailure = 1;   // no GL, no models, or the output could not be written
constexpr int kExitBadInput = 2;  // bad options or script: nothing was written

// The data folder, absolute: --data, or data/ beside this program, or the installed one.
fs::path dataFolder(const std::string& option) {
    std::error_code ec;
    if (!option.empty()) return fs::absolute(option, ec).lexically_normal();
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::path();
    // A build's run directory has data/ beside the programs; an installed layout has it in
    // PREFIX/share/lanebrook beside PREFIX/bin, or (the Debian package) in /usr/share/games/
    // lanebrook beside /usr/games, as the game finds it.
    const fs::path beside = self.parent_path() / "data";
    if (fs::is_directory(beside, ec)) return beside;
    const fs::path share = self.parent_path().parent_path() / "share";
    for (const fs::path& installed :
         {share / "lanebrook" / "data", share / "games" / "lanebrook" / "data"}) {
        if (fs::is_directory(installed, ec)) return installed;
    }
    return beside;
}

std::string checkDataFolder(const fs::path& data, bool given) {
    std::error_code ec;
    if (!data.empty() && fs::is_directory(data, ec)) return {};
    return given ? "--data: " + data.string() + " is not a folder"
                 : "no data folder beside this program (" + data.string() + "): give --data";
}

// What the scene's pictures could not give, in the words the game's boxes use: a tool that
// draws with no display says it on standard error.
void showPictureMessages(const std::vector<std::string>& messages) {
    for (const std::string& text : messages) noteOnStderr("Error: " + text);
}

struct Drawing {
    uint64_t from;
    uint64_t to;
    uint64_t every;
    int width;  // of each picture
    int height;
    uint64_t frames() const { return (to - from) / every + 1; }
};

// Replays the script from the start-up world (a game of frames when it is the recording of
// one) and writes every drawn tick; false with `error`.
bool renderTicks(const RenderScript& script, uint32_t seed, const Drawing& drawing,
                 const UploadedScene& scene, HeadlessGlContext& gl, FrameFiles& files,
                 std::string& error) {
    Game game = startGame(seed, script.players);
    // Only a game of frames has a sheet: free play draws the scene alone, as it always did.
    std::unique_ptr<ScoreSheetPainter> sheet;
    if (!script.players.empty()) sheet = std::make_unique<ScoreSheetPainter>();
    ProgressBar progress(drawing.frames());
    std::vector<uint8_t> rgb;
    uint64_t drawn = 0;
    // The game after `ticks` ticks, drawn when it is one of the frames; false on a failure.
    auto drawFrame = [&](const Game& now, uint64_t ticks) {
        if (ticks < drawing.from || (ticks - drawing.from) % drawing.every != 0) return true;
        FrameView view = frameViewOf(shownWorld(now), now.cameraPitch, showsCollisionSpheres(now));
        view.holdPinDeckInView = holdsPinDeckInView(now);
        drawScene(view, scene);
        if (sheet) sheet->draw(scoreSheetViewOf(now), drawing.width, drawing.height);
        gl.readRgb(rgb);
        if (!files.add(ticks, ticks - drawing.from, rgb, error)) return false;
        progress.update(++drawn);
        return true;
    };
    if (!drawFrame(game, 0)) return false;  // frame 0: the world before the first tick
    bool written = true;
    runScript(game, script.events, drawing.to,
              [&](const Game& now, uint64_t t) { return written = drawFrame(now, t + 1); });
    if (!written) return false;
    progress.finish();
    return files.finish(drawing.to - drawing.from + drawing.every, error);
}

// A recording's last tick, the world as the game left it; else a while after the last event.
uint64_t defaultLastTick(const RenderScript& script) {
    if (script.hasEnd) return std::min(script.endTicks, kMaxRenderTick);
    const uint64_t lastEvent = script.events.empty() ? 0 : script.events.back().tick;
    return std::min(lastEvent, kMaxRenderTick - kTicksAfterLastEvent) + kTicksAfterLastEvent;
}

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "lanebrook-render: %s\n", message.c_str());
    return status;
}

// Says what the run will cost before it starts, even when stderr is a log: a run of hours is
// seen for what it is while it can still be stopped. Refuses one over --max-frames.
std::string checkBudget(const RenderOptions& options, const Drawing& drawing) {
    const FrameBudget budget =
        frameBudget(drawing.from, drawing.to, drawing.every, options.width, options.height);
    std::fprintf(stderr, "lanebrook-render: %s, into %s\n", describeBudget(budget).c_str(),
                 files::printable(options.out).c_str());
    if (budget.frames <= options.maxFrames) return {};
    return std::to_string(budget.frames) + " frames is more than --max-frames " +
           std::to_string(options.maxFrames) +
           ": give a larger --every, a shorter --from to --to, or --max-frames " +
           std::to_string(budget.frames);
}

// Draws the ticks into pictures in `out` with the models of `data`; false with `error`.
bool drawPictures(const RenderOptions& options, const RenderScript& script, uint32_t seed,
                  const Drawing& drawing, const fs::path& data, const fs::path& out,
                  std::string& error) {
    HeadlessGlContext gl(options.width, options.height);
    if (!gl.ok()) {
        error = "no GL context with no display: " + gl.error();
        return false;
    }
    LoadedScene scene;
    if (!loadScene(scene, data.string())) {
        error = "cannot load the scene models from " + data.string();
        return false;
    }
    std::vector<std::string> messages;
    const UploadedScene uploaded(scene, messages);  // made after the context: deleted before it
    showPictureMessages(messages);
    setSceneGlState();
    setSceneProjection(options.width, options.height);
    FrameFiles files;
    if (!files.open(out.string(), options.width, options.height, error) ||
        !renderTicks(script, seed, drawing, uploaded, gl, files, error))
        return false;
    if (!files.note().empty()) std::fprintf(stderr, "lanebrook-render: %s\n", files.note().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    files::openClosedStandardDescriptors();
    // A file-size limit makes a write fail with EFBIG, which is said and cleaned up, instead of
    // ending the process with its part file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const RenderOptionsParse parsed = parseRenderOptions(argc, argv);
    if (!parsed.ok) return command_line::refuse(kProgram, parsed.error, kRenderUsage);
    const RenderOptions& options = parsed.options;
    if (options.help || options.version) {
        const char* answer = options.help ? kRenderUsage : kRenderVersion;
        return command_line::writeOutput(kProgram, answer) ? 0 : kExitFailure;
    }
    const RenderScript script = readRenderScript(options.script);
    if (!script.ok) return fail(kExitBadInput, script.error);
    if (!script.note.empty()) std::fprintf(stderr, "lanebrook-render: %s\n", script.note.c_str());

    Drawing drawing{options.from, 0, options.every, options.width, options.height};
    drawing.to = options.to ? *options.to : defaultLastTick(script);
    if (drawing.to < drawing.from) {
        return fail(kExitBadInput, "--from " + std::to_string(drawing.from) +
                                       " comes after the last tick drawn, " +
                                       std::to_string(drawing.to) + " (give --to)");
    }
    const uint32_t seed = options.seed.value_or(script.hasSeed ? script.seed : 1);
    if (options.out.empty()) {
        std::string error;
        if (!writeSoundTrack(script, seed, drawing.to, options.audio, error))
            return fail(kExitFailure, error);
        return 0;
    }
    const fs::path data = dataFolder(options.data);
    const std::string dataFault = checkDataFolder(data, !options.data.empty());
    if (!dataFault.empty()) return fail(kExitBadInput, dataFault);
    const std::string overBudget = checkBudget(options, drawing);
    if (!overBudget.empty()) return fail(kExitBadInput, overBudget);
    std::error_code ec;
    const fs::path out = fs::absolute(options.out, ec);
    std::string error;
    // The sound needs no GL: written first, from the checked options alone.
    if (!options.audio.empty() && !writeSoundTrack(script, seed, drawing.to, options.audio, error))
        return fail(kExitFailure, error);

    if (!drawPictures(options, script, seed, drawing, data, out, error))
        return fail(kExitFailure, error);
    return 0;
}
