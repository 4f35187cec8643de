// Where the score sheet's parts lie in a picture of a given size: pure arithmetic, no GL, so
// that legibility and staying clear of the pins are tested with no window. The sheet sits at
// the bottom of the picture, centred: the pins stand in its upper two thirds at any tilt.
#pragma once

#include <functional>
#include <string>

struct SheetRect {
    float x;
    float y;
    float width;
    float height;
};

struct SheetLayout {
    int fontScale;  // the sheet's pixel font at 1, 2 or 3 times its 13-pixel size
    float fontSize;
    float unit;  // one pixel of the sheet drawn for 640 x 480
    int playerCount;
    SheetRect sheet;  // the whole sheet, frame numbers on top
};

constexpr int kSheetFontScales = 3;
constexpr float kSheetFontPixels = 13.0f;

// The layout for `playerCount` rows (1 to 4) in a picture of width x height pixels. Scaled by
// whole steps with the picture, so that the pixel font stays sharp.
SheetLayout sheetLayout(int playerCount, int width, int height);

// The frame numbers' cell above frame `frame` (0 to 9).
SheetRect frameNumberBox(const SheetLayout& layout, int frame);
// A player's name cell: the height of the row's marks and total together.
SheetRect nameBox(const SheetLayout& layout, int player);
// The box of ball `ball` of frame `frame` (three in the tenth, two before).
SheetRect ballBox(const SheetLayout& layout, int player, int frame, int ball);
// A frame's running total, under its balls' boxes.
SheetRect totalBox(const SheetLayout& layout, int player, int frame);
// The player's whole row, name to tenth frame.
SheetRect rowBox(const SheetLayout& layout, int player);
// A name as its box shows it: whole when `widthOf` it fits `room`, else cut and ended with
// "..." to fit (the dots alone, or nothing, in a box narrower still).
std::string fittedName(const std::string& name, float room,
                       const std::function<float(const std::string&)>& widthOf);
// The room a name has in its box: the box less a margin on each side.
float nameRoom(const SheetLayout& layout);
// The small sign of a ball's count, just right of the thrower's row.
SheetRect countSignBox(const SheetLayout& layout, int player);
// The sign of the keys that act now, just left of the first row: two lines of text.
SheetRect keysSignBox(const SheetLayout& layout);
// Where the sign writes line `line` of `lines` (1 or 2), each centred in its box: one line in
// the middle of the sign, two in its halves.
SheetRect keysSignLineBox(const SheetLayout& layout, int line, int lines);
