// The in-memory triangle models: Model and its records, and the MilkShape 3D reader Ms3dModel.
//
// Models are read once at start-up, with no GL, and never change afterwards; what GL makes of
// them (textures, vertex arrays) lives apart, in model/uploaded_scene.h. Texture coordinates
// follow GL: t is already flipped (1 - the file's t), so an ordinary bottom-up BMP uploaded row
// by row shows upright. Counts always equal the lengths of their arrays (absent when 0), and
// every index in a loaded model points inside its array; a negative material index means none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct Vertex {
    int8_t boneId = 0;  // kept from the file, used by nothing
    float position[3] = {};
};

struct Triangle {
    float normals[3][3] = {};  // one normal per corner
    float s[3] = {};           // as in the file
    float t[3] = {};           // 1 - the file's t
    int32_t vertexIndices[3] = {};
};

struct Material {
    float ambient[4] = {};  // RGBA
    float diffuse[4] = {};  // its alpha is what additive drawing blends with
    float specular[4] = {};
    float emissive[4] = {};
    float shininess = 0.0f;
    std::string textureName;  // relative to data/; empty for none
};

struct Mesh {
    int32_t materialIndex = -1;  // negative: the mesh has no material
    int32_t triangleCount = 0;
    std::unique_ptr<int32_t[]> triangleIndices;
};

// The abstract model. A new model is empty; load fills it once.
class Model {
public:
    Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    virtual ~Model();

    // Fills this model from fileName; with a textureOverride every material takes that
    // texture name instead of the file's. False leaves the model empty.
    virtual bool load(const std::string& fileName, const char* textureOverride) = 0;

    // Releases everything, in the order the records own one another; the model is empty after.
    void clear();

    int32_t meshCount = 0;
    std::unique_ptr<Mesh[]> meshes;
    int32_t materialCount = 0;
    std::unique_ptr<Material[]> materials;
    int32_t triangleCount = 0;
    std::unique_ptr<Triangle[]> triangles;
    int32_t vertexCount = 0;
    std::unique_ptr<Vertex[]> vertices;
};

// The largest .ms3d file read: room for every vertex and triangle a file can count (65,535 of
// each, 5.6 MB) and what follows them, about 100 times the game's largest model.
constexpr uint64_t kMaxMs3dBytes = uint64_t{16} << 20;

// A model read from a MilkShape 3D binary file (.ms3d, versions 3 and 4).
class Ms3dModel : public Model {
public:
    // Reads the file in one read and parses it from memory.
    // Only a regular file of at most kMaxMs3dBytes is read; any failure puts a line on stderr
    // naming the file and the reason.
    bool load(const std::string& fileName, const char* textureOverride) override;
};

// Fills an empty model from the bytes of a .ms3d file. Rejects (false, model left empty) a
// wrong magic or version, data shorter than its counts imply, any index outside its array,
// and a NaN or infinity in any float it keeps (positions, normals, s and t, colours and
// shininess).
// Texture files are not read: a material keeps its texture's name.
bool parseMs3d(const uint8_t* data, size_t size, const char* textureOverride, Model& model);
