// Finding data/ and QDX.cfg from where the executable lies, and making the settings folder.
#include "settings/game_files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "settings/display_codes.h"

namespace {

// When the executable's folder is unknown, this is taken relative to the current folder.
constexpr const char* kDataFolder = "data";
// Above the program's folder: `make install`'s PREFIX/bin, then the Debian package's
// /usr/games beside /usr/share/games, where Debian keeps a game's data.
constexpr const char* kInstalledData[] = {"share/lanebrook/data", "share/games/lanebrook/data"};
constexpr const char* kSettingsFolder = "lanebrook";

// stat follows symbolic links, so a link to a folder counts as a folder; any failure of stat
// counts as no folder.
bool isFolder(const std::string& path) {
    struct stat entry;
    return stat(path.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode);
}

std::string joined(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name, and a trailing slash is not doubled: ("/opt/x/",
    // "data") gives "/opt/x/data".
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folder above `folder` ("/" above "/" and above "/bin").
std::string parentOf(const std::string& folder) {
    const size_t slash = folder.rfind('/');
    // A path with no slash also gives "/". For example, "/usr/games" gives "/usr".
    if (slash == std::string::npos || slash == 0) return "/";
    return folder.substr(0, slash);
}

bool absolute(const std::optional<std::string>& path) {
    return path && !path->empty() && (*path)[0] == '/';
}

// $XDG_CONFIG_HOME/lanebrook/QDX.cfg, else $HOME/.config/lanebrook/QDX.cfg, else "".
std::string userSettingsPath(const UserFolders& user) {
    std::string configHome;
    // An absolute XDG_CONFIG_HOME comes first, and a relative one is passed over for HOME. An
    // empty result tells callers there is no settings path; noSettingsFolderReason says why.
    if (absolute(user.xdgConfigHome)) {
        configHome = *user.xdgConfigHome;
    } else if (absolute(user.home)) {
        configHome = joined(*user.home, ".config");
    } else {
        return "";
    }
    return joined(joined(configHome, kSettingsFolder), display_file::kFileName);
}

// "NAME is not set", or "NAME is relative (value)", or "" when it is absolute.
std::string unusableBecause(const char* name, const std::optional<std::string>& value) {
    if (absolute(value)) return "";
    if (!value || value->empty()) return std::string(name) + " is not set";
    return std::string(name) + " is relative (" + *value + ")";
}

std::optional<std::string> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so HOME="" falls back to the account's home.
    if (value == nullptr || value[0] == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::string> accountHome() {
    std::vector<char> buffer(16384);
    passwd entry;
    passwd* found = nullptr;
    // If the entry needs more than the buffer holds, getpwuid_r fails, and this gives no home
    // rather than retrying.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

}  // namespace

GameFiles locateGameFiles(const std::string& executableDir, const UserFolders& user) {
    if (executableDir.empty()) return {kDataFolder, display_file::kFileName, false};
    const std::string beside = joined(executableDir, kDataFolder);
    // Data beside the executable comes before installed data. For /usr/games, this tries
    // /usr/share/lanebrook/data and then /usr/share/games/lanebrook/data. Installed data puts the
    // settings in the user's folder, which may be "".
    if (!isFolder(beside)) {
        for (const char* data : kInstalledData) {
            const std::string installed = joined(parentOf(executableDir), data);
            if (isFolder(installed)) return {installed, userSettingsPath(user), true};
        }
    }
    // When no data folder is found, this still gives the folder beside the executable.
    return {beside, joined(executableDir, display_file::kFileName), false};
}

std::string noSettingsFolderReason(const UserFolders& user) {
    const std::string xdg = unusableBecause("XDG_CONFIG_HOME", user.xdgConfigHome);
    const std::string home = unusableBecause("HOME", user.home);
    // When both variables are unusable, the reason names each, for example "XDG_CONFIG_HOME is not
    // set and HOME is relative (x)".
    const std::string both = xdg.empty() || home.empty() ? xdg + home : xdg + " and " + home;
    return "no folder to keep the settings in: " + both;
}

UserFolders userFoldersFromEnvironment() {
    UserFolders user;
    user.xdgConfigHome = environmentPath("XDG_CONFIG_HOME");
    user.home = environmentPath("HOME");
    if (!user.home) user.home = accountHome();
    return user;
}

bool makeSettingsFolder(const std::string& settingsPath, std::string& error) {
    const size_t slash = settingsPath.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;  // the current folder, or "/"
    const std::string folder = settingsPath.substr(0, slash);
    // Each folder on the way, from the top: those that exist are left as they are.
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string step = folder.substr(0, end);
        if (mkdir(step.c_str(), 0700) != 0) {
            // errno is saved here because isFolder calls stat, which may change errno.
            const int number = errno;
            if (number != EEXIST || !isFolder(step)) {
                error = "cannot create the folder " + step + ": " +
                        (number == EEXIST ? "not a folder" : std::strerror(number));
                return false;
            }
        }
        // The last step, substr to npos, is the whole folder.
        if (end == std::string::npos) return true;
    }
}
