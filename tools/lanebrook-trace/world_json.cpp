// Writes the controls' settings, the ball and the ten pins as one JSON object on one line.
#include "tools/lanebrook-trace/world_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sim/world.h"

namespace {

// Floats print with 9 significant digits and doubles with 17, enough to read each back to the
// bit. to_chars writes what printf's "%.9g" / "%.17g" would, at a fraction of the cost (a line
// every tick spent most of its time in printf).
constexpr int kFloatDigits = 9;
constexpr int kDoubleDigits = 17;

// JSON has no literal for NaN or infinity, so they are written as the quoted strings the header
// names. to_chars in general format with a precision gives %g's text.
void appendNumber(std::string& out, double value, int significantDigits) {
    if (std::isnan(value)) {
        out += "\"nan\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        // Forty bytes fit 17 significant digits with sign, point and exponent.
        char text[40];
#if defined(__cpp_lib_to_chars)
        const std::to_chars_result end = std::to_chars(
            text, text + sizeof text, value, std::chars_format::general, significantDigits);
        out.append(text, end.ptr);
#else  // a C++ library without floating-point to_chars (Emscripten's): printf's same text
        // snprintf's return value is the length written, which stays within the buffer for the
        // same reason.
        out.append(text, static_cast<size_t>(std::snprintf(text, sizeof text, "%.*g",
                                                           significantDigits, value)));
#endif
    }
}

// Twenty-four bytes hold any long long, sign included.
void appendInteger(std::string& out, long long value) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Opens the object's brace in its constructor and closes it in its destructor, so the brace closes
// where the object leaves scope. key() writes the separating ", " for every key after the first,
// then returns the output itself so that a nested value is written right after its key.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonObject() { out_ += '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    std::string& key(const char* name) {
        if (!first_) out_ += ", ";
        first_ = false;
        out_ += '"';
        out_ += name;
        out_ += "\": ";
        return out_;
    }
    // The float is widened to double but printed with 9 digits, which is enough to read the float
    // back exactly.
    void number(const char* name, float value) { appendNumber(key(name), value, kFloatDigits); }
    void integer(const char* name, long long value) { appendInteger(key(name), value); }
    void quaternion(const char* name, const Quaternion& q) { appendQuaternion(key(name), q); }

    static void appendQuaternion(std::string& out, const Quaternion& q) {
        out += '[';
        appendNumber(out, q.w, kDoubleDigits);
        out += ", ";
        appendNumber(out, q.x, kDoubleDigits);
        out += ", ";
        appendNumber(out, q.y, kDoubleDigits);
        out += ", ";
        appendNumber(out, q.z, kDoubleDigits);
        out += ']';
    }

private:
    std::string& out_;
    bool first_ = true;
};

void appendBall(std::string& out, const BallState& ball) {
    JsonObject o(out);
    o.number("x", ball.x);
    o.number("y", ball.y);
    o.number("z", ball.z);
    o.integer("phase", ball.phase);
    o.integer("live", ball.live);
    o.number("dropSpeed", ball.dropSpeed);
    o.quaternion("orientation", ball.orientation);
    o.number("vx", ball.vx);
    o.number("vz", ball.vz);
    o.integer("gutter", ball.gutter);
    o.integer("atBackWall", ball.atBackWall);
    o.number("gutterTilt", ball.gutterTilt);
}

void formatPin(std::string& out, const PinState& pin) {
    JsonObject o(out);
    o.number("x", pin.x);
    o.number("z", pin.z);
    o.number("y", pin.y);
    o.number("vx", pin.vx);
    o.number("vz", pin.vz);
    o.integer("offDeck", pin.offDeck);
    o.integer("fall", pin.fall);
    o.number("dropSpeed", pin.dropSpeed);
    o.integer("yaw", pin.yaw);
    o.integer("active", pin.active);
    o.number("drop", pin.drop);
    o.number("tiltX", pin.tiltX);
    o.number("tiltZ", pin.tiltZ);
    o.number("tiltRateX", pin.tiltRateX);
    o.number("tiltRateZ", pin.tiltRateZ);
    o.integer("touched", pin.touched);
    o.number("lift", pin.lift);
    o.quaternion("orientation", pin.orientation);
    // The array of sphere quaternions is written through the key's returned string, with its own
    // commas.
    std::string& spheres = o.key("sphere");
    spheres += '[';
    for (int k = 0; k < kSpheresPerPin; ++k) {
        if (k > 0) spheres += ", ";
        JsonObject::appendQuaternion(spheres, pin.sphere[k]);
    }
    spheres += ']';
}

}  // namespace

// Slot i belongs to pin position i. Its text is rebuilt only when the slot is empty or the pin's
// bytes differ from the copy kept with it; otherwise the kept text is appended as it is.
void GameJson::appendPin(std::string& out, const PinState& pin, int i) {
    PinText& cached = pinTexts_[i];
    if (!cached.made || std::memcmp(&cached.from, &pin, sizeof(PinState)) != 0) {
        std::memcpy(&cached.from, &pin, sizeof(PinState));
        cached.text.clear();
        formatPin(cached.text, pin);
        cached.made = true;
    }
    out += cached.text;
}

// The inner scope ends before the newline is added, so ~JsonObject appends the closing brace first
// and the line ends "}\n".
void GameJson::format(const Game& game, std::string& out) {
    out.clear();
    {
        JsonObject o(out);
        o.integer("tick", game.tickCount);
        o.integer("stepDivisor", game.stepDivisor);
        o.number("cameraPitch", game.cameraPitch);
        o.integer("showCollisionSpheres", game.showCollisionSpheres);
        appendBall(o.key("ball"), game.world.ball);
        std::string& pinList = o.key("pins");
        pinList += '[';
        for (int i = 0; i < kPinCount; ++i) {
            if (i > 0) pinList += ", ";
            appendPin(pinList, game.world.pins[i], i);
        }
        pinList += ']';
    }
    out += '\n';
}
