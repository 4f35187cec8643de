// The game's icon drawn from its own models: a pin and the ball in a flat-shaded SVG picture,
// made without GL or a display. Axes as the game's: x across, y up, z toward the viewer.
#pragma once

#include <string>
#include <vector>

#include "model/bmp_decoder.h"
#include "model/model.h"

// A model to draw, its images by material (none: the material's diffuse colour) and where its
// origin goes in the picture's world.
struct IconPart {
    const Model* model = nullptr;
    std::vector<const RgbImage*> images;  // one per material, or null
    float offset[3] = {};
};

// The SVG text of the parts seen from a little above and to the side, fitted to a square of
// `size` pixels: the faces turned toward the viewer, far ones first, each filled with its
// image's colour at its middle under one light.
std::string renderIconSvg(const std::vector<IconPart>& parts, int size);
