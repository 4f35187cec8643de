// SIGHUP as a quit request: caught only where it would have killed the program, taken once,
// and put back as it was.
#include <gtest/gtest.h>

#include <signal.h>

#include "platform/sdl/hangup.h"

namespace {

volatile sig_atomic_t ownHandlerRan = 0;
void ownHandler(int) { ownHandlerRan = 1; }

void setDisposition(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

void (*disposition())(int) {
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    return current.sa_handler;
}

struct HangupCase {
    const char* why;
    void (*before)(int);  // SIGHUP's disposition when the window system opens
    bool caught;          // whether a hangup then becomes a quit request
};

TEST(Hangup, IsAQuitRequestOnlyWhereItWouldHaveKilledTheProgram) {
    const HangupCase cases[] = {
        {"the default, which kills", SIG_DFL, true},
        {"ignored, as nohup starts a program", SIG_IGN, false},
        {"a handler of the program's own", ownHandler, false},
    };
    for (const HangupCase& c : cases) {
        setDisposition(c.before);
        ownHandlerRan = 0;
        EXPECT_EQ(catchHangup(), c.caught) << c.why;
        raise(SIGHUP);
        EXPECT_EQ(takeHangup(), c.caught) << c.why;
        EXPECT_FALSE(takeHangup()) << c.why << ": taken once";
        EXPECT_EQ(ownHandlerRan != 0, c.before == ownHandler) << c.why;
        releaseHangup();
        EXPECT_EQ(disposition(), c.before) << c.why << ": put back";
    }
    setDisposition(SIG_DFL);
}

}  // namespace
