// Drawing the score sheet: ImGui's draw lists only, no windows and no input.
#include "sheet/score_sheet_painter.h"

#include <GL/gl.h>
#include <backends/imgui_impl_opengl2.h>
#include <imgui.h>

#include <cfloat>
#include <cstdio>

namespace {

// A paper sheet, a little see-through so that the lane shows behind it.
constexpr ImU32 kPaper = IM_COL32(250, 248, 240, 225);
// Fills the row of the player up in place of the paper colour.
constexpr ImU32 kPlayerUp = IM_COL32(255, 226, 140, 235);
constexpr ImU32 kRule = IM_COL32(90, 90, 100, 255);
constexpr ImU32 kInk = IM_COL32(20, 20, 30, 255);
constexpr ImU32 kSplitRing = IM_COL32(200, 30, 30, 255);
constexpr ImU32 kSignBackground = IM_COL32(20, 30, 60, 190);
constexpr ImU32 kSignInk = IM_COL32(255, 255, 255, 255);

// What every drawing step needs: the list to draw into, the font at the layout's scale, its size,
// and the unit, which is also the thickness of each rule.
struct Pen {
    ImDrawList* list;
    ImFont* font;
    float size;
    float unit;
};

ImVec2 topLeft(const SheetRect& r) { return ImVec2(r.x, r.y); }
ImVec2 bottomRight(const SheetRect& r) { return ImVec2(r.x + r.width, r.y + r.height); }

// A fill of 0 draws the outline only, as ball and total boxes are drawn over their row's fill.
void box(const Pen& pen, const SheetRect& r, ImU32 fill) {
    if (fill != 0) pen.list->AddRectFilled(topLeft(r), bottomRight(r), fill);
    pen.list->AddRect(topLeft(r), bottomRight(r), kRule, 0.0f, 0, pen.unit);
}

// `text` centred in `r`; `alignRight` puts it at the right edge instead, as totals are written.
void write(const Pen& pen, const SheetRect& r, const char* text, ImU32 ink, bool alignRight) {
    // Measured with the same font and size it is drawn with; the position is cut to whole pixels
    // so the pixel font stays sharp, and right alignment keeps 3 units from the edge.
    const ImVec2 size = pen.font->CalcTextSizeA(pen.size, FLT_MAX, 0.0f, text);
    const float x = alignRight ? r.x + r.width - size.x - 3.0f * pen.unit
                               : r.x + (r.width - size.x) / 2.0f;
    const ImVec2 at(static_cast<float>(static_cast<int>(x)),
                    static_cast<float>(static_cast<int>(r.y + (r.height - size.y) / 2.0f)));
    pen.list->AddText(pen.font, pen.size, at, ink, text);
}

void drawFrameNumbers(const Pen& pen, const SheetLayout& layout) {
    for (int f = 0; f < kFramesInGame; ++f) {
        char number[4];
        std::snprintf(number, sizeof number, "%d", f + 1);
        const SheetRect r = frameNumberBox(layout, f);
        box(pen, r, kPaper);
        write(pen, r, number, kInk, false);
    }
}

// A mark of 0 is an empty box; a split is ringed at 45% of the box's height over its mark.
void drawBall(const Pen& pen, const SheetRect& r, const SheetBox& ball) {
    box(pen, r, 0);
    if (ball.mark == 0) return;
    const char text[2] = {ball.mark, '\0'};
    write(pen, r, text, kInk, false);
    if (ball.split) {
        const ImVec2 centre(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
        pen.list->AddCircle(centre, r.height * 0.45f, kSplitRing, 16, pen.unit);
    }
}

void drawRow(const Pen& pen, const SheetLayout& layout, const SheetRow& row, int player,
             bool up) {
    // The row's fill goes down first, so the name, ball and total boxes drawn after it lie on top.
    box(pen, rowBox(layout, player), up ? kPlayerUp : kPaper);
    box(pen, nameBox(layout, player), 0);
    // Measures with the pen's font and size, so fittedName cuts the name to what will actually be
    // drawn.
    const auto widthOf = [&pen](const std::string& text) {
        return pen.font->CalcTextSizeA(pen.size, FLT_MAX, 0.0f, text.c_str()).x;
    };
    const std::string name = fittedName(row.name, nameRoom(layout), widthOf);
    write(pen, nameBox(layout, player), name.c_str(), kInk, false);
    for (int f = 0; f < kFramesInGame; ++f) {
        const int boxes = f == kFramesInGame - 1 ? kBallBoxesInTenth : kBallBoxesInFrame;
        for (int b = 0; b < boxes; ++b)
            drawBall(pen, ballBox(layout, player, f, b), row.frames[f].boxes[b]);
        const SheetRect total = totalBox(layout, player, f);
        box(pen, total, 0);
        // A negative total means none yet: the box is drawn but left empty.
        if (row.frames[f].total < 0) continue;
        char text[8];
        std::snprintf(text, sizeof text, "%d", row.frames[f].total);
        write(pen, total, text, kInk, true);
    }
}

void drawCountSign(const Pen& pen, const SheetLayout& layout, const ScoreSheetView& sheet) {
    // A negative player means no count to show.
    if (sheet.countedPlayer < 0) return;
    const SheetRect r = countSignBox(layout, sheet.countedPlayer);
    pen.list->AddRectFilled(topLeft(r), bottomRight(r), kSignBackground, 3.0f * pen.unit);
    char text[12];
    std::snprintf(text, sizeof text, sheet.countedPins == 1 ? "%d pin" : "%d pins",
                  sheet.countedPins);
    write(pen, r, text, kSignInk, false);
}

void drawKeysSign(const Pen& pen, const SheetLayout& layout, SheetKeys keys) {
    const SheetKeyLines lines = sheetKeyLines(keys);
    if (lines.click == nullptr && lines.r == nullptr) return;
    const SheetRect r = keysSignBox(layout);
    pen.list->AddRectFilled(topLeft(r), bottomRight(r), kSignBackground, 3.0f * pen.unit);
    // The counter moves only for lines that are present, so a single line, whichever it is, takes
    // the whole sign.
    const int count = (lines.click != nullptr ? 1 : 0) + (lines.r != nullptr ? 1 : 0);
    int line = 0;
    for (const char* text : {lines.click, lines.r}) {
        if (text == nullptr) continue;
        write(pen, keysSignLineBox(layout, line++, count), text, kSignInk, false);
    }
}

// Frame numbers, then rows, then the signs, which lie outside the sheet's box.
void drawSheet(const Pen& pen, const SheetLayout& layout, const ScoreSheetView& sheet) {
    drawFrameNumbers(pen, layout);
    for (int p = 0; p < sheet.playerCount; ++p)
        drawRow(pen, layout, sheet.rows[p], p, p == sheet.playerUp);
    drawCountSign(pen, layout, sheet);
    drawKeysSign(pen, layout, sheet.keys);
}

}  // namespace

// The new context is made current before it is set up; a GL context must already be current for
// the backend's init.
ScoreSheetPainter::ScoreSheetPainter() : context_(ImGui::CreateContext()), fonts_{} {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the sheet is kept on disk
    io.LogFilename = nullptr;
    // ImGui's own pixel font at whole multiples of its size: sharp at every scale.
    for (int s = 0; s < kSheetFontScales; ++s) {
        ImFontConfig config;
        // Sizes 13, 26 and 39 pixels; fonts_[s] holds scale s + 1, hence fonts_[fontScale - 1] in
        // draw.
        config.SizePixels = kSheetFontPixels * static_cast<float>(s + 1);
        config.OversampleH = 1;
        config.PixelSnapH = true;
        fonts_[s] = io.Fonts->AddFontDefault(&config);
    }
    ImGui_ImplOpenGL2_Init();
}

ScoreSheetPainter::~ScoreSheetPainter() {
    // Made current again first, since shutting down the backend acts on the current ImGui context.
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL2_Shutdown();
    ImGui::DestroyContext(context_);
}

void ScoreSheetPainter::draw(const ScoreSheetView& sheet, int width, int height) {
    // No ImGui frame is started at all for an empty sheet or a picture of zero size.
    if (sheet.playerCount <= 0 || width <= 0 || height <= 0) return;
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui expects a positive time step each frame, even though nothing here uses it.
    io.DeltaTime = 1.0f / 60.0f;  // nothing on the sheet moves with time
    ImGui_ImplOpenGL2_NewFrame();
    ImGui::NewFrame();
    // Worked out anew each call, so a change in the picture's size shows at the very next draw.
    const SheetLayout layout = sheetLayout(sheet.playerCount, width, height);
    // The background draw list lets the sheet be drawn with no ImGui window.
    const Pen pen{ImGui::GetBackgroundDrawList(), fonts_[layout.fontScale - 1], layout.fontSize,
                  layout.unit};
    drawSheet(pen, layout, sheet);
    ImGui::Render();
    // The backend restores most of what it changes; the rest (the current colour, the client
    // arrays) is kept here, so that the next frame's scene is drawn as without the sheet.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // Runs between the pushes and the pops, so whatever GL state it changes is put back
    // afterwards.
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    glPopClientAttrib();
    glPopAttrib();
}
