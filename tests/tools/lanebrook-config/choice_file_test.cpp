// Saving QDX.cfg: the bytes and permissions of the file written, nothing else left in the
// folder, not even by a writer killed at any moment, and the clearing away of what such a
// writer left before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "settings/display_codes.h"
#include "temp_dir.h"
#include "tools/lanebrook-config/choice_file.h"

namespace {

namespace fs = std::filesystem;

// The two sets differ in every field, so the file read back shows which save it came from.
constexpr display_file::Codes kWindowed{false, 2, 1, 7};
constexpr display_file::Codes kFullscreen{true, 4, 0, 3};

std::vector<uint8_t> bytesOf(const display_file::Codes& codes) {
    // Copies encode's result into a vector so it compares directly with what TempDir::read
    // returns.
    const auto bytes = display_file::encode(codes);
    return {bytes.begin(), bytes.end()};
}

const char* nameOf(TemporaryFile kind) {
    return kind == TemporaryFile::Anonymous ? "anonymous" : "named";
}

// Sets the umask for one scope.
class Umask {
public:
    // umask returns the mask it replaces, which the destructor puts back so later cases run under
    // the usual mask.
    explicit Umask(mode_t mask) : previous_(umask(mask)) {}
    ~Umask() { umask(previous_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

TEST(ChoiceFile, TheWriterLeavesTheCodesWithAPlainFilesPermissionsAndNothingElse) {
    const struct {
        mode_t umask;
        fs::perms expected;
    } masks[] = {{022, fs::perms(0644)}, {077, fs::perms(0600)}, {0, fs::perms(0666)}};
    for (TemporaryFile kind : {TemporaryFile::Anonymous, TemporaryFile::Named}) {
        for (const auto& m : masks) {
            for (bool replacing : {false, true}) {
                const std::string why = std::string(nameOf(kind)) + ", umask " +
                                        std::to_string(m.umask) + (replacing ? ", replacing" : "");
                TempDir dir;
                if (replacing) dir.write("QDX.cfg", bytesOf(kFullscreen));
                // Set after the old file is written, so the permissions checked come from the save
                // under this mask, not from the file it replaced.
                Umask mask(m.umask);
                std::string error;
                ASSERT_EQ(saveCodesThrough(kind, dir.file("QDX.cfg"), kWindowed, error),
                          SaveResult::Saved)
                    << why << ": " << error;
                // A single entry shows the save left no temporary file behind.
                EXPECT_EQ(dir.entries(), std::vector<std::string>{"QDX.cfg"}) << why;
                bool exists = false;
                EXPECT_EQ(dir.read("QDX.cfg", exists), bytesOf(kWindowed)) << why;
                EXPECT_EQ(fs::status(dir / "QDX.cfg").permissions(), m.expected) << why;
            }
        }
    }
}

// A child saving in a loop, killed at a moment between 0 and 20 ms into its run.
void killOneWriter(TemporaryFile kind, const std::string& path, std::mt19937& random) {
    // The child saves the two code sets in turn forever and ends by itself only when a save fails;
    // _exit skips the forked copy's exit handlers and destructors.
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        for (int i = 0;; ++i) {
            if (saveCodesThrough(kind, path, i % 2 ? kWindowed : kFullscreen, error) !=
                SaveResult::Saved) {
                _exit(1);
            }
        }
    }
    ASSERT_GT(child, 0);
    // Sleeps between 0 and 20000 microseconds before the kill, so kills land at different points
    // of a save.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: it failed to save";
}

// After writers killed at random moments, and the start of the next one, the folder holds
// QDX.cfg alone, whole: the old codes or the new.
TEST(ChoiceFile, WritersKilledAtAnyMomentLeaveOnlyAWholeFile) {
    for (TemporaryFile kind : {TemporaryFile::Anonymous, TemporaryFile::Named}) {
        TempDir dir;
        const std::string path = dir.file("QDX.cfg");
        std::string error;
        ASSERT_EQ(saveCodesThrough(kind, path, kWindowed, error), SaveResult::Saved) << error;
        // A fixed seed repeats the same kill times on every run.
        std::mt19937 random(20240611);
        for (int kill = 0; kill < 200; ++kill) killOneWriter(kind, path, random);
        // Clears what the killed writers left, as the next start would, before the folder is
        // checked.
        removeStaleTemporaries(path);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"QDX.cfg"}) << nameOf(kind);
        bool exists = false;
        const std::vector<uint8_t> bytes = dir.read("QDX.cfg", exists);
        // A kill may come before or after a save takes effect, so either code set counts as whole.
        EXPECT_TRUE(bytes == bytesOf(kWindowed) || bytes == bytesOf(kFullscreen))
            << nameOf(kind) << ": " << bytes.size() << " bytes";
    }
}

struct Entry {
    const char* name;
    enum { File, OldFile, LockedFile, OldLockedFile, Folder, Link } kind;
    bool removed;
};

// What a start clears away: temporary files of QDX.cfg that no living writer holds, whatever
// their age, and only those.
TEST(ChoiceFile, AStartRemovesTheTemporaryFilesOfWritersThatAreGone) {
    // Removed are only regular, unlocked files named QDX.cfg and a six-character suffix of letters
    // and digits; five or seven characters, a dash, another prefix, a folder and a link all stay.
    const Entry entries[] = {
        {"QDX.cfg", Entry::File, false},
        {"QDX.cfg.a1B2c3", Entry::File, true},
        {"QDX.cfg.OldOne", Entry::OldFile, true},
        {"QDX.cfg.Locked", Entry::LockedFile, false},
        {"QDX.cfg.OldLck", Entry::OldLockedFile, false},
        {"QDX.cfg.abcde", Entry::File, false},
        {"QDX.cfg.abcdefg", Entry::File, false},
        {"QDX.cfg.ab-def", Entry::File, false},
        {"Other.cfg.abcdef", Entry::File, false},
        {"QDX.cfgXabcdef", Entry::File, false},
        {"QDX.cfg.Folder", Entry::Folder, false},
        {"QDX.cfg.LinkTo", Entry::Link, false},
    };
    TempDir dir;
    std::vector<int> held;  // the files a living writer would hold, locked
    for (const Entry& e : entries) {
        const fs::path where = dir / e.name;
        if (e.kind == Entry::Folder) {
            fs::create_directory(where);
            continue;
        }
        if (e.kind == Entry::Link) {
            fs::create_symlink("QDX.cfg", where);
            continue;
        }
        dir.write(e.name, bytesOf(kWindowed));
        if (e.kind == Entry::OldFile || e.kind == Entry::OldLockedFile) {
            // Backdating by an hour shows that age does not decide removal: the old unlocked file
            // goes, the old locked one stays.
            fs::last_write_time(where, fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
        if (e.kind == Entry::LockedFile || e.kind == Entry::OldLockedFile) {
            // An exclusive flock on a read-only descriptor stands for a writer still running.
            held.push_back(open(where.c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(flock(held.back(), LOCK_EX), 0) << e.name;
        }
    }
    removeStaleTemporaries(dir.file("QDX.cfg"));
    // The locks are held until removal has finished, so the locked files must have been skipped
    // while held.
    for (int fd : held) close(fd);
    const std::vector<std::string> left = dir.entries();
    for (const Entry& e : entries) {
        const bool there = std::find(left.begin(), left.end(), e.name) != left.end();
        EXPECT_EQ(there, !e.removed) << e.name;
    }
}

}  // namespace
