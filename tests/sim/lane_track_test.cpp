// A track's line, as the game and the tools print it.
#include <gtest/gtest.h>

#include "sim/lane_track.h"

namespace {

// In the second case a false first flag prints roll_ft as none; in the third a false flag before
// the entry figures prints entry_board, entry_deg and pins_mph as none, whatever values they hold.
TEST(LaneTrack, ItsLineHasEveryFigureToTwoDecimalsOrNone) {
    struct Release {
        int ball;
        double mph;
        int revs;
        double axis;
    };
    struct Case {
        Release release;
        TrackFigures figures;
        const char* line;
    } cases[] = {
        {{1, 17, 300, 45},
         {true, 48.614, 7.9249, 41.195, true, 17.6, 5.104999, 14.0249},
         "track ball 1 release_mph 17.00 revs 300 axis 45.00 roll_ft 48.61 breakpoint_board 7.92 "
         "breakpoint_ft 41.20 entry_board 17.60 entry_deg 5.10 pins_mph 14.02"},
        {{20, 21.256, 0, 0},
         {false, 0, 20, 0, true, 20, -0.001, 21.25},
         "track ball 20 release_mph 21.26 revs 0 axis 0.00 roll_ft none breakpoint_board 20.00 "
         "breakpoint_ft 0.00 entry_board 20.00 entry_deg 0.00 pins_mph 21.25"},
        {{3, 9.5, 600, 90},
         {true, 12.5, 1.5, 30.25, false, 0, 0, 0},
         "track ball 3 release_mph 9.50 revs 600 axis 90.00 roll_ft 12.50 breakpoint_board 1.50 "
         "breakpoint_ft 30.25 entry_board none entry_deg none pins_mph none"},
    };
    for (const Case& c : cases) {
        const Release& r = c.release;
        // The release figures come from the arguments, not the TrackFigures: release_mph 21.256
        // prints 21.26, and entry_deg -0.001 prints 0.00 with no sign.
        EXPECT_EQ(trackLine(r.ball, r.mph, r.revs, r.axis, c.figures), c.line);
    }
}

}  // namespace
