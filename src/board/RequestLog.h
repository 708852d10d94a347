// One line on stderr per request: time, address, method, path, status, milliseconds. Whatever
// the client sent is escaped, so no request can forge a line or reach the terminal raw.
#pragma once

#include <string>
#include <string_view>

std::string RequestLogLine(std::string_view time, std::string_view address, std::string_view method,
                           std::string_view path, int status, long long milliseconds);
// The time now, UTC, to the millisecond: 2026-12-16T20:30:00.123Z.
std::string LogTimeNow();
// The same to the second, as games are dated.
std::string DateNow();
