// Reading oil pattern files.
#include "session/oil_pattern.h"

#include <algorithm>
#include <tuple>

#include "files/printable.h"
#include "files/read_file.h"
#include "session/script.h"

namespace {

constexpr std::string_view kFormatLine = "lanebrook pattern 1";
constexpr int kMostDecimalDigits = 15;  // below 2^53: the digits are exact as a double
// Indexed by the count of digits after the point, 0 to 15. parseDecimalNumber's 15-digit cap keeps
// that index in range.
constexpr double kPowersOfTen[kMostDecimalDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Strips spaces, tabs and carriage returns from both ends; text that is all blanks gives an empty
// view.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits on spaces and tabs only. Callers pass trimmed text, so a carriage return cannot end up
// inside the last word.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(" \t"); start != std::string_view::npos;
         start = text.find_first_not_of(" \t", start)) {
        // When no blank follows, find_first_of gives npos, which is clamped to the size so the
        // last word runs to the end.
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

// An optional '-', then digits with at most one '.' between them, at most 15 digits: their
// integer over a power of ten, both exact, so that the one division rounds correctly and
// alike on every machine (some of the libraries the game is built with lack std::from_chars
// for doubles, and strtod follows the locale).
bool parseDecimalNumber(std::string_view text, double& value) {
    // Leading sign aside, the text must be digits with at most one point. A '+' is refused as a
    // non-digit.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    const bool hasPoint = point != std::string_view::npos;
    // Refuses a lone '-', a leading point ('.5', '-.5') and a trailing point ('5.'), so digits
    // always stand on both sides of any point.
    if (text.empty() || point == 0 || (hasPoint && point + 1 == text.size())) return false;
    uint64_t digits = 0;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == point) continue;
        // A second '.' fails here as a non-digit. The count check stops before a 16th digit is
        // folded in, so digits stays below 10^15 and fits a double exactly.
        if (text[i] < '0' || text[i] > '9' || ++count > kMostDecimalDigits) return false;
        digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    const int afterPoint = hasPoint ? static_cast<int>(text.size() - point - 1) : 0;
    // Example: '12.5' gives digits 125 and afterPoint 1, so 125 / 10 = 12.5; '-0.25' gives 25 /
    // 100, negated to -0.25.
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[afterPoint];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Names the field and quotes the offending word through quoted, which shows at most a short
// excerpt of it.
std::string notADecimal(const char* what, std::string_view word) {
    return std::string(what) + " " + quoted(word) + " is not a decimal number of at most " +
           std::to_string(kMostDecimalDigits) + " digits";
}

// FROM_FT and TO_FT: within the lane's 60 ft, the first below the second.
std::string readFeet(std::string_view fromWord, std::string_view toWord, OilBlock& block) {
    // Both words are parsed before either is range-checked. So a word that is not a number is
    // reported ahead of a range fault in the other word.
    if (!parseDecimalNumber(fromWord, block.fromFt)) return notADecimal("from_ft", fromWord);
    if (!parseDecimalNumber(toWord, block.toFt)) return notADecimal("to_ft", toWord);
    for (auto [what, word, feet] :
         {std::tuple{"from_ft", fromWord, block.fromFt}, std::tuple{"to_ft", toWord, block.toFt}})
        if (feet < 0.0 || feet > kOilRows)
            return std::string(what) + " " + quoted(word) + " is outside 0..60 ft";
    // Equal bounds are refused too, so each block covers a span of positive length.
    if (block.fromFt >= block.toFt)
        return "from_ft " + quoted(fromWord) + " is not below to_ft " + quoted(toWord);
    return "";
}

// FROM_BOARD and TO_BOARD: whole boards 1..39, the first not above the second.
std::string readBoards(std::string_view fromWord, std::string_view toWord, OilBlock& block) {
    // Each tuple carries a pointer to its field, so one loop checks and stores both fromBoard and
    // toBoard. parseDecimal caps the value at kOilBoards, and the test below 1 refuses board 0.
    for (auto [what, word, board] : {std::tuple{"from_board", fromWord, &block.fromBoard},
                                     std::tuple{"to_board", toWord, &block.toBoard}}) {
        uint64_t number = 0;
        if (!parseDecimal(word, kOilBoards, number) || number < 1)
            return std::string(what) + " " + quoted(word) + " is not a board 1..39";
        *board = static_cast<int>(number);
    }
    // Equal boards pass: a block may be one board wide.
    if (block.fromBoard > block.toBoard)
        return "from_board " + quoted(fromWord) + " is above to_board " + quoted(toWord);
    return "";
}

std::string readUnits(std::string_view word, OilBlock& block) {
    if (!parseDecimalNumber(word, block.units)) return notADecimal("units", word);
    // Zero passes, so a block may lay no oil at all.
    if (block.units < 0.0) return "units " + quoted(word) + " are negative";
    if (block.units > kMostPatternUnits) return "units " + quoted(word) + " are more than 100";
    return "";
}

// "oil FROM_FT TO_FT FROM_BOARD TO_BOARD UNITS" into a block; the fault, or "".
std::string readOilLine(const std::vector<std::string_view>& words, OilBlock& block) {
    // words includes the 'oil' keyword, so six words are five values; the count in the fault
    // leaves the keyword out.
    if (words.size() != 6)
        return "an oil line has 5 values, FROM_FT TO_FT FROM_BOARD TO_BOARD UNITS, not " +
               std::to_string(words.size() - 1);
    // The checks run in the line's own order (feet, boards, units) and stop at the first fault, so
    // the message is about the leftmost bad value.
    std::string fault = readFeet(words[1], words[2], block);
    if (fault.empty()) fault = readBoards(words[3], words[4], block);
    if (fault.empty()) fault = readUnits(words[5], block);
    return fault;
}

// A first line of three words shaped like the format line, but with another version, is reported
// as an unknown version. Anything else, including an empty line, is reported as not a pattern.
std::string formatLineFault(std::string_view content) {
    const std::vector<std::string_view> words = wordsOf(content);
    if (words.size() == 3 && words[0] == "lanebrook" && words[1] == "pattern")
        return "unknown version " + quoted(words[2]) + " (this program reads version 1)";
    return "not a Lanebrook oil pattern (its first line is not '" + std::string(kFormatLine) + "')";
}

// One line after the first into `pattern`; the fault, or "".
std::string readLine(std::string_view content, OilPatternParse& pattern, bool& named) {
    // The caller passes only non-empty trimmed content, which begins with a non-blank character,
    // so words[0] always exists.
    const std::vector<std::string_view> words = wordsOf(content);
    if (words[0] == "name") {
        if (named) return "a second name line";
        named = true;
        // Content is trimmed, so the keyword sits at its start. The name is the rest of the line,
        // trimmed but with its inner spaces kept: 'name  House shot ' gives 'House shot'.
        pattern.name = std::string(trimmed(content.substr(words[0].size())));
        return pattern.name.empty() ? "a name line with no name" : "";
    }
    if (words[0] == "oil") {
        // The cap is tested before the values are read, so the 4097th oil line is refused for the
        // count whatever it holds.
        if (pattern.blocks.size() == kMostPatternBlocks)
            return "more than " + std::to_string(kMostPatternBlocks) + " oil lines";
        OilBlock block{};
        std::string fault = readOilLine(words, block);
        if (fault.empty()) pattern.blocks.push_back(block);
        return fault;
    }
    return "unknown line " + quoted(words[0]) + " (a pattern holds name and oil lines)";
}

// Only error is set; ok stays false, with no name and no blocks.
OilPatternParse failed(std::string error) {
    OilPatternParse parse;
    parse.error = std::move(error);
    return parse;
}

}  // namespace

OilPatternParse parseOilPattern(std::string_view text) {
    // The size check comes first, so an oversized text is refused before any line is looked at.
    if (text.size() > kMostPatternBytes)
        return failed("too large: more than " + std::to_string(kMostPatternBytes) + " bytes");
    OilPatternParse pattern;
    bool named = false;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        // When the text has no further newline, npos is clamped to the size. start then moves past
        // the end, so a trailing newline adds no empty last line.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Everything from the first '#' is a comment, on the format line too; what remains is
        // trimmed before it is compared.
        const std::string_view content = trimmed(line.substr(0, line.find('#')));
        std::string fault;
        if (number == 1) {
            if (content != kFormatLine) fault = formatLineFault(content);
        } else if (!content.empty()) {
            fault = readLine(content, pattern, named);
        }
        if (!fault.empty()) return failed("line " + std::to_string(number) + ": " + fault);
    }
    if (number == 0) return failed("line 1: empty: not a Lanebrook oil pattern");
    // A file holding only the format line is ok, with no name and no blocks.
    pattern.ok = true;
    return pattern;
}

std::string oilPatternPath(const std::string& nameOrPath, const std::string& dataFolder) {
    // Only an exact shipped name is mapped; any other string, 'house.pattern' for instance, is
    // used as a path unchanged.
    for (const char* shipped : kShippedPatterns)
        if (nameOrPath == shipped) return dataFolder + "/patterns/" + nameOrPath + ".pattern";
    return nameOrPath;
}

OilPatternFile readOilPattern(const std::string& nameOrPath, const std::string& dataFolder) {
    OilPatternFile file;
    file.path = oilPatternPath(nameOrPath, dataFolder);
    std::string text;
    files::ReadError failure;
    // The read is bounded by the same byte limit that parseOilPattern checks. A read failure's
    // text becomes the whole error, and parse.ok stays false.
    if (!files::readFile(file.path, kMostPatternBytes, text, failure)) {
        file.parse.error = failure.text();
        return file;
    }
    file.parse = parseOilPattern(text);
    // Only a parse fault gets the path prefixed here, passed through files::printable; a read
    // fault is left as failure.text() gives it.
    if (!file.parse.ok) file.parse.error = files::printable(file.path) + ": " + file.parse.error;
    return file;
}
