// The game's icon drawn from its own models: a pin and the ball as SVG silhouettes, each one
// path filled with gradients, made without GL or a display. One shape a solid leaves no seam
// between faces at any size, and keeps the file small. Axes as the game's: x across, y up,
// z toward the viewer, who looks straight along -z.
#pragma once

#include <string>
#include <vector>

#include "model/bmp_decoder.h"
#include "model/model.h"

// How light falls on a solid: a column is lit from one side across its width; a sphere from
// a highlight on its upper left.
enum class IconShading { Column, Sphere };

// A solid turned about its own y axis (the pin, the ball). Its first mesh is its body, drawn
// as its outline turned about y; further meshes are marks cut into it (the ball's finger
// holes), drawn as ellipses where they face the viewer: a sphere is turned so that the marks
// face the viewer together.
struct IconSolid {
    const Model* model = nullptr;
    std::vector<const RgbImage*> images;  // one per material, or null: its colour
    float axisX = 0.0f;                   // where its axis stands; its lowest point is on y 0
    IconShading shading = IconShading::Column;
};

// The SVG text of the solids, far ones first, fitted to a square of `size` pixels. A body
// takes its image's colours along its front, band by band from foot to top.
std::string renderIconSvg(const std::vector<IconSolid>& solids, int size);
