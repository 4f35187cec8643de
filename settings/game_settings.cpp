// Reading and writing lanebrook.cfg, the game's own settings.
#include "settings/game_settings.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "files/line_file.h"
#include "files/printable.h"
#include "files/read_file.h"
#include "play/ten_frames.h"

namespace {

// The first line every file must hold, compared after trimming and after dropping any '#' comment;
// formatGameSettings writes it first so that its own output parses back.
constexpr char kFormatLine[] = "lanebrook settings 1";
constexpr char kFileName[] = "lanebrook.cfg";
// Handed to files::readFile as the most bytes it may read for this file.
constexpr uint64_t kMostBytes = 16 * 1024;  // a few lines; anything larger is not ours
// Checked against the raw line, comment and any '\r' included, before anything is trimmed.
constexpr size_t kMostLineBytes = 200;

// Spaces and tabs go from the front, and '\r' too from the back, so CRLF files read alike: "
// volume = 80\r" gives "volume = 80". A lone "\r" gives first 0 and last npos, and npos + 1 wraps
// to 0, so it too comes out empty.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The line up to its comment: '#' starts one anywhere, since no value may hold a '#' (a
// player's name is refused with one).
std::string_view withoutComment(std::string_view line) { return line.substr(0, line.find('#')); }

// Only the exact lowercase words pass ("On" or "1" is refused), and `on` is left untouched on
// failure.
bool readSwitch(std::string_view value, bool& on, std::string& fault) {
    if (value == "on" || value == "off") {
        on = value == "on";
        return true;
    }
    fault = "on or off, not '" + files::printable(value, 32) + "'";
    return false;
}

// At most three digits, so std::stoi cannot overflow and signs or spaces are refused before it
// runs: "007" gives 7, "100" passes, "101" and "0100" fail.
bool readVolume(std::string_view value, int& volume, std::string& fault) {
    int number = 0;
    const bool digits =
        !value.empty() && value.size() <= 3 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) number = std::stoi(std::string(value));
    if (!digits || number > SoundSettings::kMostVolume) {
        fault = "0 to 100, not '" + files::printable(value, 32) + "'";
        return false;
    }
    volume = number;
    return true;
}

// One "key = value" line into `settings`; `seen` holds the keys read so far.
bool readSetting(std::string_view line, GameSettings& settings, std::vector<std::string>& seen,
                 std::string& fault) {
    // Only the first '=' splits; any later one stays in the value for that key's reader to judge.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        fault = "not a 'key = value' line";
        return false;
    }
    const std::string key(trimmed(line.substr(0, equals)));
    const std::string_view value = trimmed(line.substr(equals + 1));
    // Keys are compared after trimming, so "game=on" and " game = off" count as the same key given
    // twice.
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
        fault = key + " is given twice";
        return false;
    }
    seen.push_back(key);
    std::string why;
    bool good = false;
    // Each branch writes straight into `settings`; parseGameSettings passes its own scratch copy,
    // so a later bad line cannot leave the caller half-updated.
    if (key == "game") {
        good = readSwitch(value, settings.game, why);
    } else if (key == "players") {
        good = splitPlayerNames(std::string(value), settings.players, why);
    } else if (key == "sound") {
        good = readSwitch(value, settings.sound.on, why);
    } else if (key == "volume") {
        good = readVolume(value, settings.sound.volume, why);
    } else {
        fault = "unknown setting '" + files::printable(key, 32) + "'";
        return false;
    }
    // The reader's reason gets the key in front, for example "volume: 0 to 100, not '150'".
    if (!good) fault = key + ": " + why;
    return good;
}

// Keeps the trailing slash, "/a/b/QDX.cfg" giving "/a/b/"; a path with no slash gives "", so the
// file name is then used on its own.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

bool operator==(const GameSettings& a, const GameSettings& b) {
    return a.game == b.game && a.players == b.players && a.sound.on == b.sound.on &&
           a.sound.volume == b.sound.volume;
}

// Every comma splits, empty pieces included: "Ann,,Bo" hands an empty middle name to
// newPlayerNameFault, and "" one empty name. `names` is assigned only once every name and the
// count have passed.
bool splitPlayerNames(const std::string& list, std::vector<std::string>& names,
                      std::string& fault) {
    std::vector<std::string> found;
    for (size_t start = 0;;) {
        // With no comma left, find gives npos and min turns it into the size, so the last piece
        // runs to the end and the loop stops.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        const std::string nameFault = newPlayerNameFault(name);
        if (!nameFault.empty()) {
            fault = nameFault + ", not '" + files::printable(name, 32) + "'";
            return false;
        }
        found.push_back(name);
        if (comma == list.size()) break;
        start = comma + 1;
    }
    // Only the upper bound needs checking, since the loop always yields at least one name; five
    // good names fail with "not 5".
    if (found.size() > static_cast<size_t>(kMostPlayers)) {
        fault = "one to four names, not " + std::to_string(found.size());
        return false;
    }
    names = found;
    return true;
}

std::string joinPlayerNames(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
    return list;
}

// Each '\n' ends a line, and a closing '\n' adds no empty line, since the loop stops once `start`
// reaches the size.
bool parseGameSettings(const std::string& text, GameSettings& settings, SettingsFault& fault) {
    GameSettings read;
    std::vector<std::string> seen;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++number;
        std::string why;
        const std::string_view content = trimmed(withoutComment(line));
        // The length test comes first, so an overlong first line is reported for its length rather
        // than its format.
        if (line.size() > kMostLineBytes) {
            why = "a line over " + std::to_string(kMostLineBytes) + " bytes";
        } else if (number == 1) {
            if (content != kFormatLine)
                why = std::string("not a Lanebrook settings file (its first line is not '") +
                      kFormatLine + "')";
        } else if (!content.empty()) {
            // The returned bool is not needed: a failure shows as a non-empty `why`.
            readSetting(content, read, seen, why);
        }
        if (!why.empty()) {
            fault = {number, why};
            return false;
        }
    }
    // Only a text of no bytes gets here; "\n" alone has one empty first line and fails the format
    // test instead.
    if (number == 0) {
        fault = {1, "empty: not a Lanebrook settings file"};
        return false;
    }
    settings = read;
    return true;
}

// The players line is left out when there are none, and a missing key keeps that same default, so
// the text reads back as equal.
std::string formatGameSettings(const GameSettings& settings) {
    std::string text = std::string(kFormatLine) + "\n";
    text += "# Lanebrook's game settings (lanebrook-config writes them; the command line wins).\n";
    text += "# game: on | off (free play); players: 1 to 4 names, commas between;\n";
    text += "# sound: on | off; volume: 0 to 100.\n";
    text += std::string("game = ") + (settings.game ? "on" : "off") + "\n";
    if (!settings.players.empty()) text += "players = " + joinPlayerNames(settings.players) + "\n";
    text += std::string("sound = ") + (settings.sound.on ? "on" : "off") + "\n";
    text += "volume = " + std::to_string(settings.sound.volume) + "\n";
    return text;
}

bool readGameSettingsFile(const std::string& path, GameSettings& settings, std::string& error) {
    std::string text;
    files::ReadError readError;
    if (!files::readFile(path, kMostBytes, text, readError)) {
        // A missing file is no fault: the defaults replace whatever `settings` held.
        if (readError.missing) {
            settings = GameSettings{};
            return true;
        }
        error = readError.text();
        return false;
    }
    SettingsFault fault;
    if (parseGameSettings(text, settings, fault)) return true;
    error = files::printable(path) + ": line " + std::to_string(fault.line) + ": " + fault.reason;
    return false;
}

// The file is read first only as a test: a file that is unreadable or not ours stops the save,
// while a missing one passes; `old` is not used afterwards.
bool saveGameSettingsFile(const std::string& path, const GameSettings& settings,
                          std::string& error) {
    GameSettings old;
    if (!readGameSettingsFile(path, old, error)) {
        error += " (left as it is)";
        return false;
    }
    files::LineFile file;
    if (!file.create(path, error)) return false;
    // On a failed append the temporary is discarded; on a failed commit its path is removed, so no
    // temporary is left behind either way.
    if (!file.append(formatGameSettings(settings))) {
        error = "cannot write " + files::printable(file.temporaryPath());
        file.discard();
        return false;
    }
    if (file.commit(error)) return true;
    std::remove(file.temporaryPath().c_str());
    return false;
}

// "/x/QDX.cfg" gives "/x/lanebrook.cfg", and a bare "QDX.cfg" gives "lanebrook.cfg".
std::string gameSettingsPath(const std::string& displaySettingsPath) {
    if (displaySettingsPath.empty()) return "";
    return folderOf(displaySettingsPath) + kFileName;
}
