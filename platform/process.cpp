// Starting a program with posix_spawn and waiting for it with waitpid.
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

extern char** environ;

std::string executableDirectory() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return {};
    const std::string path(buffer.data(), static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

namespace {

// The child starts with no blocked signals and default handlers, whatever this process
// has set up for itself (an ignored SIGPIPE would otherwise carry over the exec).
bool cleanSignalAttributes(posix_spawnattr_t& attributes) {
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    return posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
           posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
           posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) ==
               0;
}

bool spawnProgram(const std::string& path, pid_t& pid) {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return false;
    std::vector<char> argument0(path.begin(), path.end());
    argument0.push_back('\0');
    char* argv[] = {argument0.data(), nullptr};
    const bool started = cleanSignalAttributes(attributes) &&
                         posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    return started;
}

}  // namespace

ProgramRun runProgramAndWait(const std::string& path) {
    pid_t pid = 0;
    if (path.empty() || !spawnProgram(path, pid)) return ProgramRun::LaunchFailed;
    int status = 0;
    for (;;) {
        const pid_t waited = waitpid(pid, &status, 0);
        if (waited == pid) return ProgramRun::Ended;
        // A signal handled while waiting interrupts the wait; the program is still running.
        if (waited < 0 && errno == EINTR) continue;
        return ProgramRun::WaitFailed;
    }
}
