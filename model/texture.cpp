// Texture loading: the data/ folder's BMP files uploaded as GL textures.
#include "model/texture.h"

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>

#include "model/texture_path.h"
#include "platform/gl_context.h"

namespace {

constexpr const char* kDataDir = "data";

}  // namespace

std::optional<RgbImage> loadBmp(const char* path) {
    if (path == nullptr) return std::nullopt;
    std::error_code error;
    // A folder opens for reading on Linux but not as a file on Windows: treat it as missing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) return std::nullopt;
    std::fclose(file);
    return decodeBmp(path);
}

uint32_t loadTexture(const std::string& textureName) {
    if (textureName.empty() || !glContextIsCurrent()) return 0;
    const std::optional<std::filesystem::path> path = resolveTexturePath(kDataDir, textureName);
    if (!path) return 0;
    const std::optional<RgbImage> image = loadBmp(path->c_str());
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
