// Model drawing: each mesh with its material and texture, its triangles laid out once, at
// upload, as one interleaved client-side vertex array per model and drawn from it with
// glDrawArrays (GL 1.1). No display lists and no GL state read back: both are missing where the
// same drawing runs on a GL emulation, and a frame's 24,000 triangles sent call by call cost
// more than drawing them.
#include <GL/gl.h>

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

}  // namespace

// The material stays outside the arrays, set mesh by mesh as each is drawn: it depends on what
// GL state the model finds (a mesh without one keeps the previous material).
GlModel::GlModel(const Model& model, std::vector<uint32_t> textures)
    : model_(model), textures_(std::move(textures)) {
    textures_.resize(static_cast<size_t>(model.materialCount), 0);
    int32_t cornerCount = 0;
    for (int32_t i = 0; i < model.meshCount; ++i) cornerCount += 3 * model.meshes[i].triangleCount;
    corners_.reserve(static_cast<size_t>(cornerCount));
    for (int32_t i = 0; i < model.meshCount; ++i) {
        meshCorners_.push_back(layOut(model, model.meshes[i], corners_));
    }
}

void GlModel::drawMeshes() const {
    const bool anyCorners = !corners_.empty();  // a model of empty meshes points GL at nothing
    if (anyCorners) bindCorners(corners_);
    for (int32_t i = 0; i < model_.meshCount; ++i) {
        applyMaterial(model_, model_.meshes[i], *this);
        const MeshCorners& range = meshCorners_[static_cast<size_t>(i)];
        if (range.count > 0) glDrawArrays(GL_TRIANGLES, range.first, range.count);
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
