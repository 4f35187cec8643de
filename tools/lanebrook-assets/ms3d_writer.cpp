// Writes AssetModel as a MilkShape 3D version 4 file: header, vertices, triangles, groups,
// materials, then the animation header with no joints that MilkShape itself writes.
#include "ms3d_writer.h"

#include <cstdio>
#include <limits>

#include "byte_writer.h"

namespace {

// checkCounts accepts names only shorter than these widths.
constexpr size_t kNameWidth = 32;
constexpr size_t kTextureWidth = 128;
// Every count is stored in a 16-bit field.
constexpr size_t kMaxCount = std::numeric_limits<uint16_t>::max();
// Written as the byte 255 on every vertex.
constexpr int8_t kNoBone = -1;
constexpr uint8_t kSmoothingGroup = 1;
constexpr float kOpaque = 1.0f;

void rgba(ByteWriter& out, const Rgba& c) {
    out.f32(c.r);
    out.f32(c.g);
    out.f32(c.b);
    out.f32(c.a);
}

// Keeps checking after a problem, so error ends up holding the last one found; the result depends
// on error starting empty, which encodeMs3d ensures.
bool checkCounts(const AssetModel& m, std::string& error) {
    if (m.vertices.size() > kMaxCount || m.triangles.size() > kMaxCount ||
        m.groups.size() > kMaxCount || m.materials.size() > kMaxCount) {
        error = "more than 65535 vertices, triangles, groups or materials";
        return false;
    }
    for (const AssetGroup& g : m.groups) {
        if (g.name.size() >= kNameWidth) error = "group name too long: " + g.name;
        // A group with material -1 passes, being below any count.
        if (g.material >= static_cast<int>(m.materials.size())) error = "bad material in " + g.name;
    }
    for (const AssetMaterial& mat : m.materials) {
        if (mat.name.size() >= kNameWidth) error = "material name too long: " + mat.name;
        if (mat.texture.size() >= kTextureWidth) error = "texture name too long: " + mat.texture;
    }
    for (const AssetTriangle& t : m.triangles) {
        for (uint16_t v : t.vertex)
            if (v >= m.vertices.size()) error = "triangle corner outside the vertices";
        if (t.group >= m.groups.size()) error = "triangle outside the groups";
    }
    return error.empty();
}

// Runs only after checkCounts, so every corner index is within uses.
void writeVertices(ByteWriter& out, const AssetModel& m) {
    std::vector<unsigned> uses(m.vertices.size(), 0);
    for (const AssetTriangle& t : m.triangles)
        for (uint16_t v : t.vertex) ++uses[v];
    out.u16(static_cast<uint16_t>(m.vertices.size()));
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        out.u8(0);  // flags
        out.f32(m.vertices[i].x);
        out.f32(m.vertices[i].y);
        out.f32(m.vertices[i].z);
        out.u8(static_cast<uint8_t>(kNoBone));
        // The count of triangle corners that use this vertex, capped at 255; a sphere vertex
        // inside the grid is used by six.
        out.u8(static_cast<uint8_t>(uses[i] > 255 ? 255 : uses[i]));  // reference count
    }
}

// Per triangle: flags, three indices, three normals, the three s then the three t, smoothing
// group, group index.
void writeTriangles(ByteWriter& out, const AssetModel& m) {
    out.u16(static_cast<uint16_t>(m.triangles.size()));
    for (const AssetTriangle& t : m.triangles) {
        out.u16(0);  // flags
        for (uint16_t v : t.vertex) out.u16(v);
        for (const Vec3& n : t.normal) {
            out.f32(n.x);
            out.f32(n.y);
            out.f32(n.z);
        }
        for (float s : t.s) out.f32(s);
        for (float tc : t.t) out.f32(tc);
        // Every triangle is in the same smoothing group.
        out.u8(kSmoothingGroup);
        out.u8(t.group);
    }
}

void writeGroups(ByteWriter& out, const AssetModel& m) {
    out.u16(static_cast<uint16_t>(m.groups.size()));
    for (const AssetGroup& g : m.groups) {
        out.u8(0);  // flags
        out.fixedText(g.name, kNameWidth);
        out.u16(static_cast<uint16_t>(g.triangles.size()));
        for (uint16_t t : g.triangles) out.u16(t);
        // A group without material (-1) is written as 255.
        out.u8(static_cast<uint8_t>(g.material));
    }
}

void writeMaterials(ByteWriter& out, const AssetModel& m) {
    out.u16(static_cast<uint16_t>(m.materials.size()));
    for (const AssetMaterial& mat : m.materials) {
        out.fixedText(mat.name, kNameWidth);
        rgba(out, mat.ambient);
        rgba(out, mat.diffuse);
        rgba(out, mat.specular);
        rgba(out, mat.emissive);
        out.f32(mat.shininess);
        // A transparency of 1 means fully opaque.
        out.f32(kOpaque);  // transparency
        out.u8(0);         // mode
        out.fixedText(mat.texture, kTextureWidth);
        out.fixedText("", kTextureWidth);  // alpha map
    }
}

// Static models: MilkShape writes its animation header even with no joints.
void writeAnimationHeader(ByteWriter& out) {
    // No joints means no keyframes follow these fields.
    out.f32(24.0f);  // frames per second
    out.f32(0.0f);   // current time
    out.i32(1);      // total frames
    out.u16(0);      // joints
}

}  // namespace

// Returns the index addGroup expects.
int AssetModel::addMaterial(const AssetMaterial& material) {
    materials.push_back(material);
    return static_cast<int>(materials.size()) - 1;
}

int AssetModel::addGroup(const std::string& name, int material) {
    groups.push_back(AssetGroup{name, {}, static_cast<int8_t>(material)});
    return static_cast<int>(groups.size()) - 1;
}

std::vector<uint8_t> encodeMs3d(const AssetModel& model, std::string& error) {
    // Cleared so that checkCounts can judge success by error staying empty.
    error.clear();
    if (!checkCounts(model, error)) return {};
    ByteWriter out;
    // The ten-byte identifier, then version 4.
    out.fixedText("MS3D000000", 10);
    out.i32(4);
    writeVertices(out, model);
    writeTriangles(out, model);
    writeGroups(out, model);
    writeMaterials(out, model);
    writeAnimationHeader(out);
    return std::move(out.bytes());
}

// A good encoding always holds at least the 14-byte header, so an empty result means failure.
bool writeMs3d(const std::string& path, const AssetModel& model, std::string& error) {
    std::vector<uint8_t> bytes = encodeMs3d(model, error);
    if (bytes.empty()) {
        error = path + ": " + error;
        return false;
    }
    return writeFileBytes(path, bytes, error);
}

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs even after a short write, and its own failure, where buffered bytes were not
    // written, also counts as failure.
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) error = "cannot write " + path;
    return ok;
}
