// The history's report: the last games, then each player's best and average.
#include "history/history_report.h"

#include <cstdio>

#include "files/printable.h"

namespace {

// One player's totals across the history, matched by exact name.
struct PlayerSummary {
    std::string name;
    int games = 0;
    long sum = 0;
    // Starts below any total, which is 0 or more, so the first game seen always becomes the best.
    int best = -1;
    const PlayedGame* bestGame = nullptr;  // the first game with the best score
};

std::vector<PlayerSummary> summaries(const std::vector<PlayedGame>& games) {
    std::vector<PlayerSummary> players;  // in the order they first played
    for (const PlayedGame& game : games) {
        for (const PlayedGame::Player& player : game.players) {
            auto found = players.begin();
            while (found != players.end() && found->name != player.name) ++found;
            // A name not seen before is added at the end, which keeps the players in the order
            // they first played.
            if (found == players.end()) found = players.insert(found, {player.name});
            ++found->games;
            found->sum += player.total;
            // Strictly greater, so a later game that only equals the best leaves bestGame at the
            // earlier one.
            if (player.total > found->best) {
                found->best = player.total;
                found->bestGame = &game;
            }
        }
    }
    return players;
}

// Which game of its recording games[index] is, from 1: a sitting records every game it plays
// into one file, and their entries follow each other.
size_t gameInRecording(const std::vector<PlayedGame>& games, size_t index) {
    // Walks back over entries with the same recording: for recordings A, B, B, B, index 3 stops at
    // 1 and gives game 3.
    size_t first = index;
    while (first > 0 && games[first - 1].recording == games[index].recording) --first;
    return index - first + 1;
}

std::string recordingText(const std::vector<PlayedGame>& games, size_t index) {
    const PlayedGame& game = games[index];
    // Returned before counting, so entries without a recording are never numbered as one file's
    // games.
    if (game.recording.empty()) return "no recording";
    const size_t number = gameInRecording(games, index);
    std::string text = files::printable(game.recording);
    if (number > 1) text += " (its game " + std::to_string(number) + "; Up speeds the replay)";
    return text;
}

std::string gameLine(const std::vector<PlayedGame>& games, size_t index) {
    std::string line = "  " + games[index].date;
    for (const PlayedGame::Player& player : games[index].players)
        line += "  " + player.name + " " + std::to_string(player.total);
    return line + "\n    " + recordingText(games, index) + "\n";
}

std::string averageText(const PlayerSummary& player) {
    char text[32];
    // Every summary has at least one game, so the division is defined: totals 167 and 98 give
    // 132.5.
    std::snprintf(text, sizeof text, "%.1f",
                  static_cast<double>(player.sum) / static_cast<double>(player.games));
    return text;
}

}  // namespace

std::string historyReport(const std::vector<PlayedGame>& games, const std::string& path,
                          size_t lastCount) {
    std::string text = "history " + files::printable(path) + ": " + std::to_string(games.size()) +
                       (games.size() == 1 ? " game\n" : " games\n");
    if (games.empty()) return text;
    // For 12 games and lastCount 10, listing starts at index 2; with lastCount 0 none are listed
    // but the players still are.
    const size_t first = games.size() > lastCount ? games.size() - lastCount : 0;
    text += "last games:\n";
    for (size_t i = first; i < games.size(); ++i) text += gameLine(games, i);
    text += "players:\n";
    for (const PlayerSummary& player : summaries(games)) {
        text += "  " + player.name + "  games " + std::to_string(player.games) + "  best " +
                std::to_string(player.best) + "  average " + averageText(player) + "\n";
        // bestGame points into the same games vector that summaries read, so the pointer
        // difference is its index there.
        const auto best = static_cast<size_t>(player.bestGame - games.data());
        text += "    best game " + player.bestGame->date + ": " + recordingText(games, best) + "\n";
    }
    return text;
}
