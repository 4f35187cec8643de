// Finds the file that a texture name stored in a model names, inside the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The texture file for textureName under dataDir, or nothing when there is none.
//
// Names are written on Windows: a '\' separates folders like '/', and a part whose exact case
// is not found matches a file or folder whose name differs only in ASCII letter case (the
// alphabetically first, when several do). A name that would leave dataDir (an absolute path,
// a drive letter or a ".." part) is refused like a missing file: a model must not be able to
// open files elsewhere. Whatever the entry is, it is found: the opener says why a folder, a
// FIFO or a symbolic link out of dataDir is no texture (loadTexture, model/texture.cpp).
std::optional<std::filesystem::path> resolveTexturePath(const std::filesystem::path& dataDir,
                                                        const std::string& textureName);
