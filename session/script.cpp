// Parses lanebrook-trace's replay script into events, or a "line N: ..." for its first fault.
#include "session/script.h"

#include <cstddef>
#include <cstdio>
#include <limits>

#include "files/printable.h"
#include "play/game_hash.h"
#include "play/ten_frames.h"

namespace {

// A Checkpoint's or GameEnd's hash, from its two halves.
uint64_t eventHash(const ScriptEvent& event) {
    // a and b hold the hash's high and low 32 bits as signed ints. Casting each to uint32_t first
    // stops sign extension from spilling into the high half.
    return uint64_t{static_cast<uint32_t>(event.a)} << 32 | static_cast<uint32_t>(event.b);
}

constexpr size_t kExcerptBytes = 32;

std::string pastTheLongestGame() {
    return " is past the longest game, " + std::to_string(kMaxScriptTicks) + " ticks (24 hours)";
}

// Carriage returns count as blanks, so a script with CRLF line ends splits into the same words.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Whitespace-separated words of one line, up to its comment.
std::vector<std::string_view> wordsOf(std::string_view line) {
    // Everything from the first '#' is dropped before splitting, so a '#' inside a word also
    // starts the comment.
    const size_t comment = line.find('#');
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Trailing blanks leave an empty span, which is not a word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Digits in `base` only, no sign; false when empty, malformed or above `limit`.
bool parseUnsigned(std::string_view text, unsigned base, uint64_t limit, uint64_t& value) {
    // Empty text fails; so does a sign, a prefix or any character that is not a digit of the base.
    if (text.empty()) return false;
    value = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        // This tests value * base + digit <= limit without overflowing. Example with limit 255:
        // value 25 and digit 6 give (255 - 6) / 10 = 24 < 25, refusing 256; digit 5 gives 25,
        // accepting 255.
        if (digit >= base || value > (limit - digit) / base) return false;
        value = value * base + digit;
    }
    return true;
}

bool parseKeyCode(std::string_view text, int32_t& code) {
    uint64_t value = 0;
    // Only a lowercase '0x' with something after it selects hex. '0x' alone falls to decimal and
    // fails on the 'x', and '0X1A' fails the same way.
    const bool hex = text.size() > 2 && text.substr(0, 2) == "0x";
    if (!parseUnsigned(hex ? text.substr(2) : text, hex ? 16 : 10, 255, value)) return false;
    code = static_cast<int32_t>(value);
    return true;
}

// A signed decimal screen coordinate that fits a 32-bit int.
bool parseCoordinate(std::string_view text, int32_t& coordinate) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    // A negative value may reach 2^31, so -2147483648 parses; a positive one stops at 2^31 - 1. A
    // lone '-' or '+' leaves empty text, which fails.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    uint64_t magnitude = 0;
    if (!parseUnsigned(text, 10, limit, magnitude)) return false;
    // The negation is done in 64 bits, so the most negative value is formed without overflowing
    // int32_t.
    coordinate = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                               : static_cast<int64_t>(magnitude));
    return true;
}

// Fills `event` from one line's words, or says what is wrong with them.
std::string parseEvent(const std::vector<std::string_view>& words, ScriptEvent& event) {
    // The tick is read with no cap other than 64 bits, so a large number gets the longest-game
    // message below; only one that overflows 64 bits is a bad tick.
    if (!parseUnsigned(words[0], 10, std::numeric_limits<uint64_t>::max(), event.tick))
        return "bad tick " + quoted(words[0]) + " (a decimal integer >= 0)";
    if (event.tick >= kMaxScriptTicks)
        return "tick " + std::string(words[0]) + pastTheLongestGame();
    // Only reached by a line that is a bare tick, since parseLine never passes an empty word list.
    if (words.size() < 2) return "an event must follow the tick";
    const std::string_view name = words[1];
    const size_t argCount = words.size() - 2;
    // Cleared first, so click events and key events leave their unused fields at 0.
    event.a = 0;
    event.b = 0;
    if (name == "cursor") {
        event.kind = ScriptEventKind::Cursor;
        if (argCount != 2) return "cursor takes X and Y";
        // argCount is 2 here, so words[2] and words[3] exist.
        if (!parseCoordinate(words[2], event.a) || !parseCoordinate(words[3], event.b))
            return "cursor X and Y must be signed 32-bit decimal integers";
        return {};
    }
    if (name == "keydown" || name == "keyup") {
        event.kind = name == "keydown" ? ScriptEventKind::KeyDown : ScriptEventKind::KeyUp;
        if (argCount != 1) return std::string(name) + " takes one key code";
        if (!parseKeyCode(words[2], event.a))
            return "bad key code " + quoted(words[2]) + " (0..255, decimal or 0x hex)";
        return {};
    }
    if (name == "lclick" || name == "rclick") {
        event.kind = name == "lclick" ? ScriptEventKind::LeftClick : ScriptEventKind::RightClick;
        if (argCount != 0) return std::string(name) + " takes no arguments";
        return {};
    }
    return "unknown event " + quoted(name);
}

constexpr size_t kHashDigits = 16;

bool parseHash(std::string_view text, uint64_t& hash) {
    // Exactly 16 digits, hex letters in either case, so every 64-bit value fits and shorter or
    // zero-padded longer text is refused.
    return text.size() == kHashDigits &&
           parseUnsigned(text, 16, std::numeric_limits<uint64_t>::max(), hash);
}

// The last tick an event or a checkpoint named so far; 0 before any.
uint64_t lastTick(const ScriptParse& result) {
    // Event ticks and checkpoint counts are treated as one sequence, so lines must not go
    // backwards across the two kinds.
    uint64_t last = result.events.empty() ? 0 : result.events.back().tick;
    if (!result.checkpoints.empty() && result.checkpoints.back().ticks > last)
        last = result.checkpoints.back().ticks;
    return last;
}

// A seed, an event or a checkpoint read so far; any of these means a recording line now comes too
// late.
bool anythingRead(const ScriptParse& result) {
    return result.hasSeed || !result.events.empty() || !result.checkpoints.empty();
}

// A recording's own lines: `recording FORMAT simulation VERSION`, `seed S`, `TICKS check HASH`
// and `end TICKS HASH`. Each says what is wrong, or nothing.
std::string parseFormat(const std::vector<std::string_view>& words, ScriptParse& result) {
    // format is 1 until a recording line sets it. Blank and comment lines never reach here, so
    // they may come before it.
    if (result.format != 1 || anythingRead(result)) return "the recording line must come first";
    uint64_t format = 0;
    uint64_t simulation = 0;
    // Any 32-bit simulation number is accepted here; only the format must match this program's.
    if (words.size() != 4 || words[2] != "simulation" ||
        !parseUnsigned(words[1], 10, std::numeric_limits<uint32_t>::max(), format) ||
        !parseUnsigned(words[3], 10, std::numeric_limits<uint32_t>::max(), simulation))
        return "the recording line is 'recording FORMAT simulation VERSION'";
    if (format != static_cast<uint64_t>(kRecordingFormat)) {
        return "a recording of format " + std::string(words[1]) +
               ", which this program does not read (it reads format " +
               std::to_string(kRecordingFormat) + " and recordings from before the format line)";
    }
    result.format = static_cast<int>(format);
    result.simulation = static_cast<uint32_t>(simulation);
    return {};
}

std::string parseCheckpoint(const std::vector<std::string_view>& words, ScriptParse& result) {
    Checkpoint checkpoint{};
    // A check may name kMaxScriptTicks itself because it counts ticks run, while an event's tick
    // must stay below that limit.
    if (!parseUnsigned(words[0], 10, kMaxScriptTicks, checkpoint.ticks))
        return "bad tick count " + quoted(words[0]) + " (a decimal integer up to " +
               std::to_string(kMaxScriptTicks) + ")";
    if (words.size() != 3 || !parseHash(words[2], checkpoint.hash))
        return "check takes the game's hash (16 hex digits)";
    // The seed test comes after the word checks, so a malformed check line is reported for its
    // shape even without a seed.
    if (!result.hasSeed) return "a check line belongs to a recording, after its seed line";
    // Equal ticks pass, so several checks, or an event and a check, may share a tick.
    if (checkpoint.ticks < lastTick(result)) {
        return "tick " + std::to_string(checkpoint.ticks) + " comes after tick " +
               std::to_string(lastTick(result)) + "; ticks must not decrease";
    }
    result.checkpoints.push_back(checkpoint);
    return {};
}

std::string parseSeed(const std::vector<std::string_view>& words, ScriptParse& result) {
    if (result.hasSeed) return "a second seed line";
    // The seed must precede every event but is not tested against earlier checks, since a check
    // line itself needs the seed first.
    if (!result.events.empty()) return "the seed line must come before every event";
    uint64_t seed = 0;
    if (words.size() != 2) return "seed takes one number";
    if (!parseUnsigned(words[1], 10, std::numeric_limits<uint32_t>::max(), seed))
        return "seed " + quoted(words[1]) + " is not a whole number from 0 to 4294967295";
    result.hasSeed = true;
    result.seed = static_cast<uint32_t>(seed);
    return {};
}

std::string parseEnd(const std::vector<std::string_view>& words, ScriptParse& result) {
    if (words.size() != 3) return "end takes the tick count and the hash";
    if (!parseUnsigned(words[1], 10, std::numeric_limits<uint64_t>::max(), result.endTicks))
        return "bad tick count " + quoted(words[1]) + " (a decimal integer >= 0)";
    // The end may equal kMaxScriptTicks, like a check.
    if (result.endTicks > kMaxScriptTicks)
        return "end " + std::string(words[1]) + pastTheLongestGame();
    if (!parseHash(words[2], result.endHash))
        return "bad hash " + quoted(words[2]) + " (16 hex digits)";
    // An event at tick t runs on tick t, so the end must count at least t + 1 ticks: an event at
    // 99 needs an end of 100 or more. A check may equal the end.
    if (!result.events.empty() && result.events.back().tick >= result.endTicks) {
        return "the end after " + std::to_string(result.endTicks) +
               " ticks comes before an event at tick " + std::to_string(result.events.back().tick);
    }
    if (!result.checkpoints.empty() && result.checkpoints.back().ticks > result.endTicks) {
        return "the end after " + std::to_string(result.endTicks) +
               " ticks comes before a check after " +
               std::to_string(result.checkpoints.back().ticks);
    }
    // Ticks never decrease, so testing the last event and the last check covers all of them.
    result.hasEnd = true;
    return {};
}

// The names in double quotes after the game line's first word, up to its comment.
std::string readPlayerNames(std::string_view line, std::vector<std::string>& names) {
    line = line.substr(0, line.find('#'));
    // parseLine only sends lines whose first word is 'game', and only blanks come before it, so
    // the first match is that keyword and +4 steps past it.
    size_t i = line.find("game") + 4;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size()) break;
        // A name must open with a double quote and runs to the next one, so a name cannot hold a
        // quote; an unclosed quote is refused.
        const size_t close = line[i] == '"' ? line.find('"', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos)
            return "the game line names its players in double quotes";
        const std::string_view name = line.substr(i + 1, close - i - 1);
        const std::string fault = playerNameFault(name);
        // Player faults are numbered from 1 in the order the names appear.
        if (!fault.empty()) return "player " + std::to_string(names.size() + 1) + ": " + fault;
        names.emplace_back(name);
        i = close + 1;
        // Text right after a closing quote, as in '"a""b"', is refused, so names need blanks
        // between them.
        if (i < line.size() && !isBlank(line[i]))
            return "the game line names its players in double quotes";
    }
    if (names.empty() || names.size() > static_cast<size_t>(kMostPlayers))
        return "the game line names 1 to " + std::to_string(kMostPlayers) + " players";
    return {};
}

std::string parseGame(std::string_view line, ScriptParse& result) {
    if (!result.hasSeed) return "a game line belongs to a recording, after its seed line";
    if (!result.players.empty()) return "a second game line";
    if (!result.events.empty() || !result.checkpoints.empty())
        return "the game line must come before every event";
    std::vector<std::string> names;
    std::string fault = readPlayerNames(line, names);
    // players is set only when every name passed, and at least one always is, so a non-empty list
    // marks a game line as already read.
    if (fault.empty()) result.players = names;
    return fault;
}

// One line's words into `result`: an event or a recording's own line.
std::string parseLine(std::string_view line, const std::vector<std::string_view>& words,
                      ScriptParse& result) {
    // Only lines with words reach here, so blank and comment lines after the end line are still
    // allowed.
    if (result.hasEnd) return "nothing may follow the end line";
    if (words[0] == "recording") return parseFormat(words, result);
    if (words[0] == "seed") return parseSeed(words, result);
    if (words[0] == "game") return parseGame(line, result);
    if (words[0] == "end") return parseEnd(words, result);
    // A second word 'check' makes a checkpoint line, whose first word is a count of ticks run
    // rather than an event's tick.
    if (words.size() >= 2 && words[1] == "check") return parseCheckpoint(words, result);
    ScriptEvent event{};
    std::string fault = parseEvent(words, event);
    // Once a recording line has been read, events need a seed before them. A plain script, still
    // at format 1 with no seed, may have events without one.
    if (fault.empty() && result.format != 1 && !result.hasSeed)
        fault = "the seed line must come before every event";
    if (fault.empty() && event.tick < lastTick(result)) {
        fault = "tick " + std::to_string(event.tick) + " comes after tick " +
                std::to_string(lastTick(result)) + "; ticks must not decrease";
    }
    if (fault.empty()) result.events.push_back(event);
    return fault;
}

// The parse of a script whose first fault is on lineNumber: no events.
ScriptParse failed(uint64_t lineNumber, const std::string& fault) {
    // ok stays false and nothing read before the fault is kept.
    ScriptParse result;
    result.error = "line " + std::to_string(lineNumber) + ": " + fault;
    return result;
}

}  // namespace

bool parseDecimal(std::string_view text, uint64_t limit, uint64_t& value) {
    // Decimal only: no sign and no hex.
    return parseUnsigned(text, 10, limit, value);
}

std::string quoted(std::string_view word) {
    // The word is shown through files::printable, cut to kExcerptBytes, between single quotes.
    return "'" + files::printable(word, kExcerptBytes) + "'";
}

ScriptParse parseScript(std::string_view text) {
    ScriptParse result;
    uint64_t lineNumber = 0;
    size_t start = 0;
    // Lines are split on '\n' alone. A trailing newline moves start to the size and ends the loop
    // without an extra empty line.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Before splitting: a line of millions of words would take many times its size.
        if (line.size() > kMaxScriptLineBytes) {
            return failed(lineNumber,
                          "longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
        }
        // The NUL test runs on every line, inside comments too.
        if (line.find('\0') != std::string_view::npos)
            return failed(lineNumber, "a NUL byte: this is not a text script");
        const std::vector<std::string_view> words = wordsOf(line);
        // A line belongs to a recording once a seed line or a recording line has been read, or
        // when this line is one itself.
        const bool recording = result.hasSeed || result.format != 1 ||
                               (!words.empty() && (words[0] == "seed" || words[0] == "recording"));
        // Only a last line with no newline after it gets here. In a recording it is taken as cut
        // off mid-write: it is left out and the replay stops at the line before. A plain script's
        // unterminated last line is parsed as usual.
        if (recording && end == text.size()) {
            // With no whole seed line there is nothing to replay from.
            if (!result.hasSeed) {
                // Format 1 here means no recording line was read, so the cut line is the seed or
                // recording line itself. Otherwise the recording line is whole but no seed line
                // followed it.
                return failed(lineNumber, result.format == 1
                                              ? "cut short: the recording has no whole line"
                                              : "cut short: the recording has no whole seed line");
            }
            result.cutLine = lineNumber;
            break;
        }
        // Blank lines are skipped only after the cut test, so an unterminated comment at a
        // recording's end still marks it cut short.
        if (words.empty()) continue;
        const std::string fault = parseLine(line, words, result);
        if (!fault.empty()) return failed(lineNumber, fault);
    }
    result.ok = true;
    return result;
}

std::string cutShortNote(const ScriptParse& script) {
    // Line numbers start at 1, so 0 means nothing was cut.
    if (script.cutLine == 0) return {};
    return "line " + std::to_string(script.cutLine) +
           ": cut short, left out: replayed up to its last whole line";
}

std::string scriptEventLine(const ScriptEvent& event) {
    std::string line = std::to_string(event.tick);
    char key[8];
    switch (event.kind) {
        case ScriptEventKind::Cursor:
            return line + " cursor " + std::to_string(event.a) + " " + std::to_string(event.b) +
                   "\n";
        case ScriptEventKind::KeyDown:
        case ScriptEventKind::KeyUp:
            // Masked to a byte, the code prints as '0x' and two uppercase digits, five bytes with
            // the NUL, which parseKeyCode reads back.
            std::snprintf(key, sizeof key, "0x%02X", static_cast<unsigned>(event.a & 0xFF));
            return line + (event.kind == ScriptEventKind::KeyDown ? " keydown " : " keyup ") + key +
                   "\n";
        case ScriptEventKind::LeftClick:
            return line + " lclick\n";
        case ScriptEventKind::RightClick:
            return line + " rclick\n";
        case ScriptEventKind::Checkpoint:
            // A Checkpoint event's tick is written as the check line's count of ticks run, and a
            // GameEnd event's tick as the end line's count.
            return scriptCheckpointLine({event.tick, eventHash(event)});
        case ScriptEventKind::GameEnd:
            return scriptEndLine(event.tick, eventHash(event));
    }
    // Reached only by a kind value outside the enumerators; the line holds just the tick.
    return line + "\n";
}

std::string scriptFormatLine(uint32_t simulation) {
    // The same four words parseFormat expects, with this program's format.
    return "recording " + std::to_string(kRecordingFormat) + " simulation " +
           std::to_string(simulation) + "\n";
}

std::string scriptSeedLine(uint32_t seed) { return "seed " + std::to_string(seed) + "\n"; }

std::string scriptGameLine(const std::vector<std::string>& players) {
    std::string line = "game";
    // Each name is wrapped in double quotes, the form readPlayerNames reads back; the names are
    // written without escaping.
    for (const std::string& name : players) line += " \"" + name + "\"";
    return line + "\n";
}

std::string scriptCheckpointLine(const Checkpoint& checkpoint) {
    // The hash is written as gameHashText gives it, the same text CheckpointCheck puts in its
    // divergence message.
    return std::to_string(checkpoint.ticks) + " check " + gameHashText(checkpoint.hash) + "\n";
}

std::string scriptEndLine(uint64_t ticks, uint64_t hash) {
    return "end " + std::to_string(ticks) + " " + gameHashText(hash) + "\n";
}
