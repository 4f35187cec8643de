// lanebrook-trace's score sheets: a list of pin counts (--rolls) read and scored, and the
// players' sheets of a replayed game of frames (--score), as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/game.h"

// The counts of "10,7,3,..." into `pins`; empty, or "ball N: ..." for an item that is no
// whole number. A number out of 0..10 is the scorer's to refuse.
std::string readRollList(std::string_view list, std::vector<int>& pins);

// The sheet of `pins`, or with `refusal` set and no sheet, the ball that no game can have.
std::string rollsSheet(const std::vector<int>& pins, std::string& refusal);

// Each player's "player NAME" line and sheet, in turn; nothing for free play.
std::string playerSheets(const Game& game);
