// Writes .ms3d files for the tests from a plain description, byte by byte as MilkShape does.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct FileVertex {
    float x = 0, y = 0, z = 0;
    int8_t boneId = -1;
};

struct FileTriangle {
    uint16_t vertexIndices[3] = {0, 1, 2};
    float normals[3][3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    float s[3] = {0, 1, 0};
    float t[3] = {0, 0, 1};
};

struct FileGroup {
    std::vector<uint16_t> triangleIndices;
    uint8_t materialByte = 0;  // 0xFF: no material
};

struct FileMaterial {
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    float specular[4] = {0, 0, 0, 1};
    float emissive[4] = {0, 0, 0, 1};
    float shininess = 0;
    // The 128-byte field: the name, then NUL padding (none when the name fills it).
    std::string textureName;
};

struct Ms3dFile {
    std::string magic = "MS3D000000";
    int32_t version = 4;
    std::vector<FileVertex> vertices;
    std::vector<FileTriangle> triangles;
    std::vector<FileGroup> groups;
    std::vector<FileMaterial> materials;
    std::vector<uint8_t> trailing;  // what a later MilkShape writes after the materials

    std::vector<uint8_t> bytes() const;
};

// Two triangles over four vertices, one group using material 0 and one with none, one
// textured material: every section holds something.
Ms3dFile sampleMs3d();

// Writes bytes to path, replacing the file.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
