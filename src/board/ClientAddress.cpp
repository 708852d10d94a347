// A proxy appends the address it took the connection from to whatever the client sent.
#include "board/ClientAddress.h"

#include <algorithm>

std::string ClientAddress(std::string_view peer, std::string_view forwardedFor, bool behindProxy) {
    if (!behindProxy || forwardedFor.empty()) return std::string(peer);
    const std::size_t comma = forwardedFor.rfind(',');
    std::string_view last =
        comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
    last.remove_prefix(std::min(last.size(), last.find_first_not_of(' ')));
    return std::string(last);
}
