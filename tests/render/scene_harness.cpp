// The scene harness: headless GL context, game GL state, models, start-up world.
#include "scene_harness.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "assets.h"
#include "play/game.h"
#include "render/scene.h"
#include "render/scene_gl.h"

// If the headless context fails, no GL state is set up; callers must check ok() before loading or
// drawing.
SceneHarness::SceneHarness(int width, int height)
    : window_(width, height), width_(width), height_(height) {
    if (!window_.ok()) return;
    // The game's window sets the same state and projection (initGl, resizeGlScene).
    setSceneGlState();
    setSceneProjection(width, height);
}

bool SceneHarness::loadModels(const std::string& runDir, std::string& error) {
    const std::string data = runDir + "/data";
    std::string failed;
    // The old uploaded scene is released before the loaded scene it was built from is replaced.
    uploaded_.reset();
    loaded_ = LoadedScene();
    if (!loadScene(loaded_, data, &failed)) {
        error = "cannot load the scene model " + failed;
        return false;
    }
    std::vector<std::string> messages;
    uploaded_ = std::make_unique<UploadedScene>(loaded_, messages);
    // Each upload message is appended to error, joined by "; ". The upload is kept even when
    // messages exist, but the call then returns false.
    for (const std::string& text : messages) error += (error.empty() ? "" : "; ") + text;
    return messages.empty();
}

Frame SceneHarness::drawFrame(const FrameView& view) {
    // This dereferences uploaded_, so loadModels must have been called first.
    drawScene(view, *uploaded_);
    return readFrame();
}

Frame SceneHarness::readFrame() {
    Frame frame;
    frame.width = width_;
    frame.height = height_;
    window_.readRgb(frame.rgb);
    return frame;
}

// glFinish blocks until every issued GL command has completed, which is how a frame ends here.
void SceneHarness::swap() { glFinish(); }

FrameView startView(uint32_t seed) {
    const Game game = startGame(seed);
    return frameViewOf(game.world, game.cameraPitch, false);  // a new game hides the spheres
}

bool writeSceneData(const std::string& dir, std::string& error) {
    std::error_code ec;
    const std::string data = dir + "/data";
    std::filesystem::create_directories(data, ec);
    if (ec) {
        error = "cannot create " + data;
        return false;
    }
    return writeAllAssets(data, error);
}

bool writePpm(const std::string& path, const Frame& frame) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // A binary P6 header with maximum value 255, followed by the raw RGB bytes with the top row
    // first.
    std::fprintf(file, "P6\n%d %d\n255\n", frame.width, frame.height);
    bool ok = std::fwrite(frame.rgb.data(), 1, frame.rgb.size(), file) == frame.rgb.size();
    // fclose is checked too, because buffered bytes can still fail to write when the file is
    // closed.
    return (std::fclose(file) == 0) && ok;
}
