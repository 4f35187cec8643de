// The history's report: the last games, then each player's best and average.
#include "history/history_report.h"

#include <cstdio>

#include "files/printable.h"

namespace {

struct PlayerSummary {
    std::string name;
    int games = 0;
    long sum = 0;
    int best = -1;
    const PlayedGame* bestGame = nullptr;  // the first game with the best score
};

std::vector<PlayerSummary> summaries(const std::vector<PlayedGame>& games) {
    std::vector<PlayerSummary> players;  // in the order they first played
    for (const PlayedGame& game : games) {
        for (const PlayedGame::Player& player : game.players) {
            auto found = players.begin();
            while (found != players.end() && found->name != player.name) ++found;
            if (found == players.end()) found = players.insert(found, {player.name});
            ++found->games;
            found->sum += player.total;
            if (player.total > found->best) {
                found->best = player.total;
                found->bestGame = &game;
            }
        }
    }
    return players;
}

std::string recordingText(const PlayedGame& game) {
    return game.recording.empty() ? "no recording" : files::printable(game.recording);
}

std::string gameLine(const PlayedGame& game) {
    std::string line = "  " + game.date;
    for (const PlayedGame::Player& player : game.players)
        line += "  " + player.name + " " + std::to_string(player.total);
    return line + "\n    " + recordingText(game) + "\n";
}

std::string averageText(const PlayerSummary& player) {
    char text[32];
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
    const size_t first = games.size() > lastCount ? games.size() - lastCount : 0;
    text += "last games:\n";
    for (size_t i = first; i < games.size(); ++i) text += gameLine(games[i]);
    text += "players:\n";
    for (const PlayerSummary& player : summaries(games)) {
        text += "  " + player.name + "  games " + std::to_string(player.games) + "  best " +
                std::to_string(player.best) + "  average " + averageText(player) + "\n";
        text += "    best game " + player.bestGame->date + ": " + recordingText(*player.bestGame) +
                "\n";
    }
    return text;
}
