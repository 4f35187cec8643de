// Textures: the BMP pictures that the models' materials name, read from data/ and decoded once
// each, with no GL. Uploading them is model/uploaded_scene.h's.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/bmp_decoder.h"
#include "model/model.h"

// The largest BMP read, as large a picture as GL 1.1 drivers commonly take.
constexpr uint64_t kMaxTextureBytes = kMaxBmpFileBytes;

// One texture file: its picture, or the decoder's message that says why there is none.
struct TexturePicture {
    std::string path;  // as opened, under the data folder
    std::optional<RgbImage> image;
    std::string error;  // the message to show once there is a window, when there is no image
};

// The pictures the materials of a scene name, each file read and decoded once however many
// materials, models or spellings of its name lead to it.
class TexturePictures {
public:
    // Reads the picture that textureName names under dataDir (see resolveTexturePath), unless
    // a name already read leads to the same file. An empty, missing or refused name gives
    // none. The file is opened beneath dataDir (files::openBeneath): a symbolic link out of it,
    // or anything but a regular file of at most kMaxTextureBytes, is refused with a line on
    // stderr (a missing file without one). It is read through that open, so what was checked
    // is what is decoded, within BmpLimits' pixel budget; each side is GL's to judge at upload.
    // dataDir is the game's data folder, wherever it was started from.
    void read(const std::string& dataDir, const std::string& textureName);
    // read() for each material of `model`, in order.
    void readAll(const std::string& dataDir, const Model& model);

    // The picture textureName led to, or null when it led to none (or was never read).
    const TexturePicture* find(const std::string& textureName) const;
    // Every file read, in the order first named.
    const std::vector<TexturePicture>& pictures() const { return pictures_; }
    // The index in pictures() that textureName led to, or -1.
    int32_t indexOf(const std::string& textureName) const;

private:
    std::vector<TexturePicture> pictures_;
    std::map<std::string, int32_t> byName_;  // every name read: its picture, or -1
    std::map<std::string, int32_t> byFile_;  // every file decoded, as resolved: its picture
};
