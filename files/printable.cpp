// Escaping and cutting text before it reaches a terminal.
#include "files/printable.h"

namespace files {

std::string printable(std::string_view text, size_t maxBytes) {
    // The cut counts input bytes before escaping, so the output can reach four times maxBytes plus
    // "...".
    const bool cut = text.size() > maxBytes;
    if (cut) text = text.substr(0, maxBytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Printable ASCII, backslash included, passes through unchanged.
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += "\\x";
            // High nibble first: the byte 0x1b becomes "\x1b".
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace files
