// The configurator's form: the four choices, the modes the display lacks, OK and Cancel.
// Dear ImGui widgets only; the window around it lives in config_window.cpp.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "settings/display_codes.h"
#include "tools/lanebrook-config/offered_modes.h"

// Fixed places in pixels from the window's top left, so the layout does not shift with the
// text and the window tests can click the choices (tests/e2e/display-config-window.sh).
namespace form_layout {
constexpr int kWindowWidth = 460;
constexpr int kWindowHeight = 300;  // room for the longest list below its box
constexpr float kLabelX = 16.0f;
constexpr float kFirstChoiceX = 150.0f;   // "Fullscreen", "16 bits", the two lists
constexpr float kSecondChoiceX = 290.0f;  // "Windowed", "32 bits"
constexpr float kModeRowY = 16.0f;
constexpr float kResolutionRowY = 52.0f;
constexpr float kDepthRowY = 88.0f;
constexpr float kRefreshRowY = 124.0f;
constexpr float kNoteRowY = 162.0f;  // up to five lines: a failed save names a whole path
constexpr float kButtonRowY = 254.0f;
constexpr float kOkX = 238.0f;
constexpr float kCancelX = 348.0f;
constexpr float kButtonWidth = 96.0f;
constexpr float kButtonHeight = 30.0f;
}  // namespace form_layout

// A key pressed since the last frame: Return confirms the form, Escape cancels it, or only
// closes the list that is open.
enum class FormKey { None, Confirm, Cancel };
enum class FormResult { Open, Confirmed, Cancelled };

// Saves a confirmed choice; false with the reason (the path and the system's account) in
// `error` when it could not.
using SaveChoice = std::function<bool(const display_file::Codes& choice, std::string& error)>;

class SettingsForm {
public:
    // With `save`, OK saves before the form answers Confirmed; without, the caller saves.
    SettingsForm(const display_file::Codes& choice, OfferedModes offered, SaveChoice save = {})
        : choice_(choice), offered_(std::move(offered)), save_(std::move(save)) {}

    // Draws one frame of the form over the whole window, changing the choice as the user
    // picks. Call between ImGui::NewFrame and ImGui::Render. OK on a fullscreen mode the
    // display does not offer is refused, and the form says why: the game could not open.
    // A save that fails keeps the form open with the reason shown: the player may choose
    // again or cancel.
    FormResult frame(FormKey key);
    const display_file::Codes& choice() const { return choice_; }

private:
    void drawChoices(bool closeList);
    void drawNote(bool unusable);
    FormResult saved(FormResult result);

    display_file::Codes choice_;
    OfferedModes offered_;
    bool listOpen_ = false;  // as the last frame left it: what the user saw when pressing a key
    bool refused_ = false;   // OK was refused; said until the choice is one the display offers
    SaveChoice save_;
    std::string saveError_;  // why the last save failed; said until the next OK
};
