// Model drawing: each mesh with its material and texture, its triangles sent to GL once into a
// display list and replayed from there (a frame's 24,000 triangles sent call by call cost more
// than drawing them).
#include <GL/gl.h>

#include "model/model.h"

namespace {

// Sets the material, or for a mesh without one only turns texturing off, leaving the GL
// material as the previous mesh or model left it.
void applyMaterial(const Model& model, const Mesh& mesh) {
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
    if (m.textureId != 0) {
        glBindTexture(GL_TEXTURE_2D, m.textureId);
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

// One list per mesh: the material stays outside, as it depends on what GL state the model
// finds (a mesh without one keeps the previous material).
void compileMeshLists(const Model& model) {
    if (model.meshCount == 0) return;
    model.meshLists = glGenLists(model.meshCount);
    for (int32_t i = 0; model.meshLists != 0 && i < model.meshCount; ++i) {
        glNewList(model.meshLists + i, GL_COMPILE);
        sendTriangles(model, model.meshes[i]);
        glEndList();
    }
}

}  // namespace

void Model::drawMeshes() const {
    if (meshLists == 0) compileMeshLists(*this);
    for (int32_t i = 0; i < meshCount; ++i) {
        applyMaterial(*this, meshes[i]);
        if (meshLists != 0) {
            glCallList(meshLists + i);
        } else {
            sendTriangles(*this, meshes[i]);  // no list could be made: straight from memory
        }
    }
}

void Model::draw() const {
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    drawMeshes();
    setTexturing(textured);  // as it was, whatever the last mesh left
}

void Model::drawAdditive() const {
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    drawMeshes();
    // Off whatever it was before: the scene draws everything else unblended.
    glDisable(GL_BLEND);
    setTexturing(textured);
}
