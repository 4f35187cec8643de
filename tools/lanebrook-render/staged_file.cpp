// Files written under a temporary name in the output folder and renamed when whole.
#include "tools/lanebrook-render/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Tries at temporary names: one is taken only when a run with the same process id was killed
// in this folder before it could remove its own.
constexpr int kTempNameTries = 100;

std::string systemReason() { return std::strerror(errno); }

// A hidden name beside `name`, told apart from other runs' by the process id.
std::string tempNameFor(const std::string& name, int attempt) {
    return "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".part";
}

// What stands at `name` that a new file must not replace, or nothing: a plain file (an earlier
// run's picture) is replaced; a link, whose target must stay untouched, or anything else is not.
std::string obstacleAt(int dirFd, const std::string& name) {
    struct stat st {};
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::string() : systemReason();
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISLNK(st.st_mode)) return "a symbolic link is there; it is left alone";
    return "something other than a file is there; it is left alone";
}

}  // namespace

StagedFile::~StagedFile() { discard(); }

bool StagedFile::create(int dirFd, const std::string& dir, const std::string& name,
                        std::string& error) {
    dirFd_ = dirFd;
    name_ = name;
    path_ = dir + "/" + name;
    const std::string obstacle = obstacleAt(dirFd, name);
    if (!obstacle.empty()) {
        error = "cannot create " + path_ + ": " + obstacle;
        return false;
    }
    // O_EXCL with O_NOFOLLOW: a new file made here, never one reached through a link.
    for (int attempt = 0; fd_ < 0 && attempt < kTempNameTries; ++attempt) {
        tempName_ = tempNameFor(name, attempt);
        fd_ = openat(dirFd, tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        error = "cannot create " + path_ + ": " + systemReason();
        return false;
    }
    size_ = 0;
    return true;
}

bool StagedFile::append(const void* bytes, size_t size, std::string& error) {
    if (!overwrite(size_, bytes, size, error)) return false;
    size_ += size;
    return true;
}

bool StagedFile::overwrite(uint64_t offset, const void* bytes, size_t size, std::string& error) {
    const auto* at = static_cast<const uint8_t*>(bytes);
    for (size_t done = 0; done < size;) {
        const ssize_t n = pwrite(fd_, at + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write", error);
        done += static_cast<size_t>(n);
    }
    return true;
}

bool StagedFile::commit(std::string& error) {
    const int fd = fd_;
    fd_ = -1;
    // close reports a write the file system could not finish (NFS, a quota): checked too.
    if (close(fd) != 0) return fail("cannot write", error);
    // rename replaces a plain file at the name whole, and a link that took its place since
    // create would be replaced itself, never written through.
    if (renameat(dirFd_, tempName_.c_str(), dirFd_, name_.c_str()) != 0)
        return fail("cannot rename the finished file to", error);
    tempName_.clear();
    return true;
}

void StagedFile::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!tempName_.empty()) unlinkat(dirFd_, tempName_.c_str(), 0);
    tempName_.clear();
}

bool StagedFile::fail(const std::string& what, std::string& error) {
    error = what + " " + path_ + ": " + systemReason();
    discard();
    return false;
}

bool writeStagedFile(int dirFd, const std::string& dir, const std::string& name, const void* bytes,
                     size_t size, std::string& error) {
    StagedFile file;
    return file.create(dirFd, dir, name, error) && file.append(bytes, size, error) &&
           file.commit(error);
}
