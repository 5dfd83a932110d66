/*
 * Turns the text targets of a daily mission into numbers. The getters demand the exact count of
 * targets and a clean parse of each, and report failure by returning false with every output set
 * to 0, so a caller never reads a stale value.
 */
#include "game/economy/daily_missions/DailyMissionConfig.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"

namespace vantrel {
namespace {

bool Parse(const std::string& text, int& value) {
    const std::optional<int64_t> number = Strings::ParseInteger(Strings::Trim(text));
    // The text is read as 64 bits and then narrowed: 3000000000 parses but does not fit an int, so
    // it counts as a failure and gives 0.
    value = number && std::in_range<int>(*number) ? static_cast<int>(*number) : 0;
    return number && std::in_range<int>(*number);
}

bool Parse(const std::string& text, float& value) {
    const std::optional<double> number = Strings::ParseNumber(Strings::Trim(text));
    value = number ? static_cast<float>(*number) : 0.f;
    return number.has_value();
}

template <class T>
bool ParseTargets(const std::vector<std::string>& targets, T& first, T& second) {
    first = second = 0;
    if (targets.size() != 2) return false;
    const bool isFirst = Parse(targets[0], first), isSecond = Parse(targets[1], second);
    if (isFirst && isSecond) return true;
    // Parse zeroes only the target that failed. With "40" and "x" the first would still hold 40,
    // so both are cleared.
    first = second = 0;
    return false;
}

}  // namespace

void DailyMissionConfig::Describe(Fields& fields) {
    fields("ident", ident);
    fields("reward", reward);
    fields("targets", targets);
}

bool DailyMissionConfig::GetTarget(int& value) const {
    value = 0;
    return targets.size() == 1 && Parse(targets[0], value);
}

bool DailyMissionConfig::GetTarget(float& value) const {
    value = 0;
    return targets.size() == 1 && Parse(targets[0], value);
}

bool DailyMissionConfig::GetTargets(int& first, int& second) const {
    return ParseTargets(targets, first, second);
}

bool DailyMissionConfig::GetTargets(float& first, float& second) const {
    return ParseTargets(targets, first, second);
}

}  // namespace vantrel
