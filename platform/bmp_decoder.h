// BMP decoding: a BMP file to tightly packed 24-bit RGB rows, in the order the file stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A decoded image. The first row is the first one stored in the file: for an ordinary
// (bottom-up) BMP the bottom row of the picture, for a top-down one (negative height) the top.
struct RgbImage {
    int32_t width = 0;
    int32_t height = 0;           // number of rows, positive for either row order
    std::vector<uint8_t> pixels;  // width * height * 3 bytes: red, green, blue; no padding
};

// The largest picture decoded. A header may claim any size in a few bytes, and the decoder
// would set aside (and zero) memory for all of it before reading a pixel: 12.9 GB for a
// 65535 x 65535 header. The size is checked from the header first.
struct BmpLimits {
    static constexpr int32_t kDefaultMaxSide = 4096;  // what GL 1.1 drivers commonly take
    // 4096 x 4096 pixels: 48 MiB once decoded to RGB, whatever their shape.
    static constexpr int64_t kDefaultMaxPixels = int64_t{4096} * 4096;

    int32_t maxSide = kDefaultMaxSide;  // widest and tallest: GL_MAX_TEXTURE_SIZE where known
    int64_t maxPixels = kDefaultMaxPixels;
};

// Decodes any BMP that SDL reads (core or later headers, 1 to 32 bits, RLE, bit fields), with
// or without its 14-byte file header (a bare DIB, as the clipboard holds one, decodes as the
// same file with it). `name` stands for the file in messages. On failure shows one message
// box, caption "Error", and returns nothing:
//   "Failed to open DIB file <name>.\n"  no bytes (an empty file, or one that could not be read)
//   "Unknown DIB file format."           neither "BM" nor a bare DIB, an unknown header
//                                        size, larger than `limits`, or undecodable
//   "Image file conversion error."       the conversion to 24 bits fails
//   "Out of memory."                     an allocation fails
std::optional<RgbImage> decodeBmp(const std::vector<uint8_t>& bytes, const char* name,
                                  const BmpLimits& limits = {});

// As above for the file at `path`, read whole when it is a regular file ("Failed to open DIB
// file <path>.\n" when it is not, or cannot be read). For tools and tests: the game reads its
// textures through files/ (see model/texture.h) and decodes the bytes.
std::optional<RgbImage> decodeBmp(const char* path, const BmpLimits& limits = {});
