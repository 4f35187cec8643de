// The retry helper: how many tries it makes, and what it answers.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

#include "platform/retry.h"

namespace {

// One table row: retry gets `tries`, and the attempt reads `outcomes` with at(), so a row must
// hold an entry for every call it expects; a call past the end throws instead of reading beyond
// the vector.
struct RetryCase {
    const char* why;
    int tries;
    std::vector<bool> outcomes;  // what each call of the attempt returns, in order
    int expectedCalls;
    bool expectedResult;
};
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.why; }

class Retry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(Retry, TriesUntilTheFirstSuccessAndNoMoreThanAllowed) {
    const RetryCase& c = GetParam();
    int calls = 0;
    // The attempt counts its own calls, so the test sees how many tries retry made and which
    // outcome ended them.
    const bool result = retry(c.tries, std::chrono::milliseconds(0), [&] {
        const bool outcome = c.outcomes.at(static_cast<size_t>(calls));
        ++calls;
        return outcome;
    });
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_EQ(result, c.expectedResult);
}

// With 0 tries the attempt must never run: the empty outcomes vector would throw on its first
// call.
INSTANTIATE_TEST_SUITE_P(
    Table, Retry,
    ::testing::Values(RetryCase{"success at once", 3, {true}, 1, true},
                      RetryCase{"success on the last try", 3, {false, false, true}, 3, true},
                      RetryCase{"every try fails", 3, {false, false, false}, 3, false},
                      RetryCase{"a single try", 1, {false}, 1, false},
                      RetryCase{"no try allowed", 0, {}, 0, false}));

}  // namespace
