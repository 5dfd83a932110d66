#pragma once

#include "game/save/ISave.h"
#include "game/save/SavedEntries.h"
#include "game/world/side_missions/SideMissionType.h"

namespace vantrel {

class StageData;

/// The player's best results at the speed radars, jumps and loopings.
class SaveSideMission : public SingleSave<SaveSideMission> {
public:
    static constexpr std::string_view GROUP = "SideMission";

    struct Record {
        std::string ident;
        int stars = 0;
        float bestScore = -1;       ///< In the unit of its kind; -1 for none.
        bool justUnlocked = false;  ///< Until the player has been told.
        int numTries = 0;

        void Describe(Fields& fields);

        void SetBestScoreIfBetter(float score, bool largerIsBetter);
        bool HasAnyProgress() const { return stars > 0 || bestScore > 0; }
    };

    /// The stars won in the stage's side missions, or in those of one type, by the saved record or by the given one.
    static int GetCollectedStars(const StageData& stage);
    static int GetCollectedStars(const StageData& stage, SaveSideMission& record);
    static int GetCollectedStars(const StageData& stage, SideMissionType type);
    static int GetCollectedStars(const StageData& stage, SideMissionType type, SaveSideMission& record);

    void Describe(Fields& fields) override;

    bool ExistsSideMission(std::string_view ident) const { return FindEntry(_sideMissions, ident) != nullptr; }
    std::shared_ptr<Record> GetOrCreateSideMission(std::string_view ident) {
        return FindOrAddEntry(_sideMissions, ident);
    }

private:
    SavedEntries<Record> _sideMissions;
};

}  // namespace vantrel
