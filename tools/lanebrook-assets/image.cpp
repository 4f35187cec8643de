// Image storage, noise for the painters, and the 24-bit BMP writer.
#include "image.h"

#include <algorithm>
#include <cmath>

#include "byte_writer.h"

// Linear blend: t of 0 gives a and 1 gives b; t is not clamped, so values outside that range
// extrapolate.
Colour mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(const Colour& c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Pixels are stored row by row, so at() finds (x, y) at y * width + x.
Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

namespace {

// The same three inputs always give the same 32 bits, which keeps every noise pattern repeatable
// from run to run.
uint32_t hash3(uint32_t a, uint32_t b, uint32_t seed) {
    uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// C++ % keeps the sign of v, so the second % brings negatives into range: wrap(-1, 4) is (-1 + 4)
// % 4 = 3.
int wrap(int v, int period) { return ((v % period) + period) % period; }

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Keeps the top 24 bits and divides by 2^24, so the largest result is (2^24 - 1) / 2^24, just
// under 1.
float hashUnit(int a, int b, uint32_t seed) {
    return static_cast<float>(hash3(static_cast<uint32_t>(a), static_cast<uint32_t>(b), seed) >>
                              8) /
           16777216.0f;
}

// With edge0 above edge1 the ramp falls instead of rising; holeImage relies on this.
float smoothStep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Blends the hashes of the four surrounding lattice corners, using eased fractions. Wrapping the
// corner indices by the period makes x and x + periodX hit the same corners, so the pattern tiles.
float tiledNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = smoothStep(0.0f, 1.0f, x - x0);
    float fy = smoothStep(0.0f, 1.0f, y - y0);
    auto corner = [&](int dx, int dy) {
        return hashUnit(wrap(x0 + dx, periodX), wrap(y0 + dy, periodY), seed);
    };
    float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx;
    float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

// The periods double along with the frequency, so every octave still tiles over the same picture.
// Dividing by the summed weights (0.9375 for four octaves) keeps the result in [0, 1]. seed + o
// gives each octave its own lattice.
float tiledFractal(float x, float y, int periodX, int periodY, int octaves, uint32_t seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * tiledNoise(x, y, periodX, periodY, seed + o);
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        periodX *= 2;
        periodY *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

float spaceNoise(float x, float y, float z, uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y)),
        z0 = static_cast<int>(std::floor(z));
    float fx = smoothStep(0.0f, 1.0f, x - x0), fy = smoothStep(0.0f, 1.0f, y - y0),
          fz = smoothStep(0.0f, 1.0f, z - z0);
    auto corner = [&](int dx, int dy, int dz) {
        // y and z are folded into hashUnit's second argument with separate multipliers, so a 2D
        // hash can serve 3D lattice points.
        return hashUnit(x0 + dx, (y0 + dy) * 7919 + (z0 + dz) * 104729, seed);
    };
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float c00 = lerp(corner(0, 0, 0), corner(1, 0, 0), fx),
          c10 = lerp(corner(0, 1, 0), corner(1, 1, 0), fx);
    float c01 = lerp(corner(0, 0, 1), corner(1, 0, 1), fx),
          c11 = lerp(corner(0, 1, 1), corner(1, 1, 1), fx);
    return lerp(lerp(c00, c10, fy), lerp(c01, c11, fy), fz);
}

float spaceFractal(float x, float y, float z, int octaves, uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * spaceNoise(x, y, z, seed + o);
        total += weight;
        x *= 2.0f, y *= 2.0f, z *= 2.0f;
        weight *= 0.5f;
    }
    return sum / total;
}

bool writeBmp(const std::string& path, const Image& image, std::string& error) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 3 gives 9 bytes, padded to 12.
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = static_cast<uint32_t>(rowBytes) * image.height();
    constexpr uint32_t kHeaders = 14 + 40;
    ByteWriter out;
    out.u8('B');
    out.u8('M');
    out.u32(kHeaders + pixelBytes);
    out.u32(0);  // reserved
    out.u32(kHeaders);
    out.u32(40);  // information header size
    out.i32(image.width());
    out.i32(image.height());  // positive: bottom-up rows
    out.u16(1);               // planes
    out.u16(24);              // bits per pixel
    out.u32(0);               // no compression
    out.u32(pixelBytes);
    out.i32(2835);  // 72 dots per inch
    out.i32(2835);
    out.u32(0);  // colours used
    out.u32(0);  // important colours
    // Image row 0 is the top row, but a positive height means the file is stored bottom-up, so
    // rows are written last first. Each pixel goes out in blue, green, red order.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Colour& c = image.at(x, y);
            out.u8(toByte(c.b));
            out.u8(toByte(c.g));
            out.u8(toByte(c.r));
        }
        for (int pad = image.width() * 3; pad < rowBytes; ++pad) out.u8(0);
    }
    return writeFileBytes(path, out.bytes(), error);
}
