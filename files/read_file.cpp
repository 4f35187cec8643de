// Opening a regular file without waiting, checking its size first, and reading it whole.
#include "files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "files/printable.h"

namespace files {

namespace {

bool fail(ReadError& error, const std::string& path, std::string reason, bool missing = false) {
    error = ReadError{path, std::move(reason), missing};
    return false;
}

bool failWithErrno(ReadError& error, const std::string& path, int number) {
    return fail(error, path, std::strerror(number), number == ENOENT);
}

// read(2) until `size` bytes or the end, into data; the count read, or -1 with errno set.
ssize_t readUpTo(int fd, char* data, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// How much room to read into next: the size fstat gave first (with a byte more, to see the
// end), then twice as much each time, but never more than one byte past the limit.
uint64_t nextRoom(uint64_t room, uint64_t maxBytes) {
    constexpr uint64_t kFirstRoom = 4096;
    const uint64_t wanted = room < kFirstRoom ? kFirstRoom : room * 2;
    return wanted > maxBytes ? maxBytes + 1 : wanted;
}

// Reads to the end of the file, not to the size fstat gave: files of /proc say 0 bytes and
// have more, and a file may grow while it is read. What is held stays within the limit.
template <typename Buffer>
bool readAllInto(const OpenFile& file, Buffer& buffer, ReadError& error) {
    uint64_t room = file.size() < file.maxBytes() ? file.size() + 1 : file.maxBytes() + 1;
    uint64_t have = 0;
    for (;;) {
        try {
            buffer.resize(static_cast<size_t>(room));
        } catch (const std::bad_alloc&) {
            return fail(error, file.path(), "out of memory");
        }
        auto* data = reinterpret_cast<char*>(buffer.data());
        const ssize_t got = readUpTo(file.fd(), data + have, static_cast<size_t>(room - have));
        if (got < 0) return failWithErrno(error, file.path(), errno);
        have += static_cast<uint64_t>(got);
        if (have > file.maxBytes()) {
            buffer.clear();
            return fail(error, file.path(),
                        "too large: more than " + std::to_string(file.maxBytes()) + " bytes");
        }
        if (have < room) break;  // the end came first
        room = nextRoom(room, file.maxBytes());
    }
    buffer.resize(static_cast<size_t>(have));
    return true;
}

template <typename Buffer>
bool readFileInto(const std::string& path, uint64_t maxBytes, Buffer& buffer, ReadError& error) {
    OpenFile file;
    return openRegularFile(path, maxBytes, file, error) && readAllInto(file, buffer, error);
}

}  // namespace

std::string ReadError::text() const { return printable(path) + ": " + reason; }

OpenFile::OpenFile(std::string path, int fd, uint64_t size, uint64_t maxBytes)
    : path_(std::move(path)), fd_(fd), size_(size), maxBytes_(maxBytes) {}

OpenFile::~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      maxBytes_(other.maxBytes_) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        maxBytes_ = other.maxBytes_;
    }
    return *this;
}

bool keepIfRegular(const std::string& path, int fd, uint64_t maxBytes, OpenFile& file,
                   ReadError& error) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int number = errno;
        ::close(fd);
        return failWithErrno(error, path, number);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(error, path, "not a regular file");
    }
    const auto size = static_cast<uint64_t>(status.st_size);
    if (size > maxBytes) {
        ::close(fd);
        return fail(error, path,
                    "too large: " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(maxBytes) + " allowed");
    }
    file = OpenFile(path, fd, size, maxBytes);
    return true;
}

bool openRegularFile(const std::string& path, uint64_t maxBytes, OpenFile& file, ReadError& error) {
    // Non-blocking: opening a FIFO with no writer, or some devices, would otherwise wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failWithErrno(error, path, errno);
    return keepIfRegular(path, fd, maxBytes, file, error);
}

bool readAll(const OpenFile& file, std::vector<uint8_t>& bytes, ReadError& error) {
    return readAllInto(file, bytes, error);
}

bool readAll(const OpenFile& file, std::string& text, ReadError& error) {
    return readAllInto(file, text, error);
}

bool readFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
              ReadError& error) {
    return readFileInto(path, maxBytes, bytes, error);
}

bool readFile(const std::string& path, uint64_t maxBytes, std::string& text, ReadError& error) {
    return readFileInto(path, maxBytes, text, error);
}

bool readStream(int fd, const std::string& name, uint64_t maxBytes, std::string& text,
                ReadError& error) {
    text.clear();
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = readUpTo(fd, chunk, sizeof chunk);
        if (got < 0) return failWithErrno(error, name, errno);
        if (static_cast<uint64_t>(got) > maxBytes - text.size()) {
            text.clear();
            return fail(error, name, "too large: more than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(chunk, static_cast<size_t>(got));
        if (static_cast<size_t>(got) < sizeof chunk) return true;
    }
}

}  // namespace files
