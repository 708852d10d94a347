// vorblex-replay --link FILE [--page URL]: the link that opens a replay file in the page; and
// vorblex-replay --read-link FILE: the replay file a link holds.
#pragma once

#include <optional>
#include <string>

// Prints the fragment "#replay=..." (with a page, the page's whole address ending in it) and
// returns 0; for a file that cannot be read or is not a replay, says why on stderr and returns
// the status --replay gives it.
int PrintReplayLink(const std::string& path, const std::optional<std::string>& pageUrl);

// Prints the replay file held by the link in the file at path (a page's whole address, or its
// fragment alone), as the page reads it, and returns 0; for a file that cannot be read or a
// link that holds no replay, says why on stderr and returns 2.
int PrintLinkedReplay(const std::string& path);
