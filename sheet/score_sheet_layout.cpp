// The score sheet's geometry, in pixels of the picture (origin top left, y down).
#include "sheet/score_sheet_layout.h"

#include <algorithm>

namespace {

// In pixels of the sheet at 640 x 480; every length is multiplied by the layout's unit.
constexpr float kBoxWidth = 18.0f;
// The name column left of frame 1; every frame's x is counted from its right edge.
constexpr float kNameWidth = 72.0f;
constexpr float kNameMargin = 3.0f;  // between a name and its box's sides
constexpr float kNumberHeight = 12.0f;
constexpr float kMarkHeight = 15.0f;
constexpr float kTotalHeight = 14.0f;
constexpr float kRowGap = 1.0f;
constexpr float kMargin = 4.0f;
constexpr float kSignWidth = 46.0f;
constexpr float kKeysSignWidth = 90.0f;  // "click  throw" and its margins, in the pixel font
constexpr int kFrames = 10;
constexpr int kLastFrame = kFrames - 1;

// Frame f starts 72 + 36f units from the sheet's left: frame 9 at 396 units.
float frameX(const SheetLayout& layout, int frame) {
    return layout.sheet.x + (kNameWidth + static_cast<float>(frame) * 2.0f * kBoxWidth) * layout.unit;
}

// The tenth frame is three ball boxes wide (54 units), the others two (36).
float frameWidth(const SheetLayout& layout, int frame) {
    return (frame == kLastFrame ? 3.0f : 2.0f) * kBoxWidth * layout.unit;
}

// Rows are 15 + 14 + 1 = 30 units tall under the 12-unit strip of frame numbers: player 2 starts
// 72 units down.
float rowY(const SheetLayout& layout, int player) {
    const float rowHeight = kMarkHeight + kTotalHeight + kRowGap;
    return layout.sheet.y + (kNumberHeight + static_cast<float>(player) * rowHeight) * layout.unit;
}

}  // namespace

SheetLayout sheetLayout(int playerCount, int width, int height) {
    SheetLayout layout{};
    // The smaller of the two ratios, cut to a whole number and clamped to 1..3: 1920 x 1080 gives
    // min(3, 2.25), so 2; anything below 640 x 480 still gets 1.
    const float fit = std::min(static_cast<float>(width) / 640.0f, static_cast<float>(height) / 480.0f);
    layout.fontScale = std::clamp(static_cast<int>(fit), 1, kSheetFontScales);
    layout.fontSize = kSheetFontPixels * static_cast<float>(layout.fontScale);
    layout.unit = static_cast<float>(layout.fontScale);
    layout.playerCount = playerCount;
    // 72 + 21 x 18 = 450 units, matching frame 9's x (396) plus its width (54).
    const float sheetWidth = (kNameWidth + (2.0f * kLastFrame + 3.0f) * kBoxWidth) * layout.unit;
    const float sheetHeight =
        (kNumberHeight + static_cast<float>(playerCount) * (kMarkHeight + kTotalHeight + kRowGap)) *
        layout.unit;
    // Centred across and kept 4 units above the bottom: at 1920 x 1080 with two players, width 900
    // and height (12 + 60) x 2 = 144, so x = 510 and y = 1080 - 8 - 144 = 928.
    layout.sheet = SheetRect{(static_cast<float>(width) - sheetWidth) / 2.0f,
                             static_cast<float>(height) - kMargin * layout.unit - sheetHeight,
                             sheetWidth, sheetHeight};
    return layout;
}

SheetRect frameNumberBox(const SheetLayout& layout, int frame) {
    return SheetRect{frameX(layout, frame), layout.sheet.y, frameWidth(layout, frame),
                     kNumberHeight * layout.unit};
}

SheetRect nameBox(const SheetLayout& layout, int player) {
    return SheetRect{layout.sheet.x, rowY(layout, player), kNameWidth * layout.unit,
                     (kMarkHeight + kTotalHeight) * layout.unit};
}

SheetRect ballBox(const SheetLayout& layout, int player, int frame, int ball) {
    // Ball b sits b box widths right of its frame's start.
    return SheetRect{frameX(layout, frame) + static_cast<float>(ball) * kBoxWidth * layout.unit,
                     rowY(layout, player), kBoxWidth * layout.unit, kMarkHeight * layout.unit};
}

SheetRect totalBox(const SheetLayout& layout, int player, int frame) {
    return SheetRect{frameX(layout, frame), rowY(layout, player) + kMarkHeight * layout.unit,
                     frameWidth(layout, frame), kTotalHeight * layout.unit};
}

SheetRect rowBox(const SheetLayout& layout, int player) {
    return SheetRect{layout.sheet.x, rowY(layout, player), layout.sheet.width,
                     (kMarkHeight + kTotalHeight) * layout.unit};
}

// One row gap right of the sheet, level with the thrower's marks.
SheetRect countSignBox(const SheetLayout& layout, int player) {
    return SheetRect{layout.sheet.x + layout.sheet.width + kRowGap * layout.unit,
                     rowY(layout, player), kSignWidth * layout.unit, kMarkHeight * layout.unit};
}

// One row gap left of the sheet, as tall as the first row's marks and total.
SheetRect keysSignBox(const SheetLayout& layout) {
    return SheetRect{layout.sheet.x - (kRowGap + kKeysSignWidth) * layout.unit, rowY(layout, 0),
                     kKeysSignWidth * layout.unit, (kMarkHeight + kTotalHeight) * layout.unit};
}

SheetRect keysSignLineBox(const SheetLayout& layout, int line, int lines) {
    SheetRect r = keysSignBox(layout);
    if (lines < 2) return r;
    r.height /= 2.0f;
    r.y += static_cast<float>(line) * r.height;
    return r;
}

// Tries ever shorter prefixes, longest first, dropping trailing spaces before the dots, and
// returns the first that fits; when even "..." alone does not fit it gives "".
std::string fittedName(const std::string& name, float room,
                       const std::function<float(const std::string&)>& widthOf) {
    if (widthOf(name) <= room) return name;
    for (size_t keep = name.size(); keep-- > 0;) {
        std::string cut = name.substr(0, keep);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();  // "Ann ..." reads as two words
        cut += "...";
        if (widthOf(cut) <= room) return cut;
    }
    return {};
}

// (72 - 2 x 3) x unit, so 66 units.
float nameRoom(const SheetLayout& layout) { return (kNameWidth - 2.0f * kNameMargin) * layout.unit; }
