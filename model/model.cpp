// The model's lifetime; its GL form is in uploaded_scene.cpp and model_draw.cpp.
#include "model/model.h"

Model::~Model() { clear(); }

void Model::clear() {
    // Each mesh's indices, then each material's name, then the four arrays.
    for (int32_t i = 0; i < meshCount; ++i) {
        meshes[i].triangleIndices.reset();
        meshes[i].triangleCount = 0;
    }
    for (int32_t i = 0; i < materialCount; ++i) {
        materials[i].textureName.clear();
        materials[i].textureName.shrink_to_fit();
    }
    meshes.reset();
    meshCount = 0;
    materials.reset();
    materialCount = 0;
    triangles.reset();
    triangleCount = 0;
    vertices.reset();
    vertexCount = 0;
}
