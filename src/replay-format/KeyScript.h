// Key scripts: "FRAME KEY KEY ..." lines saying which keys are down from that frame on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "replay-format/KeyNames.h"
#include "replay-format/KeyTimeline.h"

struct KeyScriptError {
    int line = 0;
    std::string message;
};

// Parses a whole script; on failure returns false and says where in error.
bool ParseKeyScript(std::string_view text, KeyTimeline& changes, KeyScriptError& error);
