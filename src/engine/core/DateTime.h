#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// A length of calendar time.
struct Duration {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t ticks = 0;  ///< 100 ns each.

    static Duration FromSeconds(double seconds);
    static Duration FromHours(double hours) { return FromSeconds(hours * 3600); }
    static Duration FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / (TICKS_PER_SECOND / 1000) % 1000); }

    Duration operator+(Duration other) const { return {ticks + other.ticks}; }
    Duration operator-(Duration other) const { return {ticks - other.ticks}; }
    auto operator<=>(const Duration&) const = default;
};

/// A reading of a calendar clock. It does not know its time zone. `Time` tells the present one.
struct DateTime {
    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    int64_t ticks = 0;  ///< 100 ns each, since midnight of 1 January of year 1.

    static DateTime From(const Calendar& calendar);
    /// Reads what `ToString()` writes.
    static std::optional<DateTime> Parse(std::string_view text);

    Calendar ToCalendar() const;
    /// Midnight of the same day.
    DateTime Date() const { return {ticks - ticks % Duration::TICKS_PER_DAY}; }

    /// Replaces yyyy, MM, dd, HH, mm and ss. The default pattern is the one to store.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    /// Date and time as the selected locale writes them.
    std::string ToDisplayString() const;

    DateTime operator+(Duration duration) const { return {ticks + duration.ticks}; }
    DateTime operator-(Duration duration) const { return {ticks - duration.ticks}; }
    Duration operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace vantrel
