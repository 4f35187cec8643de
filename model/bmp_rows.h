// The BMP decoder's inner parts (model/bmp_decoder.cpp): the file's bytes by position, the
// pixel formats, the rows as stored (raw, packed or RLE) and their conversion to RGB.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/bmp_decoder.h"
#include "model/byte_cursor.h"

namespace bmp {

// Compression codes of the information header.
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

// The file's bytes by position, with the 14-byte file header put back in front of a bare DIB.
class FileBytes {
public:
    static constexpr uint64_t kHeaderSize = 14;

    FileBytes(const uint8_t* data, size_t size, const uint8_t* putBackHeader = nullptr)
        : data_(data), size_(size), header_(putBackHeader) {}

    uint64_t size() const { return size_ + (header_ ? kHeaderSize : 0); }
    uint8_t operator[](uint64_t at) const;  // at < size()
    // A little-endian field of `width` bytes at `at`; bytes past the end read as zero.
    uint32_t field(uint64_t at, int width) const;
    // The bytes from `at` (clamped to the end) onwards; `at` lies past any header put back.
    ByteCursor from(uint64_t at) const;

private:
    const uint8_t* data_;
    size_t size_;
    const uint8_t* header_;
};

// How a row's pixels are stored once 1-, 2- and 4-bit ones are spread to a byte each.
struct PixelFormat {
    int bytesPerPixel = 1;
    bool indexed = false;    // a palette index a byte
    uint32_t masks[3] = {};  // red, green, blue within the little-endian pixel, when not indexed
};

// The masks a BI_RGB picture of `bits` bits a pixel implies (none below 15 bits).
void defaultMasks(uint32_t bits, uint32_t masks[4]);

// The format of `bits` (8, 12, 15, 16, 24 or 32) and masks (red, green, blue, alpha; all zero
// for a format's default), or nothing for a combination that is not decoded.
std::optional<PixelFormat> pixelFormat(uint32_t bits, const uint32_t masks[4]);

struct Palette {
    std::array<std::array<uint8_t, 3>, 256> colours{};  // red, green, blue
    uint32_t count = 0;  // the picture's own; an index beyond them is black
};

// The picture's pixels as stored, top row first, each row padded to 4 bytes; zero where the
// file sets nothing (an RLE picture need not set every pixel).
struct Rows {
    Rows(int32_t width, int32_t height, int bytesPerPixel);

    int32_t width;
    int32_t height;
    int bytesPerPixel;
    size_t pitch;
    std::vector<uint8_t> bytes;
};

// Where the rows come from and how they are checked.
struct RowSource {
    ByteCursor in;         // from the pixel offset on
    int packedBits;        // 1, 2 or 4 for pixels packed several to a byte, else 0
    uint32_t coloursUsed;  // an index at or beyond it is an error (a packed one always)
    bool indexed;
};

// Uncompressed rows: each stored row padded to 4 bytes, bottom row first unless topDown.
// False when the file ends within a row or a pixel is beyond the palette.
bool readRows(RowSource& source, bool topDown, Rows& rows);

// RLE8 or RLE4 runs, bottom row first; false unless they end with an end-of-bitmap code.
bool readRle(ByteCursor& in, bool rle8, Rows& rows);

// The rows in RGB, bottom row first when bottomUp, else top first.
RgbImage toRgb(const Rows& rows, const PixelFormat& format, const Palette& palette, bool bottomUp);

}  // namespace bmp
