#pragma once

#include "game/missions/data/MissionType.h"
#include "game/save/ISave.h"
#include "game/save/SavedEntries.h"

namespace vantrel {

class StageData;

/// The player's best results in the missions.
class SaveMission : public SingleSave<SaveMission> {
public:
    static constexpr std::string_view GROUP = "Mission";

    struct Record {
        std::string ident;
        int stars = 0;
        int position = -1;          ///< From 1; -1 for none.
        float bestTime = -1;        ///< Seconds; -1 for none.
        bool justUnlocked = false;  ///< Until the player has been told.
        int numTries = 0;

        void Describe(Fields& fields);

        /// Returns whether it was better.
        bool SetBestTimeIfBetter(float time);
        bool HasAnyProgress() const { return stars > 0 || position > 0 || bestTime > 0; }
    };

    /// The stars won in the stage's missions, or in those of one type, by the saved record or by the given one.
    static int GetCollectedStars(const StageData& stage);
    static int GetCollectedStars(const StageData& stage, SaveMission& record);
    static int GetCollectedStars(const StageData& stage, MissionType missionType);
    static int GetCollectedStars(const StageData& stage, MissionType missionType, SaveMission& record);

    void Describe(Fields& fields) override;

    std::shared_ptr<Record> GetOrCreateMission(std::string_view ident) { return FindOrAddEntry(_missions, ident); }

private:
    SavedEntries<Record> _missions;
};

}  // namespace vantrel
