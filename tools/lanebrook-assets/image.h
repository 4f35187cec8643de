// Pictures for the models' textures: painted in floating-point colour, row 0 at the top,
// and the small noise and shape helpers the painters share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Colour {
    float r, g, b;
};

Colour mix(const Colour& a, const Colour& b, float t);
Colour scaled(const Colour& c, float k);

class Image {
public:
    Image(int width, int height, Colour fill);
    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Colour& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// Value noise in [0, 1] that tiles with the given period (in lattice cells) on each axis.
float tiledNoise(float x, float y, int periodX, int periodY, uint32_t seed);
// Several octaves of tiledNoise, each twice the frequency and half the weight; in [0, 1].
float tiledFractal(float x, float y, int periodX, int periodY, int octaves, uint32_t seed);
// Value noise in [0, 1] over space (for patterns laid on a sphere without seams).
float spaceNoise(float x, float y, float z, uint32_t seed);
// Several octaves of spaceNoise; in [0, 1].
float spaceFractal(float x, float y, float z, int octaves, uint32_t seed);
// A repeatable pseudo-random number in [0, 1) for an integer pair.
float hashUnit(int a, int b, uint32_t seed);
// 0 below edge0, 1 above edge1, smooth between.
float smoothStep(float edge0, float edge1, float x);

// Writes a 24-bit bottom-up BMP (40-byte information header); false with `error` set.
bool writeBmp(const std::string& path, const Image& image, std::string& error);
