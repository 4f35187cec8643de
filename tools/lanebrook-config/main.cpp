// lanebrook-config: chooses the display settings and the game's own, and writes them to the
// game's QDX.cfg and lanebrook.cfg beside it (beside the executables in a run directory, in
// the user's configuration folder when installed; see settings/game_files.h), from a small
// window or, for scripts, from its options: both files or neither, as far as can be checked.
#include <cstdio>
#include <optional>
#include <string>

#include "command_line/output.h"
#include "files/standard_descriptors.h"
#include "platform/display_connection.h"
#include "platform/process.h"
#include "settings/display_codes.h"
#include "settings/game_files.h"
#include "settings/game_settings.h"
#include "tools/lanebrook-config/choice_file.h"
#include "tools/lanebrook-config/config_window.h"
#include "tools/lanebrook-config/options.h"

namespace {

constexpr char kProgram[] = "lanebrook-config";
constexpr int kExitWritten = 0;
constexpr int kExitCancelled = 1;
constexpr int kExitFailed = 3;

int failed(const std::string& error) {
    std::fprintf(stderr, "lanebrook-config: %s\n", error.c_str());
    return kExitFailed;
}

// The folder is made on the first save: an installed game's may not exist yet.
bool saveTo(const std::string& path, const display_file::Codes& codes, std::string& error) {
    return makeSettingsFolder(path, error) && saveCodes(path, codes, error);
}

// lanebrook.cfg as it is now, which is never overwritten when it is broken or someone else's.
// Read before either file is written, so that a refusal leaves both as they were.
bool currentGameSettings(const std::string& path, GameSettings& current, std::string& error) {
    if (readGameSettingsFile(path, current, error)) return true;
    error += ": mend it or remove it";
    return false;
}

// A game file that fails to save after QDX.cfg was saved: the line says what was written.
std::string savedOnlyTheDisplay(const std::string& displayPath, const std::string& error) {
    return displayPath + " was saved, the game's settings were not: " + error;
}

int save(const std::string& path, const CommandLine& command) {
    const std::string gamePath = gameSettingsPath(path);
    std::string error;
    GameSettings currentGame;
    if (command.chosenGame.any() && !currentGameSettings(gamePath, currentGame, error))
        return failed(error);
    if (command.chosen.any() && !saveTo(path, command.chosen.over(currentCodes(path)), error))
        return failed(error);
    if (command.chosenGame.any() &&
        !(makeSettingsFolder(gamePath, error) &&
          saveGameSettingsFile(gamePath, command.chosenGame.over(currentGame), error)))
        return failed(command.chosen.any() ? savedOnlyTheDisplay(path, error) : error);
    return kExitWritten;
}

// The form saves on OK itself, so that a failure is shown where the player can choose again
// or cancel. With no folder to keep the file in (`path` ""), each save says why.
int fromWindow(const std::string& path, const std::string& noFolder) {
    const std::string gamePath = gameSettingsPath(path);
    // OK saves both files: QDX.cfg only once lanebrook.cfg is known to take the game's choice.
    const auto saver = [&](const display_file::Codes& codes, std::string& why) {
        if (path.empty()) {
            why = noFolder;
            return false;
        }
        GameSettings current;
        return currentGameSettings(gamePath, current, why) && saveTo(path, codes, why);
    };
    const auto gameSaver = [&](const GameSettings& settings, std::string& why) {
        return saveGameSettingsFile(gamePath, settings, why);
    };
    // A broken lanebrook.cfg is shown as the defaults; OK then says why it is not saved.
    GameSettings game;
    std::string gameError;
    if (!gamePath.empty() && !readGameSettingsFile(gamePath, game, gameError)) game = {};
    // Checked before the window system starts, so that this line is not buried under its own.
    if (!environmentNamesDisplay()) {
        return failed(
            "no display to show the settings on: set DISPLAY to an X display (for example "
            "DISPLAY=:0), or give the choice as options (see --help)");
    }
    const auto saved = path.empty() ? std::nullopt : savedCodes(path);
    display_file::Codes choice{};
    std::string error;
    switch (runConfigWindow(saved, choice, error, saver, game, gameSaver)) {
        case WindowOutcome::Confirmed:
            return kExitWritten;
        case WindowOutcome::Cancelled:
            return kExitCancelled;
        case WindowOutcome::PartlySaved:
            return failed(savedOnlyTheDisplay(path, error));
        case WindowOutcome::Failed:
            break;
    }
    return failed(error);
}

}  // namespace

int main(int argc, char** argv) {
    files::openClosedStandardDescriptors();
    const CommandLine command = parseCommandLine(argc, argv);
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
        case CommandLine::Action::ShowVersion: {
            const bool help = command.action == CommandLine::Action::ShowHelp;
            const bool written =
                command_line::writeOutput(kProgram, help ? usageText() : versionText());
            return written ? kExitWritten : kExitFailed;
        }
        case CommandLine::Action::Invalid:
            return command_line::refuse(kProgram, command.error, usageText());
        case CommandLine::Action::WriteFile:
        case CommandLine::Action::OpenWindow:
            break;
    }
    // The same file as the game's, found the same way.
    const UserFolders user = userFoldersFromEnvironment();
    const std::string path = locateGameFiles(executableDirectory(), user).settingsPath;
    if (path.empty() && command.action == CommandLine::Action::WriteFile) {
        return failed(noSettingsFolderReason(user));
    }
    // What an earlier run killed mid-save left beside the file goes before this one writes.
    if (!path.empty()) removeStaleTemporaries(path);
    if (command.action == CommandLine::Action::WriteFile) {
        return save(path, command);
    }
    return fromWindow(path, noSettingsFolderReason(user));
}
