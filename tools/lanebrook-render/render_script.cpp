// Reading and checking lanebrook-render's script.
#include "tools/lanebrook-render/render_script.h"

#include <unistd.h>

#include "files/printable.h"
#include "files/read_file.h"

RenderScript parseRenderScript(const std::string& name, std::string_view text) {
    const ScriptParse parse = parseTraceScript(text);
    RenderScript result;
    if (!parse.ok) {
        result.error = name + ": " + parse.error;
        return result;
    }
    result.ok = true;
    result.events = parse.events;
    result.hasSeed = parse.hasSeed;
    result.seed = parse.seed;
    result.hasEnd = parse.hasEnd;
    result.endTicks = parse.endTicks;
    const std::string cut = cutShortNote(parse);
    if (!cut.empty()) result.note = name + ": " + cut;
    return result;
}

RenderScript readRenderScript(const std::string& path) {
    std::string text;
    files::ReadError failure;
    const bool standardInput = path == "-";
    const bool read = standardInput ? files::readStream(STDIN_FILENO, "standard input",
                                                        kMaxTraceScriptBytes, text, failure)
                                    : files::readFile(path, kMaxTraceScriptBytes, text, failure);
    if (!read) {
        RenderScript result;
        result.error = "cannot read " + failure.text();
        return result;
    }
    return parseRenderScript(standardInput ? "standard input" : files::printable(path), text);
}
