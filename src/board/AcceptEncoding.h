// What a client's Accept-Encoding header lets the board send: the page's files are kept
// compressed beside the plain ones, and sent so to a browser that takes them.
#pragma once

#include <string_view>

// Whether the header's list takes gzip: named, or "*", without a weight of zero.
bool AcceptsGzip(std::string_view acceptEncoding);
