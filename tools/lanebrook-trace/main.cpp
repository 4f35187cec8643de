// lanebrook-trace: replays a script of input events through the controls and the physics,
// tick after tick with no window and no timer, and prints the world state as JSON lines, or a
// game of frames' score sheets; or scores a list of pin counts.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_line/output.h"
#include "files/standard_descriptors.h"
#include "play/game_hash.h"
#include "session/checkpoint_check.h"
#include "session/replay_plan.h"
#include "session/run_script.h"
#include "session/script_file.h"
#include "tools/lanebrook-trace/score_sheets.h"
#include "tools/lanebrook-trace/sound_hash.h"
#include "tools/lanebrook-trace/trace_options.h"
#include "tools/lanebrook-trace/world_json.h"

namespace {

constexpr char kProgram[] = "lanebrook-trace";
constexpr int kExitFailure = 1;     // the output could not be written
constexpr int kExitBadInput = 2;    // bad options or script: nothing was run
constexpr int kExitOtherWorld = 3;  // a recording replayed to another final world
constexpr int kExitDiverged = 4;    // a recording's replay missed one of its checkpoints

ReplayRequest requestOf(const TraceOptions& options) {
    ReplayRequest request;
    request.seedGiven = options.seedGiven;
    request.seed = options.seed;
    request.ticksGiven = options.ticksGiven;
    request.ticks = options.ticks;
    return request;
}

// A replay that runs long (over an hour of play) says on stderr how far it is, at each tenth.
struct Progress {
    std::string name;
    uint64_t ticks = 0;
    uint64_t step = 0;  // 0: silent

    Progress(const std::string& file, uint64_t planned)
        : name(file), ticks(planned), step(planned > kLongIdleTicks ? planned / 10 : 0) {}
    void after(uint64_t done) const {
        if (step == 0 || done % step != 0 || done >= ticks) return;
        std::fprintf(stderr, "lanebrook-trace: %s: %s of %s replayed\n", name.c_str(),
                     playTime(done).c_str(), playTime(ticks).c_str());
    }
};

// What the replay gathers besides the game: every game's sheets, and its progress.
struct ReplayWatch {
    GameSheets sheets;
    Progress progress;
};

// The game at the plan's end, or where it left the recording's checkpoints, its JSON lines
// written on the way unless only a hash or the sheets are asked; with `sound`, the game's
// sound hashed on the way.
Game replay(const TraceOptions& options, const ReplayPlan& plan, const ScriptParse& script,
            CheckpointCheck& check, SoundHash* sound, ReplayWatch& watch) {
    Game game = startGame(plan.seed, script.players);
    GameJson json;
    std::string line;
    runScript(game, script.events, plan.ticks,
              [&](const Game& now, uint64_t t, const SoundEvents& heard) {
                  if (sound != nullptr) sound->hear(heard);
                  const bool printsLines = !options.hash && !options.soundHash && !options.score;
                  if (printsLines && ((t + 1) % options.every == 0 || t == plan.ticks - 1)) {
                      json.format(now, line);
                      std::fwrite(line.data(), 1, line.size(), stdout);
                  }
                  if (options.score) watch.sheets.afterTick(now);
                  watch.progress.after(t + 1);
                  return check.holds(t + 1, now);
              });
    return game;
}

// The output written and flushed, or the exit status of a failure.
int flushed() { return command_line::outputWritten(kProgram) ? 0 : kExitFailure; }

// --rolls: the sheet of one player's counts, nothing replayed.
int scoreRolls(const std::string& list) {
    std::vector<int> pins;
    std::string refusal = readRollList(list, pins);
    const std::string sheet = refusal.empty() ? rollsSheet(pins, refusal) : std::string();
    if (!refusal.empty()) {
        std::fprintf(stderr, "lanebrook-trace: --rolls: %s\n", refusal.c_str());
        return kExitBadInput;
    }
    std::fputs(sheet.c_str(), stdout);
    return flushed();
}

}  // namespace

int main(int argc, char** argv) {
    files::openClosedStandardDescriptors();
    const TraceOptionsParse parsed = parseTraceOptions(argc, argv);
    if (!parsed.ok) return command_line::refuse(kProgram, parsed.error, kTraceUsage);
    if (parsed.options.help || parsed.options.version) {
        const char* answer = parsed.options.help ? kTraceUsage : kTraceVersion;
        return command_line::writeOutput(kProgram, answer) ? 0 : kExitFailure;
    }
    if (parsed.options.rollsGiven) return scoreRolls(parsed.options.rolls);
    const ScriptFile file = readScriptFile(parsed.options.script, true);
    if (!file.read) {
        std::fprintf(stderr, "lanebrook-trace: cannot read %s\n", file.readError.c_str());
        return kExitBadInput;
    }
    const ScriptParse& script = file.script;
    if (!script.ok) {
        std::fprintf(stderr, "lanebrook-trace: %s: %s\n", file.name.c_str(), script.error.c_str());
        return kExitBadInput;
    }
    if (parsed.options.score && script.players.empty()) {
        std::fprintf(stderr, "lanebrook-trace: %s is no game of frames: it has no game line\n",
                     file.name.c_str());
        return kExitBadInput;
    }
    const std::string cut = cutShortNote(script);
    if (!cut.empty())
        std::fprintf(stderr, "lanebrook-trace: %s: %s\n", file.name.c_str(), cut.c_str());
    const std::string otherSimulation = otherSimulationNote(script);
    if (!otherSimulation.empty())
        std::fprintf(stderr, "lanebrook-trace: %s\n", otherSimulation.c_str());
    const ReplayPlan plan = planReplay(requestOf(parsed.options), script);
    CheckpointCheck check(script.checkpoints, plan.checkCheckpoints);
    auto sound = parsed.options.soundHash ? std::make_unique<SoundHash>() : nullptr;
    const std::string longIdle = longIdleNote(plan, script);
    if (!longIdle.empty())
        std::fprintf(stderr, "lanebrook-trace: %s %s\n", file.name.c_str(), longIdle.c_str());
    ReplayWatch watch{GameSheets(), Progress(file.name, plan.ticks)};
    const Game game = replay(parsed.options, plan, script, check, sound.get(), watch);
    const uint64_t hash = hashGame(game);
    if (parsed.options.hash) std::printf("%s\n", gameHashText(hash).c_str());
    if (sound) std::printf("%s\n", gameHashText(sound->value()).c_str());
    if (parsed.options.score) std::fputs(watch.sheets.text(game).c_str(), stdout);
    if (flushed() != 0) return kExitFailure;
    if (!check.divergence().empty()) {
        std::fprintf(stderr, "lanebrook-trace: %s\n", check.divergence().c_str());
        return kExitDiverged;
    }
    if (plan.checkHash && hash != plan.recordedHash) {
        std::fprintf(stderr, "lanebrook-trace: the replay ends in world %s, the recording in %s\n",
                     gameHashText(hash).c_str(), gameHashText(plan.recordedHash).c_str());
        return kExitOtherWorld;
    }
    return 0;
}
