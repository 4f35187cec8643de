// A FIFO for tests whose other end a helper thread opens for writing: a reader that waits for
// a writer gets one, and then end of file, instead of hanging the test.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>

class FifoWithWriter {
public:
    explicit FifoWithWriter(std::string path) : path_(std::move(path)) {
        if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        writer_ = std::thread([path = path_] {
            const int fd = open(path.c_str(), O_WRONLY);  // waits for a reader
            if (fd >= 0) close(fd);
        });
    }
    ~FifoWithWriter() {
        // A reader that never came leaves the writer waiting: be that reader.
        const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0) close(fd);
    }
    FifoWithWriter(const FifoWithWriter&) = delete;
    FifoWithWriter& operator=(const FifoWithWriter&) = delete;

private:
    std::string path_;
    std::thread writer_;
};
