// Counted with the calendar of <chrono>, without the C library's time functions or time zones.
#include "challenge/DayText.h"

#include <cstdio>

namespace {

// Converts between days and fixed-width text, with the calendar types doing the month lengths and
// leap years. ParseDayText checks the length and dashes first, so Digits gets two or four
// characters and its sum cannot overflow; an empty text would give 0.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string DayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::sys_days> ParseDayText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = Digits(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Digits alone do not make a date: "2023-02-29" gets this far and is refused here, as is month
    // 00 or 13.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
}
