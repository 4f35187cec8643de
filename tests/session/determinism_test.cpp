// Determinism of the whole game: two games fed one long script side by side in one process
// stay equal on every tick (nothing is shared between them), and end in the stored state.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "play/game.h"
#include "play/game_hash.h"
#include "play/tick.h"
#include "session/script.h"
#include "session/script_input.h"

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Determinism, TwoGamesSideBySideStayEqualAndEndInTheStoredState) {
    const ScriptParse script =
        parseScript(readText(std::string(LANEBROOK_TRACE_SCRIPTS) + "/long_game.txt"));
    ASSERT_TRUE(script.ok) << script.error;
    Game first = startGame(1);
    Game second = startGame(1);
    ScriptInput firstInput(script.events);
    ScriptInput secondInput(script.events);
    constexpr uint64_t kTicks = 20000;
    for (uint64_t t = 0; t < kTicks; ++t) {
        tick(first, firstInput.next(first));
        tick(second, secondInput.next(second));
        ASSERT_EQ(hashGame(first), hashGame(second)) << "the games part after tick " << t;
    }
    // lanebrook-trace --hash --ticks 20000 long_game.txt prints the same.
    EXPECT_EQ(gameHashText(hashGame(first)), "f78ce410b2420bbb");
}

}  // namespace
