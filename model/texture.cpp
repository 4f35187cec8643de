// Texture pictures: the data/ folder's BMP files, each found, opened beneath data/, read and
// decoded once.
#include "model/texture.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

#include "files/read_file.h"
#include "model/texture_path.h"

namespace {

// Sides are not limited here: GL_MAX_TEXTURE_SIZE is known only once there is a context, and
// the upload refuses a picture wider or taller than it. The pixel budget still bounds memory.
constexpr BmpLimits kTextureLimits{std::numeric_limits<int32_t>::max(),
                                   BmpLimits::kDefaultMaxPixels};

void reportRefusal(const files::ReadError& error) {
    // A missing texture is left untextured without a word, as it always was.
    if (!error.missing) std::fprintf(stderr, "Cannot read %s\n", error.text().c_str());
}

// Decodes the file just checked, read through the same open: nothing swapped in under its
// name afterwards is read. A read that fails gives the decoder no bytes, and so its message
// for a file that cannot be read.
TexturePicture decodeChecked(const files::OpenFile& file) {
    std::vector<uint8_t> bytes;
    files::ReadError error;
    if (!files::readAll(file, bytes, error)) {
        reportRefusal(error);
        bytes.clear();
    }
    BmpResult decoded = decodeBmp(bytes, file.path(), kTextureLimits);
    return {file.path(), std::move(decoded.image), std::move(decoded.error)};
}

}  // namespace

void TexturePictures::read(const std::string& dataDir, const std::string& textureName) {
    if (byName_.count(textureName) != 0) return;
    int32_t& index = byName_[textureName];
    index = -1;
    const std::optional<std::filesystem::path> path = resolveTexturePath(dataDir, textureName);
    if (!path) return;
    const auto sameFile = byFile_.find(path->string());
    if (sameFile != byFile_.end()) {
        index = sameFile->second;
        return;
    }
    files::OpenFile file;
    files::ReadError error;
    const std::string relative = path->lexically_relative(dataDir).string();
    if (!files::openBeneath(dataDir, relative, kMaxTextureBytes, file, error)) {
        reportRefusal(error);
        return;
    }
    pictures_.push_back(decodeChecked(file));
    index = static_cast<int32_t>(pictures_.size() - 1);
    byFile_[path->string()] = index;
}

void TexturePictures::readAll(const std::string& dataDir, const Model& model) {
    for (int32_t i = 0; i < model.materialCount; ++i) {
        if (!model.materials[i].textureName.empty()) read(dataDir, model.materials[i].textureName);
    }
}

int32_t TexturePictures::indexOf(const std::string& textureName) const {
    const auto found = byName_.find(textureName);
    return found == byName_.end() ? -1 : found->second;
}

const TexturePicture* TexturePictures::find(const std::string& textureName) const {
    const int32_t index = indexOf(textureName);
    return index < 0 ? nullptr : &pictures_[static_cast<size_t>(index)];
}
