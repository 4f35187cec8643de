// lanebrook-config: chooses the display settings and writes them to QDX.cfg in the current
// directory, from a small window or, for scripts, from its options.
#include <cstdio>
#include <string>

#include "settings/display_codes.h"
#include "tools/lanebrook-config/choice_file.h"
#include "tools/lanebrook-config/config_window.h"
#include "tools/lanebrook-config/options.h"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitCancelled = 1;
constexpr int kExitBadOption = 2;
constexpr int kExitFailed = 3;

int save(const display_file::Codes& codes) {
    std::string error;
    if (!saveCodes(display_file::kFileName, codes, error)) {
        std::fprintf(stderr, "lanebrook-config: %s\n", error.c_str());
        return kExitFailed;
    }
    return kExitWritten;
}

int fromWindow() {
    display_file::Codes choice{};
    std::string error;
    switch (runConfigWindow(savedCodes(display_file::kFileName), choice, error)) {
        case WindowOutcome::Confirmed:
            return save(choice);
        case WindowOutcome::Cancelled:
            return kExitCancelled;
        case WindowOutcome::Failed:
            break;
    }
    std::fprintf(stderr, "lanebrook-config: %s\n", error.c_str());
    return kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = parseCommandLine(argc, argv);
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
            std::fputs(usageText(), stdout);
            return kExitWritten;
        case CommandLine::Action::Invalid:
            std::fprintf(stderr, "lanebrook-config: %s\nTry 'lanebrook-config --help'.\n",
                         command.error.c_str());
            return kExitBadOption;
        case CommandLine::Action::WriteFile:
        case CommandLine::Action::OpenWindow:
            break;
    }
    // What an earlier run killed mid-save left beside the file goes before this one writes.
    removeStaleTemporaries(display_file::kFileName);
    if (command.action == CommandLine::Action::WriteFile) {
        return save(command.chosen.over(currentCodes(display_file::kFileName)));
    }
    return fromWindow();
}
