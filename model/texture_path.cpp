// Texture names from Windows-made models, matched to files under the data folder.
#include "model/texture_path.h"

#include <vector>

namespace fs = std::filesystem;

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// ASCII only, whatever the locale: other bytes must match exactly.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

// The name's folder and file parts, or nothing when the name would leave the data folder.
std::optional<std::vector<std::string>> splitInside(std::string name) {
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    const bool absolute = !name.empty() && name[0] == '/';
    const bool driveLetter = name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':';
    if (absolute || driveLetter) return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// The entry of folder named part, exactly or else regardless of case.
std::optional<fs::path> findEntry(const fs::path& folder, const std::string& part) {
    std::error_code error;
    if (fs::exists(folder / part, error)) return folder / part;
    std::optional<std::string> best;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, part) && (!best || entry < *best)) best = std::move(entry);
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

}  // namespace

std::optional<fs::path> resolveTexturePath(const fs::path& dataDir,
                                           const std::string& textureName) {
    const std::optional<std::vector<std::string>> parts = splitInside(textureName);
    if (!parts || parts->empty()) return std::nullopt;
    fs::path path = dataDir;
    for (const std::string& part : *parts) {
        std::optional<fs::path> next = findEntry(path, part);
        if (!next) return std::nullopt;
        path = std::move(*next);
    }
    return path;
}
