// The record of finished games: history.txt in the user's data folder
// ($XDG_DATA_HOME/lanebrook/, else ~/.local/share/lanebrook/), beside games/ with their
// recordings. Standard library, files/ and play/'s scorer only: no window, testable alone.
//
//   lanebrook history 1                          <- the first line: this file's kind and format
//   game 2026-12-16T04:12:00Z /home/ann/.local/share/lanebrook/games/2026-12-16T04-12-00.rec
//   player "Ann" 167 10 7 3 9 0 ...              <- name, total, each ball's count
//   player "Bo" 98 ...
//
// A game line (its UTC date, then its recording's path to the line's end, or nothing) and a
// player line for each of its one to four players. Each player's counts must make a finished
// game whose score is the total given.
//
// Writing: the whole new file goes into a temporary file beside history.txt, synced, and is
// renamed over it, so a killed game leaves the old history whole (and at most a
// history.txt.unfinished-XXXXXX, which is never read). A history that does not read as above
// is never overwritten: the new game is not added, and the caller says why.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct PlayedGame {
    struct Player {
        std::string name;
        int total = 0;
        std::vector<int> balls;  // each ball's count, in order
    };
    std::string date;       // UTC, "2026-12-16T04:12:00Z"
    std::string recording;  // the game's recording, or "" when it has none
    std::vector<Player> players;
};

// Why a history was refused: the line (from 1) and the reason.
struct HistoryFault {
    int line = 0;
    std::string reason;
};

bool parseHistory(const std::string& text, std::vector<PlayedGame>& games, HistoryFault& fault);
std::string formatHistory(const std::vector<PlayedGame>& games);

// The history at `path`; none when the file is missing. False with `error` as
// "PATH: line N: REASON" (or "PATH: REASON" when it cannot be read).
bool readHistoryFile(const std::string& path, std::vector<PlayedGame>& games, std::string& error);
// Adds `game` to the history at `path` as the header says; false with `error`, the file as it
// was.
bool appendToHistory(const std::string& path, const PlayedGame& game, std::string& error);

// $XDG_DATA_HOME/lanebrook when that is absolute (a relative one is ignored), else
// $HOME/.local/share/lanebrook; "" when neither gives a folder.
std::string historyFolder(const std::optional<std::string>& xdgDataHome,
                          const std::optional<std::string>& home);
std::string historyPath(const std::string& folder);  // folder/history.txt
// Makes `folder` and the folders it lies in, as far as they are missing, private to the user
// (0700) as data folders are; false with `error` naming the folder that could not be made.
bool makeHistoryFolder(const std::string& folder, std::string& error);
