// Reading and checking lanebrook-render's script.
#include "tools/lanebrook-render/render_script.h"

#include "session/script_file.h"

namespace {

// Turns a parse into a RenderScript, prefixing any message with `name`; a failed parse leaves ok
// false and copies no events.
RenderScript scriptOf(const std::string& name, const ScriptParse& parse) {
    RenderScript result;
    if (!parse.ok) {
        result.error = name + ": " + parse.error;
        return result;
    }
    result.ok = true;
    result.events = parse.events;
    result.hasSeed = parse.hasSeed;
    result.seed = parse.seed;
    result.players = parse.players;
    result.hasEnd = parse.hasEnd;
    result.endTicks = parse.endTicks;
    // A cut-short last line is only a note: the script stays ok and replays without it.
    const std::string cut = cutShortNote(parse);
    if (!cut.empty()) result.note = name + ": " + cut;
    return result;
}

}  // namespace

RenderScript parseRenderScript(const std::string& name, std::string_view text) {
    return scriptOf(name, parseScript(text));
}

RenderScript readRenderScript(const std::string& path) {
    const ScriptFile file = readScriptFile(path);
    RenderScript result;
    // A file that cannot be read is reported before any parsing.
    if (!file.read) {
        result.error = "cannot read " + file.readError;
        return result;
    }
    // Messages carry the name readScriptFile reports, not the raw path.
    return scriptOf(file.name, file.script);
}
