// The display-settings file QDX.cfg: its 13-byte layout and code tables, shared by the
// game's reader and the configurator's writer so the two cannot drift apart.
//
// Layout (no header, no padding; integers are 32-bit two's complement, least significant
// byte first, so the codes start at the odd offset 1):
//   offset 0  1 byte   display-mode flag: 1 = fullscreen, any other value = windowed
//   offset 1  4 bytes  resolution code   (index into kResolutions)
//   offset 5  4 bytes  colour-depth code (index into kColorDepths)
//   offset 9  4 bytes  refresh-rate code (index into kRefreshRates)
// Bytes after offset 12 are ignored. A code outside its table keeps that setting's default.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace display_file {

constexpr const char* kFileName = "QDX.cfg";
constexpr size_t kSize = 13;
constexpr size_t kFlagOffset = 0;
constexpr size_t kResolutionOffset = 1;
constexpr size_t kDepthOffset = 5;
constexpr size_t kRefreshOffset = 9;
constexpr uint8_t kFullscreenFlag = 1;
constexpr uint8_t kWindowedFlag = 0;

struct Resolution {
    int32_t width;
    int32_t height;
};

// A code is a place in this table, so sizes are only ever added at its end: every saved file
// keeps its meaning, and a game older than an entry falls back to its default size.
constexpr std::array<Resolution, 12> kResolutions = {{
    {640, 480},
    {800, 600},
    {1024, 768},
    {1152, 864},
    {1280, 1024},
    {1600, 1200},
    // The wide screens.
    {1280, 720},
    {1366, 768},
    {1920, 1080},
    {1920, 1200},
    {2560, 1440},
    {3840, 2160},
}};
constexpr std::array<int32_t, 2> kColorDepths = {16, 32};
// Hz; 0 stands for the display's own default frequency.
constexpr std::array<int32_t, 8> kRefreshRates = {60, 70, 72, 75, 85, 100, 120, 0};

// The codes of one complete choice, as the file stores them.
struct Codes {
    bool fullscreen;
    int32_t resolution;
    int32_t depth;
    int32_t refresh;
};

// Index of `value` in `table`, or -1 when the table does not hold it.
template <typename Table, typename Match>
constexpr int32_t findCode(const Table& table, Match matches) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (matches(table[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

inline int32_t resolutionCode(int32_t width, int32_t height) {
    return findCode(kResolutions,
                    [&](const Resolution& r) { return r.width == width && r.height == height; });
}
inline int32_t depthCode(int32_t bits) {
    return findCode(kColorDepths, [&](int32_t b) { return b == bits; });
}
inline int32_t refreshCode(int32_t hertz) {
    return findCode(kRefreshRates, [&](int32_t hz) { return hz == hertz; });
}

inline void putLittleEndian32(uint8_t* out, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

inline int32_t getLittleEndian32(const uint8_t* in) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(in[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

inline std::array<uint8_t, kSize> encode(const Codes& codes) {
    std::array<uint8_t, kSize> bytes{};
    bytes[kFlagOffset] = codes.fullscreen ? kFullscreenFlag : kWindowedFlag;
    putLittleEndian32(&bytes[kResolutionOffset], codes.resolution);
    putLittleEndian32(&bytes[kDepthOffset], codes.depth);
    putLittleEndian32(&bytes[kRefreshOffset], codes.refresh);
    return bytes;
}

}  // namespace display_file
