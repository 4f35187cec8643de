// Text from files and command lines made safe to print: no terminal control bytes, bounded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// text with every control byte, DEL and non-ASCII byte written as \xNN; at most maxBytes of
// text are kept, and "..." marks a cut.
std::string printable(std::string_view text, size_t maxBytes = std::string_view::npos);

}  // namespace files
