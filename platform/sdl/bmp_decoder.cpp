// BMP decoding on SDL: SDL_LoadBMP, converted to RGB24 and copied in the file's row order.
#include "platform/bmp_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>

#include "platform/message_box.h"

namespace {

constexpr size_t kFileHeaderSize = 14;        // "BM", file size, reserved, pixel offset
constexpr size_t kHeaderFieldsEnd = 14 + 12;  // through the core header's last field
constexpr uint32_t kCoreHeaderSize = 12;

void showError(const char* text) { showMessageBox("Error", text, MessageIcon::Error); }

void showOpenError(const char* path) {
    char text[4096];
    std::snprintf(text, sizeof text, "Failed to open DIB file %s.\n", path ? path : "");
    showError(text);
}

// SDL reports a failed allocation with its own fixed text.
bool sdlRanOutOfMemory() { return std::strcmp(SDL_GetError(), "Out of memory") == 0; }

bool readWholeFile(const char* path, std::vector<uint8_t>& bytes) {
    std::error_code error;
    if (path == nullptr || !std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file.seekg(0, std::ios::end)) return false;
    const std::streamoff length = file.tellg();
    if (length <= 0 || !file.seekg(0, std::ios::beg)) return false;  // nothing to map
    bytes.resize(static_cast<size_t>(length));
    file.read(reinterpret_cast<char*>(bytes.data()), length);
    return file.gcount() == length;
}

uint32_t littleEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool knownHeaderSize(uint32_t size) {
    // Core (12), information (40), its bit-field extensions (52, 56), OS/2 2 (64), V4, V5.
    for (uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (size == known) return true;
    }
    return false;
}

uint16_t littleEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Whether the picture the header claims is within the limits. SDL sets aside (and zeroes)
// the whole surface before it reads a pixel, so a few bytes could claim gigabytes. A core
// header has 16-bit unsigned sides; the later ones 32-bit signed, the height negative for
// top-down rows. A side of 0 or less is left for SDL to refuse. Needs kHeaderFieldsEnd bytes.
bool withinLimits(const std::vector<uint8_t>& bytes, const BmpLimits& limits) {
    const uint8_t* header = &bytes[kFileHeaderSize];
    const bool core = littleEndian32(header) == kCoreHeaderSize;
    const int64_t width =
        core ? littleEndian16(header + 4) : static_cast<int32_t>(littleEndian32(header + 4));
    int64_t height =
        core ? littleEndian16(header + 6) : static_cast<int32_t>(littleEndian32(header + 8));
    if (height < 0) height = -height;
    return width <= limits.maxSide && height <= limits.maxSide &&
           width * height <= limits.maxPixels;
}

// Where the pixels of a DIB without its file header would start once the 14 bytes are put
// back (SDL reads them from the offset there): after the header, the three or four bit-field
// masks that follow a 40-byte header with BI_BITFIELDS or BI_ALPHABITFIELDS, and the palette
// (3-byte entries after a core header, 4-byte ones otherwise; 2^bits of them unless the
// header counts them). Nothing when the bytes do not start with a header SDL knows.
std::optional<uint32_t> bareDibPixelOffset(const std::vector<uint8_t>& dib) {
    constexpr uint32_t kBitFields = 3, kAlphaBitFields = 6;
    if (dib.size() < kCoreHeaderSize || (dib[0] == 'B' && dib[1] == 'M')) return std::nullopt;
    const uint32_t headerSize = littleEndian32(&dib[0]);
    if (!knownHeaderSize(headerSize)) return std::nullopt;
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && dib.size() < 36) return std::nullopt;  // through the count of colours used
    const uint32_t bits = littleEndian16(&dib[core ? 10 : 14]);
    const uint32_t compression = core ? 0 : littleEndian32(&dib[16]);
    uint64_t masks = 0;
    if (headerSize == 40 && compression == kBitFields) masks = 12;
    if (headerSize == 40 && compression == kAlphaBitFields) masks = 16;
    uint64_t colours = core ? 0 : littleEndian32(&dib[32]);
    if (colours == 0 && bits <= 8) colours = uint64_t{1} << bits;
    const uint64_t offset = kFileHeaderSize + headerSize + masks + colours * (core ? 3 : 4);
    if (offset > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(offset);
}

void putLittleEndian32(uint8_t* p, uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The DIB with the file header it lacks: "BM", the file's size, and where the pixels start.
std::vector<uint8_t> withFileHeader(const std::vector<uint8_t>& dib, uint32_t pixelOffset) {
    std::vector<uint8_t> file(kFileHeaderSize + dib.size());
    file[0] = 'B';
    file[1] = 'M';
    // Read by nobody (SDL goes by the header's own fields); a file of at most 4 GiB anyway.
    const uint64_t size = std::min<uint64_t>(file.size(), UINT32_MAX);
    putLittleEndian32(&file[2], static_cast<uint32_t>(size));
    putLittleEndian32(&file[6], 0);  // reserved
    putLittleEndian32(&file[10], pixelOffset);
    std::memcpy(&file[kFileHeaderSize], dib.data(), dib.size());
    return file;
}

// Whether the rows are stored bottom-up, read from the header itself: SDL hands every image
// over top-down. A core header's height is unsigned, so it is always bottom-up.
bool storedBottomUp(const std::vector<uint8_t>& bytes) {
    if (littleEndian32(&bytes[kFileHeaderSize]) == kCoreHeaderSize) return true;
    const auto height = static_cast<int32_t>(littleEndian32(&bytes[kFileHeaderSize + 8]));
    return height >= 0;
}

SDL_Surface* decodeToRgb24(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {  // beyond what SDL's streams address
        showError("Out of memory.");
        return nullptr;
    }
    SDL_ClearError();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (decoded == nullptr) {
        showError(sdlRanOutOfMemory() ? "Out of memory." : "Unknown DIB file format.");
        return nullptr;
    }
    SDL_ClearError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(decoded);
    if (rgb == nullptr) {
        showError(sdlRanOutOfMemory() ? "Out of memory." : "Image file conversion error.");
    }
    return rgb;
}

// Copies width * 3 bytes a row, dropping the pitch's padding, in the file's row order.
std::optional<RgbImage> copyRows(SDL_Surface* rgb, bool bottomUp) {
    RgbImage image;
    image.width = rgb->w;
    image.height = rgb->h;
    const size_t rowBytes = static_cast<size_t>(rgb->w) * 3;
    try {
        image.pixels.resize(rowBytes * static_cast<size_t>(rgb->h));
    } catch (const std::bad_alloc&) {
        showError("Out of memory.");
        return std::nullopt;
    }
    const auto* source = static_cast<const uint8_t*>(rgb->pixels);
    for (int row = 0; row < rgb->h; ++row) {
        const int sourceRow = bottomUp ? rgb->h - 1 - row : row;
        std::memcpy(&image.pixels[rowBytes * static_cast<size_t>(row)],
                    source + static_cast<size_t>(sourceRow) * static_cast<size_t>(rgb->pitch),
                    rowBytes);
    }
    return image;
}

// Decodes a whole file, its 14-byte file header first.
std::optional<RgbImage> decodeFile(const std::vector<uint8_t>& bytes, const BmpLimits& limits) {
    if (bytes.size() < kHeaderFieldsEnd || bytes[0] != 'B' || bytes[1] != 'M' ||
        !knownHeaderSize(littleEndian32(&bytes[kFileHeaderSize])) || !withinLimits(bytes, limits)) {
        showError("Unknown DIB file format.");
        return std::nullopt;
    }
    SDL_Surface* rgb = decodeToRgb24(bytes);
    if (rgb == nullptr) return std::nullopt;
    SDL_LockSurface(rgb);
    std::optional<RgbImage> image = copyRows(rgb, storedBottomUp(bytes));
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return image;
}

}  // namespace

std::optional<RgbImage> decodeBmp(const std::vector<uint8_t>& bytes, const char* name,
                                  const BmpLimits& limits) {
    if (bytes.empty()) {  // nothing to decode, as a file that cannot be read
        showOpenError(name);
        return std::nullopt;
    }
    const std::optional<uint32_t> pixelOffset = bareDibPixelOffset(bytes);
    if (!pixelOffset) return decodeFile(bytes, limits);
    std::vector<uint8_t> file;
    try {
        file = withFileHeader(bytes, *pixelOffset);
    } catch (const std::bad_alloc&) {
        showError("Out of memory.");
        return std::nullopt;
    }
    return decodeFile(file, limits);
}

std::optional<RgbImage> decodeBmp(const char* path, const BmpLimits& limits) {
    std::vector<uint8_t> bytes;
    try {
        if (!readWholeFile(path, bytes)) bytes.clear();
    } catch (const std::bad_alloc&) {
        showError("Out of memory.");
        return std::nullopt;
    }
    return decodeBmp(bytes, path, limits);
}
