/*
 * Describes the achievement catalogue's fields and builds the text shown for one achievement.
 * GetLocalizedDescription turns each target into an argument for the localised template and, when
 * given the player's metric, appends a line made from it. Targets stay strings and are parsed at
 * each use, where a malformed one quietly becomes 0, so OnLoaded reports those once in advance.
 */
#include "game/economy/achievements/AchievementData.h"

#include "engine/content/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace vantrel {

REGISTER_TYPE(AchievementData);
REGISTER_TYPE(AchievementInventory);

void AchievementData::Param::Describe(Fields& fields) {
    fields("comments", comments);
    fields("type", type);
    fields("value", value);
}

void AchievementData::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("associatedLogicTypeName", associatedLogicTypeName);
    fields("localizedDescription", localizedDescription, Required);
    fields("reward", reward);
    fields("platformId", platformId);
    fields("platformLocalizedName", platformLocalizedName);
    fields("platformPoints", platformPoints);
    fields("platformHidden", platformHidden);
    fields("platformIsIncremental", platformIsIncremental);
    fields("targetParams", targetParams);
}

void AchievementData::OnLoaded() {
    for (const Param& param : targetParams) {
        if (param.type != Param::ParamType::None && !Strings::ParseNumber(Strings::Trim(param.value)))
            Log::Warning("Achievement '{}': the target '{}' is not a number and counts as 0", ident, param.value);
    }
}

std::string AchievementData::GetLocalizedDescription(std::string_view progressValue) const {
    if (targetParams.empty()) return localizedDescription.Get();
    using Type = Param::ParamType;
    // Starts as the raw metric and is replaced by the remainder where one applies. With several
    // targets, the last replacement stands.
    std::string progress(progressValue);
    std::vector<Format::Argument> arguments;
    // Each pass adds exactly one argument, an empty one for a type without a case, so that the
    // arguments keep the positions of their targets.
    for (const Param& param : targetParams) {
        const float target = param.GetFloatValue();
        const float reached = TargetText::ParseFloat(progressValue);
        // Text that does not parse reads as 0, which would pass for a metric below the target, so
        // parsing is tested separately.
        const bool isBelow = !progressValue.empty() && Strings::ParseNumber(Strings::Trim(progressValue)).has_value() &&
                             reached < target;
        switch (param.type) {
            case Type::Integer: {
                const int whole = param.GetIntValue();
                arguments.emplace_back(whole);
                const std::optional<int64_t> p = Strings::ParseInteger(Strings::Trim(progressValue));
                // A target of 50 with 20 reached leaves 30.
                if (p && *p >= 1 && *p < whole) progress = std::to_string(whole - *p);
                break;
            }
            case Type::Float:
                arguments.emplace_back(target);
                // The metric must be in the target's own unit, here and for the distances below,
                // because the two are subtracted directly: 10 less 7.5 leaves 2.5.
                if (isBelow && reached > 0) progress = TargetText::PlainFloat(target - reached);
                break;
            case Type::Meters:
                arguments.emplace_back(TargetText::FormatDistance(target));
                if (isBelow && reached > 0) progress = TargetText::FormatDistance(target - reached);
                break;
            case Type::Kilometers:
                arguments.emplace_back(TargetText::FormatLargeDistance(target));
                if (isBelow && reached > 0) progress = TargetText::FormatLargeDistance(target - reached);
                break;
            case Type::KilometersPerHour: arguments.emplace_back(TargetText::FormatSpeed(target)); break;
            case Type::Seconds: arguments.emplace_back(TargetText::FormatSeconds(param.GetIntValue())); break;
            default: arguments.emplace_back(std::string()); break;
        }
    }
    std::string text = Format::Fill(localizedDescription.Get(), arguments);
    // An empty metric stays empty through the loop, so a caller that passes none gets the
    // description alone.
    if (!progress.empty()) text += TargetText::FormatLeftValue(progress);
    return text;
}

const AchievementInventory& AchievementInventory::instance() {
    return Assets::Catalogue<AchievementInventory>("AchievementInventory");
}

}  // namespace vantrel
