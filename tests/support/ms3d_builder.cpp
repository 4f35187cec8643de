// The tests' .ms3d writer.
#include "ms3d_builder.h"

#include <fstream>
#include <stdexcept>

namespace {

// Builds the file in memory, always little-endian: u16 writes the low byte first and u32 the low
// half first, so 0x12345678 goes out as 78 56 34 12 whatever the host's byte order.
class Out {
public:
    std::vector<uint8_t> bytes;

    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void f32(float v) {
        // The float's bit pattern is copied, not converted, so 1.0f is written as 00 00 80 3F.
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    void floats(const float* v, int n) {
        for (int i = 0; i < n; ++i) f32(v[i]);
    }
    // A fixed-size text field: the text, cut to size, then NUL bytes.
    void field(const std::string& text, size_t size) {
        // A text of size chars or more fills the field with no NUL; a shorter one is padded, e.g.
        // "Lane.bmp" in 128 bytes is 8 chars then 120 zeros.
        for (size_t i = 0; i < size; ++i) u8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    }
};

}  // namespace

// Sections go in a fixed order: 10-byte magic and 4-byte version, then vertices, triangles, groups
// and materials, each after a 16-bit count, then the trailing bytes.
std::vector<uint8_t> Ms3dFile::bytes() const {
    Out out;
    out.field(magic, 10);
    out.u32(static_cast<uint32_t>(version));
    out.u16(static_cast<uint16_t>(vertices.size()));
    for (const FileVertex& v : vertices) {
        // Each vertex takes 15 bytes: a zero byte, three floats, the bone id (-1 is written as
        // 0xFF), then a fixed 1.
        out.u8(0);
        out.f32(v.x);
        out.f32(v.y);
        out.f32(v.z);
        out.u8(static_cast<uint8_t>(v.boneId));
        out.u8(1);
    }
    out.u16(static_cast<uint16_t>(triangles.size()));
    for (const FileTriangle& t : triangles) {
        // Each triangle takes 70 bytes: a zero u16, 3 indices, 9 normal floats, 3 s, 3 t, then the
        // bytes 1 and 0.
        out.u16(0);
        for (uint16_t index : t.vertexIndices) out.u16(index);
        for (const auto& normal : t.normals) out.floats(normal, 3);
        out.floats(t.s, 3);
        out.floats(t.t, 3);
        out.u8(1);
        out.u8(0);
    }
    out.u16(static_cast<uint16_t>(groups.size()));
    for (size_t g = 0; g < groups.size(); ++g) {
        out.u8(0);
        // Group names are not part of FileGroup; they are made from the index, so they run
        // "group0", "group1" and so on.
        out.field("group" + std::to_string(g), 32);
        out.u16(static_cast<uint16_t>(groups[g].triangleIndices.size()));
        for (uint16_t index : groups[g].triangleIndices) out.u16(index);
        // Written as given, so 0xFF passes through for a group with no material.
        out.u8(groups[g].materialByte);
    }
    out.u16(static_cast<uint16_t>(materials.size()));
    for (const FileMaterial& m : materials) {
        // Name, transparency 1, mode 0 and the "alpha.bmp" field are the same for every material;
        // only the colours, shininess and texture come from FileMaterial.
        out.field("material", 32);
        out.floats(m.ambient, 4);
        out.floats(m.diffuse, 4);
        out.floats(m.specular, 4);
        out.floats(m.emissive, 4);
        out.f32(m.shininess);
        out.f32(1.0f);  // transparency
        out.u8(0);      // mode
        out.field(m.textureName, 128);
        out.field("alpha.bmp", 128);
    }
    // Appended unchanged, after everything the counts describe.
    out.bytes.insert(out.bytes.end(), trailing.begin(), trailing.end());
    return out.bytes;
}

Ms3dFile sampleMs3d() {
    Ms3dFile file;
    // Fields are x, y, z, boneId: the third vertex has no bone (0xFF in the file), the fourth lies
    // at z 0.5 with bone 3.
    file.vertices = {{-1, -1, 0, 0}, {1, -1, 0, 1}, {1, 1, 0, -1}, {-1, 1, 0.5f, 3}};
    FileTriangle first;
    first.vertexIndices[0] = 0;
    first.vertexIndices[1] = 1;
    first.vertexIndices[2] = 2;
    first.s[0] = 0.125f;
    first.t[0] = 0.25f;
    FileTriangle second;
    second.vertexIndices[0] = 0;
    second.vertexIndices[1] = 2;
    second.vertexIndices[2] = 3;
    second.normals[2][0] = 0.6f;
    second.normals[2][2] = 0.8f;
    file.triangles = {first, second};
    // The first group holds both triangles with material 0; the second holds triangle 1 and has
    // 0xFF.
    file.groups = {{{0, 1}, 0}, {{1}, 0xFF}};
    FileMaterial material;
    material.diffuse[3] = 0.5f;
    material.emissive[0] = 0.25f;
    material.shininess = 12.5f;
    material.textureName = "Lane.bmp";
    file.materials = {material};
    return file;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // trunc empties any existing file first; a failed open or write leaves the stream failed,
    // which the check after the write turns into an exception.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}
