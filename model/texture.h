// Textures: BMP images under data/ made into GL textures for the models' materials.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/bmp_decoder.h"

// A GL texture of the BMP that textureName names under data/ (see resolveTexturePath), or 0:
// for an empty, missing, refused or undecodable name, and when no GL context is current (the
// first texture pass at start-up runs before the window exists; it touches no file then).
// The new texture stays bound. Install it with setTextureLoader(loadTexture).
uint32_t loadTexture(const std::string& textureName);

// The image in the file at path, or nothing: no path, or a file that cannot be opened (no
// message), or one that cannot be decoded (the decoder shows a message).
std::optional<RgbImage> loadBmp(const char* path);
