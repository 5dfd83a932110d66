#pragma once

#include "engine/data/Object.h"
#include "engine/text/Languages.h"
#include "game/common/Lists.h"
#include "game/economy/achievements/TargetText.h"
#include "game/save/economy/SaveDailyMission.h"

namespace vantrel {

/// One kind of daily mission.
class DailyMissionData : public Asset {
public:
    struct Param {
        using ParamType = TargetParamType;

        /// The range that a random set draws the target from.
        struct RandomValue {
            float minValue = 0;
            float maxValue = 100;
            float interval = 1;

            void Describe(Fields& fields);
            /// `maxValue` itself is never drawn when the span is a whole number of intervals.
            float GetRandomValue() const;
        };

        std::string comments;  ///< For whoever writes the catalogue.
        ParamType type = ParamType::None;
        bool saveProgress = false;  ///< The mission stores its progress, and the description shows what is left of it.
        RandomValue randomValue;

        void Describe(Fields& fields);
    };

    std::string ident;
    bool isRandomizable = true;
    LocalizedText localizedDescription;  ///< With a place for each target.
    std::vector<Param> targetParams;

    void Describe(Fields& fields) override;

    /// The description of a saved mission, with what is left while it is not completed.
    std::string GetLocalizedDescription(const SaveDailyMission::Progress& progress) const;
};

class DailyMissionInventory : public Asset {
public:
    struct DailyMissionConfigPack {
        DailyMissionConfig config1, config2, config3;

        void Describe(Fields& fields);
    };

    Entries<DailyMissionData> missions;
    std::vector<DailyMissionConfigPack> initialPacks;  ///< The first sets, in order.
    bool enableTestEditorPack = false;
    DailyMissionConfigPack testEditorPack;

    static const DailyMissionInventory& instance();

    void Describe(Fields& fields) override;

    std::shared_ptr<DailyMissionData> GetDailyMission(std::string_view ident) const {
        return FindByIdent(missions, ident);
    }
    Entries<DailyMissionData> GetRandomizableMissions() const {
        return Where(missions, [](const DailyMissionData& mission) { return mission.isRandomizable; });
    }
};

}  // namespace vantrel
