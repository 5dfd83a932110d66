#pragma once

#include <string>
#include <vector>

#include "engine/data/Object.h"
#include "engine/text/Languages.h"
#include "game/common/Lists.h"
#include "game/economy/achievements/TargetText.h"
#include "game/economy/rewards/Reward.h"

namespace vantrel {

/// One long-term goal of the player's career.
class AchievementData : public Asset {
public:
    struct Param {
        using ParamType = TargetParamType;

        std::string comments;  ///< For whoever writes the catalogue.
        ParamType type = ParamType::None;
        std::string value;  ///< A number, written with a point.

        void Describe(Fields& fields);

        /// 0 when the value does not parse.
        int GetIntValue() const { return TargetText::ParseInt(value); }
        float GetFloatValue() const { return TargetText::ParseFloat(value); }
    };

    std::string ident;
    /// The kind that judges it; empty for none.
    std::string associatedLogicTypeName;
    LocalizedText localizedDescription;  ///< With a place for each target.
    Reward reward;
    std::string platformId;  ///< Empty when the game-services platform is not told of it.
    LocalizedText platformLocalizedName;
    int platformPoints = 10;
    bool platformHidden = true;
    bool platformIsIncremental = false;
    std::vector<Param> targetParams;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// `progressValue` is the kind's metric as text, or empty; below the target it becomes a line of what is left.
    std::string GetLocalizedDescription(std::string_view progressValue = {}) const;
};

/// Every achievement, in the order of the screen.
class AchievementInventory : public Asset {
public:
    Entries<AchievementData> achievements;

    static const AchievementInventory& instance();

    void Describe(Fields& fields) override { fields("achievements", achievements); }
};

}  // namespace vantrel
