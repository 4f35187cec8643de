// Reading the current choice from QDX.cfg and saving a new one, whole or not at all.
#pragma once

#include <optional>
#include <string>

#include "settings/display_codes.h"

// The codes the game would use for the file at `path`: its own where they are valid, the
// defaults for the rest and when there is no file.
display_file::Codes currentCodes(const std::string& path);
// The same, but nothing when there is no file that can be read.
std::optional<display_file::Codes> savedCodes(const std::string& path);

// Writes the 13 bytes of `codes` to `path` through a temporary file in the same directory,
// flushed to disk and renamed over `path`: a reader sees the old file or the new one, never
// part of one. False, with `error` saying why and the old file untouched, on failure.
bool saveCodes(const std::string& path, const display_file::Codes& codes, std::string& error);

// How the new file is made before it is renamed over `path`.
enum class TemporaryFile {
    // Anonymous (O_TMPFILE) in the directory, named `path`.XXXXXX only once written and
    // synced, just before the rename: a writer killed before then leaves nothing behind, one
    // killed between the two a file for removeStaleTemporaries.
    Anonymous,
    // Named `path`.XXXXXX (mkstemp) from the start, where the file system has no anonymous
    // files; a writer killed midway leaves it for removeStaleTemporaries.
    Named,
};
enum class SaveResult { Saved, Failed, Unsupported };

// saveCodes through one kind of temporary file: Unsupported, with nothing written, where the
// file system cannot make an anonymous one. saveCodes tries Anonymous, then Named.
SaveResult saveCodesThrough(TemporaryFile kind, const std::string& path,
                            const display_file::Codes& codes, std::string& error);

// Removes the temporary files (`path`.XXXXXX) that writers killed mid-save left: those whose
// writer is gone (a writer locks its own while it lives) and, where the file system cannot
// tell (no locks), those over a minute old. The configurator calls it before it writes.
void removeStaleTemporaries(const std::string& path);
