// A fresh folder for a test run, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanebrook-render-XXXXXX").string();
        // mkdtemp replaces the six X's in place with a unique suffix and creates the folder with
        // mode 0700; it fails with a null result.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
