// The checks on a recording's target, by the names the file system resolves them to.
#include "app/recording_target.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "session/script.h"

namespace {

const char* const kProgramNames[] = {"lanebrook",        "lanebrook-config", "lanebrook-trace",
                                     "lanebrook-render", "lanebrook-icon",   "lanebrook-assets"};

std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

struct SplitPath {
    std::string folder;  // "." for a bare name
    std::string name;
};

SplitPath split(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The path with its folder resolved (links, "..") and its last name kept: what a rename onto
// it replaces. Empty when the folder does not exist.
std::string resolvedFolderPath(const std::string& path) {
    const SplitPath parts = split(path);
    const std::string folder = realPath(parts.folder);
    if (folder.empty()) return {};
    return (folder == "/" ? "" : folder) + "/" + parts.name;
}

bool within(const std::string& path, const std::string& folder) {
    return !folder.empty() && path.size() > folder.size() &&
           path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

bool isGameProgram(const std::string& resolved, const std::string& programDir) {
    const SplitPath parts = split(resolved);
    if (parts.folder != realPath(programDir)) return false;
    for (const char* name : kProgramNames)
        if (parts.name == name) return true;
    return false;
}

// The rules for a name as the folder resolves it, and for what a link there leads to.
std::string gameFileFault(const std::string& resolved, const GameFiles& files,
                          const std::string& programDir) {
    const std::string data = realPath(files.dataDir);
    if (resolved == data || within(resolved, data)) return "is in the game's data folder";
    if (!files.settingsPath.empty() && resolved == resolvedFolderPath(files.settingsPath))
        return "is the game's settings file";
    if (isGameProgram(resolved, programDir)) return "is one of the game's programs";
    return {};
}

std::string firstBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    char bytes[128];  // a first line: a seed or format line is under 50 bytes
    const ssize_t got = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    return got > 0 ? std::string(bytes, static_cast<size_t>(got)) : std::string();
}

// An existing file may be replaced only when it holds nothing or a recording.
std::string existingFileFault(const std::string& path, const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return "is a folder";
    if (!S_ISREG(status.st_mode)) return "is not a regular file";
    const std::string head = firstBytes(path);
    if (status.st_size == 0 && head.empty()) return {};
    if (!startsAsRecording(head))
        return "holds something other than a recording, which a recording would replace";
    return {};
}

}  // namespace

bool startsAsRecording(const std::string& text) {
    const size_t end = text.find('\n');
    if (end == std::string::npos) return false;
    const std::string first = text.substr(0, end + 1);
    const ScriptParse line = parseScript(first);
    if (line.ok && (line.hasSeed || line.format != 1)) return true;
    // A format line of a format this version does not read is still a recording's.
    char word[16] = {};
    unsigned long format = 0, simulation = 0;
    int used = 0;
    return std::sscanf(first.c_str(), "recording %lu %15s %lu%n", &format, word, &simulation,
                       &used) == 3 &&
           std::strcmp(word, "simulation") == 0 && first.find_first_not_of(" \t\r\n", used) ==
                                                         std::string::npos;
}

std::string recordingTargetFault(const std::string& path, const GameFiles& files,
                                 const std::string& programDir) {
    if (path.empty() || path.back() == '/') return "is a folder";
    const std::string resolved = resolvedFolderPath(path);
    if (resolved.empty()) return "is in a folder that does not exist";
    std::string fault = gameFileFault(resolved, files, programDir);
    const std::string linkedTo = realPath(path);
    if (fault.empty() && !linkedTo.empty()) fault = gameFileFault(linkedTo, files, programDir);
    if (!fault.empty()) return fault;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return {};
        return std::string("cannot be looked at: ") + std::strerror(errno);
    }
    return existingFileFault(path, status);
}
