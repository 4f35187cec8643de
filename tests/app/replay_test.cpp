// The replay in the window as the timer runs it, tick by tick, on the stored strike: the digit
// keys and Up set its pace, it reaches the recorded world, and past the recording's end the
// game and its picture stay as the last tick left them, whatever the window's keys.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/picture.h"
#include "app/replay.h"
#include "play/game_hash.h"
#include "play/tick_input.h"

namespace {

constexpr int kStrikeTicks = 6042;  // its end line's

TickInput holding(std::initializer_list<int> keys) {
    TickInput input;
    for (const int key : keys) input.heldKeys |= controlKeyBit(key);
    return input;
}

// Timer ticks with nothing held until the replay's end is there to take, at most `limit`.
std::string runToEnd(Replay& replay, Game& game, int limit) {
    std::string end;
    for (int t = 0; t < limit && end.empty(); ++t) {
        replay.onTimerTick(game, TickInput{});
        end = replay.takeEnd();
    }
    return end;
}

TEST(Replay, PastItsEndTheGameAndItsPictureStayWhateverTheKeys) {
    Replay replay;
    std::string error;
    ASSERT_TRUE(replay.load(LANEBROOK_POCKET_STRIKE, error)) << error;
    Game game = replay.start();
    for (int t = 0; t < kStrikeTicks; ++t) replay.onTimerTick(game, TickInput{});
    EXPECT_EQ(game.tickCount, kStrikeTicks) << "one recorded tick a timer tick";
    EXPECT_EQ(runToEnd(replay, game, 1), "replay ended in the recorded world");

    SheetOfGame sheets;
    const Picture last = pictureOf(game, sheets, true);
    const uint64_t world = hashGame(game);
    TickInput keys = holding({vk::kReturn, vk::kLetterC, vk::kDigit0 + 3, vk::kUp});
    keys.leftClick = true;
    keys.rightClick = true;
    keys.pointerRead = true;
    keys.pointerX = 100;
    for (int t = 0; t < 2000; ++t) replay.onTimerTick(game, keys);
    EXPECT_EQ(hashGame(game), world);
    EXPECT_TRUE(samePicture(pictureOf(game, sheets, true), last));
    EXPECT_EQ(replay.takeEnd(), "") << "said once";
    EXPECT_EQ(replay.exitStatus(), 0);
}

TEST(Replay, FiveSlowsItFivefoldOneAndUpSpeedItAgain) {
    Replay replay;
    std::string error;
    ASSERT_TRUE(replay.load(LANEBROOK_POCKET_STRIKE, error)) << error;
    Game game = replay.start();
    replay.onTimerTick(game, holding({vk::kDigit0 + 5}));
    for (int t = 1; t < 3000; ++t) replay.onTimerTick(game, TickInput{});
    EXPECT_EQ(game.tickCount, 600) << "one recorded tick every five timer ticks";

    replay.onTimerTick(game, holding({vk::kDigit0 + 1}));
    EXPECT_EQ(game.tickCount, 601) << "back at the recorded pace";
    replay.onTimerTick(game, holding({vk::kUp}));
    EXPECT_EQ(game.tickCount, 603) << "a step faster: two a timer tick";
    EXPECT_EQ(runToEnd(replay, game, kStrikeTicks), "replay ended in the recorded world");
    EXPECT_EQ(game.tickCount, kStrikeTicks);
}

}  // namespace
