// Reading the display settings (running the configurator when they are missing) and
// opening the window with them.
#include "app/display_setup.h"

#include <cstdio>

#include "app/gl_window.h"
#include "app/window_failure.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

// The captions and texts of the message boxes this step can show. kConfiguratorName is also the
// file looked for beside the executable, and the name printed in advice when that path cannot be
// told.
constexpr const char* kConfigCaption = "WAIT FOR CONFIG ERROR";
constexpr const char* kLaunchFailedText = "Error executing config program";
constexpr const char* kWaitFailedText = "Error waiting for program to start";
constexpr const char* kWindowCaption = "SHUTDOWN ERROR";
constexpr const char* kWindowFailedText = "AHH... It blew up creating the window!";
constexpr const char* kConfiguratorName = "lanebrook-config";

// Only the size goes into the text, as in 1024 x 768; the colour depth and the refresh rate are
// not part of it.
std::string modeText(const DisplaySettings& s) {
    return std::to_string(s.width) + " x " + std::to_string(s.height);
}

// A first run must end in a game: fullscreen that failed is tried again as a window.
bool openFallbackWindow(const DisplayServices& services, const DisplaySettings& asked) {
    // Zero stands for an unknown screen, and windowedFallback then keeps the asked size. When
    // screenSize is missing or fails, both are reset to 0, so values half written by a failed call
    // are not used.
    int width = 0;
    int height = 0;
    if (!services.screenSize || !services.screenSize(width, height)) width = height = 0;
    const DisplaySettings window = windowedFallback(asked, width, height);
    // A windowed try that also fails says nothing here; the caller goes on to its own failure
    // report.
    if (!services.createWindow(window)) return false;
    if (services.say) {
        // A rate of 0 names no rate, so the note then leaves out the "at N Hz" part. For example,
        // 1920 x 1080 at 144 Hz asked on a 1366 x 768 screen gives a 1024 x 768 window, and the
        // note names both sizes.
        const std::string rate =
            asked.refreshRate == 0 ? "" : " at " + std::to_string(asked.refreshRate) + " Hz";
        services.say("the display does not give fullscreen " + modeText(asked) + rate +
                     ", so the game opened in a " + modeText(window) + " window; " +
                     kConfiguratorName + " chooses another mode");
    }
    return true;
}

}  // namespace

// Everything except the mode and the rate is copied from `asked`, which is how the colour depth is
// kept.
DisplaySettings windowedFallback(const DisplaySettings& asked, int screenWidth, int screenHeight) {
    struct Size {
        int width, height;
    };
    constexpr Size kSizes[] = {{1024, 768}, {800, 600}, {640, 480}};
    const bool known = screenWidth > 0 && screenHeight > 0;
    DisplaySettings window = asked;
    window.fullscreen = false;
    window.refreshRate = 0;  // a window takes the display's rate
    // When the screen is unknown, or the asked size fits it in both directions, the asked size is
    // kept as it is and only fullscreen and the rate change.
    if (!known || (asked.width <= screenWidth && asked.height <= screenHeight)) return window;
    // 640 x 480 is the result when no listed size fits, as on a 600 x 400 screen; the window may
    // then be larger than the screen.
    window.width = kSizes[2].width;
    window.height = kSizes[2].height;
    // kSizes runs from largest to smallest, so the first size that fits both ways is the largest
    // that fits. For example, a 900 x 700 screen skips 1024 x 768 and takes 800 x 600.
    for (const Size& size : kSizes) {
        if (size.width > screenWidth || size.height > screenHeight) continue;
        window.width = size.width;
        window.height = size.height;
        break;
    }
    return window;
}

WindowRequest windowRequestFor(const char* title, const DisplaySettings& settings) {
    WindowRequest request;
    request.title = title;
    request.width = settings.width;  // the client area: the window manager adds its frame
    request.height = settings.height;
    request.colorBits = settings.colorBits;  // the pixel format is chosen with the window
    request.refreshRate = settings.refreshRate;
    request.fullscreen = settings.fullscreen;  // borderless; otherwise a resizable framed window
    return request;
}

DisplaySetup setupDisplayWith(const DisplayServices& services) {
    // The display is reached before the settings are read, so an unreachable one leads to no
    // configurator run and no message box. An empty reachDisplay counts as reached.
    if (services.reachDisplay && !services.reachDisplay()) return DisplaySetup::NoDisplay;
    DisplaySettings settings;
    const char* path = services.settingsPath.c_str();
    // say drops empty notes, and does nothing when no say service was given.
    const auto say = [&](const std::string& note) {
        if (!note.empty() && services.say) services.say(note);
    };
    std::string note;
    // A false result, such as a file that cannot be opened, is what starts the configurator. Any
    // note is reported before the configurator runs.
    const bool read = readDisplaySettingsFile(path, settings, note);
    say(note);
    if (!read) {
        switch (services.runConfigurator()) {
            // A launch failure is shown but does not end the step. The file is read again and the
            // window is still opened, with the defaults if the file is still missing.
            case ProgramRun::LaunchFailed:
                services.showMessage(kConfigCaption, kLaunchFailedText);
                break;
            // Only a failed wait ends the step before any window is tried.
            case ProgramRun::WaitFailed:
                services.showMessage(kConfigCaption, kWaitFailedText);
                return DisplaySetup::WaitFailed;
            case ProgramRun::Ended:
                break;
        }
        // Still missing (the user cancelled, or there was no configurator): the defaults.
        // A file that is as it was has been reported once already.
        std::string again;
        // The result is not checked. Whatever `settings` holds after this read, read values or
        // defaults, is what the window is opened with.
        readDisplaySettingsFile(path, settings, again);
        if (again != note) say(again);
    }
    if (services.createWindow(settings)) return DisplaySetup::WindowCreated;
    // Only a fullscreen mode gets the windowed second try. A windowed mode that fails goes
    // straight to the failure report.
    if (settings.fullscreen && openFallbackWindow(services, settings))
        return DisplaySetup::WindowCreated;
    // The stderr explanation is written before the blocking message box, so it is already there
    // while the box waits for the user.
    if (services.explainWindowFailure) services.explainWindowFailure(settings);
    std::string text = kWindowFailedText;
    // The remedy goes on its own line under the fixed text.
    if (!services.windowFailureRemedy.empty()) text += "\n" + services.windowFailureRemedy;
    services.showMessage(kWindowCaption, text.c_str());
    return DisplaySetup::WindowFailed;
}

namespace {

// The configurator beside the game, never through PATH; "" when the game cannot tell where
// it lies.
std::string configuratorPath() {
    const std::string directory = executableDirectory();
    // An empty directory gives an empty path, which runConfigurator passes to runProgramAndWait
    // unchanged.
    if (directory.empty()) return "";
    // A root directory already ends in '/', so no second one is added: "/" gives
    // "/lanebrook-config", and "/opt/game" gives "/opt/game/lanebrook-config".
    const std::string separator = directory == "/" ? "" : "/";
    return directory + separator + kConfiguratorName;
}

}  // namespace

DisplaySetup setupDisplay(const char* title, const std::string& settingsPath, GlWindow& window) {
    DisplayServices services;
    services.settingsPath = settingsPath;
    // The window system stays open for the window (createGlWindow takes it open).
    services.reachDisplay = [] { return windowSystemOpen() || openWindowSystem(); };
    services.runConfigurator = [] { return runProgramAndWait(configuratorPath()); };
    services.showMessage = [](const char* caption, const char* text) {
        showMessageBox(caption, text, MessageIcon::Information);
    };
    // title is kept as a pointer and window by reference. Both are used only inside the
    // setupDisplayWith call at the end of this function.
    services.createWindow = [title, &window](const DisplaySettings& s) {
        return createGlWindow(window, windowRequestFor(title, s));
    };
    // The screen's size is the desktop's current mode; false when the mode cannot be read, which
    // makes the fallback keep the asked size.
    services.screenSize = [](int& width, int& height) {
        ScreenMode desktop;
        if (!desktopScreenMode(desktop)) return false;
        width = desktop.width;
        height = desktop.height;
        return true;
    };
    services.say = [](const std::string& text) {
        std::fprintf(stderr, "lanebrook: %s\n", text.c_str());
    };
    // The configurator's path is looked up once for the remedy line. When it is unknown, the bare
    // name is printed instead.
    const std::string tool = configuratorPath();
    services.windowFailureRemedy =
        "Choose another mode with " + (tool.empty() ? std::string(kConfiguratorName) : tool) +
        ", or delete " + settingsPath + " to be asked at the next start.";
    // settingsPath is captured by copy. The configurator's path is looked up again when the report
    // is written.
    services.explainWindowFailure = [settingsPath](const DisplaySettings& s) {
        const std::string tool = configuratorPath();
        const std::string report = windowFailureReport(
            s, offeredScreenModes(), tool.empty() ? kConfiguratorName : tool, settingsPath);
        std::fputs(report.c_str(), stderr);
    };
    return setupDisplayWith(services);
}
