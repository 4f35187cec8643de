// libFuzzer target: the .ms3d reader on arbitrary bytes. Whatever it accepts must be safe to
// draw, so every accepted model is walked the way the drawing walks it (under ASan).
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/model.h"

namespace {

// An accepted model holds numbers only: a NaN or an infinity would reach GL.
float finite(float value) {
    if (!std::isfinite(value)) __builtin_trap();
    return value;
}

// Reads every vertex, texture coordinate and material that drawing would read.
float walkLikeDraw(const Model& model) {
    float sum = 0.0f;
    for (int32_t m = 0; m < model.meshCount; ++m) {
        const Mesh& mesh = model.meshes[m];
        if (mesh.materialIndex >= 0) {
            const Material& material = model.materials[mesh.materialIndex];
            sum += finite(material.shininess);
            for (int k = 0; k < 4; ++k) {
                sum += finite(material.ambient[k]) + finite(material.diffuse[k]) +
                       finite(material.specular[k]) + finite(material.emissive[k]);
            }
        }
        for (int32_t i = 0; i < mesh.triangleCount; ++i) {
            const Triangle& triangle = model.triangles[mesh.triangleIndices[i]];
            for (int corner = 0; corner < 3; ++corner) {
                const float* position = model.vertices[triangle.vertexIndices[corner]].position;
                for (int k = 0; k < 3; ++k) {
                    sum += finite(triangle.normals[corner][k]) + finite(position[k]);
                }
                sum += finite(triangle.s[corner]) + finite(triangle.t[corner]);
            }
        }
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ms3dModel model;
    // Odd-sized inputs also take the texture override path.
    const char* textureOverride = size % 2 == 1 ? "override.bmp" : nullptr;
    if (parseMs3d(data, size, textureOverride, model)) {
        volatile float sink = walkLikeDraw(model);
        (void)sink;
    } else if (model.meshCount != 0 || model.vertices != nullptr || model.materials != nullptr) {
        __builtin_trap();  // a rejected file must leave the model empty
    }
    return 0;
}
