// Reading whole files from a temporary folder: what is read, and what is refused and why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fifo.h"
#include "files/read_file.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The limit for every read here except the /dev/zero stream; the over-limit messages below spell
// it out as 100.
constexpr uint64_t kLimit = 100;

// One file to make and read. make builds it in a fresh folder, reason is the text expected after
// "PATH: " when it is refused, and why labels any failure.
struct ReadCase {
    const char* name;
    void (*make)(const TempDir& dir);
    const char* reason;  // empty: read whole
    const char* why;
};

// Writes one byte and then stretches the file to the wanted size, so a file of any size needs
// almost no disk. The added bytes read back as zeros.
void sized(const TempDir& dir, const char* name, uint64_t size) {
    dir.write(name, {'x'});
    fs::resize_file(dir / name, size);  // sparse: no bytes are written
}

TEST(ReadFile, ReadsRegularFilesUpToTheLimitAndRefusesTheRest) {
    // at-limit and over-limit differ by one byte: 100 is read and 101 refused. The huge case's
    // size, uint64_t{2} << 30, is 2147483648, and that figure appears in its message.
    const ReadCase cases[] = {
        {"small",
         [](const TempDir& d) {
             d.write("small", {'a', 'b', 'c'});
         },
         "", "a file"},
        {"empty", [](const TempDir& d) { d.write("empty", {}); }, "", "an empty file"},
        {"at-limit", [](const TempDir& d) { sized(d, "at-limit", kLimit); }, "",
         "exactly the limit"},
        {"over-limit", [](const TempDir& d) { sized(d, "over-limit", kLimit + 1); },
         "too large: 101 bytes, more than the 100 allowed", "one byte over"},
        {"huge", [](const TempDir& d) { sized(d, "huge", uint64_t{2} << 30); },
         "too large: 2147483648 bytes, more than the 100 allowed",
         "2 GB of sparse file: refused before a byte is read"},
        {"missing", [](const TempDir&) {}, "No such file or directory", "no such file"},
        {"folder", [](const TempDir& d) { fs::create_directory(d / "folder"); },
         "not a regular file", "a folder"},
        {"fifo", [](const TempDir&) {}, "not a regular file",
         "a FIFO (made below, with a writer so that a waiting open would not hang the test)"},
        {"zero", [](const TempDir& d) { fs::create_symlink("/dev/zero", d / "zero"); },
         "not a regular file", "a link to an endless device"},
        {"link",
         [](const TempDir& d) {
             d.write("target", {'t'});
             fs::create_symlink("target", d / "link");
         },
         "", "a link to a regular file is followed"},
    };
    for (const ReadCase& c : cases) {
        TempDir dir;
        c.make(dir);
        // The FIFO is made after make, and the optional keeps its writer alive until readFile has
        // returned within this iteration.
        std::optional<FifoWithWriter> fifo;
        if (std::string(c.name) == "fifo") fifo.emplace(dir.file("fifo"));
        // bytes starts non-empty, so a read must replace it rather than append to it. The empty
        // file is then expected to leave it empty.
        std::vector<uint8_t> bytes{'?'};
        files::ReadError error;
        const bool read = files::readFile(dir.file(c.name), kLimit, bytes, error);
        // A case with an empty reason is one expected to be read whole.
        EXPECT_EQ(read, *c.reason == '\0') << c.why << ": " << error.text();
        if (read) {
            bool exists = false;
            // The result is compared with the folder's own read of the same name, so for link it
            // must be the target's single byte.
            EXPECT_EQ(bytes, dir.read(c.name, exists)) << c.why;
        } else {
            // Every refusal is the path, then ": ", then the reason. Among these cases,
            // error.missing is expected only for the missing one.
            EXPECT_EQ(error.text(), dir.file(c.name) + ": " + c.reason) << c.why;
            EXPECT_EQ(error.missing, std::string(c.name) == "missing") << c.why;
        }
    }
}

// Reading into a std::string keeps a NUL, a newline and a 0xff byte as they are, including the
// bytes after the NUL. The expected string is built with length 4 for that reason.
TEST(ReadFile, ReadsTextAsItIs) {
    TempDir dir;
    const std::vector<uint8_t> bytes{'a', '\0', '\n', 0xff};
    dir.write("text", bytes);
    std::string text;
    files::ReadError error;
    ASSERT_TRUE(files::readFile(dir.file("text"), kLimit, text, error)) << error.text();
    EXPECT_EQ(text, std::string("a\0\n\xff", 4));
}

// The message escapes the 0x1b byte in the file name as \x1b and leaves the rest of the path
// unchanged.
TEST(ReadFile, TheErrorEscapesControlBytesInThePath) {
    TempDir dir;
    const std::string path = dir.file("\x1b[2Jname");
    std::string text;
    files::ReadError error;
    ASSERT_FALSE(files::readFile(path, kLimit, text, error));
    EXPECT_EQ(error.text(), dir.file("\\x1b[2Jname") + ": No such file or directory");
}

// A stream has no size to check first: it is cut off once past the limit.
TEST(ReadStream, ReadsToTheEndAndStopsAnEndlessStreamAtTheLimit) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], "0 lclick\n", 9), 9);
    // Closing the write end before reading makes the pipe reach end of file after the 9 bytes
    // written.
    close(ends[1]);
    std::string text;
    files::ReadError error;
    EXPECT_TRUE(files::readStream(ends[0], "standard input", kLimit, text, error));
    EXPECT_EQ(text, "0 lclick\n");
    close(ends[0]);

    // /dev/zero never ends, so only the limit stops the read. With 1 << 20 the message says "more
    // than 1048576 bytes" and gives no actual size.
    const int zero = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(zero, 0);
    EXPECT_FALSE(files::readStream(zero, "zeros", 1 << 20, text, error));
    close(zero);
    EXPECT_EQ(error.text(), "zeros: too large: more than 1048576 bytes");
    // text still held the pipe's nine bytes before this call, so a refused stream is expected to
    // empty it.
    EXPECT_TRUE(text.empty());
}

}  // namespace

// The size fstat gives is where reading starts, not where it stops: a /proc file says 0 bytes,
// and a file that grows after it was opened is read to its end, within the limit all the same.
TEST(ReadFile, ReadsToTheEndNotToTheStatSize) {
    // /proc/self/status opens as a regular file whose size reads as 0, yet readAll still gets its
    // contents, which are checked to begin with "Name:".
    files::OpenFile file;
    files::ReadError error;
    std::string text;
    ASSERT_TRUE(files::openRegularFile("/proc/self/status", kLimit * 1000, file, error));
    EXPECT_EQ(file.size(), 0u);
    ASSERT_TRUE(files::readAll(file, text, error)) << error.text();
    EXPECT_EQ(text.rfind("Name:", 0), 0u) << text;

    // The file is opened at 3 bytes and then rewritten to 3 + grown bytes. 40 gives 43 and 97
    // gives 100, both read; 98 gives 101 and 5000 gives 5003, both refused. The limit applies to
    // the bytes actually read.
    for (const size_t grown : {size_t{40}, size_t{kLimit - 3}, size_t{kLimit - 2}, size_t{5000}}) {
        TempDir dir;
        dir.write("growing", {'a', 'b', 'c'});
        ASSERT_TRUE(files::openRegularFile(dir.file("growing"), kLimit, file, error));
        dir.write("growing", std::vector<uint8_t>(3 + grown, 'g'));
        const bool read = files::readAll(file, text, error);
        EXPECT_EQ(read, 3 + grown <= kLimit) << grown;
        if (read) {
            EXPECT_EQ(text.size(), 3 + grown);
        } else {
            // As with the stream, this refusal states no size, only "more than 100 bytes".
            EXPECT_EQ(error.text(), dir.file("growing") + ": too large: more than 100 bytes");
        }
    }
}
