// The MilkShape 3D reader: one read of the file, then a checked parse from memory.
//
// Layout (little-endian, packed): a 14-byte header ("MS3D000000", i32 version), then the
// vertex, triangle, group and material sections, each a u16 count and its records. Whatever
// follows the materials (comments, joints, extras of later MilkShape versions) is not read.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "files/read_file.h"
#include "model/byte_cursor.h"
#include "model/model.h"

namespace {

constexpr char kMagic[10] = {'M', 'S', '3', 'D', '0', '0', '0', '0', '0', '0'};
constexpr size_t kVertexRecordSize = 15;
constexpr size_t kTriangleRecordSize = 70;
constexpr size_t kGroupRecordMinSize = 36;  // a group with no triangles
constexpr size_t kMaterialRecordSize = 361;
constexpr size_t kTextureNameSize = 128;

// Exactly count entries; none at all (absent, as in an empty model) for a count of zero.
template <typename T>
std::unique_ptr<T[]> makeArray(uint16_t count) {
    return count == 0 ? nullptr : std::unique_ptr<T[]>(new T[count]);
}

// False for a NaN or an infinity: every float kept goes to GL, where one such value makes
// the whole model vanish or smear, and no modelling tool writes them.
bool readFloats(ByteCursor& in, float* out, int count) {
    bool finite = true;
    for (int i = 0; i < count; ++i) {
        out[i] = in.f32();
        finite = finite && std::isfinite(out[i]);
    }
    return finite;
}

bool readHeader(ByteCursor& in) {
    const uint8_t* magic = in.bytes(sizeof kMagic);
    const int32_t version = in.i32();
    if (!in.ok() || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
    return version == 3 || version == 4;  // the two versions share one layout
}

bool readVertices(ByteCursor& in, Model& model) {
    const uint16_t count = in.u16();
    if (!in.ok() || !in.fits(count, kVertexRecordSize)) return false;
    model.vertices = makeArray<Vertex>(count);
    model.vertexCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        Vertex& v = model.vertices[i];
        in.skip(1);  // flags
        if (!readFloats(in, v.position, 3)) return false;
        v.boneId = in.i8();
        in.skip(1);  // reference count
    }
    return in.ok();
}

bool readTriangles(ByteCursor& in, Model& model) {
    const uint16_t count = in.u16();
    if (!in.ok() || !in.fits(count, kTriangleRecordSize)) return false;
    model.triangles = makeArray<Triangle>(count);
    model.triangleCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        Triangle& t = model.triangles[i];
        in.skip(2);  // flags
        for (int32_t& index : t.vertexIndices) {
            index = in.u16();
            if (index >= model.vertexCount) return false;
        }
        for (auto& normal : t.normals) {
            if (!readFloats(in, normal, 3)) return false;
        }
        if (!readFloats(in, t.s, 3) || !readFloats(in, t.t, 3)) return false;
        // MilkShape's t runs down the image, GL's up from its first (bottom) row.
        for (float& value : t.t) value = 1.0f - value;
        in.skip(2);  // smoothing group, group index
    }
    return in.ok();
}

bool readGroup(ByteCursor& in, Mesh& mesh, int32_t triangleCount) {
    in.skip(1 + 32);  // flags, name
    const uint16_t count = in.u16();
    if (!in.ok() || !in.fits(count, 2)) return false;
    mesh.triangleIndices = makeArray<int32_t>(count);
    mesh.triangleCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        mesh.triangleIndices[i] = in.u16();
        if (mesh.triangleIndices[i] >= triangleCount) return false;
    }
    mesh.materialIndex = in.i8();  // 0xFF is -1: no material
    return in.ok();
}

bool readGroups(ByteCursor& in, Model& model) {
    const uint16_t count = in.u16();
    if (!in.ok() || !in.fits(count, kGroupRecordMinSize)) return false;
    model.meshes = makeArray<Mesh>(count);
    model.meshCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        if (!readGroup(in, model.meshes[i], model.triangleCount)) return false;
    }
    return true;
}

// The name up to its first NUL; a field filled to the end without one is taken whole.
std::string readTextureName(ByteCursor& in) {
    const uint8_t* field = in.bytes(kTextureNameSize);
    if (!field) return {};
    const void* nul = std::memchr(field, 0, kTextureNameSize);
    const size_t length =
        nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - field) : kTextureNameSize;
    return std::string(reinterpret_cast<const char*>(field), length);
}

bool readMaterials(ByteCursor& in, Model& model, const char* textureOverride) {
    const uint16_t count = in.u16();
    if (!in.ok() || !in.fits(count, kMaterialRecordSize)) return false;
    model.materials = makeArray<Material>(count);
    model.materialCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        Material& m = model.materials[i];
        in.skip(32);  // name
        // Colours too: GL's lighting of a NaN is undefined, black or nothing where it is used.
        if (!readFloats(in, m.ambient, 4) || !readFloats(in, m.diffuse, 4) ||
            !readFloats(in, m.specular, 4) || !readFloats(in, m.emissive, 4) ||
            !readFloats(in, &m.shininess, 1)) {
            return false;
        }
        in.skip(4 + 1);  // transparency, mode
        std::string fileName = readTextureName(in);
        m.textureName = textureOverride ? std::string(textureOverride) : std::move(fileName);
        in.skip(kTextureNameSize);  // alpha map
    }
    return in.ok();
}

// Material indices are known to be sound only once the materials have been read.
bool materialIndicesFit(const Model& model) {
    for (int32_t i = 0; i < model.meshCount; ++i) {
        if (model.meshes[i].materialIndex >= model.materialCount) return false;
    }
    return true;
}

}  // namespace

bool parseMs3d(const uint8_t* data, size_t size, const char* textureOverride, Model& model) {
    model.clear();
    ByteCursor in(data, size);
    const bool sound = readHeader(in) && readVertices(in, model) && readTriangles(in, model) &&
                       readGroups(in, model) && readMaterials(in, model, textureOverride) &&
                       materialIndicesFit(model);
    if (!sound) model.clear();
    return sound;
}

bool Ms3dModel::load(const std::string& fileName, const char* textureOverride) {
    clear();
    files::ReadError error;
    {
        std::vector<uint8_t> buffer;
        if (files::readFile(fileName, kMaxMs3dBytes, buffer, error) &&
            !parseMs3d(buffer.data(), buffer.size(), textureOverride, *this)) {
            error = {fileName, "not a MilkShape 3D model it can use", false};
        }
    }  // the file's bytes are gone before its textures are read
    if (!error.reason.empty()) {
        // The caller's message box names neither the file nor the reason: stderr does.
        std::fprintf(stderr, "Cannot read %s\n", error.text().c_str());
        return false;
    }
    return true;
}
