// The game's own settings, lanebrook.cfg beside QDX.cfg: a game of ten frames or free play,
// its players, and sound. A text of "key = value" lines that the configurator writes and a
// player may edit; QDX.cfg keeps the display and its own fixed format.
//
//   lanebrook settings 1      <- the first line: this file's kind and format
//   # a comment; blank lines are skipped, and '#' after a value starts one too
//   game = on                 <- on | off: a game of ten frames, or free play
//   players = Ann,Bo          <- one to four names, as --players takes them
//   sound = off               <- on | off
//   volume = 80               <- 0 to 100
//
// Each key at most once; one missing keeps its default. A file of another kind, an unknown
// key, a bad value or a line over 200 bytes is refused with the file's path and the line.
#pragma once

#include <string>
#include <vector>

// The sound as stored: the game's sound options take it; the file only keeps it.
struct SoundSettings {
    static constexpr int kDefaultVolume = 80;
    static constexpr int kMostVolume = 100;
    bool on = false;
    int volume = kDefaultVolume;  // 0 to kMostVolume
};

struct GameSettings {
    bool game = false;                 // a game of ten frames; off: free play
    std::vector<std::string> players;  // 0 to 4 names; none: "Player 1" in a game
    SoundSettings sound;
};

bool operator==(const GameSettings& a, const GameSettings& b);

// Why a settings text was refused: the line (from 1) and the reason.
struct SettingsFault {
    int line = 0;
    std::string reason;
};

// Parses the file's text into `settings` (left as it was on failure); false with the fault.
bool parseGameSettings(const std::string& text, GameSettings& settings, SettingsFault& fault);
// The file's text for `settings`, which parseGameSettings reads back as they are.
std::string formatGameSettings(const GameSettings& settings);

// Reads the file at `path`: a missing file gives the defaults. False with `error` as
// "PATH: line N: REASON" (or "PATH: REASON" when it cannot be read at all).
bool readGameSettingsFile(const std::string& path, GameSettings& settings, std::string& error);
// Writes `settings` to `path` through a temporary file renamed over it, never over a file
// that is not a Lanebrook settings file (refused as readGameSettingsFile refuses it).
bool saveGameSettingsFile(const std::string& path, const GameSettings& settings,
                          std::string& error);

// lanebrook.cfg in QDX.cfg's folder; "" when `displaySettingsPath` is "" (no folder for them).
std::string gameSettingsPath(const std::string& displaySettingsPath);

// The names of a comma-separated list, or why it is no list of one to four players' names.
bool splitPlayerNames(const std::string& list, std::vector<std::string>& names, std::string& fault);
// The names joined with commas, as splitPlayerNames reads them.
std::string joinPlayerNames(const std::vector<std::string>& names);
