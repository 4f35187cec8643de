// The scene on a real GL context for the rendering tests, the screenshots and the frame
// benchmark: a headless GL context (no display needed) with the game's GL state and projection, the nine models and
// their textures, and the view of the game as it starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/scene_models.h"
#include "model/uploaded_scene.h"
#include "platform/headless_gl.h"
#include "render/frame_view.h"

// An RGB picture read back from GL, row 0 at the top.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    bool operator==(const Frame& other) const { return rgb == other.rgb; }
};

class SceneHarness {
public:
    // A headless context of width x height with initGl's state and resizeGlScene's projection.
    SceneHarness(int width, int height);
    bool ok() const { return window_.ok(); }
    const std::string& error() const { return window_.error(); }

    // Loads the scene models and their pictures from runDir's data/, as the game does from
    // its run directory, and uploads them; false with `error` set, also when a picture gave no
    // texture.
    bool loadModels(const std::string& runDir, std::string& error);
    const UploadedScene& scene() const { return *uploaded_; }

    // drawScene of `view` with the uploaded scene, then the picture read back.
    Frame drawFrame(const FrameView& view);
    Frame readFrame();
    // The frame finished, as a swap would finish it (the benchmark's frame ends with it).
    void swap();

private:
    HeadlessGlContext window_;
    LoadedScene loaded_;
    std::unique_ptr<UploadedScene> uploaded_;  // after the context: deleted while it is there
    int width_;
    int height_;
};

// What the drawing is handed for a game as start-up leaves it (startGame with this seed):
// a fresh rack, the ball at its start, the start tilt, no spheres.
FrameView startView(uint32_t seed);

// Writes the models and images into <dir>/data (creating it).
bool writeSceneData(const std::string& dir, std::string& error);

bool writePpm(const std::string& path, const Frame& frame);
