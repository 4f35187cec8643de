// Drawing the configurator's form with Dear ImGui.
#include "tools/lanebrook-config/settings_form.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using namespace form_layout;

const ImVec4 kWarningColour(1.0f, 0.75f, 0.2f, 1.0f);
const ImVec4 kErrorColour(1.0f, 0.35f, 0.3f, 1.0f);
constexpr const char* kNotOffered = "not offered";

std::string resolutionText(int32_t code) {
    const display_file::Resolution& r = display_file::kResolutions[static_cast<size_t>(code)];
    return std::to_string(r.width) + " x " + std::to_string(r.height);
}

std::string refreshText(int32_t code) {
    const int32_t hertz = display_file::kRefreshRates[static_cast<size_t>(code)];
    return hertz == 0 ? std::string("display default") : std::to_string(hertz) + " Hz";
}

void rowLabel(float y, const char* text) {
    ImGui::SetCursorPos(ImVec2(kLabelX, y + 3.0f));
    ImGui::TextUnformatted(text);
}

void radioPair(float y, const char* first, const char* second, bool& secondChosen) {
    ImGui::SetCursorPos(ImVec2(kFirstChoiceX, y));
    if (ImGui::RadioButton(first, !secondChosen)) secondChosen = false;
    ImGui::SetCursorPos(ImVec2(kSecondChoiceX, y));
    if (ImGui::RadioButton(second, secondChosen)) secondChosen = true;
}

// A drop-down list of `count` codes; entries with a caveat (`caveat` gives it, "" for none:
// a mode the display does not offer, a window larger than the screen) are greyed and marked,
// but stay choosable: the player may still switch to a window, which needs no mode.
template <typename Text, typename Caveat>
void codeList(const char* id, float y, int32_t count, int32_t& code, Text text, Caveat caveat,
              bool closeList) {
    ImGui::SetCursorPos(ImVec2(kFirstChoiceX, y));
    ImGui::SetNextItemWidth(kCancelX + kButtonWidth - kFirstChoiceX);
    auto label = [&](int32_t c) {
        const char* why = caveat(c);
        return *why == '\0' ? text(c) : text(c) + "  (" + why + ")";
    };
    // Every entry in sight, without scrolling: the window is tall enough for the longest list.
    if (!ImGui::BeginCombo(id, label(code).c_str(), ImGuiComboFlags_HeightLargest)) return;
    for (int32_t c = 0; c < count; ++c) {
        const ImGuiCol shade = *caveat(c) == '\0' ? ImGuiCol_Text : ImGuiCol_TextDisabled;
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(shade));
        if (ImGui::Selectable(label(c).c_str(), c == code)) code = c;
        ImGui::PopStyleColor();
        if (c == code) ImGui::SetItemDefaultFocus();
    }
    if (closeList) ImGui::CloseCurrentPopup();
    ImGui::EndCombo();
}

void gameRowLabel(float y, const char* text) {
    ImGui::SetCursorPos(ImVec2(kGameLabelX, y + 3.0f));
    ImGui::TextUnformatted(text);
}

void gameRadioPair(float y, const char* on, const char* off, bool& chosen) {
    ImGui::SetCursorPos(ImVec2(kGameFirstX, y));
    if (ImGui::RadioButton(on, chosen)) chosen = true;
    ImGui::SetCursorPos(ImVec2(kGameSecondX, y));
    if (ImGui::RadioButton(off, !chosen)) chosen = false;
}

}  // namespace

SettingsForm::SettingsForm(const display_file::Codes& choice, OfferedModes offered, SaveChoice save,
                           const GameSettings& game, SaveGameChoice saveGame)
    : choice_(choice),
      offered_(std::move(offered)),
      save_(std::move(save)),
      game_(game),
      saveGame_(std::move(saveGame)) {
    const std::string names = joinPlayerNames(game.players);
    std::memcpy(playersText_, names.data(), std::min(names.size(), sizeof playersText_ - 1));
}

// The game's column: the names are taken as typed once they make a list; until then the note
// below says why, and OK waits.
void SettingsForm::drawGameChoices() {
    gameRowLabel(kModeRowY, "Game");
    gameRadioPair(kModeRowY, "Ten frames", "Free play", game_.game);
    gameRowLabel(kResolutionRowY, "Players");
    ImGui::SetCursorPos(ImVec2(kGameFirstX, kResolutionRowY));
    ImGui::SetNextItemWidth(kGameFieldWidth);
    ImGui::InputTextWithHint("##players", "Ann,Bo (none: Player 1)", playersText_,
                             sizeof playersText_);
    playersFault_.clear();
    if (playersText_[0] == '\0') {
        game_.players.clear();
    } else if (splitPlayerNames(playersText_, game_.players, playersFault_)) {
        playersFault_.clear();
    }
    gameRowLabel(kDepthRowY, "Sound");
    gameRadioPair(kDepthRowY, "On", "Off", game_.sound.on);
    gameRowLabel(kRefreshRowY, "Volume");
    ImGui::SetCursorPos(ImVec2(kGameFirstX, kRefreshRowY));
    ImGui::SetNextItemWidth(kGameFieldWidth);
    ImGui::SliderInt("##volume", &game_.sound.volume, 0, SoundSettings::kMostVolume);
    game_.sound.volume = std::clamp(game_.sound.volume, 0, SoundSettings::kMostVolume);
    if (playersFault_.empty()) return;
    ImGui::SetCursorPos(ImVec2(kGameLabelX, kNoteRowY));
    ImGui::PushTextWrapPos(static_cast<float>(kWindowWidth) - kLabelX);
    ImGui::TextColored(kWarningColour, "Players: %s.", playersFault_.c_str());
    ImGui::PopTextWrapPos();
}

void SettingsForm::drawChoices(bool closeList) {
    display_file::Codes& choice = choice_;
    bool windowed = !choice.fullscreen;
    rowLabel(kModeRowY, "Display");
    radioPair(kModeRowY, "Fullscreen", "Windowed", windowed);
    choice.fullscreen = !windowed;

    // A fullscreen choice depends on the display's modes, a window on the screen's size.
    const bool fullscreen = choice.fullscreen;
    rowLabel(kResolutionRowY, "Resolution");
    const auto sizeCaveat = [&](int32_t c) -> const char* {
        if (fullscreen) return offered_.resolutionOffered(c) ? "" : kNotOffered;
        return offered_.largerThanScreen(c) ? "larger than the screen" : "";
    };
    codeList("##resolution", kResolutionRowY,
             static_cast<int32_t>(display_file::kResolutions.size()), choice.resolution,
             resolutionText, sizeCaveat, closeList);

    bool deep = choice.depth == display_file::depthCode(32);
    rowLabel(kDepthRowY, "Colour depth");
    radioPair(kDepthRowY, "16 bits", "32 bits", deep);
    choice.depth = display_file::depthCode(deep ? 32 : 16);

    // A window runs at the display's rate: the choice is kept for fullscreen, greyed meanwhile.
    rowLabel(kRefreshRowY, "Refresh rate");
    ImGui::BeginDisabled(!fullscreen);
    codeList(
        "##refresh", kRefreshRowY, static_cast<int32_t>(display_file::kRefreshRates.size()),
        choice.refresh, refreshText,
        [&](int32_t c) {
            const bool offered = !fullscreen || offered_.refreshOffered(choice.resolution, c);
            return offered ? "" : kNotOffered;
        },
        closeList);
    ImGui::EndDisabled();
}

void SettingsForm::drawNote(bool unusable) {
    ImGui::SetCursorPos(ImVec2(kLabelX, kNoteRowY));
    ImGui::PushTextWrapPos(kNoteWrapX);
    if (unusable) {
        ImGui::TextColored(kWarningColour, refused_
                                               ? "Not saved: the display does not offer this "
                                                 "mode.\nChoose one it offers, or Windowed."
                                               : "The display does not offer this mode: the game\n"
                                                 "cannot open fullscreen with it.");
    } else if (!saveError_.empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, kErrorColour);
        ImGui::TextWrapped("Not saved: %s\n%sChoose again, or Cancel.", saveError_.c_str(),
                           displaySavedAlone_ ? "The display's choice is saved. " : "");
        ImGui::PopStyleColor();
    }
    ImGui::PopTextWrapPos();
}

// A confirmed choice is saved here when the form has the saving of it; a failure keeps the
// form open, saying why, rather than losing the choice.
FormResult SettingsForm::saved(FormResult result) {
    if (result != FormResult::Confirmed || !save_) return result;
    std::string error;
    const bool displaySaved = save_(choice_, error);
    if (displaySaved && (!saveGame_ || saveGame_(game_, error))) {
        saveError_.clear();
        displaySavedAlone_ = false;
        return result;
    }
    // A display saved before is still saved when this OK saved nothing.
    displaySavedAlone_ = displaySaved || displaySavedAlone_;
    saveError_ = error.empty() ? std::string("the settings could not be written") : error;
    return FormResult::Open;
}

FormResult SettingsForm::frame(FormKey key) {
    const bool listWasOpen = listOpen_;
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin(
        "settings", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    drawChoices(listWasOpen && key == FormKey::Cancel);
    drawGameChoices();

    const bool unusable = choice_.fullscreen && !offered_.offered(choice_);
    if (!unusable) refused_ = false;
    drawNote(unusable);

    FormResult result = FormResult::Open;
    ImGui::SetCursorPos(ImVec2(kOkX, kButtonRowY));
    if (ImGui::Button("OK", ImVec2(kButtonWidth, kButtonHeight))) result = FormResult::Confirmed;
    ImGui::SetCursorPos(ImVec2(kCancelX, kButtonRowY));
    if (ImGui::Button("Cancel", ImVec2(kButtonWidth, kButtonHeight))) {
        result = FormResult::Cancelled;
    }
    // With a list open, the keys belong to the list.
    if (!listWasOpen && key == FormKey::Confirm) result = FormResult::Confirmed;
    if (!listWasOpen && key == FormKey::Cancel) result = FormResult::Cancelled;
    // Saving it would only make every later start fail.
    if (result == FormResult::Confirmed && unusable) {
        result = FormResult::Open;
        refused_ = true;
    }
    if (result == FormResult::Confirmed && !playersFault_.empty()) result = FormResult::Open;
    result = saved(result);
    ImGui::End();
    listOpen_ = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    return result;
}
