// Texture loading: the data/ folder's BMP files uploaded as GL textures.
#include "model/texture.h"

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "files/read_file.h"
#include "model/texture_path.h"
#include "platform/gl_context.h"
#include "platform/message_box.h"

namespace {

void reportRefusal(const files::ReadError& error) {
    // A missing texture is left untextured without a word, as it always was.
    if (!error.missing) std::fprintf(stderr, "Cannot read %s\n", error.text().c_str());
}

// Decodes the file just checked, read through the same open: nothing swapped in under its
// name afterwards is read. A read that fails gives the decoder no bytes, and so its message
// for a file that cannot be read. What the decoder says is shown in a box.
std::optional<RgbImage> decodeChecked(const files::OpenFile& file, const BmpLimits& limits) {
    std::vector<uint8_t> bytes;
    files::ReadError error;
    if (!files::readAll(file, bytes, error)) {
        reportRefusal(error);
        bytes.clear();
    }
    BmpResult decoded = decodeBmp(bytes, file.path(), limits);
    if (!decoded.image) showMessageBox("Error", decoded.error.c_str(), MessageIcon::Error);
    return std::move(decoded.image);
}

// What the current GL context takes: no side over GL_MAX_TEXTURE_SIZE (GL 1.1 guarantees 64).
BmpLimits glTextureLimits() {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    BmpLimits limits;
    if (maxSide > 0) limits.maxSide = maxSide;
    return limits;
}

// The BMP that textureName names, opened so that no link leads out of data/.
std::optional<RgbImage> loadTextureImage(const std::string& textureFolder,
                                         const std::string& textureName, const BmpLimits& limits) {
    const std::optional<std::filesystem::path> path =
        resolveTexturePath(textureFolder, textureName);
    if (!path) return std::nullopt;
    files::OpenFile file;
    files::ReadError error;
    const std::string relative = path->lexically_relative(textureFolder).string();
    if (!files::openBeneath(textureFolder, relative, kMaxTextureBytes, file, error)) {
        reportRefusal(error);
        return std::nullopt;
    }
    return decodeChecked(file, limits);
}

}  // namespace

TextureLoader textureLoaderFor(const std::string& dataDir) {
    return [dataDir](const std::string& textureName) { return loadTexture(dataDir, textureName); };
}

uint32_t loadTexture(const std::string& dataDir, const std::string& textureName) {
    if (textureName.empty() || !glContextIsCurrent()) return 0;
    const std::optional<RgbImage> image = loadTextureImage(dataDir, textureName, glTextureLimits());
    if (!image || image->pixels.empty()) return 0;

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed tight; under GL's default 4-byte alignment a row of width * 3 bytes that
    // is not a multiple of 4 would be read past its end. The setting is put back afterwards.
    GLint unpackAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image->width, image->height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}
