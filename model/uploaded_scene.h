// The scene in GL: made from a LoadedScene once a context is current, deleted with it while
// that context still is. A texture for each picture GL can take, made once however many
// materials name it; each model's triangle corners in one vertex array, kept in memory.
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

// One corner of a triangle as GL draws it, in the order of GL_T2F_N3F_V3F: 32 bytes, so that
// the three arrays interleave in one block with one stride.
struct DrawnCorner {
    float texCoord[2];
    float normal[3];
    float position[3];
};

// Where a mesh's corners lie among its model's, in the order they are drawn.
struct MeshCorners {
    int32_t first = 0;
    int32_t count = 0;
};

// A model ready to draw: the texture of each material and every mesh's triangle corners laid out
// once, at upload, in one client-side vertex array, each distinct corner once and drawn by index
// (glDrawElements), or every corner in order (glDrawArrays) when more than a 16-bit index
// reaches are distinct. Nothing of it lives in GL but the textures, and nothing is read back
// from GL: the caller says what state it draws in.
class GlModel {
public:
    // Lays out the corners, mesh after mesh, each triangle's corners in order. `model` must
    // outlive this; `textures` has one entry per material (0: untextured).
    GlModel(const Model& model, std::vector<uint32_t> textures);
    GlModel(const GlModel&) = delete;
    GlModel& operator=(const GlModel&) = delete;

    // Sends every mesh to GL with its material (model_draw.cpp). A mesh without a material only
    // turns texturing off, keeping the GL material of the one before. `texturing` is whether
    // GL_TEXTURE_2D is on as the caller leaves it; it is so again afterwards. The vertex,
    // normal and texture coordinate arrays are turned on for the draw and off after it.
    void draw(bool texturing) const;
    // As draw, adding its colour onto the picture: blend (GL_SRC_ALPHA, GL_ONE), then blending off.
    void drawAdditive(bool texturing) const;

    uint32_t texture(int32_t material) const { return textures_[static_cast<size_t>(material)]; }
    // The corners in the order they are drawn, mesh after mesh; and each mesh's range in them.
    int32_t cornerCount() const { return cornerCount_; }
    const DrawnCorner& corner(int32_t i) const;
    const std::vector<MeshCorners>& meshCorners() const { return meshCorners_; }
    // The distinct corners, which GL transforms and lights once each; as many as cornerCount()
    // when they could not be indexed.
    size_t vertexCount() const { return vertices_.size(); }

private:
    void drawMeshes() const;

    const Model& model_;
    std::vector<uint32_t> textures_;
    int32_t cornerCount_ = 0;
    std::vector<DrawnCorner> vertices_;
    std::vector<uint16_t> indices_;  // by corner, into vertices_; empty: vertices_ are the corners
    std::vector<MeshCorners> meshCorners_;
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
