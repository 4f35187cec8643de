// What `lanebrook --history` prints: the last games, and each player's games, best and
// average, with the recordings to replay.
#pragma once

#include <string>
#include <vector>

#include "history/game_history.h"

// The report of `games` (oldest first) read from `path`, the last `lastCount` of them listed.
std::string historyReport(const std::vector<PlayedGame>& games, const std::string& path,
                          size_t lastCount);
