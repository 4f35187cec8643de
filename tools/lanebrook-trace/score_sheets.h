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

// The sheets of every game of frames a replay plays: each one as it finishes, and the one
// begun after the last of them, when a ball of it was counted.
class GameSheets {
public:
    // After each tick.
    void afterTick(const Game& game);
    // The sheets of the replay that ended in `last`: one game's alone, or each game's after a
    // "game N" line when there are more.
    std::string text(const Game& last) const;

private:
    FinishedGameWatch watch_;
    std::vector<std::string> finished_;
};
