// The mode list: which of the file's resolutions and refresh rates count as offered.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "settings/display_codes.h"
#include "tools/lanebrook-config/offered_modes.h"

namespace {

using display_file::Codes;
using display_file::refreshCode;
using display_file::resolutionCode;

// A display that lists 640 x 480 at 60 and 75 Hz and 1024 x 768 at 60 Hz.
const std::vector<DisplayMode> kSomeModes = {{640, 480, 60}, {640, 480, 75}, {1024, 768, 60}};

// One row of the offer table: a display's mode list, a resolution code and a refresh code, and the
// three answers OfferedModes should give for them, which can differ from one another, as in "a
// rate listed only for another size" (size offered, rate not, mode not).
struct OfferCase {
    const char* why;
    std::vector<DisplayMode> modes;
    // Normally an index from resolutionCode; the table also passes -1 and kResolutions.size() to
    // check that codes outside the table are refused even when the mode list is empty.
    int32_t resolution;
    // Normally from refreshCode, where refreshCode(0) is the display's default rate; the last case
    // passes 8 as a code past the table.
    int32_t refresh;
    bool resolutionOffered;
    bool refreshOffered;  // the rate for that size
    bool offered;         // the resolution and the refresh rate together
};
// Lets gtest name each case by its `why` in test names and failure output rather than printing the
// raw struct.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.why; }

class Offered : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offered, MatchesTheDisplaysList) {
    const OfferCase& c = GetParam();
    // An empty list makes every in-table code offered, since nothing can be told; out-of-range
    // codes still answer false.
    const OfferedModes offered(c.modes);
    EXPECT_EQ(offered.resolutionOffered(c.resolution), c.resolutionOffered);
    EXPECT_EQ(offered.refreshOffered(c.resolution, c.refresh), c.refreshOffered);
    // offered() takes whole Codes; fullscreen and depth code 1 are held fixed so that only the
    // resolution and refresh codes decide the answer.
    EXPECT_EQ(offered.offered(Codes{true, c.resolution, 1, c.refresh}), c.offered);
}

// Worked case: kSomeModes lists 1024 x 768 at 60 Hz only, so refresh 75 there gives resolution
// true, refresh false, offered false, while the default rate gives all three true.
INSTANTIATE_TEST_SUITE_P(
    Table, Offered,
    ::testing::Values(
        OfferCase{"listed size and rate", kSomeModes, resolutionCode(640, 480), refreshCode(75),
                  true, true, true},
        OfferCase{"a rate listed only for another size", kSomeModes, resolutionCode(1024, 768),
                  refreshCode(75), true, false, false},
        OfferCase{"a size not listed at all", kSomeModes, resolutionCode(800, 600), refreshCode(60),
                  false, false, false},
        OfferCase{"the display's default rate goes with any listed size", kSomeModes,
                  resolutionCode(1024, 768), refreshCode(0), true, true, true},
        OfferCase{"the default rate is never the fault, but makes no unlisted size offered",
                  kSomeModes, resolutionCode(1600, 1200), refreshCode(0), false, true, false},
        OfferCase{"a wide size listed",
                  {{1920, 1080, 60}},
                  resolutionCode(1920, 1080),
                  refreshCode(60),
                  true,
                  true,
                  true},
        OfferCase{"no list: nothing can be told, all is offered",
                  {},
                  resolutionCode(3840, 2160),
                  refreshCode(120),
                  true,
                  true,
                  true},
        OfferCase{"a resolution code past the table",
                  {},
                  static_cast<int32_t>(display_file::kResolutions.size()),
                  refreshCode(60),
                  false,
                  false,
                  false},
        OfferCase{"a negative resolution code", kSomeModes, -1, refreshCode(60), false, false,
                  false},
        OfferCase{
            "a refresh code past the table", {}, resolutionCode(640, 480), 8, true, false, false}));

// One first-run case: the desktop's current mode and the display's list go in, and the Codes that
// firstChoice should open the form on come out.
struct FirstCase {
    const char* why;
    DisplayMode desktop;
    std::vector<DisplayMode> modes;
    Codes expected;
};
void PrintTo(const FirstCase& c, std::ostream* os) { *os << c.why; }

class FirstChoice : public ::testing::TestWithParam<FirstCase> {};

// With no QDX.cfg, the form opens on a choice the display offers.
TEST_P(FirstChoice, IsOneTheDisplayOffers) {
    const FirstCase& c = GetParam();
    const OfferedModes offered(c.modes);
    const Codes first = firstChoice(c.desktop, offered);
    EXPECT_EQ(first.fullscreen, c.expected.fullscreen);
    EXPECT_EQ(first.resolution, c.expected.resolution);
    EXPECT_EQ(first.depth, c.expected.depth);
    EXPECT_EQ(first.refresh, c.expected.refresh);
    // Only fullscreen choices are checked against offered(); windowed choices need no display
    // mode, and the 900 x 700 case opens an 800 x 600 window that its list does not contain.
    if (first.fullscreen) {
        EXPECT_TRUE(offered.offered(first));
    }
}

// The refresh code of the display's default rate, which every expected first choice carries.
const int32_t kDefaultRate = refreshCode(0);
// One listed mode whose rate is 0, meaning unknown; its case pairs it with a 1024 x 768 desktop of
// that same unknown rate.
const std::vector<DisplayMode> kXvfbModes = {{1024, 768, 0}};
// A list whose largest size, 1366 x 768, is also the desktop's own, so fullscreen opens in it.
const std::vector<DisplayMode> kLaptopModes = {{1366, 768, 60}, {1024, 768, 60}, {800, 600, 60}};

// Worked case: a 1280 x 720 desktop listing 1024 x 576, 800 x 600 and 640 x 480 expects 800 x 600,
// the largest listed size within the screen that the file's table holds.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstChoice,
    ::testing::Values(
        FirstCase{"a larger screen: a 1024 x 768 window",
                  {1920, 1080, 60},
                  {{1920, 1080, 60}, {1024, 768, 60}},
                  {false, resolutionCode(1024, 768), 1, kDefaultRate}},
        FirstCase{"a screen just 1024 x 768: fullscreen in its own mode",
                  {1024, 768, 0},
                  kXvfbModes,
                  {true, resolutionCode(1024, 768), 1, kDefaultRate}},
        FirstCase{"as high as the window but wider: fullscreen in its own wide size",
                  {1366, 768, 60},
                  kLaptopModes,
                  {true, resolutionCode(1366, 768), 1, kDefaultRate}},
        FirstCase{"a wide screen lower than the window: fullscreen in its own size",
                  {1280, 720, 60},
                  {{1280, 720, 60}, {800, 600, 60}},
                  {true, resolutionCode(1280, 720), 1, kDefaultRate}},
        FirstCase{"a wide screen not offering its own size: the largest offered within it",
                  {1280, 720, 60},
                  {{1024, 576, 60}, {800, 600, 60}, {640, 480, 60}},
                  {true, resolutionCode(800, 600), 1, kDefaultRate}},
        FirstCase{"a size the file lacks: the largest of its sizes within it",
                  {1024, 600, 60},
                  {{1024, 600, 60}, {800, 600, 60}},
                  {true, resolutionCode(800, 600), 1, kDefaultRate}},
        FirstCase{"a small screen in a listed size",
                  {800, 600, 60},
                  {{800, 600, 60}, {640, 480, 60}},
                  {true, resolutionCode(800, 600), 1, kDefaultRate}},
        FirstCase{"its own size unlisted by the display: the largest listed one that fits",
                  {800, 600, 60},
                  {{640, 480, 60}},
                  {true, resolutionCode(640, 480), 1, kDefaultRate}},
        FirstCase{"no listed size fits: a window of the largest size that does",
                  {900, 700, 60},
                  {{900, 700, 60}},
                  {false, resolutionCode(800, 600), 1, kDefaultRate}},
        FirstCase{"a screen smaller than any: a 640 x 480 window",
                  {320, 240, 60},
                  {{320, 240, 60}},
                  {false, resolutionCode(640, 480), 1, kDefaultRate}}));

}  // namespace
