// The models as lanebrook-assets builds them, and their MilkShape 3D (.ms3d, version 4) writer.
//
// Conventions: positions and normals in model units (one unit is about an inch), y up.
// Texture coordinates are stored as MilkShape keeps them: s from the picture's left edge,
// t from its top edge (readers flip t for GL). Front faces wind counter-clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Vec3 {
    float x, y, z;
};

struct Rgba {
    float r, g, b, a;
};

struct AssetTriangle {
    std::array<uint16_t, 3> vertex;
    std::array<Vec3, 3> normal;
    std::array<float, 3> s;
    std::array<float, 3> t;
    uint8_t group;
};

// One group of triangles drawn with one material (-1: none).
struct AssetGroup {
    std::string name;
    std::vector<uint16_t> triangles;
    int8_t material;
};

struct AssetMaterial {
    std::string name;
    Rgba ambient{0, 0, 0, 1};
    Rgba diffuse{0, 0, 0, 1};
    Rgba specular{0, 0, 0, 1};
    Rgba emissive{0, 0, 0, 1};
    float shininess = 0;
    std::string texture;  // file name beside the model, empty for none
};

struct AssetModel {
    std::vector<Vec3> vertices;
    std::vector<AssetTriangle> triangles;
    std::vector<AssetGroup> groups;
    std::vector<AssetMaterial> materials;

    int addMaterial(const AssetMaterial& material);
    // A new, empty group; returns its index.
    int addGroup(const std::string& name, int material);
};

// The file's bytes. Fails (empty result, `error` set) when a count exceeds the format's
// 16-bit fields or a name is too long for its fixed field.
std::vector<uint8_t> encodeMs3d(const AssetModel& model, std::string& error);

// Writes the model to `path`; false with `error` naming the file on failure.
bool writeMs3d(const std::string& path, const AssetModel& model, std::string& error);
