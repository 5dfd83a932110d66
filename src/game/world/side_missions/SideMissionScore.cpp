/*
 * Rounds scores to hundredths and writes them with the unit that their kind of side mission calls
 * for. Speeds come in as km/h and distances as metres, and both are converted only here, for
 * display.
 */
#include "game/world/side_missions/SideMissionScore.h"

#include <cmath>

#include "engine/core/Format.h"
#include "game/common/Units.h"
#include "game/world/side_missions/SideMissionData.h"

namespace vantrel {

float SideMissionScore::Rounded(float score) {
    // The first rounding drops the binary error, so that a half is a half and goes to the even digit.
    const double hundredths = std::round(static_cast<double>(score) * 10000) / 100;
    // `nearbyint` follows the current rounding mode, by default halves to even: 0.125 becomes 12.5
    // hundredths and then 0.12, while 0.375 becomes 37.5 and then 0.38.
    return static_cast<float>(std::nearbyint(hundredths) / 100);
}

std::string SideMissionScore::GetFormattedString(SideMissionType type, float score, int numDecimals) {
    const auto inUnit = [numDecimals](float value, std::string_view symbol) {
        return fmt::format("{}<size=50%>{}</size>", Format::Number(value, fmt::format("N{}", numDecimals)), symbol);
    };
    switch (type) {
        case SideMissionType::SpeedRadar:
            return inUnit(UnitsSpeed::GetDefault(UnitsSpeed::GetUnitsFromKMH(score)), UnitsSpeed::GetDefaultSymbol());
        case SideMissionType::Jump:
        case SideMissionType::VerticalJump:
            return inUnit(UnitsDistance::GetDefault(score), UnitsDistance::GetDefaultSymbol());
        case SideMissionType::Looping: return inUnit(score, "s");
        case SideMissionType::None: break;
    }
    // Without a kind there is no unit, and `numDecimals` has no effect.
    return Format::Number(score);
}

std::string SideMissionScore::GetFormattedString(const SideMissionScore& score) {
    return GetFormattedString(score.data->type, score.score, 2);
}

}  // namespace vantrel
