// The score sheet drawn over the scene with Dear ImGui (its OpenGL 2 backend): the frames with
// their marks, the running totals, the player up highlighted and a small sign of the count
// just taken. Draws only what a ScoreSheetView says.
#pragma once

#include "play/score_sheet_view.h"
#include "sheet/score_sheet_layout.h"

struct ImGuiContext;
struct ImFont;

class ScoreSheetPainter {
public:
    // Needs the GL context it will draw into current; its font texture is made there.
    ScoreSheetPainter();
    // With the same context current.
    ~ScoreSheetPainter();
    ScoreSheetPainter(const ScoreSheetPainter&) = delete;
    ScoreSheetPainter& operator=(const ScoreSheetPainter&) = delete;

    // Over whatever the back buffer holds, for a picture of width x height; draws nothing for
    // a sheet of no players. The GL state is left as it was found.
    void draw(const ScoreSheetView& sheet, int width, int height);

private:
    ImGuiContext* context_;
    ImFont* fonts_[kSheetFontScales];
};
