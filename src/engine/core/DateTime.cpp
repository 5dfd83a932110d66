/*
 * Converts between ticks, calendar readings and text. `From` and `ToCalendar` count days from the
 * same first day, so they undo each other, and `Parse` relies on that: it writes its result out
 * again and compares it with the input.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace vantrel {
namespace {

constexpr std::chrono::sys_days FIRST_DAY = std::chrono::year(1) / 1 / 1;

}  // namespace

Duration Duration::FromSeconds(double seconds) {
    // Rounds to the nearest tick, as cutting off would lose one whenever the product lands just
    // below a whole number.
    return {std::llround(seconds * TICKS_PER_SECOND)};
}

DateTime DateTime::From(const Calendar& calendar) {
    const std::chrono::sys_days day = std::chrono::year(calendar.year) / calendar.month / calendar.day;
    // 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723 seconds.
    const int64_t seconds = (calendar.hour * 60 + calendar.minute) * 60 + calendar.second;
    return {(day - FIRST_DAY).count() * Duration::TICKS_PER_DAY + seconds * Duration::TICKS_PER_SECOND};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Calendar c;
    const int found = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &c.year, &c.month, &c.day,
                                  &c.hour, &c.minute, &c.second);
    // The month has to be checked before `From`, because only a day too large carries over
    // predictably into the next month.
    if (found != 6 || c.year < 1 || c.month < 1 || c.month > 12) return std::nullopt;

    // A day or an hour out of range would come back as another text.
    const DateTime parsed = From(c);
    // "2023-02-31 00:00:00" becomes 3 March and is refused. So are missing zeros and trailing
    // text, which `sscanf` lets through.
    return parsed.ToString() == text ? std::optional(parsed) : std::nullopt;
}

DateTime::Calendar DateTime::ToCalendar() const {
    const Duration elapsed{ticks};
    const std::chrono::year_month_day date = FIRST_DAY + std::chrono::days(elapsed.Days());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            elapsed.Hours(),
            elapsed.Minutes(),
            elapsed.Seconds()};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Calendar c = ToCalendar();
    const std::pair<std::string_view, int> places[] = {{"yyyy", c.year}, {"MM", c.month},  {"dd", c.day},
                                                       {"HH", c.hour},   {"mm", c.minute}, {"ss", c.second}};
    std::string text(pattern);
    for (const auto& [place, number] : places) {
        // The length of the place is the width, so year 7 gives "0007" and month 7 gives "07".
        // Letters in the pattern that happen to spell a place are replaced too.
        text = Strings::Replace(text, place, fmt::format("{:0{}}", number, place.size()));
    }
    return text;
}

std::string DateTime::ToDisplayString() const {
    return ToString(Locale::Selected().datePattern + " HH:mm:ss");
}

}  // namespace vantrel
