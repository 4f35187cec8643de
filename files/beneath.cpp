// Opening a file inside a folder so that no name or symbolic link leads out of the folder.
#include <fcntl.h>
#include <sys/syscall.h>
// Linux's openat2 where the system has it; elsewhere (a WebAssembly build) realpath alone.
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#define LANEBROOK_HAS_OPENAT2
#endif
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "files/read_file.h"

namespace files {

namespace {

constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

std::string joined(const std::string& folder, const std::string& relative) {
    return folder.empty() || folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

bool refuseOutside(const std::string& path, const std::string& folder, ReadError& error) {
    error = ReadError{path, "leads outside " + folder, false};
    return false;
}

bool refuseErrno(const std::string& path, int number, ReadError& error) {
    error = ReadError{path, std::strerror(number), number == ENOENT};
    return false;
}

// realpath(3) as a string, or empty with errno set.
std::string realPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

}  // namespace

bool openBeneath(const std::string& folder, const std::string& relative, uint64_t maxBytes,
                 OpenFile& file, ReadError& error) {
    const std::string path = joined(folder, relative);
    if (!relative.empty() && relative[0] == '/') return refuseOutside(path, folder, error);
#if defined(LANEBROOK_HAS_OPENAT2) && defined(SYS_openat2)
    const int folderFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return refuseErrno(path, errno, error);
    open_how how{};
    how.flags = kOpenFlags;
    // Beneath the folder; /proc's links to open files could jump anywhere, so none of those.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int fd = -1;
    // EAGAIN: a rename elsewhere raced the walk; a few tries, not a loop someone could hold.
    for (int tries = 0; tries < 8; ++tries) {
        fd = static_cast<int>(::syscall(SYS_openat2, folderFd, relative.c_str(), &how, sizeof how));
        if (fd >= 0 || (errno != EAGAIN && errno != EINTR)) break;
    }
    const int number = errno;
    ::close(folderFd);
    if (fd >= 0) return keepIfRegular(path, fd, maxBytes, file, error);
    if (number == EXDEV) return refuseOutside(path, folder, error);
    if (number != ENOSYS) return refuseErrno(path, number, error);
#endif
    return openBeneathByRealpath(folder, relative, maxBytes, file, error);
}

bool openBeneathByRealpath(const std::string& folder, const std::string& relative,
                           uint64_t maxBytes, OpenFile& file, ReadError& error) {
    const std::string path = joined(folder, relative);
    if (!relative.empty() && relative[0] == '/') return refuseOutside(path, folder, error);
    const std::string base = realPath(folder);
    if (base.empty()) return refuseErrno(path, errno, error);
    const std::string target = realPath(path);
    if (target.empty()) return refuseErrno(path, errno, error);
    const std::string prefix = base == "/" ? base : base + "/";
    if (target.compare(0, prefix.size(), prefix) != 0) return refuseOutside(path, folder, error);
    // The resolved name has no links left; O_NOFOLLOW refuses one put in its place since.
    const int fd = ::open(target.c_str(), kOpenFlags | O_NOFOLLOW);
    if (fd < 0) return refuseErrno(path, errno, error);
    return keepIfRegular(path, fd, maxBytes, file, error);
}

}  // namespace files
