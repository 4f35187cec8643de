// Reading the display settings (running the configurator when they are missing) and
// opening the window with them.
#include "app/display_setup.h"

#include <cstdio>

#include "app/gl_window.h"
#include "app/window_failure.h"
#include "platform/message_box.h"
#include "platform/window.h"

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
    if (services.explainWindowFailure) services.explainWindowFailure(settings);
    services.showMessage(kWindowCaption, kWindowFailedText);
    return DisplaySetup::WindowFailed;
}

namespace {

// The configurator beside the game, never through PATH; "" when the game cannot tell where
// it lies.
std::string configuratorPath() {
    const std::string directory = executableDirectory();
    if (directory.empty()) return "";
    const std::string separator = directory == "/" ? "" : "/";
    return directory + separator + kConfiguratorName;
}

}  // namespace

DisplaySetup setupDisplay(const char* title, const std::string& settingsPath) {
    DisplayServices services;
    services.settingsPath = settingsPath;
    services.runConfigurator = [] { return runProgramAndWait(configuratorPath()); };
    services.showMessage = [](const char* caption, const char* text) {
        showMessageBox(caption, text, MessageIcon::Information);
    };
    services.createWindow = [title](const DisplaySettings& s) {
        return createGlWindow(title, s.width, s.height, s.colorBits, s.refreshRate, s.fullscreen);
    };
    services.explainWindowFailure = [settingsPath](const DisplaySettings& s) {
        const std::string tool = configuratorPath();
        const std::string report = windowFailureReport(
            s, offeredScreenModes(), tool.empty() ? kConfiguratorName : tool, settingsPath);
        std::fputs(report.c_str(), stderr);
    };
    return setupDisplayWith(services);
}
