// The running game's part of the record of games.
#include "app/history_keeping.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "command_line/output.h"
#include "files/printable.h"
#include "history/finished_game.h"
#include "history/history_report.h"

namespace {

// A path as the history keeps it: absolute, since --history may be asked from anywhere.
std::string absolutePathOf(const std::string& path) {
    // An empty path (nothing recorded) and an absolute one come back unchanged; a relative one is
    // joined to the current directory, so that "game.txt" run from /home/u becomes
    // "/home/u/game.txt". When getcwd fails, the relative path is kept as given.
    if (path.empty() || path[0] == '/') return path;
    // With a null buffer and size 0, getcwd allocates a buffer of the size it needs, and free
    // releases it below.
    char* folder = getcwd(nullptr, 0);
    if (folder == nullptr) return path;
    const std::string absolute = std::string(folder) + "/" + path;
    std::free(folder);
    return absolute;
}

void addToHistory(HistoryKeeping& history, const PlayedGame& game) {
    const std::string path = historyPath(history.folder);
    // This text covers the case of no folder; when a folder exists, appendToHistory fills `error`
    // with its own reason on failure.
    std::string error = "no folder for it: XDG_DATA_HOME and HOME are unset or relative";
    if (!history.folder.empty() && appendToHistory(path, game, error)) {
        std::fprintf(stderr, "lanebrook: the game is in the history %s\n",
                     files::printable(path).c_str());
        return;
    }
    // Each successful add is reported, but a refusal is reported only the first time in a run, so
    // a history that keeps failing does not repeat its message after every game.
    if (history.refusalSaid) return;
    history.refusalSaid = true;
    std::fprintf(stderr, "lanebrook: the game is not added to the history: %s\n", error.c_str());
}

}  // namespace

void gameFinished(HistoryKeeping& history, const TenFrames& frames,
                  const std::string& recordPath) {
    // The entry takes the time at which the main thread sees the finish, and it replaces any entry
    // already waiting.
    history.waiting = playedGameOf(frames, std::time(nullptr), absolutePathOf(recordPath));
}

void addWaitingGame(HistoryKeeping& history, const Recording& recording, bool ending) {
    if (!history.waiting) return;
    // The writer counts each copy it tries. When 2 games have finished but only 1 copy has been
    // tried, the latest copy is still pending.
    const bool copyTried = recording.copiesTried() >= history.finishedSeen;
    // The entry waits only while a recording is open, its copy is untried, and the game goes on.
    // Without a recording, it is added at once.
    if (!ending && recording.isOpen() && !copyTried) return;
    addToHistory(history, *history.waiting);
    // Clearing the entry means each finished game is added at most once.
    history.waiting.reset();
}

int showHistory(const HistoryKeeping& history) {
    constexpr size_t kGamesListed = 10;
    if (history.folder.empty()) {
        std::fprintf(stderr,
                     "lanebrook: no history: XDG_DATA_HOME and HOME are unset or relative\n");
        return 2;
    }
    const std::string path = historyPath(history.folder);
    std::vector<PlayedGame> games;
    std::string error;
    if (!readHistoryFile(path, games, error)) {
        std::fprintf(stderr, "lanebrook: %s\n", error.c_str());
        return 2;
    }
    // Returns 0 when the report was written and 1 when writing it failed.
    return command_line::writeOutput("lanebrook", historyReport(games, path, kGamesListed)) ? 0 : 1;
}
