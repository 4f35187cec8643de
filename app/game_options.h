// The game's command line: [--game | --free-play] [--players NAMES] [--record FILE |
// --replay FILE] [--sound] [--volume N], --history, --help, --version; laid over the game's
// settings file.
#pragma once

#include <string>
#include <vector>

#include "settings/game_settings.h"

struct GameOptions {
    std::string recordPath;  // empty: no recording
    std::string replayPath;  // empty: a live game
    // Input comes from a recording: the window's own keys and clicks do not play, and the
    // pointer is left free.
    bool replaying = false;
    // A game of ten frames for these players, in turn; none: free play.
    std::vector<std::string> players;
    // The lane's sound on the sound card, live: off unless --sound or lanebrook.cfg asks.
    SoundSettings sound;
    bool soundGiven = false;   // --sound
    bool volumeGiven = false;  // --volume
    bool showHistory = false;  // --history: print the record of games and end
    // What the command line said of the game, to lay over the settings file.
    bool gameGiven = false;      // --game or --players
    bool freePlayGiven = false;  // --free-play
};

// Reads the command line into `options`. -1 to go on; otherwise the exit status to end with
// (0 after --help or --version, 1 when their output could not be written, 2 after a bad
// command line; each failure said on stderr).
int readGameOptions(int argc, const char* const* argv, GameOptions& options);

// Whether the game needs its settings file: not for a replay (the recording says which game)
// nor for --history.
bool readsGameSettings(const GameOptions& options);
// The settings file's choices where the command line left them open: its game and players
// unless --game, --players or --free-play was given ("Player 1" for a game named by no one),
// and its sound.
void applyGameSettings(const GameSettings& file, GameOptions& options);
