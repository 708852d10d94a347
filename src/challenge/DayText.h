// UTC days as the board names them: "YYYY-MM-DD".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

std::string DayText(std::chrono::sys_days day);
// Nothing unless the text is exactly "YYYY-MM-DD" and names a day of the calendar.
std::optional<std::chrono::sys_days> ParseDayText(std::string_view text);
