// A file written into a folder under a temporary name and renamed to its own only once it is
// whole and closed, so that a failed write (a full disk, a size limit) leaves no part of a file
// behind: the temporary file is removed on any failure, and by the destructor when the file
// was never committed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Starts `name` in the folder open as dirFd (`dir` names it in messages). Something there
    // under that name that is not a plain file, such as a symbolic link, is refused and left
    // alone; a plain file is replaced at commit. False with `error` set.
    bool create(int dirFd, const std::string& dir, const std::string& name, std::string& error);

    // Appends, or overwrites bytes already written at `offset`; on failure the temporary file
    // is removed and `error` says why.
    bool append(const void* bytes, size_t size, std::string& error);
    bool overwrite(uint64_t offset, const void* bytes, size_t size, std::string& error);
    uint64_t size() const { return size_; }

    // Closes the file and gives it its name; false with `error` set and nothing left behind.
    bool commit(std::string& error);

    // Removes the temporary file, if any.
    void discard();

private:
    bool fail(const std::string& what, std::string& error);  // discards; always false

    int dirFd_ = -1;
    int fd_ = -1;
    std::string path_;  // dir/name, for messages
    std::string name_;
    std::string tempName_;
    uint64_t size_ = 0;
};

// A whole file of `size` bytes written as a StagedFile.
bool writeStagedFile(int dirFd, const std::string& dir, const std::string& name, const void* bytes,
                     size_t size, std::string& error);
