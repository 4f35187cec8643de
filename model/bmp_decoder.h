// BMP decoding: a BMP file's bytes to tightly packed 24-bit RGB rows, in the order the file
// stores them, or the message that says why not. No window system, no GL: whoever decodes
// shows the message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A decoded image. The first row is the first one stored in the file: for an ordinary
// (bottom-up) BMP the bottom row of the picture, for a top-down one (negative height) the top.
struct RgbImage {
    int32_t width = 0;
    int32_t height = 0;           // number of rows, positive for either row order
    std::vector<uint8_t> pixels;  // width * height * 3 bytes: red, green, blue; no padding
};

// The largest picture decoded. A header may claim any size in a few bytes, and the decoder
// would set aside memory for all of it before reading a pixel: 12.9 GB for a 65535 x 65535
// header. The size is checked from the header first.
struct BmpLimits {
    static constexpr int32_t kDefaultMaxSide = 4096;  // what GL 1.1 drivers commonly take
    // 4096 x 4096 pixels: 48 MiB once decoded to RGB, whatever their shape.
    static constexpr int64_t kDefaultMaxPixels = int64_t{4096} * 4096;

    int32_t maxSide = kDefaultMaxSide;  // widest and tallest: GL_MAX_TEXTURE_SIZE where known
    int64_t maxPixels = kDefaultMaxPixels;
};

// A decoded image, or the message to show the user instead (caption "Error").
struct BmpResult {
    std::optional<RgbImage> image;
    std::string error;  // empty when there is an image
};

// The messages, word for word as players have always seen them.
inline constexpr char kBmpUnknownFormat[] = "Unknown DIB file format.";
inline constexpr char kBmpOutOfMemory[] = "Out of memory.";

// "Failed to open DIB file <name>.\n": no bytes to decode.
std::string bmpOpenFailedText(const std::string& name);

// Decodes a BMP: core (12-byte), information (40) and later headers (52, 56, 64, V4, V5);
// 1, 2, 4 and 8 bits with a palette, RLE8 and RLE4, 12 to 32 bits with bit fields; either row
// order. With or without its 14-byte file header: a bare DIB (as the clipboard holds one)
// decodes as the same file with it. `name` stands for the file in the messages:
//   bmpOpenFailedText(name)  no bytes (an empty file, or one that could not be read)
//   kBmpUnknownFormat        neither "BM" nor a bare DIB, an unknown header size, larger
//                            than `limits`, or undecodable
//   kBmpOutOfMemory          an allocation fails
BmpResult decodeBmp(const uint8_t* data, size_t size, const std::string& name,
                    const BmpLimits& limits = {});

inline BmpResult decodeBmp(const std::vector<uint8_t>& bytes, const std::string& name,
                           const BmpLimits& limits = {}) {
    return decodeBmp(bytes.data(), bytes.size(), name, limits);
}

// The largest BMP file read: room for a 4096 x 4096 picture at 24 bits (48 MiB); the game's
// own are under 200 KB.
constexpr uint64_t kMaxBmpFileBytes = uint64_t{64} << 20;

// decodeBmp of the file at `path`, read whole when it is a regular file of at most
// kMaxBmpFileBytes (bmpOpenFailedText(path) when it is not, or cannot be read). For tools and
// tests: the game reads its textures beneath data/ (model/texture.h).
BmpResult readBmpFile(const std::string& path, const BmpLimits& limits = {});
