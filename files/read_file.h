// Reading whole files with POSIX calls: a FIFO or a device never makes the reader wait, the
// size limit is checked with fstat before a byte is read and again while reading to the end,
// and a name can be kept inside a folder (openBeneath). Every refusal says why, for a line on
// stderr.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace files {

// Why a file was not read.
struct ReadError {
    std::string path;
    std::string reason;    // "not a regular file", "No such file or directory", ...
    bool missing = false;  // there is no such file: callers to whom that is usual stay quiet

    // "PATH: REASON" with the path's control and non-ASCII bytes escaped.
    std::string text() const;
};

// A regular file open for reading; closed when it goes.
class OpenFile {
public:
    OpenFile() = default;
    OpenFile(std::string path, int fd, uint64_t size, uint64_t maxBytes);
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    uint64_t size() const { return size_; }          // as fstat found it when opened
    uint64_t maxBytes() const { return maxBytes_; }  // the most that readAll takes
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    uint64_t size_ = 0;
    uint64_t maxBytes_ = 0;
};

// Opens path with O_RDONLY | O_NONBLOCK | O_CLOEXEC and keeps it only when fstat finds a
// regular file of at most maxBytes.
bool openRegularFile(const std::string& path, uint64_t maxBytes, OpenFile& file, ReadError& error);

// As openRegularFile for `relative` inside `folder`, which it may not lead out of: an
// absolute name, a ".." above the folder or a symbolic link to anywhere outside it is
// refused ("leads outside FOLDER"). The kernel checks this (openat2, RESOLVE_BENEATH, which
// also refuses a link to an absolute name); where it cannot, openBeneathByRealpath does.
bool openBeneath(const std::string& folder, const std::string& relative, uint64_t maxBytes,
                 OpenFile& file, ReadError& error);
// The check for kernels without openat2: the file's realpath must lie under the folder's.
bool openBeneathByRealpath(const std::string& folder, const std::string& relative,
                           uint64_t maxBytes, OpenFile& file, ReadError& error);

// Keeps fd (just opened from path) as `file` when it is a regular file of at most maxBytes;
// otherwise closes it. The shared last step of the openers.
bool keepIfRegular(const std::string& path, int fd, uint64_t maxBytes, OpenFile& file,
                   ReadError& error);

// The whole of an open file, read to its end: more than the size fstat gave when it has grown
// (or is a /proc file, which says 0), fewer when it has shrunk; refused past its limit.
bool readAll(const OpenFile& file, std::vector<uint8_t>& bytes, ReadError& error);
bool readAll(const OpenFile& file, std::string& text, ReadError& error);

// openRegularFile, then readAll.
bool readFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
              ReadError& error);
bool readFile(const std::string& path, uint64_t maxBytes, std::string& text, ReadError& error);

// An open stream with no size to check first (standard input, a pipe), read to its end and
// refused as soon as more than maxBytes have come. `name` stands for its path in errors.
bool readStream(int fd, const std::string& name, uint64_t maxBytes, std::string& text,
                ReadError& error);

}  // namespace files
