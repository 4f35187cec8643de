// Textures: BMP images under data/ made into GL textures for the models' materials.
#pragma once

#include <cstdint>
#include <string>

#include "model/bmp_decoder.h"
#include "model/model.h"

// The largest BMP read, as large a picture as GL 1.1 drivers commonly take.
constexpr uint64_t kMaxTextureBytes = kMaxBmpFileBytes;

// A GL texture of the BMP that textureName names under dataDir (see resolveTexturePath), or 0:
// for an empty, missing, refused or undecodable name, and when no GL context is current (the
// first texture pass at start-up runs before the window exists; it touches no file then).
// The file is opened beneath data/ (files::openBeneath): a symbolic link out of it, or
// anything but a regular file of at most kMaxTextureBytes, is no texture and a line on stderr.
// The file is read through that open and decoded within what GL takes (GL_MAX_TEXTURE_SIZE a
// side, BmpLimits' pixel budget): a larger picture is the decoder's "Unknown DIB file format."
// in a box and no texture, as is any other file the decoder refuses. The new texture stays bound.
// dataDir is the game's data folder, wherever it was started from.
uint32_t loadTexture(const std::string& dataDir, const std::string& textureName);

// loadTexture from dataDir, as the models' texture pass takes it.
TextureLoader textureLoaderFor(const std::string& dataDir);
