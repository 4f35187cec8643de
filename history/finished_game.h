// From a game of frames to the history: its entry, and the name
// of the recording the game keeps of itself in games/ when no --record was asked for.
#pragma once

#include <ctime>
#include <string>

#include "history/game_history.h"
#include "play/ten_frames.h"

// The entry of a finished game (`frames` as its last tick left it).
PlayedGame playedGameOf(const TenFrames& frames, std::time_t when, const std::string& recording);

// "2026-12-16T04:12:00Z" for `when`.
std::string utcDate(std::time_t when);

// Makes folder/games/ and in it a new empty file named for `when`, as
// "2026-12-16T04-12-00.rec" ("...-2.rec" and on when that is taken: never an existing file),
// for the game's recording to fill. False with `error` naming the folder.
bool reserveRecording(const std::string& folder, std::time_t when, std::string& path,
                      std::string& error);
