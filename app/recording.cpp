// The recording's writer: drains the tick's ring, formats script lines, writes and flushes.
#include "app/recording.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "files/printable.h"
#include "play/controls.h"
#include "play/world_hash.h"
#include "tools/lanebrook-trace/trace_record.h"

namespace {

// How often the writer drains the ring and flushes: well within the second a kill may lose,
// and with the ring far from full (a few thousand events at the busiest).
constexpr auto kDrainPeriod = std::chrono::milliseconds(20);

RecordRing ring;
RecordingTap tap(ring);
std::thread writer;
std::atomic<bool> stopping{false};
std::FILE* file = nullptr;
std::string filePath;
int writeErrno = 0;  // the first write failure, writer thread until joined
uint64_t bytesWritten = 0;

void write(const std::string& text) {
    if (writeErrno != 0) return;  // events are still drained, so that the ring never fills
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0)
        writeErrno = errno != 0 ? errno : EIO;
    bytesWritten += text.size();
}

void drain() {
    std::string text;
    ScriptEvent event;
    while (ring.pop(event)) text += scriptEventLine(event);
    if (!text.empty()) write(text);
}

void runWriter() {
    while (!stopping.load(std::memory_order_acquire)) {
        drain();
        std::this_thread::sleep_for(kDrainPeriod);
    }
}

std::string named() { return files::printable(filePath); }

}  // namespace

bool openRecording(const std::string& path, std::string& error) {
    filePath = path;
    // Not waiting for a reader of a FIFO: one with none is refused at once.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        error = "cannot write the recording " + named() + ": " + std::strerror(errno);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file = ::fdopen(fd, "w");
    if (file == nullptr) {
        error = "cannot write the recording " + named() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    return true;
}

void startRecording(uint32_t seed) {
    // The seed first: a file cut anywhere in its first line is then no script at all.
    write(scriptSeedLine(seed) +
          "# A game recorded by lanebrook --record; lanebrook-trace and lanebrook --replay "
          "read it.\n");
    setControlsObserver(&tap);
    writer = std::thread(runWriter);
}

bool finishRecording() {
    if (file == nullptr) return true;
    setControlsObserver(nullptr);
    stopping.store(true, std::memory_order_release);
    if (writer.joinable()) writer.join();
    drain();
    const uint64_t lost = tap.lost();
    if (lost != 0) {
        write("# " + std::to_string(lost) +
              " events were lost: the writer fell behind, so this game does not replay\n");
    }
    write(scriptEndLine(tap.ticks(), finalWorldHash()));
    const bool closed = std::fclose(file) == 0;
    if (writeErrno == 0 && !closed) writeErrno = errno != 0 ? errno : EIO;
    file = nullptr;
    if (lost != 0) {
        std::fprintf(stderr,
                     "lanebrook: the recording %s lost %llu events: its writer fell behind\n",
                     named().c_str(), static_cast<unsigned long long>(lost));
    }
    if (writeErrno != 0) {
        std::fprintf(stderr, "lanebrook: cannot write the recording %s: %s\n", named().c_str(),
                     std::strerror(writeErrno));
    }
    // Kept whole all the same: the limit guards the readers from files of any size.
    if (bytesWritten > kMaxTraceScriptBytes) {
        std::fprintf(stderr,
                     "lanebrook: the recording %s is larger than the %llu MiB that lanebrook-trace "
                     "and --replay read\n",
                     named().c_str(), static_cast<unsigned long long>(kMaxTraceScriptBytes >> 20));
    }
    return lost == 0 && writeErrno == 0;
}
