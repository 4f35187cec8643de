// A game's script: its input events by tick, parsed whole before anything runs. The game's
// recordings are scripts; the game's replay, lanebrook-trace and lanebrook-render read them.
//
// One event a line, `TICK EVENT ARGS`: `cursor X Y`, `keydown VK`, `keyup VK`, `lclick`,
// `rclick`. `#` starts a comment, blank lines are ignored, ticks never decrease.
//
// A game's recording adds its own lines: first `recording FORMAT simulation VERSION`, the
// format it is written in and the simulation that played it (recordings made before there was
// such a line have none); `seed S` before every event (the random seed, 0 to 2^32 - 1); for a
// game of ten frames, `game "NAME" ...` after the seed and before every event, its players in
// turn, each name in double quotes (see playerNameFault);
// `TICKS check HASH` every kCheckpointTicks ticks, the game's hash (16 hex digits) once TICKS
// ticks have run; and last `end TICKS HASH`, the ticks the game ran and its final hash, every
// event's tick below TICKS. A recording (a script with a seed line) is
// written a whole line at a time, so a last line without its newline is a cut one: the game
// was killed or its disk filled while writing it. Such a line is left out and the recording
// replays up to its last whole line; `cutLine` says so.
//
// No tick may reach kMaxScriptTicks, so that no script asks for more work than a day's game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Checkpoint: a `check` line as the recording's journal queues it (a and b: the hash's high
// and low halves); the reader keeps checkpoints in ScriptParse::checkpoints, never as events.
// GameEnd: a game of frames finished once `tick` ticks had run (a and b: the game's hash
// then); its line is the end line of a recording that stops there, which the recording's
// writer puts on a copy of the file so far, never in the file itself.
enum class ScriptEventKind { Cursor, KeyDown, KeyUp, LeftClick, RightClick, Checkpoint, GameEnd };

struct ScriptEvent {
    uint64_t tick;
    ScriptEventKind kind;
    int32_t a;  // cursor X, or the virtual-key code
    int32_t b;  // cursor Y
};

// A recording's `check` line: the game's hash once `ticks` ticks have run.
struct Checkpoint {
    uint64_t ticks;
    uint64_t hash;
};

// The format recordings are written in: 2 adds the format line and the checkpoints to 1, the
// recordings before it, which are still read.
constexpr int kRecordingFormat = 2;
// A recording's checkpoint every this many ticks: a second of play.
constexpr uint64_t kCheckpointTicks = 1000;

struct ScriptParse {
    bool ok = false;
    std::vector<ScriptEvent> events;  // in file order
    std::string error;                // "line N: ..." when not ok; N counts every line
    int format = 1;                   // a recording's format line, else 1
    uint32_t simulation = 0;          // the simulation version its format line names, else 0
    bool hasSeed = false;             // a recording's `seed` line
    uint32_t seed = 0;
    std::vector<std::string> players;     // a recording's `game` line; none for free play
    std::vector<Checkpoint> checkpoints;  // in tick order
    bool hasEnd = false;                  // a recording's `end` line: the game ended and said so
    uint64_t endTicks = 0;
    uint64_t endHash = 0;
    uint64_t cutLine = 0;  // a recording's last line, cut short and left out; 0 when whole
};

// The largest script read: about 800,000 cursor moves, a quarter of an hour of one every tick;
// the test scripts are under 3 KB.
constexpr uint64_t kMaxScriptBytes = uint64_t{16} << 20;
// The longest game any tool replays: 24 hours of 1 ms ticks, longer than anyone bowls at a
// sitting. Every event's tick is below it and an `end` counts at most this many ticks.
constexpr uint64_t kMaxScriptTicks = 86'400'000;
// The longest line: an event is under 60 bytes; the rest is room for a comment.
constexpr size_t kMaxScriptLineBytes = 4096;

// A number of a script or of a tool's option: decimal digits only (no sign, space or other
// base), at most `limit`.
bool parseDecimal(std::string_view text, uint64_t limit, uint64_t& value);

// A bad word as a message quotes it: in quotes, at most 32 bytes, escaped for a terminal.
std::string quoted(std::string_view word);

// Refuses a line longer than kMaxScriptLineBytes (before splitting it), and quotes at most a
// short, escaped excerpt of a bad word.
ScriptParse parseScript(std::string_view text);

// What a reader says of a recording whose last line was cut short ("line N: cut short: ..."),
// or nothing for a whole script.
std::string cutShortNote(const ScriptParse& script);

// The lines a recording is written in, each with its newline, read back by parseScript.
std::string scriptEventLine(const ScriptEvent& event);
std::string scriptFormatLine(uint32_t simulation);
std::string scriptSeedLine(uint32_t seed);
std::string scriptGameLine(const std::vector<std::string>& players);
std::string scriptCheckpointLine(const Checkpoint& checkpoint);
std::string scriptEndLine(uint64_t ticks, uint64_t hash);
