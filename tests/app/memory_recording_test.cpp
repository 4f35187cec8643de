// The browser's recording: the text it hands the page is a recording that replays to the game
// it recorded, at any moment it is asked for, as a desktop --record file does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/memory_recording.h"
#include "play/game_hash.h"
#include "play/tick.h"
#include "session/run_script.h"
#include "session/script.h"

namespace {

constexpr uint32_t kSeed = 4242;

// A throw steered right, with a key held in between, as a window would hand it to the tick.
TickInput playerInput(const Game& game) {
    TickInput input;
    const uint64_t t = game.tickCount;
    if (readsPointer(game) && t >= 100 && t < 400) {
        input.pointerRead = true;
        input.pointerX = kPointerHomeX + 3;
    }
    if (t >= 500 && t < 520) input.heldKeys |= controlKeyBit(vk::kAdd);
    if (t == 2400) input.leftClick = true;
    return input;
}

Game play(MemoryRecording& recording, const std::vector<std::string>& players, uint64_t ticks) {
    Game game = startGame(kSeed, players);
    recording.begin(kSeed, players);
    for (uint64_t t = 0; t < ticks; ++t) {
        const TickInput input = playerInput(game);
        recording.record(input);
        tick(game, input);
        recording.afterTick(game);
        if (t % 16 == 0) recording.drain();  // an animation frame's worth at a time
    }
    return game;
}

// The recording read back and run: its end line must hold the game's hash, and a replay of
// its events must come to that same world.
void expectReplaysTo(const std::string& text, const Game& played) {
    const ScriptParse script = parseScript(text);
    ASSERT_TRUE(script.ok) << script.error;
    ASSERT_TRUE(script.hasSeed && script.hasEnd);
    EXPECT_EQ(script.endTicks, played.tickCount);
    EXPECT_EQ(script.endHash, hashGame(played));
    Game replayed = startGame(script.seed, script.players);
    runScript(replayed, script.events, script.endTicks, [](const Game&, uint64_t) { return true; });
    EXPECT_EQ(hashGame(replayed), hashGame(played));
}

TEST(MemoryRecording, ReplaysToTheGamePlayed) {
    MemoryRecording recording;
    const Game played = play(recording, {}, 6000);
    bool whole = false;
    const std::string text = recording.textEndingWith(played, whole);
    EXPECT_TRUE(whole);
    EXPECT_NE(text.find(" lclick"), std::string::npos);
    EXPECT_NE(text.find(" check "), std::string::npos);
    expectReplaysTo(text, played);
}

TEST(MemoryRecording, AskedMidGameAndAgainLaterEachReplays) {
    MemoryRecording recording;
    Game game = play(recording, {"Ann", "Bo"}, 1500);
    bool whole = false;
    expectReplaysTo(recording.textEndingWith(game, whole), game);
    for (int t = 0; t < 2000; ++t) {
        const TickInput input = playerInput(game);
        recording.record(input);
        tick(game, input);
        recording.afterTick(game);
    }
    const std::string later = recording.textEndingWith(game, whole);
    EXPECT_NE(later.find("game \"Ann\" \"Bo\""), std::string::npos);
    expectReplaysTo(later, game);
}

}  // namespace
