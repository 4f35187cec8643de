// The game's command line: [--game] [--players NAMES] [--record FILE | --replay FILE]
// [--sound [--volume N]], --help, --version.
#pragma once

#include <string>
#include <vector>

constexpr int kDefaultVolume = 80;

struct GameOptions {
    std::string recordPath;  // empty: no recording
    std::string replayPath;  // empty: a live game
    // Input comes from a recording: the window's own keys and clicks do not play, and the
    // pointer is left free.
    bool replaying = false;
    // A game of ten frames for these players, in turn; none: free play.
    std::vector<std::string> players;
    // The lane's sound on the sound card, live; off unless asked for.
    bool sound = false;
    int volume = kDefaultVolume;  // 0 to 100
};

// Reads the command line into `options`. -1 to go on; otherwise the exit status to end with
// (0 after --help or --version, 2 after a bad command line, said on stderr).
int readGameOptions(int argc, const char* const* argv, GameOptions& options);
