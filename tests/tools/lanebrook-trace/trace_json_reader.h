// A small JSON reader for the tests of lanebrook-trace: enough for its output lines, keeping
// the order of an object's keys so that the tests can check it.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct JsonValue {
    enum class Kind { Number, String, Array, Object } kind = Kind::Number;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;                            // array elements
    std::vector<std::pair<std::string, JsonValue>> members;  // object, in file order

    // Linear search in file order, so with duplicate keys the first one wins. A missing key throws
    // instead of giving a default, so a test that reads it fails at once.
    const JsonValue& operator[](const std::string& key) const {
        for (const auto& member : members)
            if (member.first == key) return member.second;
        throw std::runtime_error("no key " + key);
    }
    // at() throws std::out_of_range for a bad index, and for any index on a value that is not an
    // array, whose items are empty.
    const JsonValue& operator[](size_t index) const { return items.at(index); }
    std::vector<std::string> keys() const {
        std::vector<std::string> names;
        for (const auto& member : members) names.push_back(member.first);
        return names;
    }
};

class JsonReader {
public:
    // Throws std::runtime_error on anything that is not one whole JSON value.
    static JsonValue parse(const std::string& text) {
        JsonReader reader(text);
        JsonValue value = reader.value();
        reader.skipSpace();
        if (reader.at_ != text.size()) reader.fail("trailing text");
        return value;
    }

private:
    explicit JsonReader(const std::string& text) : text_(text) {}

    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(std::string(what) + " at offset " + std::to_string(at_));
    }
    // Only space and newline are skipped, so a tab or carriage return anywhere outside a string
    // fails the parse.
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n')) ++at_;
    }
    void expect(char c) {
        skipSpace();
        if (at_ >= text_.size() || text_[at_] != c) fail("unexpected character");
        ++at_;
    }
    bool take(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Takes the raw bytes up to the next quote and decodes no escapes, so the text comes back
    // exactly as written.
    std::string string() {
        expect('"');
        const size_t end = text_.find('"', at_);
        if (end == std::string::npos) fail("unterminated string");
        std::string s = text_.substr(at_, end - at_);
        at_ = end + 1;
        return s;
    }
    JsonValue value() {
        skipSpace();
        if (at_ >= text_.size()) fail("missing value");
        JsonValue v;
        const char c = text_[at_];
        if (c == '{') {
            v.kind = JsonValue::Kind::Object;
            ++at_;
            // An empty object is handled first, because the loop below reads a key before it looks
            // for any separator.
            if (take('}')) return v;
            do {
                std::string key = string();
                expect(':');
                v.members.emplace_back(std::move(key), value());
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            v.kind = JsonValue::Kind::Array;
            ++at_;
            if (take(']')) return v;
            do v.items.push_back(value());
            while (take(','));
            expect(']');
        } else if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.text = string();
        } else {
            // Anything else is read as a number. strtod sets end just past what it consumed, and
            // that span becomes both the text and the advance. For "12," the number is 12, the
            // text is "12" and at_ moves by 2. With no digits the text is empty and the parse
            // fails.
            const char* start = text_.c_str() + at_;
            char* end = nullptr;
            v.number = std::strtod(start, &end);
            v.text.assign(start, static_cast<size_t>(end - start));
            // JSON numbers only: strtod would also take "inf", "nan" and hex.
            if (v.text.empty() || v.text.find_first_not_of("-+0123456789.eE") != std::string::npos)
                fail("bad number");
            at_ += static_cast<size_t>(end - start);
        }
        return v;
    }

    // Held by reference: the reader lives only inside parse, while the caller's string is still
    // alive.
    const std::string& text_;
    size_t at_ = 0;
};
