// Model drawing: each mesh with its material and texture, its triangles laid out once, at
// upload, as one interleaved client-side vertex array per model and drawn from it with
// glDrawElements, or glDrawArrays for a model too large to index (GL 1.1 both). No display
// lists and no GL state read back: both are missing where the same drawing runs on a GL
// emulation, and a frame's 24,000 triangles sent call by call cost more than drawing them.
#include <GL/gl.h>

#include <array>
#include <cstring>
#include <map>
#include <utility>

#include "model/uploaded_scene.h"

namespace {

void setTexturing(bool on) {
    if (on) {
        glEnable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

// Sets the material, or for a mesh without one only turns texturing off, leaving the GL
// material as the previous mesh or model left it.
void applyMaterial(const Model& model, const Mesh& mesh, const GlModel& gl) {
    if (mesh.materialIndex < 0) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    const Material& m = model.materials[mesh.materialIndex];
    glMaterialfv(GL_FRONT, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT, GL_EMISSION, m.emissive);
    glMaterialfv(GL_FRONT, GL_SHININESS, &m.shininess);  // the emulation has no glMaterialf
    const uint32_t texture = gl.texture(mesh.materialIndex);
    if (texture != 0) glBindTexture(GL_TEXTURE_2D, texture);
    setTexturing(texture != 0);
}

// A mesh's corners as immediate mode sent them: triangle by triangle, corner by corner.
MeshCorners layOut(const Model& model, const Mesh& mesh, std::vector<DrawnCorner>& corners) {
    MeshCorners range{static_cast<int32_t>(corners.size()), 3 * mesh.triangleCount};
    for (int32_t i = 0; i < mesh.triangleCount; ++i) {
        const Triangle& triangle = model.triangles[mesh.triangleIndices[i]];
        for (int corner = 0; corner < 3; ++corner) {
            const float* position = model.vertices[triangle.vertexIndices[corner]].position;
            const float* normal = triangle.normals[corner];
            corners.push_back({{triangle.s[corner], triangle.t[corner]},
                               {normal[0], normal[1], normal[2]},
                               {position[0], position[1], position[2]}});
        }
    }
    return range;
}

// Points GL's vertex, normal and texture coordinate arrays into `corners` and turns them on.
void bindCorners(const std::vector<DrawnCorner>& corners) {
    constexpr GLsizei kStride = sizeof(DrawnCorner);
    const DrawnCorner* first = corners.data();
    glTexCoordPointer(2, GL_FLOAT, kStride, first->texCoord);
    glNormalPointer(GL_FLOAT, kStride, first->normal);
    glVertexPointer(3, GL_FLOAT, kStride, first->position);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
}

void unbindCorners() {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// Corners alike in every byte become one vertex, drawn by a 16-bit index (the widest that
// WebGL 1 and GL emulations take from memory): GL then transforms and lights each once, as it
// does a display list's. False, with nothing filled, when more than 65,536 are distinct.
bool indexCorners(const std::vector<DrawnCorner>& corners, std::vector<DrawnCorner>& vertices,
                  std::vector<uint16_t>& indices) {
    constexpr size_t kMaxVertices = size_t{1} << 16;
    std::map<std::array<uint32_t, 8>, uint16_t> seen;
    for (const DrawnCorner& corner : corners) {
        std::array<uint32_t, 8> bytes;
        static_assert(sizeof bytes == sizeof corner);
        std::memcpy(bytes.data(), &corner, sizeof corner);
        const auto [at, added] = seen.emplace(bytes, static_cast<uint16_t>(vertices.size()));
        if (added) {
            if (vertices.size() == kMaxVertices) break;
            vertices.push_back(corner);
        }
        indices.push_back(at->second);
    }
    if (indices.size() == corners.size()) return true;
    vertices.clear();
    indices.clear();
    return false;
}

}  // namespace

// The material stays outside the arrays, set mesh by mesh as each is drawn: it depends on what
// GL state the model finds (a mesh without one keeps the previous material).
GlModel::GlModel(const Model& model, std::vector<uint32_t> textures)
    : model_(model), textures_(std::move(textures)) {
    textures_.resize(static_cast<size_t>(model.materialCount), 0);
    std::vector<DrawnCorner> corners;
    for (int32_t i = 0; i < model.meshCount; ++i) {
        meshCorners_.push_back(layOut(model, model.meshes[i], corners));
    }
    cornerCount_ = static_cast<int32_t>(corners.size());
    if (!indexCorners(corners, vertices_, indices_)) vertices_ = std::move(corners);
}

const DrawnCorner& GlModel::corner(int32_t i) const {
    const size_t at = static_cast<size_t>(i);
    return indices_.empty() ? vertices_[at] : vertices_[indices_[at]];
}

void GlModel::drawMeshes() const {
    const bool anyCorners = !vertices_.empty();  // a model of empty meshes points GL at nothing
    if (anyCorners) bindCorners(vertices_);
    for (int32_t i = 0; i < model_.meshCount; ++i) {
        applyMaterial(model_, model_.meshes[i], *this);
        const MeshCorners& range = meshCorners_[static_cast<size_t>(i)];
        if (range.count == 0) continue;
        if (indices_.empty()) {
            glDrawArrays(GL_TRIANGLES, range.first, range.count);
        } else {
            glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_SHORT,
                           indices_.data() + range.first);
        }
    }
    if (anyCorners) unbindCorners();
}

void GlModel::draw(bool texturing) const {
    drawMeshes();
    setTexturing(texturing);  // as it was, whatever the last mesh left
}

void GlModel::drawAdditive(bool texturing) const {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    drawMeshes();
    // Off whatever it was before: the scene draws everything else unblended.
    glDisable(GL_BLEND);
    setTexturing(texturing);
}
