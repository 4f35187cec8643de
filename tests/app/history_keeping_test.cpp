// The running game's record of games on real files and the recording's real writer thread: a
// finished game's entry goes into the history only once a copy of its recording is in place,
// so a game killed afterwards leaves a history whose recording replays the game.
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
    std::vector<std::string> lines;
    {
        Recording recording;
        ASSERT_TRUE(recording.open(target, 7, {"Ann"}, GameFiles{dir.file("files"), ""},
                                   dir.file("bin"), error))
            << error;
        recording.start();
        Game game = startGame(7, {"Ann"});
        for (int tick = 0; tick < 50; ++tick) {
            TickInput input{};
            input.pointerRead = true;
            input.pointerX = 300 + tick;
            recording.record(input);
            ++game.tickCount;
            recording.afterTick(game);
        }
        history.finishedSeen = 1;
        gameFinished(history, finishedFrames(), target, recording);
        // The entry waits for the writer's copy; until then the history is not written.
        for (int pass = 0; pass < 1000 && history.waiting; ++pass) {
            const std::string written = contents(historyPath(history.folder));
            if (recording.copiesTried() == history.copiesBefore) {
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
    EXPECT_FALSE(copy.script.events.empty());  // the ticks' pointer readings are in it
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
    gameFinished(history, finishedFrames(), "", none);
    addWaitingGame(history, none, false);
    EXPECT_FALSE(history.waiting);

    Recording open;
    std::string error;
    ASSERT_TRUE(open.open(dir.file("b.rec"), 1, {"Ann"}, GameFiles{dir.file("files"), ""},
                          dir.file("bin"), error))
        << error;  // no writer started: no copy will come
    gameFinished(history, finishedFrames(), dir.file("b.rec"), open);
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
