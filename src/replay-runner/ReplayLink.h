// vorblex-replay --link FILE [--page URL]: the link that opens a replay file in the page.
#pragma once

#include <optional>
#include <string>

// Prints the fragment "#replay=..." (with a page, the page's whole address ending in it) and
// returns 0; for a file that cannot be read or is not a replay, says why on stderr and returns
// the status --replay gives it.
int PrintReplayLink(const std::string& path, const std::optional<std::string>& pageUrl);
