// A text file written a whole line at a time under a temporary name beside the file it is
// for, and put in that file's place only when it is finished: a game killed, or a disk that
// fills, never leaves the named file half written or lets it replace what was there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace files {

class LineFile {
public:
    LineFile() = default;
    ~LineFile();  // closes; the temporary file stays unless it was committed or discarded
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // Creates a new file TARGET.unfinished-XXXXXX beside `target` (never an existing one,
    // never through a link), readable as a new file of this user's would be. False with the
    // reason, which names the file.
    bool create(const std::string& target, std::string& error);

    // Appends `lines` (each ending in a newline). When a write fails the file is cut back to
    // its last whole line, and this and every later append return false.
    bool append(std::string_view lines);

    // Writes the file to disk, closes it and renames it onto the target; false with the
    // reason, and the temporary file stays.
    bool commit(std::string& error);
    // Puts a copy of the lines written so far, followed by `lastLines`, in the target's place
    // (through a second temporary file beside it, synced and renamed) and goes on writing:
    // what is finished so far outlives a kill. False with the reason, the target as it was.
    bool copyInPlace(std::string_view lastLines, std::string& error) const;
    // Closes and removes the temporary file.
    void discard();

    bool isOpen() const { return fd_ >= 0; }
    int failure() const { return failure_; }  // errno of the first failed write, else 0
    uint64_t size() const { return size_; }
    const std::string& target() const { return target_; }
    const std::string& temporaryPath() const { return temporary_; }

private:
    void close();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    int failure_ = 0;
    uint64_t size_ = 0;
};

}  // namespace files
