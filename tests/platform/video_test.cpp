// Video start-up: a display someone can see starts, SDL's invisible stand-ins do not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/video.h"

namespace {

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadOld_ = old != nullptr;
        if (hadOld_) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool hadOld_ = false;
    std::string old_;
};

struct NoDisplayCase {
    const char* why;
    const char* videoDriver;  // SDL_VIDEODRIVER, or null for SDL's own choice
    const char* display;      // DISPLAY, or null for none
    const char* reason;       // what the refusal says
};
void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.why; }

class StartVideoRefuses : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(StartVideoRefuses, ADisplayNobodySeesAndLeavesNothingStarted) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/with-display.sh";
    const NoDisplayCase& c = GetParam();
    std::string why;
    {
        ScopedEnv driver("SDL_VIDEODRIVER", c.videoDriver);
        ScopedEnv display("DISPLAY", c.display);
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(startVideo(why));
        EXPECT_FALSE(why.empty()) << "a refusal says why";
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    // A driver left running would be the one the next start finds.
    ASSERT_TRUE(startVideo(why)) << "on the real display after the refusal: " << why;
    stopVideo();
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartVideoRefuses,
    ::testing::Values(NoDisplayCase{"the dummy driver", "dummy", nullptr,
                                    "SDL's invisible \"dummy\""},
                      NoDisplayCase{"the offscreen driver", "offscreen", ":4711",
                                    "SDL's invisible \"offscreen\""},
                      NoDisplayCase{"no display set", nullptr, nullptr, ""},
                      NoDisplayCase{"a display nobody serves", nullptr, ":4711",
                                    "the X display ':4711' that DISPLAY names cannot be reached"}));

TEST(StartVideo, StartsOnARealDisplayAndAgainAfterAStop) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/with-display.sh";
    for (int round = 0; round < 2; ++round) {
        std::string why;
        ASSERT_TRUE(startVideo(why)) << "round " << round << ": " << why;
        stopVideo();
    }
}

}  // namespace
