// The configurator's side of QDX.cfg: the game's own reader, and an atomic writer.
#include "tools/lanebrook-config/choice_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "settings/display_settings.h"

display_file::Codes currentCodes(const std::string& path) {
    DisplaySettings settings;
    readDisplaySettingsFile(path.c_str(), settings);
    // The reader only yields table values, so every code is found.
    return {settings.fullscreen, display_file::resolutionCode(settings.width, settings.height),
            display_file::depthCode(settings.colorBits),
            display_file::refreshCode(settings.refreshRate)};
}

namespace {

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

// The parent directory of `path` holds the rename; syncing it makes the rename durable.
void syncDirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string directory =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool saveCodes(const std::string& path, const display_file::Codes& codes, std::string& error) {
    const auto bytes = display_file::encode(codes);
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot create a temporary file beside", path);
        return false;
    }
    bool ok = fchmod(fd, ordinaryFileMode()) == 0 && writeAll(fd, bytes.data(), bytes.size()) &&
              fsync(fd) == 0;
    if (!ok) error = systemError("cannot write", temporary.data());
    if (close(fd) != 0 && ok) {
        ok = false;
        error = systemError("cannot write", temporary.data());
    }
    if (ok && rename(temporary.data(), path.c_str()) != 0) {
        ok = false;
        error = systemError("cannot replace", path);
    }
    if (!ok) {
        unlink(temporary.data());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}
