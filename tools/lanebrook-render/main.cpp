// lanebrook-render: replays a script of input events with no window and no display, and draws
// every K-th tick with the game's own scene drawing into PNG frames and one WebP animation.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/frame_view.h"
#include "model/model.h"
#include "model/scene_models.h"
#include "model/texture.h"
#include "platform/headless_gl.h"
#include "play/tick.h"
#include "render/scene.h"
#include "render/scene_gl.h"
#include "sim/world.h"
#include "sim/world_snapshot.h"
#include "tools/lanebrook-render/frame_files.h"
#include "tools/lanebrook-render/progress_bar.h"
#include "tools/lanebrook-render/render_options.h"
#include "tools/lanebrook-render/render_script.h"
#include "tools/lanebrook-trace/trace_run.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitFailure = 1;   // no GL, no models, or the output could not be written
constexpr int kExitBadInput = 2;  // bad options or script: nothing was written

// The data folder, absolute: --data, or data/ beside this program.
fs::path dataFolder(const std::string& option) {
    std::error_code ec;
    if (!option.empty()) return fs::absolute(option, ec).lexically_normal();
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path() / "data";
}

// The models name their files "data/..." from the working directory: the folder must be called
// data, and its parent becomes the working directory. `given`: named by --data.
std::string checkDataFolder(const fs::path& data, bool given) {
    fs::path folder = data;
    if (folder.filename().empty()) folder = folder.parent_path();  // a trailing '/'
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        return given ? "--data: " + folder.string() + " is not a folder"
                     : "no data folder beside this program (" + folder.string() + "): give --data";
    }
    if (folder.filename() != "data")
        return "--data: the models' folder must be named data, not " + folder.filename().string();
    return {};
}

// Loads the models and their textures from `data` into the current context and sets the GL
// state and projection the game draws with; false with `error` set.
bool setUpScene(const fs::path& data, int width, int height, std::string& error) {
    const fs::path runFolder = (data.filename().empty() ? data.parent_path() : data).parent_path();
    if (chdir(runFolder.c_str()) != 0) {
        error = "cannot enter " + runFolder.string();
        return false;
    }
    setTextureLoader(loadTexture);
    if (!loadSceneModels()) {
        error = "cannot load the scene models from " + data.string();
        return false;
    }
    loadSceneTextures();
    setSceneGlState();
    setSceneProjection(width, height);
    return true;
}

struct Drawing {
    uint64_t from;
    uint64_t to;
    uint64_t every;
    uint64_t frames() const { return (to - from) / every + 1; }
};

// Replays the script from the start-up world and writes every drawn tick; false with `error`.
bool renderTicks(const std::vector<ScriptEvent>& events, const RenderOptions& options,
                 const Drawing& drawing, HeadlessGlContext& gl, FrameFiles& files,
                 std::string& error) {
    StandInCursor cursor;
    setUpTraceWorld(options.seed, cursor);
    worldExchange.publish(ball, pins);  // frame 0: the world before the first tick
    ProgressBar progress(drawing.frames());
    FrameView view;
    std::vector<uint8_t> rgb;
    size_t next = 0;
    uint64_t drawn = 0;
    for (uint64_t t = 0;; ++t) {
        if (t >= drawing.from && (t - drawing.from) % drawing.every == 0) {
            updateFrameView(view);
            drawScene(view);
            gl.readRgb(rgb);
            if (!files.add(t, t - drawing.from, rgb, error)) return false;
            progress.update(++drawn);
        }
        if (t == drawing.to) break;
        for (; next < events.size() && events[next].tick == t; ++next)
            applyScriptEvent(events[next], cursor);
        onTimerTick();
    }
    progress.finish();
    return files.finish(drawing.to - drawing.from + drawing.every, error);
}

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "lanebrook-render: %s\n", message.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const RenderOptionsParse parsed = parseRenderOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "lanebrook-render: %s\n%s", parsed.error.c_str(), kRenderUsage);
        return kExitBadInput;
    }
    const RenderOptions& options = parsed.options;
    if (options.help) {
        std::fputs(kRenderUsage, stdout);
        return 0;
    }
    const RenderScript script = readRenderScript(options.script);
    if (!script.ok) return fail(kExitBadInput, script.error);

    Drawing drawing{options.from, 0, options.every};
    const uint64_t lastEvent = script.events.empty() ? 0 : script.events.back().tick;
    drawing.to = options.to ? *options.to
                            : std::min(lastEvent, kMaxRenderTick - kTicksAfterLastEvent) +
                                  kTicksAfterLastEvent;
    if (drawing.to < drawing.from) {
        return fail(kExitBadInput, "--from " + std::to_string(drawing.from) +
                                       " comes after the last tick drawn, " +
                                       std::to_string(drawing.to) + " (give --to)");
    }
    const fs::path data = dataFolder(options.data);
    const std::string dataFault = checkDataFolder(data, !options.data.empty());
    if (!dataFault.empty()) return fail(kExitBadInput, dataFault);
    std::error_code ec;
    const fs::path out = fs::absolute(options.out, ec);  // before the working directory moves

    HeadlessGlContext gl(options.width, options.height);
    if (!gl.ok()) return fail(kExitFailure, "no GL context with no display: " + gl.error());
    std::string error;
    if (!setUpScene(data, options.width, options.height, error)) return fail(kExitFailure, error);

    FrameFiles files;
    if (!files.open(out.string(), options.width, options.height, error) ||
        !renderTicks(script.events, options, drawing, gl, files, error)) {
        return fail(kExitFailure, error);
    }
    return 0;
}
