// A delivery's ranges: one within them bowls, one outside is refused naming the value.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/delivery.h"

namespace {

using full_lane::Hand;

TEST(Delivery, OneOutsideItsRangesIsRefusedNamingTheValue) {
    // The fields in order are stance board, target board, speed in mph, rev rate in rpm, axis
    // rotation in degrees and hand, as the fault texts name them. The second and third rows put
    // each value at one end of its range, showing both ends are accepted.
    const Delivery good{25, 10, 17, 300, 45, Hand::kRight};
    struct Case {
        Delivery delivery;
        const char* fault;
    } cases[] = {
        {good, ""},
        {{1, 39, 5, 0, 0, Hand::kLeft}, ""},
        {{39, 1, 25, 600, 90, Hand::kRight}, ""},
        {{0.5, 10, 17, 300, 45, Hand::kRight}, "stance board 0.5 is outside 1..39"},
        {{25, 40, 17, 300, 45, Hand::kRight}, "target board 40 is outside 1..39"},
        {{25, 10, 4.9, 300, 45, Hand::kRight}, "speed (mph) 4.9 is outside 5..25"},
        {{25, 10, 17, 601, 45, Hand::kRight}, "rev rate (rpm) 601 is outside 0..600"},
        {{25, 10, 17, -1, 45, Hand::kRight}, "rev rate (rpm) -1 is outside 0..600"},
        {{25, 10, 17, 300, 90.5, Hand::kRight}, "axis rotation (degrees) 90.5 is outside 0..90"},
        {{25, 10, NAN, 300, 45, Hand::kRight}, "speed (mph) nan is outside 5..25"},
        {{25, 10, 17, 300, 45, static_cast<Hand>(7)}, "the hand is neither right nor left"},
    };
    // An empty string means the delivery is accepted. NaN fails like any out-of-range value.
    for (const Case& c : cases) EXPECT_EQ(deliveryFault(c.delivery), c.fault);
}

}  // namespace
