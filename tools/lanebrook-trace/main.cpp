// lanebrook-trace: replays a script of input events through the controls and the physics,
// tick after tick with no window and no timer, and prints the world state as JSON lines.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/standard_descriptors.h"
#include "play/game_hash.h"
#include "session/replay_plan.h"
#include "session/run_script.h"
#include "session/script_file.h"
#include "tools/lanebrook-trace/trace_options.h"
#include "tools/lanebrook-trace/world_json.h"

namespace {

constexpr int kExitFailure = 1;     // the output could not be written
constexpr int kExitBadInput = 2;    // bad options or script: nothing was run
constexpr int kExitOtherWorld = 3;  // a recording replayed to another final world

ReplayRequest requestOf(const TraceOptions& options) {
    ReplayRequest request;
    request.seedGiven = options.seedGiven;
    request.seed = options.seed;
    request.ticksGiven = options.ticksGiven;
    request.ticks = options.ticks;
    return request;
}

// The game at the plan's end, its JSON lines written on the way unless only the hash is asked.
Game replay(const TraceOptions& options, const ReplayPlan& plan,
            const std::vector<ScriptEvent>& events) {
    Game game = startGame(plan.seed);
    GameJson json;
    std::string line;
    runScript(game, events, plan.ticks, [&](const Game& now, uint64_t t) {
        if (!options.hash && ((t + 1) % options.every == 0 || t == plan.ticks - 1)) {
            json.format(now, line);
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
        return true;
    });
    return game;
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
    const ScriptFile file = readScriptFile(parsed.options.script, true);
    if (!file.read) {
        std::fprintf(stderr, "lanebrook-trace: cannot read %s\n", file.readError.c_str());
        return kExitBadInput;
    }
    const ScriptParse& script = file.script;
    if (!script.ok) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return kExitBadInput;
    }
    const std::string cut = cutShortNote(script);
    if (!cut.empty()) std::fprintf(stderr, "%s\n", cut.c_str());
    const ReplayPlan plan = planReplay(requestOf(parsed.options), script);
    const uint64_t hash = hashGame(replay(parsed.options, plan, script.events));
    if (parsed.options.hash) std::printf("%s\n", gameHashText(hash).c_str());
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "lanebrook-trace: cannot write the output: %s\n",
                     std::strerror(errno));
        return kExitFailure;
    }
    if (plan.checkHash && hash != plan.recordedHash) {
        std::fprintf(stderr, "lanebrook-trace: the replay ends in world %s, the recording in %s\n",
                     gameHashText(hash).c_str(), gameHashText(plan.recordedHash).c_str());
        return kExitOtherWorld;
    }
    return 0;
}
