// The address a request is counted and logged under.
#pragma once

#include <string>
#include <string_view>

// The socket's peer; behind a proxy, the last address of X-Forwarded-For, the one the proxy
// itself wrote (any before it are the client's to choose).
std::string ClientAddress(std::string_view peer, std::string_view forwardedFor, bool behindProxy);
