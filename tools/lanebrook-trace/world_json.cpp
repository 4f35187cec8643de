// Writes the controls' settings, the ball and the ten pins as one JSON object on one line.
#include "tools/lanebrook-trace/world_json.h"

#include <cmath>
#include <cstdio>

#include "play/control_state.h"
#include "sim/world.h"

namespace {

void appendNumber(std::string& out, double value, const char* format) {
    if (std::isnan(value)) {
        out += "\"nan\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        char text[40];
        std::snprintf(text, sizeof text, format, value);
        out += text;
    }
}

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
    void number(const char* name, float value) { appendNumber(key(name), value, "%.9g"); }
    void integer(const char* name, long long value) { key(name) += std::to_string(value); }
    void quaternion(const char* name, const Quaternion& q) { appendQuaternion(key(name), q); }

    static void appendQuaternion(std::string& out, const Quaternion& q) {
        out += '[';
        appendNumber(out, q.w, "%.17g");
        out += ", ";
        appendNumber(out, q.x, "%.17g");
        out += ", ";
        appendNumber(out, q.y, "%.17g");
        out += ", ";
        appendNumber(out, q.z, "%.17g");
        out += ']';
    }

private:
    std::string& out_;
    bool first_ = true;
};

void appendBall(std::string& out) {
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

void appendPin(std::string& out, const PinState& pin) {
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
    std::string& spheres = o.key("sphere");
    spheres += '[';
    for (int k = 0; k < kSpheresPerPin; ++k) {
        if (k > 0) spheres += ", ";
        JsonObject::appendQuaternion(spheres, pin.sphere[k]);
    }
    spheres += ']';
}

}  // namespace

void formatWorldJson(std::string& out) {
    out.clear();
    {
        JsonObject o(out);
        o.integer("tick", controlState.tickCount);
        o.integer("stepDivisor", controlState.stepDivisor);
        o.number("cameraPitch", controlState.cameraPitch);
        o.integer("showCollisionSpheres", controlState.showCollisionSpheres);
        appendBall(o.key("ball"));
        std::string& pinList = o.key("pins");
        pinList += '[';
        for (int i = 0; i < kPinCount; ++i) {
            if (i > 0) pinList += ", ";
            appendPin(pinList, pins[i]);
        }
        pinList += ']';
    }
    out += '\n';
}
