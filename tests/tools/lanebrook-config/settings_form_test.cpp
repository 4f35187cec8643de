// The configurator's form driven headless: clicks and keys to the QDX.cfg it would save, its
// answers (OK, Cancel, Return, Escape), and the marking of modes the display does not offer.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "settings/display_codes.h"
#include "settings/display_settings.h"
#include "temp_dir.h"
#include "tools/lanebrook-config/choice_file.h"
#include "tools/lanebrook-config/offered_modes.h"
#include "tools/lanebrook-config/settings_form.h"

namespace {

using namespace form_layout;

const display_file::Codes kDefaults{true, display_file::resolutionCode(1024, 768),
                                    display_file::depthCode(32), display_file::refreshCode(75)};

// A Dear ImGui context of the configurator window's size, with no platform or renderer
// backend: frames are built and thrown away. The font is ImGui's own, as in the window, so
// the layout is the window's. What ImGui copies to the clipboard lands in clipboard().
class HeadlessImGui {
public:
    HeadlessImGui() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.ClipboardUserData = &clipboard_;
        io.SetClipboardTextFn = [](void* to, const char* text) {
            *static_cast<std::string*>(to) = text;
        };
        io.DisplaySize = ImVec2(kWindowWidth, kWindowHeight);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~HeadlessImGui() { ImGui::DestroyContext(); }
    HeadlessImGui(const HeadlessImGui&) = delete;
    HeadlessImGui& operator=(const HeadlessImGui&) = delete;
    const std::string& clipboard() const { return clipboard_; }

private:
    std::string clipboard_;
};

// The form in a headless context, with the mouse and the answering keys of the window.
class FormDriver {
public:
    explicit FormDriver(const display_file::Codes& start = kDefaults,
                        std::vector<DisplayMode> modes = {}, SaveChoice save = {},
                        const GameSettings& game = {}, SaveGameChoice saveGame = {})
        : FormDriver(start, OfferedModes(std::move(modes)), std::move(save), game,
                     std::move(saveGame)) {}
    FormDriver(const display_file::Codes& start, OfferedModes offered, SaveChoice save = {},
               const GameSettings& game = {}, SaveGameChoice saveGame = {})
        : form_(start, std::move(offered), std::move(save), game, std::move(saveGame)) {
        frame();  // the first frame lays the window out
    }

    // One frame; `text` receives what it shows when given, as ImGui logs it to the clipboard
    // ("(x) Windowed", "{ 800 x 600 }", "[ OK ]").
    FormResult frame(FormKey key = FormKey::None, std::string* text = nullptr) {
        ImGui::NewFrame();
        if (text != nullptr) ImGui::LogToClipboard();
        const FormResult result = form_.frame(key);
        if (text != nullptr) {
            ImGui::LogFinish();
            *text = imgui_.clipboard();
        }
        ImGui::Render();
        return result;
    }

    // Moves the mouse to `at`, presses and releases the left button there: a frame each. The
    // first answer the form gives, or Open.
    FormResult click(ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        FormResult result = frame();
        io.MouseDown[0] = true;
        result = answered(result, frame());
        io.MouseDown[0] = false;
        return answered(result, frame());
    }

    // Opens the list at row `rowY` and clicks its entry `index`.
    FormResult choose(float rowY, int32_t index) {
        click(inside(kFirstChoiceX, rowY));
        frame();  // a list is laid out, unseen, in the frame it opens
        return click(listEntry(index));
    }

    // What the form shows now, as text.
    std::string text() {
        std::string shown;
        frame(FormKey::None, &shown);
        return shown;
    }

    const display_file::Codes& choice() const { return form_.choice(); }
    bool displaySavedAlone() const { return form_.displaySavedAlone(); }

    // Clicks into the players' field (empty) and types `names`.
    void typePlayers(const std::string& names) {
        click(inside(kGameFirstX, kResolutionRowY));
        ImGuiIO& io = ImGui::GetIO();
        io.AddInputCharactersUTF8(names.c_str());
        frame();
    }

    static bool listOpen() {
        return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    }

    static ImVec2 inside(float x, float y) { return ImVec2(x + 6.0f, y + 8.0f); }

private:
    static FormResult answered(FormResult before, FormResult now) {
        return before != FormResult::Open ? before : now;
    }

    // The middle of entry `index` of the list that is open, wherever ImGui placed it (near the
    // bottom, the refresh list opens over its own box). ImGui names a combo's list window
    // after the popup depth.
    static ImVec2 listEntry(int32_t index) {
        const ImGuiWindow* list = ImGui::FindWindowByName("##Combo_00");
        EXPECT_NE(list, nullptr) << "no list is open";
        if (list == nullptr) return ImVec2(-1.0f, -1.0f);
        const ImGuiStyle& style = ImGui::GetStyle();
        const float stride = ImGui::GetTextLineHeightWithSpacing();
        return ImVec2(list->Pos.x + list->Size.x / 2.0f, list->Pos.y + style.WindowPadding.y +
                                                             stride * static_cast<float>(index) +
                                                             ImGui::GetTextLineHeight() / 2.0f);
    }

    HeadlessImGui imgui_;
    SettingsForm form_;
};

// The settings the game reads from the file the configurator would write for `codes`.
DisplaySettings savedSettings(const display_file::Codes& codes) {
    const auto bytes = display_file::encode(codes);
    return parseDisplaySettings(bytes.data(), bytes.size());
}

struct Settings {
    bool fullscreen;
    int width, height, colorBits, refreshRate;
};

enum class Pick { Fullscreen, Windowed, Bits16, Bits32, Resolution, Refresh };

struct Step {
    Pick pick;
    int32_t index = 0;  // the list entry, for Resolution and Refresh
};

struct ChoiceCase {
    std::string why;
    display_file::Codes start;
    std::vector<Step> steps;
    Settings expected;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.why; }

void take(FormDriver& form, const Step& step) {
    switch (step.pick) {
        case Pick::Fullscreen:
            form.click(FormDriver::inside(kFirstChoiceX, kModeRowY));
            break;
        case Pick::Windowed:
            form.click(FormDriver::inside(kSecondChoiceX, kModeRowY));
            break;
        case Pick::Bits16:
            form.click(FormDriver::inside(kFirstChoiceX, kDepthRowY));
            break;
        case Pick::Bits32:
            form.click(FormDriver::inside(kSecondChoiceX, kDepthRowY));
            break;
        case Pick::Resolution:
            form.choose(kResolutionRowY, step.index);
            break;
        case Pick::Refresh:
            form.choose(kRefreshRowY, step.index);
            break;
    }
}

class FormChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FormChoices, BecomeTheSettingsTheGameReads) {
    const ChoiceCase& c = GetParam();
    FormDriver form(c.start);
    for (const Step& step : c.steps) take(form, step);
    ASSERT_EQ(form.click(FormDriver::inside(kOkX, kButtonRowY)), FormResult::Confirmed);
    const DisplaySettings s = savedSettings(form.choice());
    EXPECT_EQ(s.fullscreen, c.expected.fullscreen);
    EXPECT_EQ(s.width, c.expected.width);
    EXPECT_EQ(s.height, c.expected.height);
    EXPECT_EQ(s.colorBits, c.expected.colorBits);
    EXPECT_EQ(s.refreshRate, c.expected.refreshRate);
}

const display_file::Codes kWindowed1280{false, display_file::resolutionCode(1280, 1024),
                                        display_file::depthCode(16), display_file::refreshCode(0)};

// Every entry of both lists once, then a few whole choices.
std::vector<ChoiceCase> choiceCases() {
    std::vector<ChoiceCase> cases;
    for (int32_t i = 0; i < static_cast<int32_t>(display_file::kResolutions.size()); ++i) {
        const auto& r = display_file::kResolutions[static_cast<size_t>(i)];
        cases.push_back({"resolution " + std::to_string(r.width) + " x " + std::to_string(r.height),
                         kDefaults,
                         {{Pick::Resolution, i}},
                         {true, r.width, r.height, 32, 75}});
    }
    for (int32_t i = 0; i < static_cast<int32_t>(display_file::kRefreshRates.size()); ++i) {
        const int32_t hz = display_file::kRefreshRates[static_cast<size_t>(i)];
        cases.push_back({"refresh " + std::to_string(hz) + " Hz (0: the display's default)",
                         kDefaults,
                         {{Pick::Refresh, i}},
                         {true, 1024, 768, 32, hz}});
    }
    cases.push_back({"no change keeps the defaults", kDefaults, {}, {true, 1024, 768, 32, 75}});
    cases.push_back(
        {"no change keeps a file of other choices", kWindowed1280, {}, {false, 1280, 1024, 16, 0}});
    cases.push_back({"windowed, 16 bits",
                     kDefaults,
                     {{Pick::Windowed}, {Pick::Bits16}},
                     {false, 1024, 768, 16, 75}});
    cases.push_back({"back to fullscreen and 32 bits",
                     kWindowed1280,
                     {{Pick::Fullscreen}, {Pick::Bits32}},
                     {true, 1280, 1024, 32, 0}});
    // The refresh rate first: it cannot be changed for a window.
    cases.push_back({"all four",
                     kDefaults,
                     {{Pick::Refresh, 0}, {Pick::Resolution, 1}, {Pick::Bits16}, {Pick::Windowed}},
                     {false, 800, 600, 16, 60}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, FormChoices, ::testing::ValuesIn(choiceCases()));

enum class Answer { None, OkButton, CancelButton, ReturnKey, EscapeKey };

struct AnswerCase {
    const char* why;
    bool listOpen;  // the resolution list is open when the answer comes
    Answer answer;
    FormResult expected;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.why; }

FormResult give(FormDriver& form, Answer answer) {
    switch (answer) {
        case Answer::None:
            return form.frame();
        case Answer::OkButton:
            return form.click(FormDriver::inside(kOkX, kButtonRowY));
        case Answer::CancelButton:
            return form.click(FormDriver::inside(kCancelX, kButtonRowY));
        case Answer::ReturnKey:
            return form.frame(FormKey::Confirm);
        case Answer::EscapeKey:
            return form.frame(FormKey::Cancel);
    }
    return FormResult::Open;
}

class FormAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(FormAnswers, AreTheButtonsAndKeys) {
    const AnswerCase& c = GetParam();
    FormDriver form;
    form.click(FormDriver::inside(kSecondChoiceX, kModeRowY));  // a change to keep or drop
    if (c.listOpen) {
        form.click(FormDriver::inside(kFirstChoiceX, kResolutionRowY));
        form.frame();
    }
    EXPECT_EQ(give(form, c.answer), c.expected);
    EXPECT_FALSE(form.choice().fullscreen) << "the choice stays for the caller to save or drop";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormAnswers,
    ::testing::Values(AnswerCase{"nothing: the form stays open", false, Answer::None,
                                 FormResult::Open},
                      AnswerCase{"OK", false, Answer::OkButton, FormResult::Confirmed},
                      AnswerCase{"Cancel", false, Answer::CancelButton, FormResult::Cancelled},
                      AnswerCase{"Return", false, Answer::ReturnKey, FormResult::Confirmed},
                      AnswerCase{"Escape", false, Answer::EscapeKey, FormResult::Cancelled},
                      AnswerCase{"Return with a list open belongs to the list", true,
                                 Answer::ReturnKey, FormResult::Open},
                      AnswerCase{"Escape with a list open closes only the list", true,
                                 Answer::EscapeKey, FormResult::Open}));

TEST(FormAnswers, EscapeClosesAnOpenListThenTheKeysAnswerTheFormAgain) {
    FormDriver form;
    form.click(FormDriver::inside(kFirstChoiceX, kResolutionRowY));
    form.frame();
    ASSERT_EQ(form.frame(FormKey::Cancel), FormResult::Open);
    EXPECT_EQ(form.frame(FormKey::Confirm), FormResult::Confirmed);
}

constexpr const char* kNotOffered = "(not offered)";
constexpr const char* kNote = "The display does not offer this mode";
constexpr const char* kLarger = "larger than the screen";

bool shows(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// A display that lists 640 x 480 at 60 Hz and 1024 x 768 at 60 Hz only.
const std::vector<DisplayMode> kFewModes = {{640, 480, 60}, {1024, 768, 60}};

struct MarkCase {
    const char* why;
    display_file::Codes start;
    std::vector<DisplayMode> modes;
    std::vector<std::string> shown;     // each appears in the form's text
    std::vector<std::string> notShown;  // none does
    DisplayMode screen = {0, 0, 0};     // the screen's current mode; 0 x 0: unknown
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.why; }

class FormMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(FormMarks, TheModesTheDisplayDoesNotOffer) {
    const MarkCase& c = GetParam();
    FormDriver form(c.start, OfferedModes(c.modes, c.screen));
    const std::string text = form.text();
    for (const std::string& piece : c.shown)
        EXPECT_TRUE(shows(text, piece)) << piece << "\n" << text;
    for (const std::string& piece : c.notShown)
        EXPECT_FALSE(shows(text, piece)) << piece << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormMarks,
    ::testing::Values(
        MarkCase{"a listed mode: nothing marked",
                 {true, display_file::resolutionCode(640, 480), 1, display_file::refreshCode(60)},
                 kFewModes,
                 {"640 x 480", "60 Hz"},
                 {kNotOffered, kNote}},
        MarkCase{"a rate the size lacks, fullscreen: marked, with the note",
                 kDefaults,
                 kFewModes,
                 {"1024 x 768", "75 Hz  (not offered)", kNote},
                 {"768  (not offered)"}},
        MarkCase{"the same mode windowed: a window needs no mode, nothing marked",
                 {false, display_file::resolutionCode(1024, 768), 1, display_file::refreshCode(75)},
                 kFewModes,
                 {"1024 x 768", "75 Hz"},
                 {kNotOffered, kNote}},
        MarkCase{"a size the display lacks: the size marked, its default rate not",
                 {true, display_file::resolutionCode(800, 600), 1, display_file::refreshCode(0)},
                 kFewModes,
                 {"800 x 600  (not offered)", kNote},
                 {"display default  (not offered)"}},
        MarkCase{"a window of a size the display lacks: nothing marked",
                 {false, display_file::resolutionCode(800, 600), 1, display_file::refreshCode(0)},
                 kFewModes,
                 {"800 x 600", "display default"},
                 {kNotOffered, kNote}},
        MarkCase{"a wide size the display lacks",
                 {true, display_file::resolutionCode(1920, 1080), 1, display_file::refreshCode(0)},
                 kFewModes,
                 {"1920 x 1080  (not offered)", kNote},
                 {}},
        MarkCase{"a display that lists nothing: nothing marked",
                 kDefaults,
                 {},
                 {},
                 {kNotOffered, kNote}},
        MarkCase{"a window wider and taller than the screen",
                 {false, display_file::resolutionCode(1920, 1080), 1, 0},
                 kFewModes,
                 {"1920 x 1080  (larger than the screen)"},
                 {kNotOffered},
                 {1280, 1024, 60}},
        MarkCase{"a window only wider than the screen",
                 {false, display_file::resolutionCode(1366, 768), 1, 0},
                 kFewModes,
                 {"1366 x 768  (larger than the screen)"},
                 {},
                 {1280, 1024, 60}},
        MarkCase{"a window the screen's own size: not larger",
                 {false, display_file::resolutionCode(1280, 1024), 1, 0},
                 kFewModes,
                 {"1280 x 1024"},
                 {kLarger},
                 {1280, 1024, 60}},
        MarkCase{"fullscreen changes the screen's size: only what the display offers counts",
                 {true, display_file::resolutionCode(1920, 1080), 1, display_file::refreshCode(0)},
                 {{1920, 1080, 60}, {1280, 1024, 60}},
                 {"1920 x 1080"},
                 {kLarger, kNotOffered},
                 {1280, 1024, 60}},
        MarkCase{"a screen of unknown size: no window is marked",
                 {false, display_file::resolutionCode(3840, 2160), 1, 0},
                 kFewModes,
                 {"3840 x 2160"},
                 {kLarger}}));

// Every size of an open list that a window would not fit the screen in, and no other.
TEST(FormMarks, EveryWindowSizeLargerThanTheScreen) {
    FormDriver form({false, display_file::resolutionCode(1024, 768), 1, 0},
                    OfferedModes(kFewModes, {1280, 1024, 60}));
    form.click(FormDriver::inside(kFirstChoiceX, kResolutionRowY));
    form.frame();
    const std::string text = form.text();
    for (const auto& r : display_file::kResolutions) {
        const std::string entry = std::to_string(r.width) + " x " + std::to_string(r.height);
        const bool larger = r.width > 1280 || r.height > 1024;
        EXPECT_EQ(shows(text, entry + "  (" + kLarger + ")"), larger) << entry << "\n" << text;
    }
    EXPECT_FALSE(shows(text, kNotOffered)) << text;
}

TEST(FormMarks, EveryEntryOfAnOpenListTheDisplayLacks) {
    FormDriver form(kDefaults, kFewModes);
    form.click(FormDriver::inside(kFirstChoiceX, kResolutionRowY));
    form.frame();
    const std::string text = form.text();
    for (const auto& r : display_file::kResolutions) {
        const std::string entry = std::to_string(r.width) + " x " + std::to_string(r.height);
        const bool listed = (r.width == 640 && r.height == 480) ||
                            (r.width == 1024 && r.height == 768);  // as kFewModes
        EXPECT_EQ(shows(text, entry + "  (not offered)"), !listed) << entry << "\n" << text;
    }
    // Still choosable: the player may switch to a window, which needs no display mode.
    form.frame(FormKey::Cancel);  // closes the list
    EXPECT_EQ(form.choose(kResolutionRowY, 5), FormResult::Open);
    EXPECT_EQ(form.choice().resolution, display_file::resolutionCode(1600, 1200));
}

TEST(FormMarks, NoEntryOfAnOpenListForAWindow) {
    FormDriver form({false, display_file::resolutionCode(1024, 768), 1, 0}, kFewModes);
    form.click(FormDriver::inside(kFirstChoiceX, kResolutionRowY));
    form.frame();
    const std::string text = form.text();
    EXPECT_TRUE(shows(text, "1600 x 1200")) << text;
    EXPECT_FALSE(shows(text, kNotOffered)) << text;
}

struct RefreshListCase {
    const char* why;
    bool fullscreen;
    bool opens;
};
void PrintTo(const RefreshListCase& c, std::ostream* os) { *os << c.why; }

class RefreshList : public ::testing::TestWithParam<RefreshListCase> {};

// A window keeps the display's rate, so its list is greyed and does not open.
TEST_P(RefreshList, OpensOnlyForFullscreen) {
    const RefreshListCase& c = GetParam();
    FormDriver form(
        {c.fullscreen, display_file::resolutionCode(1024, 768), 1, display_file::refreshCode(75)});
    form.click(FormDriver::inside(kFirstChoiceX, kRefreshRowY));
    form.frame();
    EXPECT_EQ(FormDriver::listOpen(), c.opens);
    if (FormDriver::listOpen()) form.frame(FormKey::Cancel);  // closes only the list
    EXPECT_EQ(form.frame(FormKey::Confirm), FormResult::Confirmed);
    EXPECT_EQ(form.choice().refresh, display_file::refreshCode(75)) << "kept for fullscreen";
}

INSTANTIATE_TEST_SUITE_P(Table, RefreshList,
                         ::testing::Values(RefreshListCase{"fullscreen", true, true},
                                           RefreshListCase{"windowed", false, false}));

struct FirstRunCase {
    const char* why;
    DisplayMode desktop;
    std::vector<DisplayMode> modes;
};
void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.why; }

class FirstRun : public ::testing::TestWithParam<FirstRunCase> {};

// With no QDX.cfg, the form opens on a choice it has nothing to say against.
TEST_P(FirstRun, OpensOnAChoiceNotMarked) {
    const FirstRunCase& c = GetParam();
    FormDriver form(firstChoice(c.desktop, OfferedModes(c.modes)), c.modes);
    const std::string text = form.text();
    EXPECT_FALSE(shows(text, kNotOffered)) << text;
    EXPECT_FALSE(shows(text, kNote)) << text;
    EXPECT_EQ(form.frame(FormKey::Confirm), FormResult::Confirmed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstRun,
    ::testing::Values(
        FirstRunCase{"an Xvfb of 1280 x 1024 listing its one mode, rate unknown",
                     {1280, 1024, 0},
                     {{1280, 1024, 0}}},
        FirstRunCase{
            "a 1920 x 1080 monitor", {1920, 1080, 60}, {{1920, 1080, 60}, {1280, 720, 60}}},
        FirstRunCase{"a 1366 x 768 laptop", {1366, 768, 60}, {{1366, 768, 60}, {800, 600, 60}}},
        FirstRunCase{"a 1280 x 720 screen", {1280, 720, 60}, {{1280, 720, 60}}},
        FirstRunCase{"a screen of a size the file lacks", {1024, 600, 60}, {{1024, 600, 60}}}));

constexpr const char* kRefusal = "Not saved: the display does not offer this mode.";

// OK and Return on a fullscreen mode the display lacks are refused, and the form says why
// until the choice is one it can use; a window of the same size is then accepted.
TEST(FormRefusal, OkOnAModeTheDisplayDoesNotOffer) {
    for (const Answer ok : {Answer::OkButton, Answer::ReturnKey}) {
        FormDriver form(kDefaults, kFewModes);  // 1024 x 768 at 75 Hz: not offered
        EXPECT_FALSE(shows(form.text(), kRefusal));
        EXPECT_EQ(give(form, ok), FormResult::Open);
        const std::string refused = form.text();
        EXPECT_TRUE(shows(refused, kRefusal)) << refused;
        EXPECT_FALSE(shows(refused, kNote)) << "the refusal stands in for the note";
        EXPECT_EQ(give(form, ok), FormResult::Open) << "refused again";

        form.click(FormDriver::inside(kSecondChoiceX, kModeRowY));  // Windowed
        EXPECT_FALSE(shows(form.text(), kRefusal));
        EXPECT_EQ(give(form, ok), FormResult::Confirmed);
        EXPECT_FALSE(form.choice().fullscreen);
    }
}

// Cancel still answers at once, whatever the choice.
TEST(FormRefusal, CancelIsNeverRefused) {
    FormDriver form(kDefaults, kFewModes);
    EXPECT_EQ(give(form, Answer::OkButton), FormResult::Open);
    EXPECT_EQ(give(form, Answer::EscapeKey), FormResult::Cancelled);
}

constexpr const char* kCannotSave = "cannot create the folder /home/p/.config: Permission denied";

// A place to save that fails with kCannotSave until it is made writable.
struct Place {
    bool writable = false;
    std::optional<display_file::Codes> saved;

    SaveChoice saver() {
        return [this](const display_file::Codes& codes, std::string& error) {
            if (!writable) {
                error = kCannotSave;
                return false;
            }
            saved = codes;
            return true;
        };
    }
};

// OK and Return on a choice that cannot be saved keep the form open, saying why; the player
// chooses again and OK then saves that choice.
TEST(FormSaving, AFailureIsShownAndThePlayerMayChooseAgain) {
    for (const Answer ok : {Answer::OkButton, Answer::ReturnKey}) {
        Place place;
        FormDriver form(kDefaults, {}, place.saver());
        EXPECT_EQ(give(form, ok), FormResult::Open);
        EXPECT_FALSE(place.saved);
        const std::string failed = form.text();
        EXPECT_TRUE(shows(failed, std::string("Not saved: ") + kCannotSave)) << failed;
        EXPECT_TRUE(shows(failed, "[ OK ]")) << "the choices stay open: " << failed;

        form.click(FormDriver::inside(kSecondChoiceX, kModeRowY));  // Windowed
        place.writable = true;
        EXPECT_EQ(give(form, ok), FormResult::Confirmed);
        ASSERT_TRUE(place.saved);
        EXPECT_FALSE(place.saved->fullscreen);
    }
}

TEST(FormSaving, CancelAfterAFailureSavesNothing) {
    Place place;
    FormDriver form(kDefaults, {}, place.saver());
    ASSERT_EQ(give(form, Answer::OkButton), FormResult::Open);
    place.writable = true;
    EXPECT_EQ(give(form, Answer::CancelButton), FormResult::Cancelled);
    EXPECT_FALSE(place.saved);
}

// The configurator's own writer, into a folder that is a file: the form names the path and
// the system's reason.
TEST(FormSaving, TheWritersReasonIsShown) {
    TempDir dir;
    std::ofstream(dir.file("config")) << "a file, not a folder";
    const std::string path = dir.file("config/QDX.cfg");
    FormDriver form(kDefaults, {}, [&](const display_file::Codes& codes, std::string& error) {
        return saveCodes(path, codes, error);
    });
    ASSERT_EQ(give(form, Answer::ReturnKey), FormResult::Open);
    // Wrapped to the window's width: the pieces, not the lines.
    const std::string text = form.text();
    EXPECT_TRUE(shows(text, "Not saved:")) << text;
    EXPECT_TRUE(shows(text, path)) << text;
    EXPECT_TRUE(shows(text, "Not a directory")) << text;
}

// The game's settings failing to save after the display's were: the form says what was
// saved, and keeps saying it when the player cancels (the caller's exit status then says it
// too), until an OK saves both.
TEST(FormSaving, TheDisplaySavedAloneIsSaid) {
    bool gameWritable = false;
    int displaySaves = 0;
    FormDriver form(
        kDefaults, {},
        [&](const display_file::Codes&, std::string&) {
            ++displaySaves;
            return true;
        },
        GameSettings{},
        [&](const GameSettings&, std::string& error) {
            error = "cannot write /home/p/lanebrook.cfg: No space left on device";
            return gameWritable;
        });
    ASSERT_EQ(give(form, Answer::OkButton), FormResult::Open);
    const std::string text = form.text();
    EXPECT_TRUE(shows(text, "Not saved: cannot write /home/p/lanebrook.cfg")) << text;
    EXPECT_TRUE(shows(text, "The display's choice is saved.")) << text;
    EXPECT_TRUE(form.displaySavedAlone());

    gameWritable = true;
    ASSERT_EQ(give(form, Answer::ReturnKey), FormResult::Confirmed);
    EXPECT_EQ(displaySaves, 2);
    EXPECT_FALSE(form.displaySavedAlone());
}

TEST(FormSaving, CancelAfterTheDisplaySavedAloneKeepsSayingIt) {
    FormDriver form(
        kDefaults, {}, [](const display_file::Codes&, std::string&) { return true; },
        GameSettings{},
        [](const GameSettings&, std::string& error) {
            error = "disk full";
            return false;
        });
    ASSERT_EQ(give(form, Answer::ReturnKey), FormResult::Open);
    EXPECT_EQ(give(form, Answer::CancelButton), FormResult::Cancelled);
    EXPECT_TRUE(form.displaySavedAlone());
}

TEST(FormSaving, NothingSavedIsNotTheDisplaySavedAlone) {
    Place place;
    FormDriver form(kDefaults, {}, place.saver(), GameSettings{},
                    [](const GameSettings&, std::string&) { return true; });
    ASSERT_EQ(give(form, Answer::OkButton), FormResult::Open);
    EXPECT_FALSE(shows(form.text(), "The display's choice is saved.")) << form.text();
    EXPECT_FALSE(form.displaySavedAlone());
}

// The game's column: what is clicked and typed there is what lanebrook.cfg gets on OK, after
// QDX.cfg; names that make no list of players hold OK back, saying why.
TEST(FormGame, TheClickedAndTypedChoicesAreSavedAfterTheDisplays) {
    std::vector<std::string> order;
    std::optional<GameSettings> saved;
    FormDriver form(
        kDefaults, {},
        [&](const display_file::Codes&, std::string&) {
            order.push_back("display");
            return true;
        },
        GameSettings{},
        [&](const GameSettings& game, std::string&) {
            order.push_back("game");
            saved = game;
            return true;
        });
    form.click(FormDriver::inside(kGameFirstX, kModeRowY));  // Ten frames
    form.typePlayers("Ann,Bo Jr");
    form.click(FormDriver::inside(kGameFirstX, kDepthRowY));  // sound On
    ASSERT_EQ(give(form, Answer::OkButton), FormResult::Confirmed);
    EXPECT_EQ(order, (std::vector<std::string>{"display", "game"}));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->game);
    EXPECT_EQ(saved->players, (std::vector<std::string>{"Ann", "Bo Jr"}));
    EXPECT_TRUE(saved->sound.on);
    EXPECT_EQ(saved->sound.volume, SoundSettings::kDefaultVolume);
}

TEST(FormGame, StartsFromTheFileAndTheVolumeSlides) {
    GameSettings start;
    start.players = {"Cy"};
    start.sound = {true, 40};
    std::optional<GameSettings> saved;
    FormDriver form(
        kDefaults, {}, [](const display_file::Codes&, std::string&) { return true; }, start,
        [&](const GameSettings& game, std::string&) {
            saved = game;
            return true;
        });
    EXPECT_TRUE(shows(form.text(), "Cy")) << form.text();
    form.click(ImVec2(kGameFirstX + 2.0f, kRefreshRowY + 8.0f));  // the slider's left end
    ASSERT_EQ(give(form, Answer::ReturnKey), FormResult::Confirmed);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->sound.volume, 0);
    EXPECT_EQ(saved->players, std::vector<std::string>{"Cy"});
    EXPECT_FALSE(saved->game);
}

TEST(FormGame, NamesThatMakeNoListHoldOkBack) {
    bool saved = false;
    FormDriver form(
        kDefaults, {},
        [&](const display_file::Codes&, std::string&) {
            saved = true;
            return true;
        },
        GameSettings{}, [](const GameSettings&, std::string&) { return true; });
    form.typePlayers("A,B,C,D,E");
    EXPECT_EQ(give(form, Answer::OkButton), FormResult::Open);
    EXPECT_FALSE(saved);
    const std::string text = form.text();
    EXPECT_TRUE(shows(text, "Players: one to four names, not 5.")) << text;
}

// A lanebrook.cfg of someone else's is not overwritten: the form says so, with its path and
// line, and the file stays as it was.
TEST(FormGame, AForeignSettingsFileIsRefusedAndKept) {
    TempDir dir;
    const std::string path = dir.file("lanebrook.cfg");
    std::ofstream(path) << "[main]\n";
    FormDriver form(
        kDefaults, {}, [](const display_file::Codes&, std::string&) { return true; },
        GameSettings{},
        [&](const GameSettings& game, std::string& error) {
            return saveGameSettingsFile(path, game, error);
        });
    ASSERT_EQ(give(form, Answer::OkButton), FormResult::Open);
    const std::string text = form.text();
    EXPECT_TRUE(shows(text, "Not saved:")) << text;
    EXPECT_TRUE(shows(text, "line 1: not a Lanebrook settings file")) << text;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[main]\n");
}

}  // namespace
