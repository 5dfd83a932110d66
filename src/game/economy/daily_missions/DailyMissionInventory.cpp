/*
 * Describes the catalogue of daily missions, draws random targets and builds the text the player
 * reads. GetLocalizedDescription walks the parameters of a kind and the targets of a saved mission
 * side by side, turns each target into an argument in the unit of its type, and adds what is left
 * when stored progress lies between zero and the target.
 */
#include "game/economy/daily_missions/DailyMissionInventory.h"

#include <cmath>

#include "engine/content/Assets.h"
#include "engine/core/Format.h"
#include "engine/math/Random.h"

namespace vantrel {

REGISTER_TYPE(DailyMissionData);
REGISTER_TYPE(DailyMissionInventory);

void DailyMissionData::Param::RandomValue::Describe(Fields& fields) {
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("interval", interval);
}

float DailyMissionData::Param::RandomValue::GetRandomValue() const {
    // The cast drops a partial step, and the upper bound of the draw is exclusive. From 0 to 10 by
    // 4 there are 2 steps, so k is 0 or 1 and the result 0 or 4. An interval of 0 or a span
    // shorter than two intervals gives minValue, and the test also avoids a division by zero.
    const int steps = interval > 0 ? static_cast<int>((maxValue - minValue) / interval) : 0;
    const int k = steps > 1 ? Random::Shared().Integer(0, steps) : 0;
    return minValue + interval * static_cast<float>(k);
}

void DailyMissionData::Param::Describe(Fields& fields) {
    fields("comments", comments);
    fields("type", type);
    fields("saveProgress", saveProgress);
    fields("randomValue", randomValue);
}

void DailyMissionData::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("isRandomizable", isRandomizable);
    fields("localizedDescription", localizedDescription, Required);
    fields("targetParams", targetParams);
}

std::string DailyMissionData::GetLocalizedDescription(const SaveDailyMission::Progress& progress) const {
    // Targets are matched to parameters by index, so a differing count returns the text with its
    // places unfilled rather than reading past the end.
    if (targetParams.empty() || !progress.config || progress.config->targets.size() != targetParams.size())
        return localizedDescription.Get();
    using Type = Param::ParamType;
    std::vector<Format::Argument> arguments;
    std::string remaining;
    for (size_t i = 0; i < targetParams.size(); ++i) {
        const Param& param = targetParams[i];
        const std::string& text = progress.config->targets[i];
        const float target = TargetText::ParseFloat(text);
        float reached = 0;
        if (param.saveProgress) {
            // Integer progress is read through the int overload and everything else through the
            // float one; a failed integer read leaves `reached` at 0.
            if (param.type == Type::Integer) {
                int whole = 0;
                if (progress.GetProgress(whole)) reached = static_cast<float>(whole);
            } else {
                progress.GetProgress(reached);
            }
        }
        // With a target of 10, progress of 4 leaves 6. Progress of 0 or of 10 shows no remainder.
        const bool isLeft = param.saveProgress && reached > 0 && reached < target;
        // There is one remainder for the whole text, so the last parameter that has something left
        // sets it. Speeds and seconds never do.
        switch (param.type) {
            case Type::Integer:
                arguments.emplace_back(TargetText::ParseInt(text));
                if (isLeft) remaining = std::to_string(TargetText::ParseInt(text) - static_cast<int>(reached));
                break;
            case Type::Float:
                arguments.emplace_back(target);
                if (isLeft) remaining = TargetText::PlainFloat(target - reached);
                break;
            case Type::Meters:
                arguments.emplace_back(TargetText::FormatDistance(target));
                if (isLeft) remaining = TargetText::FormatDistance(target - reached);
                break;
            case Type::Kilometers:
                arguments.emplace_back(TargetText::FormatLargeDistance(target));
                if (isLeft) remaining = TargetText::FormatLargeDistance(target - reached);
                break;
            case Type::KilometersPerHour: arguments.emplace_back(TargetText::FormatSpeed(target)); break;
            case Type::Seconds: arguments.emplace_back(TargetText::FormatSeconds(TargetText::ParseInt(text))); break;
            // An empty argument still takes its place, which keeps the later ones lined up with
            // their targets.
            default: arguments.emplace_back(std::string()); break;
        }
    }
    std::string description = Format::Fill(localizedDescription.Get(), arguments);
    // A completed mission may have stored less than its target, so the flag is tested as well.
    if (!progress.completed && !remaining.empty()) description += TargetText::FormatLeftValue(remaining);
    return description;
}

void DailyMissionInventory::DailyMissionConfigPack::Describe(Fields& fields) {
    fields("config1", config1);
    fields("config2", config2);
    fields("config3", config3);
}

void DailyMissionInventory::Describe(Fields& fields) {
    fields("missions", missions);
    fields("initialPacks", initialPacks);
    fields("enableTestEditorPack", enableTestEditorPack);
    fields("testEditorPack", testEditorPack);
}

const DailyMissionInventory& DailyMissionInventory::instance() {
    return Assets::Catalogue<DailyMissionInventory>("DailyMissionInventory");
}

}  // namespace vantrel
