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

struct OfferCase {
    const char* why;
    std::vector<DisplayMode> modes;
    int32_t resolution;
    int32_t refresh;
    bool resolutionOffered;
    bool offered;  // the resolution and the refresh rate together
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.why; }

class Offered : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offered, MatchesTheDisplaysList) {
    const OfferCase& c = GetParam();
    const OfferedModes offered(c.modes);
    EXPECT_EQ(offered.resolutionOffered(c.resolution), c.resolutionOffered);
    EXPECT_EQ(offered.refreshOffered(c.resolution, c.refresh), c.offered);
    EXPECT_EQ(offered.offered(Codes{true, c.resolution, 1, c.refresh}), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Offered,
    ::testing::Values(
        OfferCase{"listed size and rate", kSomeModes, resolutionCode(640, 480), refreshCode(75),
                  true, true},
        OfferCase{"a rate listed only for another size", kSomeModes, resolutionCode(1024, 768),
                  refreshCode(75), true, false},
        OfferCase{"a size not listed at all", kSomeModes, resolutionCode(800, 600), refreshCode(60),
                  false, false},
        OfferCase{"the display's default rate goes with any listed size", kSomeModes,
                  resolutionCode(1024, 768), refreshCode(0), true, true},
        OfferCase{"the default rate does not make an unlisted size offered", kSomeModes,
                  resolutionCode(1600, 1200), refreshCode(0), false, false},
        OfferCase{"no list: nothing can be told, all is offered",
                  {},
                  resolutionCode(1600, 1200),
                  refreshCode(120),
                  true,
                  true},
        OfferCase{"a resolution code past the table", {}, 6, refreshCode(60), false, false},
        OfferCase{"a negative resolution code", kSomeModes, -1, refreshCode(60), false, false},
        OfferCase{"a refresh code past the table", {}, resolutionCode(640, 480), 8, true, false}));

}  // namespace
