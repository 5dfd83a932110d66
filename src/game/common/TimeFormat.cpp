/*
 * Splits a time in seconds once, in ClockReading, and prints the parts in the layouts that the
 * screens use. Durations come split already and show their two largest parts.
 */
#include "game/common/TimeFormat.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/math/Math.h"

namespace vantrel {

namespace {

// For 83.5 s it holds 1 minute, 23 seconds and a fraction of 0.5.
struct ClockReading {
    explicit ClockReading(float time) {
        // Truncating first leaves RoundToInt nothing to round up: 59.9999 gives 59.
        const int whole = RoundToInt(std::trunc(time));
        minutes = whole / 60;
        seconds = whole % 60;
        // Infinity minus itself is not a number and could not be cast to int by the callers.
        fraction = std::isfinite(time) ? time - std::trunc(time) : 0;
    }

    int minutes;
    int seconds;
    float fraction;  ///< Of a second.
};

}  // namespace

std::string FormatUtil::FormatTime(float seconds) {
    const ClockReading time(seconds);
    return Format::Text("{0:0}:{1:00}.{2:000}", time.minutes, time.seconds, static_cast<int>(time.fraction * 1000));
}

std::string FormatUtil::FormatShortTime(float seconds) {
    const ClockReading time(seconds);
    return Format::Text("{0:0}:{1:00}", time.minutes, time.seconds);
}

std::string TimeUtil::FormatTime(float seconds) {
    const ClockReading time(seconds);
    return Format::Text("{0:00}:{1:00}.{2:0}", time.minutes, time.seconds, static_cast<int>(time.fraction * 10));
}

std::string TimeUtil::FormatTriggerTime(Duration remaining) {
    if (remaining.Hours() > 0) return Format::Text("{0}h {1}m", remaining.Hours(), remaining.Minutes());
    return Format::Text("{0}m {1}s", remaining.Minutes(), remaining.Seconds());
}

}  // namespace vantrel
