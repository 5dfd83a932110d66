#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/world/side_missions/SideMissionType.h"

namespace vantrel {

class SideMissionData;

/// One attempt. Its side mission writes it while the panel reads it.
struct SideMissionScore {
    /// The attempt is worth showing. It may still be running.
    static inline Event<const std::shared_ptr<SideMissionScore>&> onScore;

    std::shared_ptr<SideMissionData> data;
    float score = 0;
    int bestPreviousStars = 0;
    int currentStars = 0;
    bool cancelled = false;
    bool finished = false;
    bool isBestScore = false;

    /// Scores are kept to hundredths, so that what is shown is what is compared.
    static float Rounded(float score);

    /// In the player's units, with their symbol.
    static std::string GetFormattedString(SideMissionType type, float score, int numDecimals);
    static std::string GetFormattedString(const SideMissionScore& score);
    std::string ToString() const { return GetFormattedString(*this); }
};

}  // namespace vantrel
