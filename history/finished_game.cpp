// A finished game of frames as a history entry, and its recording's place in games/.
#include "history/finished_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/printable.h"

namespace {

// The time as strftime writes it in UTC, or "" when the clock gives no date.
std::string utcText(std::time_t when, const char* format) {
    std::tm parts{};
    char text[32];
    if (gmtime_r(&when, &parts) == nullptr) return "";
    return std::strftime(text, sizeof text, format, &parts) > 0 ? text : "";
}

}  // namespace

PlayedGame playedGameOf(const TenFrames& frames, std::time_t when, const std::string& recording) {
    PlayedGame game;
    game.date = utcDate(when);
    game.recording = recording;
    for (int i = 0; i < frames.playerCount && i < kMostPlayers; ++i) {
        const Bowler& bowler = frames.bowlers[i];
        PlayedGame::Player player;
        player.name = std::string(bowler.name, strnlen(bowler.name, kNameBytes));
        player.balls.assign(bowler.pins, bowler.pins + bowler.ballCount);
        player.total = bowlerCard(bowler).total;
        game.players.push_back(player);
    }
    return game;
}

std::string utcDate(std::time_t when) { return utcText(when, "%Y-%m-%dT%H:%M:%SZ"); }

bool reserveRecording(const std::string& folder, std::time_t when, std::string& path,
                      std::string& error) {
    const std::string games = folder + "/games";
    if (!makeHistoryFolder(games, error)) return false;
    const std::string stem = games + "/" + utcText(when, "%Y-%m-%dT%H-%M-%S");
    for (int number = 1; number < 1000; ++number) {
        const std::string name = stem + (number == 1 ? "" : "-" + std::to_string(number)) + ".rec";
        // O_EXCL: made here or not at all, so two games never share a file.
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            close(fd);
            path = name;
            return true;
        }
        if (errno != EEXIST) break;
    }
    error = "cannot create a recording in " + files::printable(games) + ": " + std::strerror(errno);
    return false;
}
