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
