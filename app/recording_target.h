// Where a recording may be written: never over the game's own files, never over a file that
// holds anything but a recording. Checked before any window opens.
#pragma once

#include <string>

#include "settings/game_files.h"

// What forbids recording to `path`, as a reason to follow its name ("is the game's settings
// file"), or nothing when it may be written: a new file, an empty one, or an older recording,
// which only a finished game replaces. `programDir` holds the game's programs.
std::string recordingTargetFault(const std::string& path, const GameFiles& files,
                                 const std::string& programDir);

// True when `text`, a file's first bytes, starts as a recording of any format does: its
// format line, or the seed line that began the recordings before there was one.
bool startsAsRecording(const std::string& text);
