// The tests' BMP writer.
#include "bmp_writer.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Little-endian, low byte first: 0x1234 gives 0x34 then 0x12. Only the low 16 bits of v are
// written.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Colours in the order first met scanning the stored rows; a colour's index here becomes its pixel
// byte. Over 256 colours throws, since a byte cannot index them.
std::vector<Rgb> paletteOf(const BmpPicture& picture) {
    std::vector<Rgb> palette;
    for (const auto& row : picture.storedRows) {
        for (const Rgb& c : row) {
            if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
        }
    }
    if (palette.size() > 256) throw std::invalid_argument("too many colours for 8 bits");
    // A core header's palette has all 2^bits entries.
    if (picture.header == BmpHeader::Core) palette.resize(256, Rgb{0, 0, 0});
    return palette;
}

// The width comes from the first row, so a picture with no rows throws. A core header is 12 bytes
// with 16-bit width and height; the others are 40 or 108 bytes.
std::vector<uint8_t> bitmapHeader(const BmpPicture& picture, size_t paletteEntries) {
    const auto width = static_cast<uint32_t>(picture.storedRows.at(0).size());
    const auto rows = static_cast<int32_t>(picture.storedRows.size());
    std::vector<uint8_t> h;
    if (picture.header == BmpHeader::Core) {
        put32(h, 12);
        put16(h, width);
        put16(h, static_cast<uint32_t>(rows));
        put16(h, 1);
        put16(h, static_cast<uint32_t>(picture.bitsPerPixel));
        return h;
    }
    put32(h, picture.header == BmpHeader::V4 ? 108 : 40);
    put32(h, width);
    // A negative height marks rows stored top to bottom; the core header has no way to say this.
    put32(h, static_cast<uint32_t>(picture.topDown ? -rows : rows));
    put16(h, 1);
    put16(h, static_cast<uint32_t>(picture.bitsPerPixel));
    put32(h, 0);  // uncompressed
    put32(h, 0);  // image size: may be 0 when uncompressed
    // 2835 pixels per metre, about 72 per inch, horizontally and vertically.
    put32(h, 2835);
    put32(h, 2835);
    // Colours used: the palette size for 8 bits, 0 for 24 bits, which has no table.
    put32(h, static_cast<uint32_t>(paletteEntries));
    put32(h, 0);
    if (picture.header == BmpHeader::V4) h.resize(108, 0);  // masks, colour space: unused here
    return h;
}

}  // namespace

// The file is the 14-byte file header, then the bitmap header, the colour table and the padded
// pixel rows, in that order.
std::vector<uint8_t> writeBmp(const BmpPicture& picture) {
    const bool paletted = picture.bitsPerPixel == 8;
    const std::vector<Rgb> palette = paletted ? paletteOf(picture) : std::vector<Rgb>{};
    const std::vector<uint8_t> header = bitmapHeader(picture, palette.size());
    std::vector<uint8_t> table;
    for (const Rgb& c : palette) {
        // Table entries are blue, green, red; all but the core header add a fourth zero byte.
        table.insert(table.end(), {c.b, c.g, c.r});
        if (picture.header != BmpHeader::Core) table.push_back(0);
    }
    std::vector<uint8_t> pixels;
    for (const auto& row : picture.storedRows) {
        for (const Rgb& c : row) {
            if (paletted) {
                // The colour is always found, as the palette was built from these same pixels.
                pixels.push_back(static_cast<uint8_t>(std::find(palette.begin(), palette.end(), c) -
                                                      palette.begin()));
            } else {
                pixels.insert(pixels.end(), {c.b, c.g, c.r});
            }
        }
        while (pixels.size() % 4 != 0) pixels.push_back(0);  // rows end on 4 bytes
    }
    // Pixel data starts after the file header, bitmap header and table: 24 bits with an
    // information header gives 14 + 40 = 54.
    const auto offset = static_cast<uint32_t>(14 + header.size() + table.size());
    std::vector<uint8_t> file = {'B', 'M'};
    // The whole file's size; the next field is the two reserved 16-bit words, written as one zero.
    put32(file, offset + static_cast<uint32_t>(pixels.size()));
    put32(file, 0);
    put32(file, offset);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), table.begin(), table.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Red, green, blue per pixel, in stored-row order, unlike the file's blue-first bytes and padded
// rows.
std::vector<uint8_t> packedRgb(const BmpPicture& picture) {
    std::vector<uint8_t> out;
    for (const auto& row : picture.storedRows) {
        for (const Rgb& c : row) out.insert(out.end(), {c.r, c.g, c.b});
    }
    return out;
}
