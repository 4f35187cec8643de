// BMP decoding: a BMP file to tightly packed 24-bit RGB rows, in the order the file stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A decoded image. The first row is the first one stored in the file: for an ordinary
// (bottom-up) BMP the bottom row of the picture, for a top-down one (negative height) the top.
struct RgbImage {
    int32_t width = 0;
    int32_t height = 0;             // number of rows, positive for either row order
    std::vector<uint8_t> pixels;    // width * height * 3 bytes: red, green, blue; no padding
};

// Decodes any BMP that SDL reads (core or later headers, 1 to 32 bits, RLE, bit fields).
// On failure shows one message box, caption "Error", and returns nothing:
//   "Failed to open DIB file <path>.\n"  the file cannot be opened or read, or is empty
//   "Unknown DIB file format."           not "BM", an unknown header size, or undecodable
//   "Image file conversion error."       the conversion to 24 bits fails
//   "Out of memory."                     an allocation fails
std::optional<RgbImage> decodeBmp(const char* path);
