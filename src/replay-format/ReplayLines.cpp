// Writing replay lines in the form ParseReplay reads.
#include "replay-format/ReplayLines.h"

#include "platform/Kit.h"
#include "replay-format/DigestText.h"
#include "replay-format/KeyScript.h"
#include "replay-format/ReplayFile.h"

std::string ReplayHeaderLines(std::string_view gameVersion, std::string_view recordedAt) {
    std::string text = "vorblex replay " + std::to_string(ReplayFormatVersion) + "\n";
    text += "# version " + std::string(gameVersion) + "\n";
    text += "# recorded " + std::string(recordedAt) + "\n";
    return text;
}

std::string KeyLine(int frame, const std::uint8_t* keys) {
    std::string line = std::to_string(frame);
    for (int code = 0; code < KeyCount; ++code) {
        if (keys[code] == 1) line += " " + KeyNameOf(code);
    }
    return line + "\n";
}

std::string DrawsLine(const std::vector<int>& draws) {
    std::string line = "random";
    for (const int value : draws) line += " " + std::to_string(value);
    return line + "\n";
}

std::string CheckLine(int frame, std::uint64_t digest) {
    return "check " + std::to_string(frame) + " " + DigestText(digest) + "\n";
}

std::string EndLine(int frame, std::uint64_t digest) {
    return "end " + std::to_string(frame) + " " + DigestText(digest) + "\n";
}
