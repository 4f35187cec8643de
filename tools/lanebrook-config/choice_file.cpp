// The configurator's side of QDX.cfg: the game's own reader, and an atomic writer.
#include "tools/lanebrook-config/choice_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "settings/display_settings.h"

namespace {

// The reader only yields table values, so every code is found.
display_file::Codes codesOf(const DisplaySettings& settings) {
    return {settings.fullscreen, display_file::resolutionCode(settings.width, settings.height),
            display_file::depthCode(settings.colorBits),
            display_file::refreshCode(settings.refreshRate)};
}

}  // namespace

display_file::Codes currentCodes(const std::string& path) {
    return savedCodes(path).value_or(codesOf(DisplaySettings{}));
}

std::optional<display_file::Codes> savedCodes(const std::string& path) {
    // The game says what is wrong with the file when it reads it; here it is only replaced.
    DisplaySettings settings;
    std::string note;
    if (!readDisplaySettingsFile(path.c_str(), settings, note)) return std::nullopt;
    return codesOf(settings);
}

namespace {

using Bytes = std::array<uint8_t, display_file::kSize>;

// A temporary file's name is the settings file's, a dot and six of these, as mkstemp makes.
constexpr char kSuffixCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kSuffixLength = 6;
// Where a file system has no locks, a temporary file this old is taken for a dead writer's.
constexpr time_t kStaleSeconds = 60;

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// mkstemp makes the file private (0600); the settings file is an ordinary one, so give it
// the permissions a plain create would: 0666 less the umask.
mode_t ordinaryFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string nameIn(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The parent directory of `path` holds the rename; syncing it makes the rename durable.
void syncDirectoryOf(const std::string& path) {
    const int fd = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The new file's permissions and bytes, on disk. The descriptor stays open until the file has
// its final name, holding the writer's lock; fsync has reported any write error by then.
bool fillTemporary(int fd, const Bytes& bytes) {
    return fchmod(fd, ordinaryFileMode()) == 0 && writeAll(fd, bytes.data(), bytes.size()) &&
           fsync(fd) == 0;
}

// Marks a fresh temporary file as its living writer's (the lock goes with the process), so
// that removeStaleTemporaries leaves it alone. Where locks fail, its age speaks for it.
void holdAsWriter(int fd) { flock(fd, LOCK_EX | LOCK_NB); }

// `path`, a dot and six characters chosen at random.
std::string temporaryName(const std::string& path) {
    uint8_t random[kSuffixLength];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        uint64_t mixed = static_cast<uint64_t>(std::time(nullptr)) * 2654435761u ^
                         static_cast<uint64_t>(getpid()) ^ static_cast<uint64_t>(clock());
        for (uint8_t& r : random) r = static_cast<uint8_t>(mixed >>= 5);
    }
    std::string name = path + ".";
    for (uint8_t r : random) name += kSuffixCharacters[r % (sizeof kSuffixCharacters - 1)];
    return name;
}

// Links the anonymous file `fd` in beside `path` under a temporary name (linkat cannot link
// over an existing file); the name, or "" with errno set.
std::string linkTemporary(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = temporaryName(path);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return name;
        }
        if (errno != EEXIST) break;
    }
    return "";
}

// Renames `temporary` over `path`, which is then durable; on failure removes it.
bool replaceWith(const std::string& temporary, const std::string& path, std::string& error) {
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot replace", path);
        unlink(temporary.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

SaveResult saveThroughAnonymous(const std::string& path, const Bytes& bytes, std::string& error) {
    const int fd = open(directoryOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // What kernels and file systems without O_TMPFILE answer.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            return SaveResult::Unsupported;
        }
        error = systemError("cannot create a temporary file beside", path);
        return SaveResult::Failed;
    }
    holdAsWriter(fd);
    SaveResult result = SaveResult::Failed;
    if (!fillTemporary(fd, bytes)) {
        error = systemError("cannot write a temporary file beside", path);
    } else {
        const std::string temporary = linkTemporary(fd, path);
        if (temporary.empty()) {
            // No /proc to link through: the named way needs none. The file goes with fd.
            if (errno == ENOENT) result = SaveResult::Unsupported;
            error = systemError("cannot name a temporary file beside", path);
        } else if (replaceWith(temporary, path, error)) {
            result = SaveResult::Saved;
        }
    }
    close(fd);
    return result;
}

SaveResult saveThroughNamed(const std::string& path, const Bytes& bytes, std::string& error) {
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot create a temporary file beside", path);
        return SaveResult::Failed;
    }
    holdAsWriter(fd);
    bool saved = fillTemporary(fd, bytes);
    if (!saved) {
        error = systemError("cannot write", temporary);
        unlink(temporary.c_str());
    }
    saved = saved && replaceWith(temporary, path, error);
    close(fd);
    return saved ? SaveResult::Saved : SaveResult::Failed;
}

// Whether `name` is a temporary file's name for the settings file `base`.
bool isTemporaryOf(const std::string& name, const std::string& base) {
    return name.size() == base.size() + 1 + kSuffixLength &&
           name.compare(0, base.size(), base) == 0 && name[base.size()] == '.' &&
           name.find_first_not_of(kSuffixCharacters, base.size() + 1) == std::string::npos;
}

// Removes the temporary file `name` in `dir` when no living writer holds it (it takes the
// writer's lock), or, where there is no lock to go by, when it is over a minute old.
void removeIfStale(int dir, const char* name) {
    struct stat entry;
    if (fstatat(dir, name, &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(entry.st_mode)) return;
    const int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool unlocked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool heldByWriter = fd >= 0 && !unlocked && errno == EWOULDBLOCK;
    const bool old = std::time(nullptr) - entry.st_mtime > kStaleSeconds;
    if (unlocked || (!heldByWriter && old)) unlinkat(dir, name, 0);
    if (fd >= 0) close(fd);
}

}  // namespace

bool saveCodes(const std::string& path, const display_file::Codes& codes, std::string& error) {
    const SaveResult result = saveCodesThrough(TemporaryFile::Anonymous, path, codes, error);
    if (result != SaveResult::Unsupported) return result == SaveResult::Saved;
    return saveCodesThrough(TemporaryFile::Named, path, codes, error) == SaveResult::Saved;
}

SaveResult saveCodesThrough(TemporaryFile kind, const std::string& path,
                            const display_file::Codes& codes, std::string& error) {
    const Bytes bytes = display_file::encode(codes);
    return kind == TemporaryFile::Anonymous ? saveThroughAnonymous(path, bytes, error)
                                            : saveThroughNamed(path, bytes, error);
}

void removeStaleTemporaries(const std::string& path) {
    const std::string base = nameIn(path);
    DIR* dir = opendir(directoryOf(path).c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir)) {
        if (isTemporaryOf(entry->d_name, base)) removeIfStale(dirfd(dir), entry->d_name);
    }
    closedir(dir);
}
