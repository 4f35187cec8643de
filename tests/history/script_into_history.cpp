// script_into_history SCRIPT: plays a recorded game of frames through the tick as the window
// would have, and keeps each game that finishes as the game does: its recording (the script's
// bytes, which are what the game recorded) in a new file in games/, and its entry in the
// history of the data folder that XDG_DATA_HOME or HOME names. For the end-to-end test of the
// history: a whole game by hand under X would take minutes of waiting for pins.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "history/finished_game.h"
#include "history/game_history.h"
#include "play/game.h"
#include "session/run_script.h"
#include "session/script_file.h"

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// The game's own recording of a finished game, and its entry; false with the reason said.
bool keepGame(const Game& game, const std::string& recorded, const std::string& folder) {
    std::string path;
    std::string error;
    if (!reserveRecording(folder, std::time(nullptr), path, error)) {
        std::fprintf(stderr, "script_into_history: %s\n", error.c_str());
        return false;
    }
    std::ofstream(path, std::ios::binary) << recorded;
    if (!appendToHistory(historyPath(folder), playedGameOf(game.frames, std::time(nullptr), path),
                         error)) {
        std::fprintf(stderr, "script_into_history: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const ScriptFile file = readScriptFile(argv[1]);
    if (!file.read || !file.script.ok || !file.script.hasEnd) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string recorded(std::istreambuf_iterator<char>(in), {});
    const std::string folder = historyFolder(environment("XDG_DATA_HOME"), environment("HOME"));
    Game game = startGame(file.script.seed, file.script.players);
    FinishedGameWatch watch;
    int kept = 0;
    bool failed = false;
    runScript(game, file.script.events, file.script.endTicks, [&](const Game& now, uint64_t) {
        if (!watch.justFinished(now.frames)) return true;
        failed = failed || !keepGame(now, recorded, folder);
        ++kept;
        return true;
    });
    std::printf("%d finished\n", kept);
    return failed || kept == 0 ? 1 : 0;
}
