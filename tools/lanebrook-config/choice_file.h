// Reading the current choice from QDX.cfg and saving a new one, whole or not at all.
#pragma once

#include <string>

#include "settings/display_codes.h"

// The codes the game would use for the file at `path`: its own where they are valid, the
// defaults for the rest and when there is no file.
display_file::Codes currentCodes(const std::string& path);

// Writes the 13 bytes of `codes` to `path` through a temporary file in the same directory,
// flushed to disk and renamed over `path`: a reader sees the old file or the new one, never
// part of one. False, with `error` saying why and the old file untouched, on failure.
bool saveCodes(const std::string& path, const display_file::Codes& codes, std::string& error);
