// Where the game's files live, for the game and the configurator alike: data/ and QDX.cfg
// beside the executable (a build's run directory), or an installed layout (PREFIX/bin beside
// PREFIX/share/lanebrook/data, or the Debian package's /usr/games beside
// /usr/share/games/lanebrook/data, with QDX.cfg in the user's configuration folder).
#pragma once

#include <optional>
#include <string>

// The user's folders as the environment names them. Only absolute paths count: a relative
// one would depend on the directory the game happens to be started from.
struct UserFolders {
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME
    std::optional<std::string> home;           // $HOME, else the account's home folder
};

struct GameFiles {
    std::string dataDir;       // the models and their images
    std::string settingsPath;  // QDX.cfg; "" when the user has no home folder to keep it in
    bool installed = false;    // the installed layout, not a run directory
};

// The game's files for an executable in `executableDir` (without a trailing slash; "" when
// the system cannot tell, and then data/ and QDX.cfg are taken from the current directory):
//   - executableDir/data is a folder: data/ and QDX.cfg beside the executable;
//   - else executableDir/../share/lanebrook/data or ../share/games/lanebrook/data is one
//     (the first of them): that data, and QDX.cfg in
//     $XDG_CONFIG_HOME/lanebrook/ ($HOME/.config/lanebrook/ when that is unset or relative);
//   - else beside the executable, so that a failure names the files it looked for there.
GameFiles locateGameFiles(const std::string& executableDir, const UserFolders& user);

// Why `user` gives no folder for QDX.cfg (GameFiles::settingsPath ""), naming each variable
// as it is: "XDG_CONFIG_HOME is not set and HOME is relative (home)". A relative one is set,
// only not used.
std::string noSettingsFolderReason(const UserFolders& user);

// The user's folders from this process's environment (and the account database for a
// missing $HOME).
UserFolders userFoldersFromEnvironment();

// Creates the folders that `settingsPath` lies in, as far as they are missing, private to the
// user (0700) as configuration folders are. False, with `error` naming the folder and the
// system's reason, when one cannot be made.
bool makeSettingsFolder(const std::string& settingsPath, std::string& error);
