// The running game's record of games on real files and the recording's real writer thread: a
// finished game's entry goes into the history only once a copy of its recording, ending where
// the game ended, is in place, so a game killed afterwards leaves a history whose recording
// replays the whole game.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/history_keeping.h"
#include "app/recording.h"
#include "play/game.h"
#include "play/game_hash.h"
#include "session/script_file.h"
#include "temp_dir.h"

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<none>";
}

// Ann's game of twenty nines and misses: finished, 90.
TenFrames finishedFrames() {
    const std::string ann = "Ann";
    TenFrames frames = startFrames(&ann, 1);
    Bowler& bowler = frames.bowlers[0];
    for (int ball = 0; ball < 20; ++ball) bowler.pins[ball] = static_cast<int8_t>(ball % 2 == 0 ? 9 : 0);
    bowler.ballCount = 20;
    return frames;
}

TEST(HistoryKeeping, AGameKilledAfterItsEntryLeavesARecordingThatHoldsIt) {
    TempDir dir;
    HistoryKeeping history;
    history.folder = dir.file("data");
    const std::string target = dir.file("game.rec");
    std::string error;
    uint64_t finishedHash = 0;
    {
        Recording recording;
        ASSERT_TRUE(recording.open(target, 7, {"Ann"}, GameFiles{dir.file("files"), ""},
                                   dir.file("bin"), error))
            << error;
        recording.start();
        Game game = startGame(7, {"Ann"});
        // The game finishes after tick 50 and play goes on: the copy stops at the finish.
        for (int tick = 0; tick < 80; ++tick) {
            TickInput input{};
            input.pointerRead = true;
            input.pointerX = 400 + tick;  // never the pointer's home
            recording.record(input);
            ++game.tickCount;
            recording.afterTick(game);
            if (tick != 49) continue;
            recording.gameFinished(game);
            finishedHash = hashGame(game);
        }
        history.finishedSeen = 1;
        gameFinished(history, finishedFrames(), target);
        // The entry waits for the writer's copy; until then the history is not written.
        for (int pass = 0; pass < 1000 && history.waiting; ++pass) {
            const std::string written = contents(historyPath(history.folder));
            if (recording.copiesTried() == 0) {
                EXPECT_EQ(written, "<none>");
            }
            addWaitingGame(history, recording, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(history.waiting) << "the writer never copied the recording";
        EXPECT_NE(contents(target), "<none>") << "the history names a file not yet there";
    }  // killed: never finished
    const ScriptFile copy = readScriptFile(target);
    ASSERT_TRUE(copy.read && copy.script.ok) << contents(target);
    EXPECT_EQ(copy.script.seed, 7u);
    ASSERT_EQ(copy.script.events.size(), 50u);  // the finished game's pointer readings
    EXPECT_EQ(copy.script.events.back().tick, 49u);
    EXPECT_TRUE(copy.script.hasEnd);
    EXPECT_EQ(copy.script.endTicks, 50u);
    EXPECT_EQ(copy.script.endHash, finishedHash);
    std::vector<PlayedGame> games;
    ASSERT_TRUE(readHistoryFile(historyPath(history.folder), games, error)) << error;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].recording, target);
    EXPECT_EQ(games[0].players[0].total, 90);
}

// With nothing recorded the entry goes in at once; a game ending with the program goes in
// without waiting, its recording being finished whole next.
TEST(HistoryKeeping, AnUnrecordedOrEndingGameIsAddedAtOnce) {
    TempDir dir;
    Recording none;
    HistoryKeeping history;
    history.folder = dir.file("data");
    history.finishedSeen = 1;
    gameFinished(history, finishedFrames(), "");
    addWaitingGame(history, none, false);
    EXPECT_FALSE(history.waiting);

    Recording open;
    std::string error;
    ASSERT_TRUE(open.open(dir.file("b.rec"), 1, {"Ann"}, GameFiles{dir.file("files"), ""},
                          dir.file("bin"), error))
        << error;  // no writer started: no copy will come
    history.finishedSeen = 2;
    gameFinished(history, finishedFrames(), dir.file("b.rec"));
    addWaitingGame(history, open, false);
    EXPECT_TRUE(history.waiting);
    addWaitingGame(history, open, true);
    EXPECT_FALSE(history.waiting);
    std::vector<PlayedGame> games;
    ASSERT_TRUE(readHistoryFile(historyPath(history.folder), games, error)) << error;
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].recording, "");
    EXPECT_EQ(games[1].recording, dir.file("b.rec"));
    open.discard();
}

}  // namespace
