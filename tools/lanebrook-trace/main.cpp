// lanebrook-trace: replays a script of input events through the controls and the physics,
// tick after tick with no window and no timer, and prints the world state as JSON lines.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/read_file.h"
#include "files/standard_descriptors.h"
#include "play/tick.h"
#include "play/world_hash.h"
#include "tools/lanebrook-trace/trace_options.h"
#include "tools/lanebrook-trace/trace_run.h"
#include "tools/lanebrook-trace/trace_script.h"
#include "tools/lanebrook-trace/world_json.h"

namespace {

constexpr int kExitFailure = 1;     // the output could not be written
constexpr int kExitBadInput = 2;    // bad options or script: nothing was run
constexpr int kExitOtherWorld = 3;  // a recording replayed to another final world

// The whole script, from the file or from standard input; false with `error` set on failure.
// A named script must be a regular file within the limit, checked before reading; standard
// input, which may be a pipe with no size, is cut off once past it.
bool readScript(const std::string& path, std::string& text, std::string& error) {
    files::ReadError failure;
    const bool read =
        path.empty() || path == "-"
            ? files::readStream(STDIN_FILENO, "standard input", kMaxTraceScriptBytes, text, failure)
            : files::readFile(path, kMaxTraceScriptBytes, text, failure);
    if (!read) error = "cannot read " + failure.text();
    return read;
}

void replay(const TraceOptions& options, const ReplayPlan& plan,
            const std::vector<ScriptEvent>& events) {
    StandInCursor cursor;
    setUpTraceWorld(plan.seed, cursor);
    std::string line;
    size_t next = 0;
    for (uint64_t t = 0; t < plan.ticks; ++t) {
        next = applyEventsOfTick(events, next, t, cursor);
        onTimerTick();
        if (options.hash) continue;
        if ((t + 1) % options.every == 0 || t == plan.ticks - 1) {
            formatWorldJson(line);
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    files::openClosedStandardDescriptors();
    const TraceOptionsParse parsed = parseTraceOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "lanebrook-trace: %s\n%s", parsed.error.c_str(), kTraceUsage);
        return kExitBadInput;
    }
    if (parsed.options.help) {
        std::fputs(kTraceUsage, stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::fputs(kTraceVersion, stdout);
        return 0;
    }
    std::string text;
    std::string error;
    if (!readScript(parsed.options.script, text, error)) {
        std::fprintf(stderr, "lanebrook-trace: %s\n", error.c_str());
        return kExitBadInput;
    }
    const ScriptParse script = parseTraceScript(text);
    if (!script.ok) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return kExitBadInput;
    }
    const std::string cut = cutShortNote(script);
    if (!cut.empty()) std::fprintf(stderr, "%s\n", cut.c_str());
    const ReplayPlan plan = planReplay(parsed.options, script);
    replay(parsed.options, plan, script.events);
    const uint64_t hash = finalWorldHash();
    if (parsed.options.hash) std::printf("%s\n", worldHashText(hash).c_str());
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "lanebrook-trace: cannot write the output: %s\n",
                     std::strerror(errno));
        return kExitFailure;
    }
    if (plan.checkHash && hash != plan.recordedHash) {
        std::fprintf(stderr, "lanebrook-trace: the replay ends in world %s, the recording in %s\n",
                     worldHashText(hash).c_str(), worldHashText(plan.recordedHash).c_str());
        return kExitOtherWorld;
    }
    return 0;
}
