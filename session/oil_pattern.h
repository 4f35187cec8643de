// Oil pattern files: the text that says where the oil lies on the full lane, read and checked
// line by line (the format's page is lanebrook-pattern(5)).
//
//   lanebrook pattern 1             <- the first line: this file's kind and format
//   name House shot, 40 ft          <- at most once: the rest of the line
//   # a comment; blank lines are skipped, and '#' after a value starts one too
//   oil FROM_FT TO_FT FROM_BOARD TO_BOARD UNITS
//
// An oil line lays UNITS over FROM_FT <= d < TO_FT feet from the foul line (0 <= FROM_FT <
// TO_FT <= 60, decimals) and boards FROM_BOARD to TO_BOARD inclusive (1 <= FROM_BOARD <=
// TO_BOARD <= 39); blocks add. Units are decimals from 0 to kMostPatternUnits: 1 or more is a
// fully oiled board. A file holds at most kMostPatternBlocks oil lines and kMostPatternBytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/oil.h"

constexpr uint64_t kMostPatternBytes = uint64_t{1} << 20;
constexpr size_t kMostPatternBlocks = 4096;
// More than any lane holds: 100 units a block keeps every cell's sum of 4096 blocks finite.
constexpr double kMostPatternUnits = 100.0;

// The patterns the game ships, each as data/patterns/NAME.pattern.
constexpr const char* kShippedPatterns[] = {"house", "sport", "short", "dry", "flood"};

struct OilPatternParse {
    bool ok = false;
    std::string error;             // when not ok: "line N: REASON", or "REASON" for the whole text
    std::string name;              // the name line's text; "" when there is none
    std::vector<OilBlock> blocks;  // in file order
};

// Every line checked; the first fault found refuses the whole text, quoting at most a short,
// escaped excerpt of a bad word.
OilPatternParse parseOilPattern(std::string_view text);

struct OilPatternFile {
    std::string path;       // the file read, or tried
    OilPatternParse parse;  // parse.error as "PATH: line N: REASON" or "PATH: REASON"
};

// The file a pattern is found in: a shipped pattern's name gives
// DATA_FOLDER/patterns/NAME.pattern; anything else is a path itself.
std::string oilPatternPath(const std::string& nameOrPath, const std::string& dataFolder);
// Reads and parses the pattern oilPatternPath finds: a regular file of at most
// kMostPatternBytes.
OilPatternFile readOilPattern(const std::string& nameOrPath, const std::string& dataFolder);
