// A fresh directory under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class DisplayTempDir {
public:
    // mkdtemp fills in the XXXXXX in place and creates the directory; on failure path_ stays
    // empty.
    DisplayTempDir() {
        char pattern[] = "/tmp/lanebrook-display-XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made != nullptr ? made : "";
    }
    // Errors are caught in the error code, so the destructor never throws.
    ~DisplayTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Not copyable, so only one object removes the directory.
    DisplayTempDir(const DisplayTempDir&) = delete;
    DisplayTempDir& operator=(const DisplayTempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Creates or truncates the file and writes the bytes as they are.
    void write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // The file's bytes, or nothing with `exists` false when there is no such file.
    std::vector<uint8_t> read(const std::string& name, bool& exists) const {
        // exists reports whether the open succeeded; a missing file yields an empty vector.
        std::ifstream in(file(name), std::ios::binary);
        exists = in.good();
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // Bare file names, in the directory iterator's unspecified order; throws if the directory
    // cannot be opened.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::string path_;
};
