#pragma once

#include <string>
#include <string_view>

#include "engine/text/Languages.h"

namespace vantrel {

/// What a target of an achievement or a daily mission counts, and so how its number is shown.
enum class TargetParamType {
    None = 0,
    Integer = 10,
    Float = 20,
    Meters = 30,
    Kilometers = 40,
    KilometersPerHour = 50,
    Seconds = 60,
};

/// The pieces of the descriptions of achievements and daily missions. Numbers that are stored are written with a point
/// whatever the region, so that a change of region never misreads them.
namespace TargetText {

/// The "remaining" line and the word for seconds; the daily-mission manager gives its own once it exists.
inline LocalizedText remaining{"goals.remaining"};
inline LocalizedText seconds{"goals.seconds"};

/// 0 when the text is not a whole number.
int ParseInt(std::string_view text);
/// 0 when the text is not a number.
float ParseFloat(std::string_view text);
/// The shortest text that reads back as the same number.
std::string PlainFloat(float value);

/// In the player's units, with their symbol.
std::string FormatDistance(float meters);
std::string FormatLargeDistance(float kilometers);
std::string FormatSpeed(float kmh);
std::string FormatSeconds(int seconds);
/// The line under a description that says how much is left.
std::string FormatLeftValue(std::string_view value);

}  // namespace TargetText

}  // namespace vantrel
