// Reading and checking lanebrook-render's script.
#include "tools/lanebrook-render/render_script.h"

#include <unistd.h>

#include <algorithm>

#include "files/printable.h"
#include "files/read_file.h"

namespace {

// The number of the line that holds byte `at` of `text`.
uint64_t lineOf(std::string_view text, size_t at) {
    return 1 + static_cast<uint64_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

RenderScript refused(const std::string& name, uint64_t line, const std::string& fault) {
    RenderScript result;
    result.error = name + ": line " + std::to_string(line) + ": " + fault;
    return result;
}

}  // namespace

RenderScript parseRenderScript(const std::string& name, std::string_view text) {
    // A script with nothing to replay still has a line (a comment): an empty file is cut short.
    if (text.empty()) return refused(name, 1, "empty: the script looks cut short");
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        return refused(name, lineOf(text, nul), "a NUL byte: binary data, not a script");
    const ScriptParse parse = parseTraceScript(text);
    if (!parse.ok) {
        RenderScript result;
        result.error = name + ": " + parse.error;
        return result;
    }
    if (!text.empty() && text.back() != '\n') {
        return refused(name, lineOf(text, text.size() - 1),
                       "no newline at its end: the script looks cut short");
    }
    RenderScript result;
    result.ok = true;
    result.events = parse.events;
    result.hasSeed = parse.hasSeed;
    result.seed = parse.seed;
    result.hasEnd = parse.hasEnd;
    result.endTicks = parse.endTicks;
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
