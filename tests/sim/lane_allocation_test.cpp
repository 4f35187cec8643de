// A delivery on the full lane allocates nothing: operator new is counted in this test binary.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "sim/delivery.h"

namespace {

TEST(NoAllocation, ADeliveryWithItsTrackAndWearAllocatesNothing) {
    Oil oil = layOil({{0, 40, 1, 39, 0.6}});
    const uint64_t before = allocationCount();
    for (int ball = 0; ball < 3; ++ball) bowl({25, 10, 17, 400, 60, full_lane::Hand::kRight}, oil);
    EXPECT_EQ(allocationCount() - before, 0u);
}

}  // namespace
