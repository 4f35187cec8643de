// The rules every program reads its command line by: what each argument becomes, and the one
// wording of what is wrong.
#include "command_line/arguments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using command_line::Takes;

// Three kinds of option: --flag takes no value, --value needs a non-empty one, and --list takes
// one that may be empty.
const std::vector<command_line::Option> kOptions = {
    {"--flag"}, {"--value", Takes::Value}, {"--list", Takes::ValueOrEmpty}};

struct Case {
    const char* what;
    std::vector<const char*> args;
    // For example, "--flag= --value=a --list=b file": a flag shows an empty value after '=', and
    // an operand shows bare.
    std::string read;   // "name=value" for each one given, "value" for an operand, space-separated
    std::string fault;  // empty when the line is read
};
// Makes gtest name a failing row by its `what` text.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Help and version are appended as markers rather than taken from `given`, so "-h" never shows up
// as an entry. For example, {"-h", "--flag", "--version"} reads as "--flag= [help] [version]".
std::string readOf(const command_line::Arguments& arguments) {
    std::string text;
    for (const command_line::Given& given : arguments.given) {
        if (!text.empty()) text += ' ';
        if (!given.name.empty()) text += std::string(given.name) + "=";
        text += std::string(given.value);
    }
    if (arguments.help) text += " [help]";
    if (arguments.version) text += " [version]";
    return text;
}

class ReadArguments : public ::testing::TestWithParam<Case> {};

TEST_P(ReadArguments, ReadsOrRefuses) {
    // argv[0] is the program's own name, so the case's arguments follow it.
    std::vector<const char*> argv = {"program"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const command_line::Arguments arguments =
        command_line::readArguments(static_cast<int>(argv.size()), argv.data(), kOptions, 1);
    EXPECT_EQ(arguments.fault, GetParam().fault);
    // What was read is compared only when the line was accepted.
    if (GetParam().fault.empty()) {
        EXPECT_EQ(readOf(arguments), GetParam().read);
    }
}

// The rows show several rules. A value may begin with '-'. A known option found beside --help is
// still refused, and its name is quoted without "=1". A prefix of an option name matches nothing.
// A control byte is quoted as \x1b so the fault can be printed to a terminal.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadArguments,
    ::testing::Values(
        Case{"a flag, a value both ways, an operand",
             {"--flag", "--value", "a", "--list=b", "file"},
             "--flag= --value=a --list=b file",
             ""},
        Case{"the next argument is the value, whatever it starts with",
             {"--value", "-0", "--list", "--flag"},
             "--value=-0 --list=--flag",
             ""},
        Case{"an empty list", {"--list="}, "--list=", ""},
        Case{"'-' is an operand", {"-"}, "-", ""},
        Case{"after '--' all are operands", {"--", "--flag"}, "--flag", ""},
        Case{"help and version among the others",
             {"-h", "--flag", "--version"},
             "--flag= [help] [version]",
             ""},
        Case{"an unknown option", {"--bogus"}, "", "unknown option '--bogus'"},
        Case{"an unknown option beside help",
             {"--help", "--bogus=1"},
             "",
             "unknown option '--bogus'"},
        Case{"an unknown short option", {"-x", "--help"}, "", "unknown option '-x'"},
        Case{"a prefix is no option", {"--val", "a"}, "", "unknown option '--val'"},
        Case{"an option twice", {"--value", "a", "--value=b"}, "", "--value is given twice"},
        Case{"a flag twice", {"--flag", "--flag"}, "", "--flag is given twice"},
        Case{"a flag with a value", {"--flag=on"}, "", "--flag takes no value"},
        Case{"help with a value", {"--help=all"}, "", "--help takes no value"},
        Case{"no value at the end", {"--value"}, "", "--value needs a value"},
        Case{"an empty value", {"--value="}, "", "--value needs a value"},
        Case{"a second operand", {"one", "two"}, "", "unexpected argument 'two'"},
        Case{"a word quoted for a terminal", {"--\x1b[2J"}, "", "unknown option '--\\x1b[2J'"}));

// An empty string means the number was taken. Leading zeros pass, but signs, spaces and empty text
// are refused. The largest uint64_t is accepted, and one more is refused with the range in the
// fault rather than wrapping round.
TEST(WholeNumber, TakesDigitsWithinTheRangeAndQuotesAnyOther) {
    struct NumberCase {
        const char* text;
        uint64_t min, max;
        std::string fault;
    };
    const std::string range = "--n takes a whole number from 1 to 10, not ";
    const NumberCase cases[] = {
        {"10", 1, 10, ""},
        {"010", 1, 10, ""},
        {"0", 1, 10, range + "'0'"},
        {"11", 1, 10, range + "'11'"},
        {"-0", 1, 10, range + "'-0'"},
        {"+1", 1, 10, range + "'+1'"},
        {" 1", 1, 10, range + "' 1'"},
        {"", 1, 10, range + "''"},
        {"18446744073709551615", 0, UINT64_MAX, ""},
        {"18446744073709551616", 0, UINT64_MAX,
         "--n takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {"5", 0, 3, "--n takes a whole number from 0 to 3, not '5'"},
    };
    for (const NumberCase& c : cases) {
        uint64_t value = 0;
        EXPECT_EQ(command_line::wholeNumber("--n", c.text, c.min, c.max, value), c.fault) << c.text;
    }
}

}  // namespace
