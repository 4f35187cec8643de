// Model drawing: each mesh with its material and texture, its triangles sent to GL once, at
// upload, into a display list and replayed from there (a frame's 24,000 triangles sent call by
// call cost more than drawing them).
#include <GL/gl.h>

#include <utility>

#include "model/uploaded_scene.h"

namespace {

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
    glMaterialf(GL_FRONT, GL_SHININESS, m.shininess);
    const uint32_t texture = gl.texture(mesh.materialIndex);
    if (texture != 0) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

void sendTriangles(const Model& model, const Mesh& mesh) {
    glBegin(GL_TRIANGLES);
    for (int32_t i = 0; i < mesh.triangleCount; ++i) {
        const Triangle& triangle = model.triangles[mesh.triangleIndices[i]];
        for (int corner = 0; corner < 3; ++corner) {
            glNormal3fv(triangle.normals[corner]);
            glTexCoord2f(triangle.s[corner], triangle.t[corner]);
            glVertex3fv(model.vertices[triangle.vertexIndices[corner]].position);
        }
    }
    glEnd();
}

void setTexturing(GLboolean on) {
    if (on) {
        glEnable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

}  // namespace

// One list per mesh: the material stays outside, as it depends on what GL state the model
// finds (a mesh without one keeps the previous material).
GlModel::GlModel(const Model& model, std::vector<uint32_t> textures)
    : model_(model), textures_(std::move(textures)) {
    textures_.resize(static_cast<size_t>(model.materialCount), 0);
    if (model.meshCount == 0) return;
    meshLists_ = glGenLists(model.meshCount);
    listCount_ = meshLists_ != 0 ? model.meshCount : 0;
    for (int32_t i = 0; i < listCount_; ++i) {
        glNewList(meshLists_ + i, GL_COMPILE);
        sendTriangles(model, model.meshes[i]);
        glEndList();
    }
}

GlModel::~GlModel() {
    if (listCount_ != 0) glDeleteLists(meshLists_, listCount_);
}

void GlModel::drawMeshes() const {
    for (int32_t i = 0; i < model_.meshCount; ++i) {
        applyMaterial(model_, model_.meshes[i], *this);
        if (meshLists_ != 0) {
            glCallList(meshLists_ + i);
        } else {
            sendTriangles(model_, model_.meshes[i]);  // no list could be made: from memory
        }
    }
}

void GlModel::draw() const {
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    drawMeshes();
    setTexturing(textured);  // as it was, whatever the last mesh left
}

void GlModel::drawAdditive() const {
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    drawMeshes();
    // Off whatever it was before: the scene draws everything else unblended.
    glDisable(GL_BLEND);
    setTexturing(textured);
}
