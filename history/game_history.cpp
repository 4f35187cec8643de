// Reading history.txt and writing it whole anew with one more game.
#include "history/game_history.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "files/line_file.h"
#include "files/printable.h"
#include "files/read_file.h"
#include "play/score_card.h"
#include "play/ten_frames.h"

namespace {

// The required first line; parseHistory refuses any text whose first line differs, and
// formatHistory writes it first.
constexpr char kFormatLine[] = "lanebrook history 1";
// 16 MiB, passed to readFile as the limit, so a larger file is refused rather than read.
constexpr uint64_t kMostBytes = 16u << 20;  // some fifty thousand games of four

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "2026-12-16T04:12:00Z": the shape only; the writer takes it from the clock.
bool isDate(std::string_view date) {
    // Each '0' in the shape stands for any digit, and every other character must match exactly;
    // the month and day values are not checked.
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    if (date.size() != kShape.size()) return false;
    for (size_t i = 0; i < date.size(); ++i) {
        if (kShape[i] == '0' ? !isDigit(date[i]) : date[i] != kShape[i]) return false;
    }
    return true;
}

// Bytes below 0x20 and 0x7f; a tab or carriage return counts too, so such a line is refused whole.
bool hasControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The next space-separated word of `rest` as a number from 0 to `most`, or -1.
int takeNumber(std::string_view& rest, int most) {
    // When there is no space, find gives npos and the word runs to the end of rest.
    const size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    // Skips the word and its one separating space; at the end of rest this leaves it empty rather
    // than going past its size.
    rest = rest.substr(std::min(end + 1, rest.size()));
    // At most three digits keeps stoi within int before the comparison with most; "0300" is
    // refused for its length even though its value is allowed.
    if (word.empty() || word.size() > 3 || !std::all_of(word.begin(), word.end(), isDigit))
        return -1;
    const int number = std::stoi(std::string(word));
    return number <= most ? number : -1;
}

// `player "NAME" TOTAL COUNT...`, its counts a finished game scoring TOTAL; "" or the fault.
std::string readPlayer(std::string_view line, PlayedGame::Player& player) {
    constexpr std::string_view kStart = "player \"";
    // Searching from after the opening quote finds the closing one, so the name is everything
    // between the two quotes.
    const size_t quote = line.find('"', kStart.size());
    if (line.substr(0, kStart.size()) != kStart || quote == std::string_view::npos)
        return "not a 'player \"NAME\" TOTAL COUNTS' line";
    player.name = std::string(line.substr(kStart.size(), quote - kStart.size()));
    const std::string nameFault = playerNameFault(player.name);
    if (!nameFault.empty()) return nameFault;
    // Skips the closing quote and the space after it, so rest begins at the total; on a line
    // ending at the quote, rest is empty and the total is refused.
    std::string_view rest = line.substr(std::min(quote + 2, line.size()));
    player.total = takeNumber(rest, 300);
    if (player.total < 0) return "no total from 0 to 300";
    // The bound limits how many counts are taken however long the line is; whatever was taken is
    // then judged by the scorer below.
    while (!rest.empty() && player.balls.size() <= static_cast<size_t>(kMostBallsInGame)) {
        const int count = takeNumber(rest, kPinsInRack);
        if (count < 0) return "a ball's count is not 0 to 10";
        player.balls.push_back(count);
    }
    // The counts are scored afresh and must form a game that is over and whose total equals the
    // written one, so a hand-edited total is caught.
    const ScoreCard card =
        scoreBalls(player.balls.data(), nullptr, static_cast<int>(player.balls.size()));
    if (card.refusal[0] != '\0') return std::string("the counts are no game: ") + card.refusal;
    if (!card.over) return "the counts are no finished game";
    if (card.total != player.total)
        return "the counts score " + std::to_string(card.total) + ", not " +
               std::to_string(player.total);
    return "";
}

// A game line, or a player line of the game before; "" or the fault.
std::string readLine(std::string_view line, std::vector<PlayedGame>& games) {
    if (line.substr(0, 5) == "game ") {
        // A new game line closes the game before, which must by then have at least one player.
        if (!games.empty() && games.back().players.empty()) return "the game before has no players";
        PlayedGame game;
        // The date runs to the first space after "game "; whatever follows that space, spaces
        // included, is the recording's path.
        const size_t space = std::min(line.find(' ', 5), line.size());
        game.date = std::string(line.substr(5, space - 5));
        if (!isDate(game.date)) return "no date such as 2026-12-16T04:12:00Z";
        if (space < line.size()) game.recording = std::string(line.substr(space + 1));
        games.push_back(game);
        return "";
    }
    if (games.empty()) return "not a 'game DATE [RECORDING]' line";
    // kMostPlayers player lines are accepted per game; one more is refused before it is parsed.
    if (games.back().players.size() == static_cast<size_t>(kMostPlayers)) return "a fifth player";
    PlayedGame::Player player;
    const std::string fault = readPlayer(line, player);
    if (fault.empty()) games.back().players.push_back(player);
    return fault;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? "" : path.substr(0, slash);
}

bool absolute(const std::optional<std::string>& path) {
    return path && !path->empty() && (*path)[0] == '/';
}

}  // namespace

bool parseHistory(const std::string& text, std::vector<PlayedGame>& games, HistoryFault& fault) {
    std::vector<PlayedGame> read;
    int number = 0;
    std::string why;
    // The loop stops at the first fault, so fault.line names the line that failed.
    for (size_t start = 0; start < text.size() && why.empty();) {
        const size_t newline = text.find('\n', start);
        const size_t end = std::min(newline, text.size());
        const std::string_view line(text.data() + start, end - start);
        // When the last line had no newline, end is the text's size and start passes it, which
        // ends the loop.
        start = end + 1;
        ++number;
        // The first line is checked even if it has no newline; every later line must end with one.
        if (number == 1) {
            if (line != kFormatLine)
                why = std::string("not a Lanebrook history (its first line is not '") +
                      kFormatLine + "')";
        } else if (newline == std::string::npos) {
            // Only reached for a line after the first; a text ending in "\n" never gets here,
            // since start then equals the size and no empty last line is read.
            why = "cut short: the last line has no end";
        } else if (hasControlByte(line)) {
            why = "a control byte";
        } else {
            why = readLine(line, read);
        }
    }
    if (why.empty() && number == 0) why = "empty: not a Lanebrook history";
    if (why.empty() && !read.empty() && read.back().players.empty())
        why = "the last game has no players";
    if (!why.empty()) {
        fault = {std::max(number, 1), why};
        return false;
    }
    // games is replaced only on success, so a refused text leaves the caller's list as it was.
    games = read;
    return true;
}

std::string formatHistory(const std::vector<PlayedGame>& games) {
    // Writes the shape parseHistory reads back: a game line with the recording after one space
    // when there is one, then one player line per player.
    std::string text = std::string(kFormatLine) + "\n";
    for (const PlayedGame& game : games) {
        text += "game " + game.date + (game.recording.empty() ? "" : " " + game.recording) + "\n";
        for (const PlayedGame::Player& player : game.players) {
            text += "player \"" + player.name + "\" " + std::to_string(player.total);
            for (int count : player.balls) text += " " + std::to_string(count);
            text += "\n";
        }
    }
    return text;
}

bool readHistoryFile(const std::string& path, std::vector<PlayedGame>& games, std::string& error) {
    std::string text;
    files::ReadError readError;
    if (!files::readFile(path, kMostBytes, text, readError)) {
        // A missing file is an empty history, not an error, so the first game starts a new file.
        if (readError.missing) {
            games.clear();
            return true;
        }
        error = readError.text();
        return false;
    }
    HistoryFault fault;
    if (parseHistory(text, games, fault)) return true;
    error = files::printable(path) + ": line " + std::to_string(fault.line) + ": " + fault.reason;
    return false;
}

bool appendToHistory(const std::string& path, const PlayedGame& game, std::string& error) {
    std::vector<PlayedGame> games;
    // Reading first means a history that does not parse is never overwritten; the caller gets its
    // fault with a note that nothing was added.
    if (!readHistoryFile(path, games, error)) {
        error += " (left as it is; this game is not added)";
        return false;
    }
    games.push_back(game);
    // A path that would break its line is kept out; the game is still recorded.
    if (hasControlByte(games.back().recording)) games.back().recording.clear();
    // folderOf gives "" for a bare name or a file directly under "/", and then no folder is made.
    const std::string folder = folderOf(path);
    if (!folder.empty() && !makeHistoryFolder(folder, error)) return false;
    files::LineFile file;
    // The whole history, old games and the new one, is written out again, not appended to the
    // existing file.
    if (!file.create(path, error)) return false;
    if (!file.append(formatHistory(games))) {
        error = "cannot write " + files::printable(file.temporaryPath()) + ": " +
                std::strerror(file.failure());
        file.discard();
        return false;
    }
    if (file.commit(error)) return true;
    // Commit failed, so the temporary file is removed to leave only the old history.
    std::remove(file.temporaryPath().c_str());
    return false;
}

std::string historyFolder(const std::optional<std::string>& xdgDataHome,
                          const std::optional<std::string>& home) {
    // A relative or empty XDG_DATA_HOME is passed over, as is an unset one, and HOME is tried
    // next.
    if (absolute(xdgDataHome)) return *xdgDataHome + "/lanebrook";
    if (absolute(home)) return *home + "/.local/share/lanebrook";
    return "";
}

std::string historyPath(const std::string& folder) { return folder + "/history.txt"; }

bool makeHistoryFolder(const std::string& folder, std::string& error) {
    // Each prefix ending before a slash is made in turn: for "/a/b/c" the steps are "/a", "/a/b",
    // then "/a/b/c" once find gives npos; starting at 1 skips the root.
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string step = folder.substr(0, end);
        struct stat entry;
        // An existing entry is accepted only if stat shows a folder; an existing file in the way
        // is reported as "not a folder".
        if (mkdir(step.c_str(), 0700) != 0 &&
            !(errno == EEXIST && stat(step.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode))) {
            error = "cannot create the folder " + files::printable(step) + ": " +
                    (errno == EEXIST ? "not a folder" : std::strerror(errno));
            return false;
        }
        // The last step used the whole path, so every folder now exists.
        if (end == std::string::npos) return true;
    }
}
