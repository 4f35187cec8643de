// The icon painter: faces turned away are left out, far faces are painted first, and a face
// takes its material's colour or its image's colour at its middle, shaded by the light.
#include "icon_svg.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using Corner = std::array<float, 3>;

// A model of the given triangles, one mesh and one material each, of the given diffuse colour.
// Texture coordinates run from s 0.6 to 1.0 across each triangle.
struct TriangleSpec {
    std::array<Corner, 3> corners;
    std::array<float, 3> diffuse;
};

std::unique_ptr<Model> modelOf(const std::vector<TriangleSpec>& specs) {
    auto model = std::make_unique<Ms3dModel>();
    const int32_t n = static_cast<int32_t>(specs.size());
    model->vertexCount = 3 * n;
    model->vertices = std::make_unique<Vertex[]>(3 * specs.size());
    model->triangleCount = n;
    model->triangles = std::make_unique<Triangle[]>(specs.size());
    model->meshCount = n;
    model->meshes = std::make_unique<Mesh[]>(specs.size());
    model->materialCount = n;
    model->materials = std::make_unique<Material[]>(specs.size());
    for (int32_t i = 0; i < n; ++i) {
        Triangle& triangle = model->triangles[i];
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < 3; ++k)
                model->vertices[3 * i + c].position[k] = specs[i].corners[c][k];
            triangle.vertexIndices[c] = 3 * i + c;
            triangle.normals[c][2] = 1.0f;  // toward the viewer
            triangle.s[c] = c == 0 ? 0.6f : 1.0f;
        }
        for (int k = 0; k < 3; ++k) model->materials[i].diffuse[k] = specs[i].diffuse[k];
        model->meshes[i].materialIndex = i;
        model->meshes[i].triangleCount = 1;
        model->meshes[i].triangleIndices = std::make_unique<int32_t[]>(1);
        model->meshes[i].triangleIndices[0] = i;
    }
    return model;
}

// The fill colours of the polygons, in the order they are painted.
std::vector<std::string> fills(const std::string& svg) {
    std::vector<std::string> found;
    const std::regex fill("<polygon [^>]*fill=\"(#[0-9a-f]{6})\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fill); it != std::sregex_iterator();
         ++it) {
        found.push_back((*it)[1]);
    }
    return found;
}

std::array<int, 3> channels(const std::string& hex) {
    return {std::stoi(hex.substr(1, 2), nullptr, 16), std::stoi(hex.substr(3, 2), nullptr, 16),
            std::stoi(hex.substr(5, 2), nullptr, 16)};
}

const std::array<Corner, 3> kFacing = {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}};  // counter-clockwise
const std::array<Corner, 3> kTurnedAway = {{{0, 0, 0}, {0, 4, 0}, {4, 0, 0}}};

TEST(IconSvg, AFaceTurnedAwayIsLeftOut) {
    const auto facing = modelOf({{kFacing, {0.5f, 0.5f, 0.5f}}});
    const auto away = modelOf({{kTurnedAway, {0.5f, 0.5f, 0.5f}}});
    EXPECT_EQ(fills(renderIconSvg({IconPart{facing.get(), {}, {}}}, 64)).size(), 1u);
    EXPECT_EQ(fills(renderIconSvg({IconPart{away.get(), {}, {}}}, 64)).size(), 0u);
    const std::string svg = renderIconSvg({IconPart{facing.get(), {}, {}}}, 64);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\""),
              std::string::npos)
        << svg;
}

TEST(IconSvg, FarFacesArePaintedFirst) {
    auto at = [](float z) {
        std::array<Corner, 3> corners = kFacing;
        for (Corner& c : corners) c[2] = z;
        return corners;
    };
    // Listed near first, painted far first.
    const auto model = modelOf({{at(5.0f), {0.5f, 0.0f, 0.0f}}, {at(-5.0f), {0.0f, 0.0f, 0.5f}}});
    const std::vector<std::string> painted =
        fills(renderIconSvg({IconPart{model.get(), {}, {}}}, 64));
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_GT(channels(painted[0])[2], channels(painted[0])[0]) << "blue, the far one, first";
    EXPECT_GT(channels(painted[1])[0], channels(painted[1])[2]) << "then red, the near one";
}

TEST(IconSvg, AnImageGivesItsColourAtTheFacesMiddle) {
    const auto model = modelOf({{kFacing, {0.5f, 0.5f, 0.5f}}});
    RgbImage image;  // two texels: red for s below one half, blue above
    image.width = 2;
    image.height = 1;
    image.pixels = {255, 0, 0, 0, 0, 255};
    const std::vector<std::string> painted =
        fills(renderIconSvg({IconPart{model.get(), {&image}, {}}}, 64));
    ASSERT_EQ(painted.size(), 1u);
    const std::array<int, 3> rgb = channels(painted[0]);
    EXPECT_EQ(rgb[0], 0);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_GT(rgb[2], 100) << "lit, not black";
}

}  // namespace
