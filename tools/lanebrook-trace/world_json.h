// The world state as one JSON line, the output format of lanebrook-trace.
//
// float32 fields with %.9g and doubles with %.17g (both round-trip exactly), integers as
// integers, non-finite values as the strings "nan", "inf" and "-inf".
#pragma once

#include <string>

// Replaces `out` with the line for the current controls, ball and pins (newline included).
void formatWorldJson(std::string& out);
