// The configurator's form: the four display choices, the modes the display lacks, the game's
// own choices (a game of frames, its players, sound and volume), OK and Cancel. Dear ImGui
// widgets only; the window around it lives in config_window.cpp.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "settings/display_codes.h"
#include "settings/game_settings.h"
#include "tools/lanebrook-config/offered_modes.h"

// Fixed places in pixels from the window's top left, so the layout does not shift with the
// text and the window tests can click the choices (tests/e2e/display-config-window.sh).
namespace form_layout {
constexpr int kWindowWidth = 780;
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
constexpr float kNoteWrapX = 444.0f;  // the display's note stays in its own column
// The game's column, right of the display's, on the same rows: game, players, sound, volume.
constexpr float kGameLabelX = 476.0f;
constexpr float kGameFirstX = 556.0f;   // "Ten frames", "On", the players' names, the volume
constexpr float kGameSecondX = 676.0f;  // "Free play", "Off"
constexpr float kGameFieldWidth = 208.0f;
}  // namespace form_layout

// A key pressed since the last frame: Return confirms the form, Escape cancels it, or only
// closes the list that is open.
enum class FormKey { None, Confirm, Cancel };
enum class FormResult { Open, Confirmed, Cancelled };

// Saves a confirmed choice; false with the reason (the path and the system's account) in
// `error` when it could not.
using SaveChoice = std::function<bool(const display_file::Codes& choice, std::string& error)>;
// Saves the game's confirmed choices (lanebrook.cfg) after the display's, the same way.
using SaveGameChoice = std::function<bool(const GameSettings& choice, std::string& error)>;

class SettingsForm {
public:
    static constexpr size_t kPlayersTextBytes = 128;  // four names of 23 bytes and commas
    // With `save`, OK saves before the form answers Confirmed; without, the caller saves.
    SettingsForm(const display_file::Codes& choice, OfferedModes offered, SaveChoice save = {},
                 const GameSettings& game = {}, SaveGameChoice saveGame = {});

    // Draws one frame of the form over the whole window, changing the choice as the user
    // picks. Call between ImGui::NewFrame and ImGui::Render. OK on a fullscreen mode the
    // display does not offer is refused, and the form says why: the game could not open.
    // A save that fails keeps the form open with the reason shown: the player may choose
    // again or cancel. OK is refused while the players' names are not a list of one to four
    // good names (or empty, for "Player 1").
    FormResult frame(FormKey key);
    const display_file::Codes& choice() const { return choice_; }
    const GameSettings& gameChoice() const { return game_; }
    // Whether an OK saved the display's choice but not the game's, and no later OK saved
    // both: a Cancel then leaves QDX.cfg written. saveError() says why the game's was not.
    bool displaySavedAlone() const { return displaySavedAlone_; }
    const std::string& saveError() const { return saveError_; }

private:
    void drawChoices(bool closeList);
    void drawGameChoices();
    void drawNote(bool unusable);
    FormResult saved(FormResult result);

    display_file::Codes choice_;
    OfferedModes offered_;
    bool listOpen_ = false;  // as the last frame left it: what the user saw when pressing a key
    bool refused_ = false;   // OK was refused; said until the choice is one the display offers
    SaveChoice save_;
    std::string saveError_;  // why the last save failed; said until the next OK
    bool displaySavedAlone_ = false;
    GameSettings game_;
    SaveGameChoice saveGame_;
    char playersText_[kPlayersTextBytes] = {};  // the names as typed, commas between
    std::string playersFault_;                  // why they are no list of players, or ""
};
