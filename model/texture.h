// Textures: BMP images under data/ made into GL textures for the models' materials.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/model.h"
#include "platform/bmp_decoder.h"

// The largest BMP read: room for a 4096 x 4096 picture at 24 bits (48 MiB), as large as GL 1.1
// drivers commonly take; the game's own are under 200 KB.
constexpr uint64_t kMaxTextureBytes = uint64_t{64} << 20;

// A GL texture of the BMP that textureName names under dataDir (see resolveTexturePath), or 0:
// for an empty, missing, refused or undecodable name, and when no GL context is current (the
// first texture pass at start-up runs before the window exists; it touches no file then).
// The file is opened beneath data/ (files::openBeneath): a symbolic link out of it, or
// anything but a regular file of at most kMaxTextureBytes, is no texture and a line on stderr.
// The file is read through that open and decoded within what GL takes (GL_MAX_TEXTURE_SIZE a
// side, BmpLimits' pixel budget): a larger picture is the decoder's "Unknown DIB file format."
// box and no texture. The new texture stays bound. dataDir is the game's data folder, wherever
// it was started from.
uint32_t loadTexture(const std::string& dataDir, const std::string& textureName);

// loadTexture from dataDir, as the models' texture pass takes it.
TextureLoader textureLoaderFor(const std::string& dataDir);

// The image in the file at path, or nothing: no path, or a file that cannot be opened (no
// message box; stderr says why unless it is missing), or one that cannot be decoded or is
// larger than the default BmpLimits (the decoder shows a message).
std::optional<RgbImage> loadBmp(const char* path);
