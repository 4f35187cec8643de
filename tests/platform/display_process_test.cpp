// Running the configurator: a program that cannot start, one that ends, what it inherits,
// waits interrupted by signals, and a wait that fails.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/process.h"
#include "temp_dir.h"

namespace {

// Writes body under a /bin/sh shebang, sets the file's permission bits to mode and returns its
// full path. The default 0755 makes the script runnable; 0644 gives a file that exists but cannot
// be executed.
std::string writeScript(const TempDir& dir, const std::string& name, const std::string& body,
                        mode_t mode = 0755) {
    const std::string text = "#!/bin/sh\n" + body + "\n";
    dir.write(name, std::vector<uint8_t>(text.begin(), text.end()));
    chmod(dir.file(name).c_str(), mode);
    return dir.file(name);
}

TEST(DisplayProcess, ProgramsThatCannotStartAreFailedLaunches) {
    TempDir dir;
    const std::string notExecutable = writeScript(dir, "plain", "exit 0", 0644);
    const std::string noInterpreter = dir.file("broken");
    // The shebang names an interpreter path that is never created, so the file is executable but
    // exec has nothing to run.
    dir.write("broken", {'#', '!', '/', 'n', 'o', '/', 's', 'h', '\n'});
    chmod(noInterpreter.c_str(), 0755);
    // There are five ways to fail: a path never written, a non-executable script, a script whose
    // interpreter is absent, a directory and an empty path. Each must give LaunchFailed rather
    // than Ended, and a failing case prints its path.
    for (const std::string& path :
         {dir.file("missing"), notExecutable, noInterpreter, dir.path(), std::string()}) {
        EXPECT_EQ(runProgramAndWait(path), ProgramRun::LaunchFailed) << path;
    }
}

TEST(DisplayProcess, WaitsForTheEndWhateverTheExitStatus) {
    TempDir dir;
    const std::string marker = dir.file("ended");
    // A zero and a nonzero exit status must both give Ended, since the result reports only that
    // the program finished, not how.
    for (const char* status : {"0", "3"}) {
        // The script is rewritten under the same name on each pass. The 0.1 s sleep before the
        // touch means a call that returned without waiting would find no marker.
        const std::string script =
            writeScript(dir, "ends", "sleep 0.1; touch '" + marker + "'; exit " + status);
        EXPECT_EQ(runProgramAndWait(script), ProgramRun::Ended);
        // Only an ended program has left its file: the call did wait.
        EXPECT_EQ(access(marker.c_str(), F_OK), 0) << "exit " << status;
        // Removing the marker makes the second pass prove its own wait instead of finding the
        // first pass's file.
        unlink(marker.c_str());
    }
}

TEST(DisplayProcess, TheProgramInheritsTheEnvironmentAndDirectory) {
    TempDir dir;
    const std::string script =
        writeScript(dir, "probe", "printf '%s|%s' \"$LANEBROOK_PROBE\" \"$(pwd)\" > seen");
    const std::string before = std::filesystem::current_path();
    setenv("LANEBROOK_PROBE", ":99", 1);
    std::filesystem::current_path(dir.path());
    const ProgramRun run = runProgramAndWait(script);
    // The directory and the variable are put back before any ASSERT can return early, so later
    // tests start from the process's original state.
    std::filesystem::current_path(before);
    unsetenv("LANEBROOK_PROBE");

    ASSERT_EQ(run, ProgramRun::Ended);
    bool exists = false;
    const std::vector<uint8_t> seen = dir.read("seen", exists);
    // The script wrote seen relative to its working directory, which was dir. So ":99|" plus dir's
    // path shows that both the variable and the directory reached the child.
    EXPECT_EQ(std::string(seen.begin(), seen.end()), ":99|" + dir.path());
}

// This handler does nothing. Installing it means SIGUSR1 is caught rather than killing the
// process, so each signal just breaks into the wait.
extern "C" void ignoreSignal(int) {}

// A handled signal interrupts waitpid with EINTR; the wait must go on, not give up.
TEST(DisplayProcess, SignalsDuringTheWaitDoNotEndIt) {
    TempDir dir;
    const std::string script = writeScript(dir, "slow", "sleep 0.3");
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = ignoreSignal;  // no SA_RESTART: the wait sees EINTR
    sigaction(SIGUSR1, &action, &previous);

    std::atomic<bool> done{false};
    // The signal is aimed at this thread, the one blocked in the wait, rather than at the process
    // as a whole.
    const pthread_t waiter = pthread_self();
    std::thread interrupter([&] {
        // A signal is sent every 5 ms for the whole 0.3 s run, so dozens of interruptions reach
        // the wait.
        while (!done) {
            pthread_kill(waiter, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const ProgramRun run = runProgramAndWait(script);
    done = true;
    interrupter.join();
    // This is restored only after the interrupter has joined. Restoring it earlier could let a
    // late SIGUSR1 arrive under the default disposition, which would kill the test.
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(run, ProgramRun::Ended);
}

// With SIGCHLD ignored the system reaps the child itself and waitpid fails (ECHILD).
TEST(DisplayProcess, AFailedWaitIsReported) {
    TempDir dir;
    const std::string script = writeScript(dir, "quick", "exit 0");
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &action, &previous);
    const ProgramRun run = runProgramAndWait(script);
    // SIGCHLD is restored before the assertion, so a failure cannot leave it ignored for the tests
    // that follow.
    sigaction(SIGCHLD, &previous, nullptr);
    EXPECT_EQ(run, ProgramRun::WaitFailed);
}

TEST(DisplayProcess, TheExecutableDirectoryIsWhereThisTestLives) {
    EXPECT_EQ(executableDirectory(), LANEBROOK_DISPLAY_TEST_DIR);
}

}  // namespace
