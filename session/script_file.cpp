// Reading a script.
#include "session/script_file.h"

#include <unistd.h>

#include "files/printable.h"
#include "files/read_file.h"

ScriptFile readScriptFile(const std::string& path, bool emptyIsStandardInput) {
    ScriptFile file;
    // A path of "-" always reads standard input; an empty path does so only when the caller passes
    // emptyIsStandardInput, so a tool can read standard input when given no path.
    const bool standardInput = path == "-" || (emptyIsStandardInput && path.empty());
    std::string text;
    files::ReadError failure;
    file.read = standardInput ? files::readStream(STDIN_FILENO, "standard input", kMaxScriptBytes,
                                                  text, failure)
                              : files::readFile(path, kMaxScriptBytes, text, failure);
    file.name = standardInput ? "standard input" : files::printable(path);
    // After a failed read, `script` stays default-built, with ok false and no error text, so
    // callers must check `read` before looking at `script`.
    if (!file.read) {
        file.readError = failure.text();
        return file;
    }
    file.script = parseScript(text);
    return file;
}
