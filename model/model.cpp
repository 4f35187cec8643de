// The model's lifetime and its texture pass; the GL drawing is in model_draw.cpp.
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
    meshLists = 0;
    vertices.reset();
    vertexCount = 0;
}

void Model::loadTextures(const TextureLoader& loader) {
    for (int32_t i = 0; i < materialCount; ++i) {
        Material& material = materials[i];
        // An earlier texture is dropped without being deleted: textures live for the whole run.
        material.textureId = 0;
        if (!material.textureName.empty() && loader)
            material.textureId = loader(material.textureName);
    }
}
