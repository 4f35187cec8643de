// The scene on a real GL context for the rendering tests, the screenshots and the frame
// benchmark: a hidden window with the game's GL state and projection, the nine models and
// their textures, and the world as the game starts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gl_context.h"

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
    // A hidden window of width x height with initGl's state and resizeGlScene's projection.
    SceneHarness(int width, int height);
    bool ok() const { return window_.ok(); }
    const std::string& error() const { return window_.error(); }

    // Makes runDir the working directory and loads the scene models and their textures from
    // its data/, as the game does from its run directory.
    bool loadModels(const std::string& runDir, std::string& error);

    // drawScene, then the back buffer read back.
    Frame drawFrame();
    Frame readFrame() const;
    void swap() { window_.swapBuffers(); }

private:
    HiddenGlWindow window_;
    int width_;
    int height_;
};

// The world as start-up leaves it (gutter path, control start values, a fresh rack from the
// given seed), published for the drawing.
void startWorld(uint32_t seed);
// Publishes the live records as they are now.
void publishWorld();

// Writes the models and images into <dir>/data (creating it).
bool writeSceneData(const std::string& dir, std::string& error);

bool writePpm(const std::string& path, const Frame& frame);
