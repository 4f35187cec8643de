// Reading the display settings (running the configurator when they are missing) and
// opening the window with them.
#include "app/display_setup.h"

#include "app/gl_window.h"
#include "platform/message_box.h"
#include "settings/display_codes.h"

namespace {

constexpr const char* kConfigCaption = "WAIT FOR CONFIG ERROR";
constexpr const char* kLaunchFailedText = "Error executing config program";
constexpr const char* kWaitFailedText = "Error waiting for program to start";
constexpr const char* kWindowCaption = "SHUTDOWN ERROR";
constexpr const char* kWindowFailedText = "AHH... It blew up creating the window!";
constexpr const char* kConfiguratorName = "lanebrook-config";

}  // namespace

DisplaySetup setupDisplayWith(const DisplayServices& services) {
    DisplaySettings settings;
    const char* path = services.settingsPath.c_str();
    if (!readDisplaySettingsFile(path, settings)) {
        switch (services.runConfigurator()) {
            case ProgramRun::LaunchFailed:
                services.showMessage(kConfigCaption, kLaunchFailedText);
                break;
            case ProgramRun::WaitFailed:
                services.showMessage(kConfigCaption, kWaitFailedText);
                return DisplaySetup::WaitFailed;
            case ProgramRun::Ended:
                break;
        }
        // Still missing (the user cancelled, or there was no configurator): the defaults.
        readDisplaySettingsFile(path, settings);
    }
    if (services.createWindow(settings)) return DisplaySetup::WindowCreated;
    services.showMessage(kWindowCaption, kWindowFailedText);
    return DisplaySetup::WindowFailed;
}

DisplaySetup setupDisplay(const char* title) {
    DisplayServices services;
    services.settingsPath = display_file::kFileName;
    services.runConfigurator = [] {
        // Beside the game, never through PATH; no directory means no configurator.
        const std::string directory = executableDirectory();
        if (directory.empty()) return ProgramRun::LaunchFailed;
        const std::string separator = directory == "/" ? "" : "/";
        return runProgramAndWait(directory + separator + kConfiguratorName);
    };
    services.showMessage = [](const char* caption, const char* text) {
        showMessageBox(caption, text, MessageIcon::Information);
    };
    services.createWindow = [title](const DisplaySettings& s) {
        return createGlWindow(title, s.width, s.height, s.colorBits, s.refreshRate, s.fullscreen);
    };
    return setupDisplayWith(services);
}
