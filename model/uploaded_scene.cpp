// Uploading a loaded scene: its pictures made GL textures, its models given their textures and
// vertex arrays (model_draw.cpp); all of it deleted again with the scene.
#include "model/uploaded_scene.h"

#include <GL/gl.h>

#include <utility>

namespace {

constexpr GLint kGlDefaultUnpackAlignment = 4;

// What the current context takes a side: GL_MAX_TEXTURE_SIZE (GL 1.1 guarantees 64).
int32_t glMaxTextureSide() {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    return maxSide > 0 ? maxSide : BmpLimits::kDefaultMaxSide;
}

uint32_t upload(const RgbImage& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed tight; under GL's default 4-byte alignment a row of width * 3 bytes that
    // is not a multiple of 4 would be read past its end. GL's default is put back afterwards,
    // known rather than read back from GL: nothing else in the program changes it. GL_RGB, not
    // 3, as the internal format: GL 1.1 takes both alike, WebGL only GL_RGB.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, kGlDefaultUnpackAlignment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

}  // namespace

GlTextures::GlTextures(const TexturePictures& pictures, std::vector<std::string>& messages)
    : pictures_(pictures) {
    const int32_t maxSide = glMaxTextureSide();
    for (const TexturePicture& picture : pictures.pictures()) {
        uint32_t name = 0;
        if (!picture.image) {
            messages.push_back(picture.error);
        } else if (picture.image->width > maxSide || picture.image->height > maxSide) {
            // Uploaded, it would be a GL error and an empty texture.
            messages.push_back(kBmpUnknownFormat);
        } else if (!picture.image->pixels.empty()) {
            name = upload(*picture.image);
        }
        names_.push_back(name);
    }
}

GlTextures::~GlTextures() {
    for (uint32_t name : names_) {
        if (name != 0) glDeleteTextures(1, &name);
    }
}

uint32_t GlTextures::forName(const std::string& textureName) const {
    const int32_t index = pictures_.indexOf(textureName);
    return index < 0 ? 0 : names_[static_cast<size_t>(index)];
}

UploadedScene::UploadedScene(const LoadedScene& scene, std::vector<std::string>& messages)
    : textures(scene.textures, messages) {
    const SceneRoles<Model> loaded = sceneRoles<Model>();
    const SceneRoles<GlModel> uploaded = sceneRoles<GlModel>();
    for (size_t i = 0; i < loaded.size(); ++i) {
        const std::unique_ptr<Model>& model = scene.models.*loaded[i].first;
        if (!model) continue;
        std::vector<uint32_t> materialTextures;
        for (int32_t m = 0; m < model->materialCount; ++m) {
            materialTextures.push_back(textures.forName(model->materials[m].textureName));
        }
        models.*uploaded[i].first = std::make_unique<GlModel>(*model, std::move(materialTextures));
    }
}
