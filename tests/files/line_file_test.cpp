// A file of whole lines beside its target: what a failed write keeps, and when the target is
// replaced.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "temp_dir.h"

namespace {

std::string contents(const TempDir& dir, const std::string& name) {
    bool exists = false;
    const std::vector<uint8_t> bytes = dir.read(name, exists);
    return exists ? std::string(bytes.begin(), bytes.end()) : "<none>";
}

std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i % 10) + "....\n";  // 11 bytes
    return text;
}

// The process's file-size limit, lowered for a test and restored after it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

// Over a limit of 100 bytes, a write of five 11-byte lines after 55 bytes gets 45 bytes out:
// the file is cut back to the 9 whole lines, and nothing more is written.
TEST(LineFile, AFailedWriteKeepsEveryWholeLineAndStopsThere) {
    TempDir dir;
    files::LineFile file;
    std::string error;
    ASSERT_TRUE(file.create(dir.file("game.rec"), error)) << error;
    {
        FileSizeLimit limit(100);
        EXPECT_TRUE(file.append(lines(5)));
        EXPECT_FALSE(file.append(lines(5)));
        EXPECT_EQ(file.failure(), EFBIG);
        EXPECT_FALSE(file.append("more\n"));
    }
    EXPECT_FALSE(file.append("more\n"));  // stopped for good, though the disk has room again
    EXPECT_EQ(file.size(), 99u);
    const std::string name = file.temporaryPath().substr(dir.path().size() + 1);
    EXPECT_EQ(name.rfind("game.rec.unfinished-", 0), 0u) << name;
    EXPECT_EQ(contents(dir, name), lines(5) + lines(4));
    EXPECT_EQ(contents(dir, "game.rec"), "<none>");
}

// The target changes only when the file is committed: then all at once.
TEST(LineFile, TheTargetIsReplacedOnlyByACommittedFile) {
    TempDir dir;
    dir.write("game.rec", {'o', 'l', 'd', '\n'});
    std::string error;
    {
        files::LineFile kept;
        ASSERT_TRUE(kept.create(dir.file("game.rec"), error)) << error;
        ASSERT_TRUE(kept.append(lines(2)));
    }  // a game killed: the temporary file stays beside the older one
    EXPECT_EQ(contents(dir, "game.rec"), "old\n");
    EXPECT_EQ(dir.entries().size(), 2u);

    files::LineFile discarded;
    ASSERT_TRUE(discarded.create(dir.file("game.rec"), error)) << error;
    discarded.discard();
    EXPECT_EQ(dir.entries().size(), 2u);

    files::LineFile finished;
    ASSERT_TRUE(finished.create(dir.file("game.rec"), error)) << error;
    ASSERT_TRUE(finished.append(lines(3)));
    ASSERT_TRUE(finished.commit(error)) << error;
    EXPECT_EQ(contents(dir, "game.rec"), lines(3));
    EXPECT_EQ(dir.entries().size(), 2u);  // the killed game's file and the finished one

    files::LineFile nowhere;
    EXPECT_FALSE(nowhere.create(dir.file("no/such/folder/game.rec"), error));
    EXPECT_NE(error.find("no/such/folder/game.rec: cannot make a file beside it"),
              std::string::npos)
        << error;
}

// A copy in place: the target holds the lines so far (more than one block of the copy's) and
// the last lines given, the file goes on without them, and a kill after it leaves the copy,
// not the older file. A failed write's whole lines are copied as they are.
TEST(LineFile, ACopyInPlaceOutlivesAKillAndTheFileGoesOn) {
    TempDir dir;
    dir.write("game.rec", {'o', 'l', 'd', '\n'});
    std::string error;
    const std::string sofar = lines(7000);  // 77,000 bytes
    {
        files::LineFile file;
        ASSERT_TRUE(file.create(dir.file("game.rec"), error)) << error;
        ASSERT_TRUE(file.append(sofar));
        ASSERT_TRUE(file.copyInPlace("end\n", error)) << error;
        EXPECT_EQ(contents(dir, "game.rec"), sofar + "end\n");
        ASSERT_TRUE(file.append(lines(1)));
        EXPECT_EQ(contents(dir, "game.rec"), sofar + "end\n");
        EXPECT_EQ(dir.entries().size(), 2u);  // the copy's own temporary file is gone
    }  // killed
    EXPECT_EQ(contents(dir, "game.rec"), sofar + "end\n");

    files::LineFile stopped;
    ASSERT_TRUE(stopped.create(dir.file("stopped.rec"), error)) << error;
    {
        FileSizeLimit limit(30);
        EXPECT_FALSE(stopped.append(lines(5)));
    }
    ASSERT_TRUE(stopped.copyInPlace("", error)) << error;
    EXPECT_EQ(contents(dir, "stopped.rec"), lines(2));
}

// A target that cannot be replaced is left as it was, and the reason names the file.
TEST(LineFile, ACopyThatCannotTakeThePlaceLeavesTheTarget) {
    TempDir dir;
    std::string error;
    files::LineFile file;
    ASSERT_TRUE(file.create(dir.file("game.rec"), error)) << error;
    ASSERT_TRUE(file.append(lines(2)));
    ASSERT_EQ(mkdir(dir.file("game.rec").c_str(), 0700), 0);  // a folder took the name
    ASSERT_EQ(mkdir(dir.file("game.rec/inside").c_str(), 0700), 0);
    EXPECT_FALSE(file.copyInPlace("", error));
    EXPECT_NE(error.find("game.rec: "), std::string::npos) << error;
    EXPECT_EQ(dir.entries().size(), 2u);  // the folder and the file's own temporary file
}

}  // namespace
