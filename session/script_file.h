// A script read from its file, or from standard input, and parsed whole.
#pragma once

#include <string>

#include "session/script.h"

struct ScriptFile {
    bool read = false;  // false: `readError` names the file and says why
    std::string readError;
    std::string name;    // the path as a message shows it, or "standard input"
    ScriptParse script;  // when read; script.ok false: script.error says "line N: ..."
};

// "-" (and, where `emptyIsStandardInput`, "") reads standard input, cut off past
// kMaxScriptBytes; a named script must be a regular file within the limit.
ScriptFile readScriptFile(const std::string& path, bool emptyIsStandardInput = false);
