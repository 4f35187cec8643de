// The score sheet's layout, with no GL: inside the picture at every size a window may have,
// clear of the pins, legible, and its boxes in the order a paper sheet has them.
#include "sheet/score_sheet_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// On screen the pins reach down to two thirds of the picture's height at most: the head pin's
// base at the steepest tilts (about 70 degrees; measured with lanebrook-render at every 5
// degrees). The perspective is set by the height, so this holds at every width.
constexpr float kPinsLowestShare = 0.67f;

struct Size {
    int width;
    int height;
    float fontSize;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class SheetSizes : public ::testing::TestWithParam<Size> {};

bool inside(const SheetRect& r, float width, float height) {
    return r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= width && r.y + r.height <= height;
}

TEST_P(SheetSizes, FitBelowThePinsInASharpFont) {
    const Size size = GetParam();
    const auto w = static_cast<float>(size.width);
    const auto h = static_cast<float>(size.height);
    for (int players = 1; players <= 4; ++players) {
        const SheetLayout layout = sheetLayout(players, size.width, size.height);
        EXPECT_EQ(layout.fontSize, size.fontSize);
        EXPECT_TRUE(inside(layout.sheet, w, h)) << players << " players";
        EXPECT_GT(layout.sheet.y, kPinsLowestShare * h) << players << " players";
        // The keys' sign: two lines of the font, in the picture, clear of the sheet.
        const SheetRect keys = keysSignBox(layout);
        EXPECT_TRUE(inside(keys, w, h)) << players << " players";
        EXPECT_GE(keys.height, 2.0f * layout.fontSize);
        EXPECT_LE(keys.x + keys.width, layout.sheet.x);

        for (int p = 0; p < players; ++p) {
            EXPECT_TRUE(inside(countSignBox(layout, p), w, h)) << "player " << p + 1;
            // A box holds a line of the font.
            EXPECT_GE(ballBox(layout, p, 0, 0).height, layout.fontSize);
            EXPECT_GE(totalBox(layout, p, 0).height, layout.fontSize);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SheetSizes,
                         ::testing::Values(Size{640, 480, 13.0f}, Size{800, 600, 13.0f},
                                           Size{1024, 768, 13.0f}, Size{1280, 1024, 26.0f},
                                           Size{1920, 1080, 26.0f}, Size{3840, 2160, 39.0f}));

// The keys' sign writes one line in its middle and two in its halves, each a line of the font
// tall, at every size, the smallest windows among them.
TEST(SheetKeysSign, CentresItsLinesInsideIt) {
    for (const Size size : {Size{640, 400, 13.0f}, Size{640, 480, 13.0f}, Size{1280, 1024, 26.0f},
                            Size{3840, 2160, 39.0f}}) {
        const SheetLayout layout = sheetLayout(1, size.width, size.height);
        const SheetRect sign = keysSignBox(layout);
        const SheetRect only = keysSignLineBox(layout, 0, 1);
        EXPECT_FLOAT_EQ(only.y + only.height / 2.0f, sign.y + sign.height / 2.0f);
        for (int line = 0; line < 2; ++line) {
            const SheetRect half = keysSignLineBox(layout, line, 2);
            EXPECT_GE(half.height, layout.fontSize) << size.width << "x" << size.height;
            EXPECT_GE(half.y, sign.y);
            EXPECT_LE(half.y + half.height, sign.y + sign.height);
        }
    }
}

// A name too wide for its box is cut and ended with dots, never spilling over; the longest
// name a player may have fits so at every size, since the box grows with the font.
TEST(SheetNames, AreCutToFitTheirBoxWithAnEllipsis) {
    const auto sevenPixelsEach = [](const std::string& text) {
        return 7.0f * static_cast<float>(text.size());  // the sheet's pixel font at 13 px
    };
    struct Case {
        const char* name;
        float room;
        const char* shown;
    };
    const Case cases[] = {
        {"Ann", 66.0f, "Ann"},
        {"Christopher", 77.0f, "Christopher"},  // exactly its width
        {"Bartholomew Fitzwilliam", 66.0f, "Bartho..."},
        {"Ann Marie Smithsonian", 66.0f, "Ann Ma..."},
        {"Jo Bartholomew", 42.0f, "Jo..."},  // no space before the dots
        {"Bartholomew", 21.0f, "..."},
        {"Bartholomew", 20.0f, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedName(c.name, c.room, sevenPixelsEach), c.shown) << c.name;
    for (const int width : {640, 1024, 1920, 3840}) {
        const SheetLayout layout = sheetLayout(4, width, width * 3 / 4);
        const auto scaled = [&](const std::string& text) {
            return sevenPixelsEach(text) * layout.unit;
        };
        const std::string longest(23, 'W');
        const std::string shown = fittedName(longest, nameRoom(layout), scaled);
        EXPECT_LE(scaled(shown), nameBox(layout, 0).width) << width;
        EXPECT_GE(shown.size(), 6u) << width;  // still a name, not just dots
    }
}

TEST(SheetBoxes, RunLeftToRightInRowsWithTheTotalsUnderTheirBalls) {
    const SheetLayout layout = sheetLayout(2, 1920, 1080);
    for (int p = 0; p < 2; ++p) {
        const SheetRect name = nameBox(layout, p);
        float x = name.x + name.width;  // each box starts where the one before it ends
        for (int f = 0; f < 10; ++f) {
            const SheetRect total = totalBox(layout, p, f);
            EXPECT_EQ(total.x, x) << "frame " << f + 1;
            EXPECT_EQ(frameNumberBox(layout, f).x, x);
            for (int b = 0; b < (f == 9 ? 3 : 2); ++b) {
                const SheetRect ball = ballBox(layout, p, f, b);
                EXPECT_EQ(ball.x, x) << "frame " << f + 1 << " ball " << b + 1;
                EXPECT_EQ(ball.y + ball.height, total.y);
                x += ball.width;
            }
            EXPECT_EQ(total.x + total.width, x);
        }
        EXPECT_EQ(x, layout.sheet.x + layout.sheet.width);
    }
    EXPECT_GE(nameBox(layout, 1).y, totalBox(layout, 0, 0).y + totalBox(layout, 0, 0).height);
}

}  // namespace
