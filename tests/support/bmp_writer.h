// Writes small BMP files for the tests: core, information or V4 header; 8 or 24 bits; either
// row order. Rows are given in the order the file stores them.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

enum class BmpHeader { Core, Info, V4 };

struct BmpPicture {
    BmpHeader header = BmpHeader::Info;
    int bitsPerPixel = 24;  // 24, or 8 with a palette of the colours used
    bool topDown = false;   // a negative height (not for a core header)
    std::vector<std::vector<Rgb>> storedRows;
};

std::vector<uint8_t> writeBmp(const BmpPicture& picture);

// The pixels a decoder should give: the stored rows, three bytes a pixel, no padding.
std::vector<uint8_t> packedRgb(const BmpPicture& picture);
