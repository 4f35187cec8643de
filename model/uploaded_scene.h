// The scene in GL: made from a LoadedScene once a context is current, deleted with it while
// that context still is. A texture for each picture GL can take, made once however many
// materials name it; display lists for each model's meshes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/scene_models.h"
#include "model/texture.h"

// The GL textures of a scene's pictures, by picture.
class GlTextures {
public:
    // Uploads every decoded picture no wider or taller than GL_MAX_TEXTURE_SIZE. `messages`
    // receives, in the pictures' order, what the player is to be told about each that gives
    // no texture: the decoder's message, or kBmpUnknownFormat for one larger than GL takes.
    GlTextures(const TexturePictures& pictures, std::vector<std::string>& messages);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The texture textureName led to, or 0 for none.
    uint32_t forName(const std::string& textureName) const;
    // Every texture made, 0 for a picture that gave none.
    const std::vector<uint32_t>& names() const { return names_; }

private:
    const TexturePictures& pictures_;
    std::vector<uint32_t> names_;  // by picture
};

// A model ready to draw: the texture of each material and a display list for each mesh.
class GlModel {
public:
    // Compiles the lists in the current context. `model` must outlive this; `textures` has one
    // entry per material (0: untextured).
    GlModel(const Model& model, std::vector<uint32_t> textures);
    ~GlModel();
    GlModel(const GlModel&) = delete;
    GlModel& operator=(const GlModel&) = delete;

    // Sends every mesh to GL with its material (model_draw.cpp). A mesh without a material only
    // turns texturing off, keeping the GL material of the one before; texturing is left as it
    // was found.
    void draw() const;
    // As draw, adding its colour onto the picture: blend (GL_SRC_ALPHA, GL_ONE), then blending off.
    void drawAdditive() const;

    uint32_t texture(int32_t material) const { return textures_[static_cast<size_t>(material)]; }
    // The first of the meshes' display lists; 0 when none could be made (then every draw sends
    // the triangles from memory).
    uint32_t meshLists() const { return meshLists_; }

private:
    void drawMeshes() const;

    const Model& model_;
    std::vector<uint32_t> textures_;
    uint32_t meshLists_ = 0;
    int32_t listCount_ = 0;
};

// The nine models of a loaded scene and their textures, in GL.
class UploadedScene {
public:
    // Uploads `scene`, which must outlive this, into the current context; `messages` as for
    // GlTextures.
    UploadedScene(const LoadedScene& scene, std::vector<std::string>& messages);

    GlTextures textures;
    SceneSlots<GlModel> models;  // a slot empty in the loaded scene stays empty
};
