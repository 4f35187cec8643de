// Reading a command line by the rules every Lanebrook program shares.
#include "command_line/arguments.h"

#include <algorithm>

#include "files/printable.h"

namespace command_line {

namespace {

constexpr size_t kQuotedBytes = 32;

// Looks a name up by exact, whole-string match, with no abbreviations: the first matching option,
// or null when the program does not know the name.
const Option* findOption(const std::vector<Option>& options, std::string_view name) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const Option& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// Operands carry an empty name and option names begin with '-', so only an earlier option can
// match here.
bool givenBefore(const std::vector<Given>& given, std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [name](const Given& earlier) { return earlier.name == name; });
}

// What reading goes on from: the arguments so far, and where the next one lies.
struct Reader {
    int argc;
    const char* const* argv;
    // Starts at 1 so that argv[0], the program's name, is never read as an argument.
    int next = 1;
    Arguments result;

    // Keeps the fault and returns false, so that a caller can write `return fail(...)`;
    // readArguments stops at the first false.
    bool fail(std::string fault) {
        result.fault = std::move(fault);
        return false;
    }

    // The option in `arg`, with its value from "=VALUE" or the next argument.
    bool option(std::string_view arg, const std::vector<Option>& options) {
        // Splits at the first '=' only, so "--name=a=b" has the value "a=b"; without any '=' the
        // name is the whole argument.
        const size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // These are checked before the program's options, need no entry in the list, may repeat,
        // and are never added to `given`.
        if (name == "--help" || name == "-h" || name == "--version") {
            if (equals != std::string_view::npos)
                return fail(std::string(name) + " takes no value");
            (name == "--version" ? result.version : result.help) = true;
            return true;
        }
        const Option* known = findOption(options, name);
        // Quotes only the part before '=', so the fault shows the name and not the value.
        if (known == nullptr) return fail("unknown option " + quoted(arg.substr(0, equals)));
        if (givenBefore(result.given, name)) return fail(std::string(name) + " is given twice");
        std::string_view value;
        if (known->takes == Takes::Nothing) {
            if (equals != std::string_view::npos)
                return fail(std::string(name) + " takes no value");
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (next < argc) {
            value = argv[next++];
        } else {
            return fail(std::string(name) + " needs a value");
        }
        if (value.empty() && known->takes == Takes::Value)
            return fail(std::string(name) + " needs a value");
        // Both views point into argv's strings, so argv must outlive the returned Arguments.
        result.given.push_back({name, value});
        return true;
    }
};

size_t operandCount(const std::vector<Given>& given) {
    return static_cast<size_t>(
        std::count_if(given.begin(), given.end(), [](const Given& g) { return g.name.empty(); }));
}

}  // namespace

Arguments readArguments(int argc, const char* const* argv, const std::vector<Option>& options,
                        size_t mostOperands) {
    Reader reader{argc, argv, 1, {}};
    bool operandsOnly = false;  // after "--"
    while (reader.next < argc) {
        const std::string_view arg = argv[reader.next++];
        // Only the first "--" switches to operands; any later "--" is kept as an operand.
        if (!operandsOnly && arg == "--") {
            operandsOnly = true;
        } else if (!operandsOnly && arg.size() > 1 && arg[0] == '-') {
            if (!reader.option(arg, options)) break;
        } else if (operandCount(reader.result.given) < mostOperands) {
            reader.result.given.push_back({{}, arg});
        } else {
            // Reading stops at the first fault; what was read before it, and any help or version
            // flag, stay in the result.
            reader.fail("unexpected argument " + quoted(arg));
            break;
        }
    }
    return reader.result;
}

std::string quoted(std::string_view word) {
    return "'" + files::printable(word, kQuotedBytes) + "'";
}

std::string refusedValue(std::string_view name, std::string_view what, std::string_view text) {
    return std::string(name) + " takes " + std::string(what) + ", not " + quoted(text);
}

bool readWholeNumber(std::string_view text, uint64_t min, uint64_t max, uint64_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    uint64_t number = 0;
    for (const char c : text) {
        const auto digit = static_cast<uint64_t>(c - '0');
        // Checks before multiplying, so nothing wraps even when max is UINT64_MAX; `digit > max`
        // keeps `max - digit` from wrapping. With max 255 and number 25: a digit 5 gives
        // (255-5)/10 = 25, which passes and makes 255; a digit 6 gives 249/10 = 24, which refuses.
        if (digit > max || number > (max - digit) / 10) return false;
        number = number * 10 + digit;
    }
    // `min` is checked only at the end, and `value` is left untouched on every refusal; leading
    // zeros pass, so "007" reads as 7.
    if (number < min) return false;
    value = number;
    return true;
}

std::string wholeNumber(std::string_view name, std::string_view text, uint64_t min, uint64_t max,
                        uint64_t& value) {
    if (readWholeNumber(text, min, max, value)) return {};
    return refusedValue(
        name, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), text);
}

}  // namespace command_line
