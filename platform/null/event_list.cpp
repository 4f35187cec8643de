// Reading the null backend's list of events.
#include "platform/null/event_list.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/stderr_note.h"

namespace {

// Reads one word and sets `down` only for "down"; a missing word reads as empty, so the result is
// false and the line is refused.
bool readDown(std::istringstream& in, bool& down) {
    std::string word;
    in >> word;
    down = word == "down";
    return word == "down" || word == "up";
}

bool parseKey(std::istringstream& in, PlatformEvent& e) {
    std::string code;
    in >> code;
    char* end = nullptr;
    // Base 0 takes decimal or 0x hex, so "0x1B" gives 27. The empty check is needed because an
    // empty word leaves `end` on its terminating nul and would pass the next test.
    const long value = std::strtol(code.c_str(), &end, 0);
    if (code.empty() || *end != '\0' || value <= 0 || value >= 256) return false;
    e.type = PlatformEventType::Key;
    e.key.virtualKey = static_cast<int>(value);
    if (!readDown(in, e.key.down)) return false;
    std::string kind;
    // The fourth word is optional; when present it must be exactly "sys", and without it `system`
    // keeps its default of false.
    if (in >> kind) {
        if (kind != "sys") return false;
        e.key.system = true;
    }
    return true;
}

bool parseButton(std::istringstream& in, PlatformEvent& e) {
    std::string which;
    in >> which;
    if (which != "left" && which != "right") return false;
    e.type = PlatformEventType::Button;
    e.button.button = which == "left" ? PointerButton::Left : PointerButton::Right;
    return readDown(in, e.button.down);
}

bool parseLine(const std::string& line, ScriptedEvent& out) {
    std::istringstream in(line);
    std::string kind;
    // The delay comes before the kind, and a negative delay refuses the line.
    if (!(in >> out.delayMs >> kind) || out.delayMs < 0) return false;
    PlatformEvent& e = out.event;
    bool ok = false;
    if (kind == "key") {
        ok = parseKey(in, e);
    } else if (kind == "button") {
        ok = parseButton(in, e);
    } else if (kind == "motion") {
        e.type = PlatformEventType::PointerMotion;
        ok = static_cast<bool>(in >> e.motion.dx >> e.motion.dy);
    } else if (kind == "close") {
        e.type = PlatformEventType::Close;
        ok = true;
    } else if (kind == "pause") {
        out.pause = true;
        ok = true;
    } else if (kind == "quit") {
        e.type = PlatformEventType::Quit;
        ok = static_cast<bool>(in >> e.quit.exitCode);
    }
    // An unknown kind leaves `ok` false, and any word left over refuses the line, so "100 close
    // now" fails.
    std::string rest;
    return ok && !(in >> rest);
}

}  // namespace

bool parseEventList(const std::string& text, std::vector<ScriptedEvent>& events,
                    std::string& error) {
    events.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Everything from the first '#' is dropped. Lines holding only spaces, tabs or carriage
        // returns are skipped but still counted, so the number in `error` matches the file.
        const std::string content = line.substr(0, line.find('#'));
        if (content.find_first_not_of(" \t\r") == std::string::npos) continue;
        ScriptedEvent event;
        if (!parseLine(content, event)) {
            // Quotes the whole line as written, comment included.
            error = "line " + std::to_string(number) + ": \"" + line + "\"";
            return false;
        }
        events.push_back(event);
    }
    return true;
}

bool loadEventListFromEnvironment() {
    const char* path = std::getenv("LANEBROOK_NULL_EVENTS");
    if (path == nullptr || *path == '\0') return true;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<ScriptedEvent> events;
    // Stays as the message when the file cannot be opened or read; parseEventList overwrites it on
    // a parse failure.
    std::string error = "cannot be read";
    if (!file || !parseEventList(text.str(), events, error)) {
        noteOnStderr(std::string("the event list ") + path + ": " + error);
        return false;
    }
    // Reached only on success, so a bad file leaves the backend's script unchanged.
    setScriptedEvents(events);
    return true;
}
