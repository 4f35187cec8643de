// The rules by which every Lanebrook program reads its command line, in one place, so that
// the four read and refuse alike: "--name VALUE" or "--name=VALUE", "-h" for "--help", "--"
// before an operand that starts with '-', each option at most once, and one wording for
// what is wrong. What a value means is the program's own to check.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

enum class Takes {
    Nothing,       // a flag: "--name" alone
    Value,         // "--name VALUE" or "--name=VALUE", the value not empty
    ValueOrEmpty,  // the same, and "--name=" is a value too
};

// An option a program knows, besides -h, --help and --version, which every one knows.
struct Option {
    std::string_view name;  // "--seed"
    Takes takes = Takes::Nothing;
};

// One option or operand as given.
struct Given {
    std::string_view name;   // the option's name; empty for an operand
    std::string_view value;  // the option's value, or the operand itself
};

struct Arguments {
    std::vector<Given> given;  // in the order given; without help and version
    // -h or --help, --version: answered whatever else is on the line, once every argument
    // on it is one the program knows.
    bool help = false;
    bool version = false;
    // The first argument that is wrong, as "PROGRAM: fault" says it; empty when none is.
    std::string fault;
};

// Reads argv[1..argc) by the rules above, taking at most `mostOperands` operands.
Arguments readArguments(int argc, const char* const* argv, const std::vector<Option>& options,
                        size_t mostOperands);

// A word from the command line as a message quotes it: in quotes, at most 32 bytes, escaped
// for a terminal.
std::string quoted(std::string_view word);

// "--name takes WHAT, not 'TEXT'": the one wording of a value refused.
std::string refusedValue(std::string_view name, std::string_view what, std::string_view text);

// Whether `text` is a whole decimal number from `min` to `max` (digits only: no sign, space or
// other base); it goes into `value` when it is.
bool readWholeNumber(std::string_view text, uint64_t min, uint64_t max, uint64_t& value);

// The same for the value of option `name`: nothing, or the refusal "--name takes a whole
// number from MIN to MAX, not 'TEXT'".
std::string wholeNumber(std::string_view name, std::string_view text, uint64_t min, uint64_t max,
                        uint64_t& value);

}  // namespace command_line
