// The configurator's window: SDL2 window and GL context, Dear ImGui's SDL2 and OpenGL 2
// backends, and the display's list of fullscreen modes. The only SDL code of the tool.
#include "tools/lanebrook-config/config_window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl2.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <vector>

#include "platform/video.h"
#include "platform/window.h"
#include "tools/lanebrook-config/settings_form.h"

namespace {

constexpr const char* kTitle = "Lanebrook settings";  // the display's and the game's
constexpr Uint32 kIdleWaitMs = 100;  // redraw at least this often; the form has nothing to animate

std::vector<DisplayMode> displayModes() {
    std::vector<DisplayMode> modes;
    for (const ScreenMode& mode : offeredScreenModes()) {
        modes.push_back({mode.width, mode.height, mode.refreshRate});
    }
    return modes;
}

// The screen in its current mode; 0 x 0 when the display does not say.
DisplayMode desktopMode() {
    ScreenMode desktop;
    desktopScreenMode(desktop);
    return {desktop.width, desktop.height, desktop.refreshRate};
}

// The saved choice, or the first one for this display.
display_file::Codes startingChoice(const std::optional<display_file::Codes>& saved,
                                   const OfferedModes& offered) {
    if (saved) return *saved;
    return firstChoice(desktopMode(), offered);
}

// Return and Escape answer the form (the keypad's Enter as well).
FormKey formKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return FormKey::None;
    switch (event.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return FormKey::Confirm;
        case SDLK_ESCAPE:
            return FormKey::Cancel;
        default:
            return FormKey::None;
    }
}

bool closes(const SDL_Event& event, SDL_Window* window) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
            event.window.windowID == SDL_GetWindowID(window));
}

// Waits for input (or the idle timeout), hands it to ImGui, and returns the answering key.
FormKey takeEvents(SDL_Window* window, bool& closed) {
    FormKey key = FormKey::None;
    SDL_Event event;
    bool got = SDL_WaitEventTimeout(&event, kIdleWaitMs) != 0;
    while (got) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (closes(event, window)) closed = true;
        if (formKey(event) != FormKey::None) key = formKey(event);
        got = SDL_PollEvent(&event) != 0;
    }
    return key;
}

FormResult runForm(SDL_Window* window, SettingsForm& form) {
    FormResult result = FormResult::Open;
    while (result == FormResult::Open) {
        bool closed = false;
        const FormKey key = takeEvents(window, closed);
        if (closed) return FormResult::Cancelled;
        ImGui_ImplOpenGL2_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        result = form.frame(key);
        ImGui::Render();
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window);
    }
    return result;
}

WindowOutcome runWithContext(SDL_Window* window, SDL_GLContext context,
                             const std::optional<display_file::Codes>& saved,
                             display_file::Codes& choice, std::string& error,
                             const SaveChoice& save, const GameSettings& game,
                             const SaveGameChoice& saveGame) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing to remember between runs: no imgui.ini
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL2_Init();
    const OfferedModes offered(displayModes(), desktopMode());
    SettingsForm form(startingChoice(saved, offered), offered, save, game, saveGame);
    const FormResult result = runForm(window, form);
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    if (result != FormResult::Confirmed && form.displaySavedAlone()) {
        error = form.saveError();
        return WindowOutcome::PartlySaved;
    }
    if (result != FormResult::Confirmed) return WindowOutcome::Cancelled;
    choice = form.choice();
    return WindowOutcome::Confirmed;
}

}  // namespace

WindowOutcome runConfigWindow(const std::optional<display_file::Codes>& saved,
                              display_file::Codes& choice, std::string& error,
                              const SaveChoice& save, const GameSettings& game,
                              const SaveGameChoice& saveGame) {
    std::string why;  // SDL's own account; the user is told plainly
    if (!startVideo(why)) {
        error = "no display to show the settings on: no window system found";
        return WindowOutcome::Failed;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          form_layout::kWindowWidth, form_layout::kWindowHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    WindowOutcome outcome = WindowOutcome::Failed;
    if (context == nullptr) {
        error = std::string("cannot open the settings window: ") + SDL_GetError();
    } else {
        SDL_GL_MakeCurrent(window, context);
        SDL_GL_SetSwapInterval(1);
        outcome = runWithContext(window, context, saved, choice, error, save, game, saveGame);
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) SDL_DestroyWindow(window);
    stopVideo();
    return outcome;
}
