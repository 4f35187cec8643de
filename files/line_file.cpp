// Writing a file of whole lines beside its target and renaming it into place.
#include "files/line_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files/printable.h"

namespace files {

namespace {

std::string reason(const std::string& path, int number) {
    return printable(path) + ": " + std::strerror(number);
}

// The mode a file made with open(..., 0666) would have: mkstemp makes it 0600.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A new file TARGET.unfinished-XXXXXX beside `target`, with a new file's mode; -1 (errno
// set) when none could be made.
int makeTemporaryBeside(const std::string& target, std::string& path) {
    std::string name = target + ".unfinished-XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    path = pattern.data();
    ::fchmod(fd, newFileMode());  // the mode is a courtesy: the file is written all the same
    return fd;
}

// write(2) until all of `text` is written; the count written before a failure, errno set.
size_t writeAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    return done;
}

}  // namespace

LineFile::~LineFile() { close(); }

void LineFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LineFile::create(const std::string& target, std::string& error) {
    target_ = target;
    fd_ = makeTemporaryBeside(target, temporary_);
    if (fd_ < 0) {
        error = printable(target) + ": cannot make a file beside it: " + std::strerror(errno);
        return false;
    }
    return true;
}

bool LineFile::append(std::string_view lines) {
    if (fd_ < 0 || failure_ != 0) return false;
    const size_t written = writeAll(fd_, lines);
    if (written == lines.size()) {
        size_ += written;
        return true;
    }
    failure_ = errno != 0 ? errno : EIO;
    // A line written in part would make the file end inside it: keep the whole ones only.
    const size_t lastNewline = lines.substr(0, written).rfind('\n');
    size_ += lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
    if (::ftruncate(fd_, static_cast<off_t>(size_)) == 0) ::lseek(fd_, 0, SEEK_END);
    return false;
}

bool LineFile::commit(std::string& error) {
    if (fd_ < 0) {
        error = reason(temporary_, EBADF);
        return false;
    }
    const bool synced = ::fsync(fd_) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd_) == 0;
    const int closeError = errno;
    fd_ = -1;
    if (!synced || !closed) {
        error = reason(temporary_, !synced ? syncError : closeError);
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = "cannot rename " + printable(temporary_) + " to " + reason(target_, errno);
        return false;
    }
    temporary_.clear();
    return true;
}

// Copies the first `size_` bytes (the whole lines) a block at a time.
bool LineFile::copyInPlace(std::string_view lastLines, std::string& error) const {
    constexpr size_t kBlock = 1 << 16;
    if (fd_ < 0) {
        error = reason(temporary_, EBADF);
        return false;
    }
    std::string copyPath;
    const int copy = makeTemporaryBeside(target_, copyPath);
    if (copy < 0) {
        error = printable(target_) + ": cannot make a file beside it: " + std::strerror(errno);
        return false;
    }
    std::vector<char> block(kBlock);
    int failed = 0;
    for (uint64_t at = 0; at < size_ && failed == 0;) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, size_ - at));
        const ssize_t got = ::pread(fd_, block.data(), want, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            failed = got == 0 ? EIO : errno;
        } else if (writeAll(copy, std::string_view(block.data(), static_cast<size_t>(got))) !=
                   static_cast<size_t>(got)) {
            failed = errno;
        }
        at += got > 0 ? static_cast<uint64_t>(got) : 0;
    }
    if (failed == 0 && writeAll(copy, lastLines) != lastLines.size()) failed = errno;
    if (failed == 0 && ::fsync(copy) != 0) failed = errno;
    if (::close(copy) != 0 && failed == 0) failed = errno;
    if (failed == 0 && ::rename(copyPath.c_str(), target_.c_str()) == 0) return true;
    if (failed != 0) {
        error = reason(copyPath, failed);
    } else {
        const int renameError = errno;
        error = "cannot rename " + printable(copyPath) + " to " + reason(target_, renameError);
    }
    ::unlink(copyPath.c_str());
    return false;
}

void LineFile::discard() {
    close();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace files
