/*
 * Reads the numbers in target texts and writes amounts for the player. The parsers trim the text
 * and fall back to 0 instead of failing. The distance and speed formatters convert twice, from the
 * metric value to the game's units and from those to the player's, so callers pass metric values.
 */
#include "game/economy/achievements/TargetText.h"

#include <fmt/core.h>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/common/Units.h"

namespace vantrel::TargetText {

// Parsed as 64 bits and then checked against the range of `int`: " 250 " gives 250, while
// 3000000000 gives 0 instead of a wrapped number.
int ParseInt(std::string_view text) {
    const std::optional<int64_t> number = Strings::ParseInteger(Strings::Trim(text));
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : 0;
}

float ParseFloat(std::string_view text) {
    const std::optional<double> number = Strings::ParseNumber(Strings::Trim(text));
    return number ? static_cast<float>(*number) : 0.f;
}

std::string PlainFloat(float value) {
    return fmt::format("{}", value);
}

std::string FormatDistance(float meters) {
    const float units = UnitsDistance::GetDefault(UnitsDistance::GetUnitsFromMeters(meters));
    return Format::Number(units, "N0") + " " + std::string(UnitsDistance::GetDefaultSymbol());
}

std::string FormatLargeDistance(float kilometers) {
    const float units = UnitsDistance::GetDefaultLarge(UnitsDistance::GetUnitsFromKilometers(kilometers));
    return Format::Number(units, "N1") + " " + std::string(UnitsDistance::GetDefaultSymbolLarge());
}

std::string FormatSpeed(float kmh) {
    const float units = UnitsSpeed::GetDefault(UnitsSpeed::GetUnitsFromKMH(kmh));
    return Format::Number(units, "N0") + " " + std::string(UnitsSpeed::GetDefaultSymbol());
}

// Called `count` here because a parameter named `seconds` would hide the localized word.
std::string FormatSeconds(int count) {
    return fmt::format("{} {}", count, seconds.Get());
}

// Starts with a line break, so the result can be appended straight to a description.
std::string FormatLeftValue(std::string_view value) {
    return fmt::format("\n<color=#BED0FA><size=80%>{}</size></color>", remaining.Get(std::string(value)));
}

}  // namespace vantrel::TargetText
