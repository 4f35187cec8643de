// BMP decoding from memory: the file and information headers, the palette, then the rows
// (bmp_rows.cpp) and their pixels in RGB.
//
// What is accepted, and the pixels each file gives, are those of the SDL_LoadBMP the game
// decoded with before, so that every picture already made looks as it did: header fields cut
// short by the end of the file read as the bytes there are, palettes start white, a pixel
// format is known only for the masks listed in bmp_rows.cpp.
#include "model/bmp_decoder.h"

#include <algorithm>
#include <new>

#include "files/read_file.h"
#include "model/bmp_rows.h"

namespace {

constexpr uint64_t kFileHeaderSize = 14;        // "BM", file size, reserved, pixel offset
constexpr uint64_t kHeaderFieldsEnd = 14 + 12;  // through the core header's last field
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kOs2HeaderSize = 64;  // OS/2 2: nothing after its first 40 bytes is read
// Larger files are refused as memory that will not be had, as they always were.
constexpr uint64_t kMaxFileBytes = 0x7FFFFFFF;

bool knownHeaderSize(uint32_t size) {
    // Core (12), information (40), its bit-field extensions (52, 56), OS/2 2 (64), V4, V5.
    for (uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (size == known) return true;
    }
    return false;
}

uint32_t littleEndian(const uint8_t* p, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
}

// Where the pixels of a DIB without its file header would start once the 14 bytes are put
// back: after the header, the three or four bit-field masks that follow a 40-byte header with
// BI_BITFIELDS or BI_ALPHABITFIELDS, and the palette (3-byte entries after a core header,
// 4-byte ones otherwise; 2^bits of them unless the header counts them). Nothing when the
// bytes do not start with a header known here.
std::optional<uint64_t> bareDibPixelOffset(const uint8_t* dib, size_t size) {
    if (size < kCoreHeaderSize || (dib[0] == 'B' && dib[1] == 'M')) return std::nullopt;
    const uint32_t headerSize = littleEndian(dib, 4);
    if (!knownHeaderSize(headerSize)) return std::nullopt;
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && size < 36) return std::nullopt;  // through the count of colours used
    const uint32_t bits = littleEndian(dib + (core ? 10 : 14), 2);
    const uint32_t compression = core ? bmp::kRgb : littleEndian(dib + 16, 4);
    uint64_t masks = 0;
    if (headerSize == kInfoHeaderSize && compression == bmp::kBitFields) masks = 12;
    if (headerSize == kInfoHeaderSize && compression == bmp::kAlphaBitFields) masks = 16;
    uint64_t colours = core ? 0 : littleEndian(dib + 32, 4);
    if (colours == 0 && bits <= 8) colours = uint64_t{1} << bits;
    const uint64_t offset = kFileHeaderSize + headerSize + masks + colours * (core ? 3 : 4);
    if (offset > UINT32_MAX) return std::nullopt;  // more than the file header can say
    return offset;
}

// The headers' fields, as read.
struct Header {
    uint64_t pixelOffset = 0;
    uint32_t size = 0;
    int64_t width = 0;
    int64_t height = 0;  // negative: rows stored top-down
    uint32_t bits = 0;
    uint32_t compression = bmp::kRgb;
    uint32_t coloursUsed = 0;
    uint32_t masks[4] = {};  // red, green, blue, alpha; zero unless given
};

Header readHeader(const bmp::FileBytes& file) {
    Header h;
    h.pixelOffset = file.field(10, 4);
    h.size = file.field(14, 4);
    if (h.size == kCoreHeaderSize) {
        h.width = file.field(18, 2);
        h.height = file.field(20, 2);
        h.bits = file.field(24, 2);
        return h;
    }
    h.width = static_cast<int32_t>(file.field(18, 4));
    h.height = static_cast<int32_t>(file.field(22, 4));
    h.bits = file.field(28, 2);
    h.compression = file.field(30, 4);
    h.coloursUsed = file.field(46, 4);
    // The masks follow the 40 bytes, inside a 52- or 56-byte header or just after a 40-byte
    // one; read only for BI_BITFIELDS, the alpha mask only from a header that has it.
    if (h.size != kOs2HeaderSize && h.compression == bmp::kBitFields) {
        for (int i = 0; i < 3; ++i) h.masks[i] = file.field(54 + 4 * static_cast<uint64_t>(i), 4);
        if (h.size >= 56) h.masks[3] = file.field(66, 4);
    }
    return h;
}

// Whether the picture the header claims is within the limits: checked before any memory is
// set aside for it. A side of 0 or less is left for the decoding to refuse.
bool withinLimits(const Header& h, const BmpLimits& limits) {
    const int64_t height = h.height < 0 ? -h.height : h.height;
    return h.width <= limits.maxSide && height <= limits.maxSide &&
           h.width * height <= limits.maxPixels;
}

// The palette of an indexed picture: 256 entries, white where the file gives none, of which
// the first `count` are the picture's. Entries are blue, green, red (and a reserved byte after
// any header but the core one).
bmp::Palette readPalette(const bmp::FileBytes& file, const Header& h) {
    bmp::Palette palette;
    palette.colours.fill({255, 255, 255});
    palette.count = h.coloursUsed == 0 || h.coloursUsed > 256 ? 256 : h.coloursUsed;
    const uint64_t entrySize = h.size == kCoreHeaderSize ? 3 : 4;
    const uint64_t start = kFileHeaderSize + h.size;
    for (uint32_t i = 0; i < palette.count; ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            const uint64_t at = start + i * entrySize + static_cast<uint64_t>(channel);
            if (at < file.size()) palette.colours[i][2 - channel] = file[at];
        }
    }
    return palette;
}

// The rows of a picture whose headers have been read: its pixel format from the bits and
// masks (1, 2 and 4 bits spread to a byte each), its palette, its rows, then RGB.
BmpResult decodePixels(const bmp::FileBytes& file, const Header& h) {
    const int32_t width = static_cast<int32_t>(h.width);
    const int64_t rows = h.height < 0 ? -h.height : h.height;
    int packedBits = 0;  // 1, 2 or 4: bits a pixel, several to a byte; 0: a byte or more each
    uint32_t bits = h.bits;
    if (bits == 1 || bits == 2 || bits == 4) {
        packedBits = static_cast<int>(bits);
        bits = 8;
    }
    uint32_t masks[4] = {h.masks[0], h.masks[1], h.masks[2], h.masks[3]};
    if (h.compression == bmp::kRgb) bmp::defaultMasks(bits, masks);
    const std::optional<bmp::PixelFormat> format = bmp::pixelFormat(bits, masks);
    if (!format) return {std::nullopt, kBmpUnknownFormat};

    bmp::Rows surface(width, static_cast<int32_t>(rows), format->bytesPerPixel);
    bmp::Palette palette;
    uint32_t coloursUsed = h.coloursUsed;  // what packed pixels are checked against
    if (format->indexed) {
        palette = readPalette(file, h);
        coloursUsed = palette.count;
    }
    bmp::RowSource source{file.from(h.pixelOffset), packedBits, coloursUsed, format->indexed};
    const bool read = h.compression == bmp::kRle8 || h.compression == bmp::kRle4
                          ? bmp::readRle(source.in, h.compression == bmp::kRle8, surface)
                          : bmp::readRows(source, h.height < 0, surface);
    if (!read) return {std::nullopt, kBmpUnknownFormat};
    // Rows are kept top first; the file's order is bottom first unless the header's height is
    // negative (a core header's is unsigned, so always bottom-up).
    const bool bottomUp = h.size == kCoreHeaderSize || h.height >= 0;
    return {bmp::toRgb(surface, *format, palette, bottomUp), {}};
}

BmpResult decodeFile(const bmp::FileBytes& file, const BmpLimits& limits) {
    if (file.size() < kHeaderFieldsEnd || file[0] != 'B' || file[1] != 'M' ||
        !knownHeaderSize(file.field(14, 4))) {
        return {std::nullopt, kBmpUnknownFormat};
    }
    const Header h = readHeader(file);
    if (!withinLimits(h, limits)) return {std::nullopt, kBmpUnknownFormat};
    if (file.size() > kMaxFileBytes) return {std::nullopt, kBmpOutOfMemory};
    if (h.width <= 0 || h.height == 0) return {std::nullopt, kBmpUnknownFormat};
    try {
        return decodePixels(file, h);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, kBmpOutOfMemory};
    }
}

}  // namespace

std::string bmpOpenFailedText(const std::string& name) {
    return "Failed to open DIB file " + name + ".\n";
}

BmpResult decodeBmp(const uint8_t* data, size_t size, const std::string& name,
                    const BmpLimits& limits) {
    if (size == 0) return {std::nullopt, bmpOpenFailedText(name)};
    const std::optional<uint64_t> pixelOffset = bareDibPixelOffset(data, size);
    if (!pixelOffset) return decodeFile(bmp::FileBytes(data, size), limits);
    // The file header it lacks: "BM", the file's size, and where the pixels start.
    uint8_t header[kFileHeaderSize] = {'B', 'M'};
    const uint64_t fileSize = std::min<uint64_t>(kFileHeaderSize + size, UINT32_MAX);
    for (int i = 0; i < 4; ++i) {
        header[2 + i] = static_cast<uint8_t>(fileSize >> (8 * i));
        header[10 + i] = static_cast<uint8_t>(*pixelOffset >> (8 * i));
    }
    return decodeFile(bmp::FileBytes(data, size, header), limits);
}

BmpResult readBmpFile(const std::string& path, const BmpLimits& limits) {
    std::vector<uint8_t> bytes;
    files::ReadError error;
    if (!files::readFile(path, kMaxBmpFileBytes, bytes, error)) bytes.clear();
    return decodeBmp(bytes, path, limits);
}
