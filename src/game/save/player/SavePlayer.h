#pragma once

#include <string>
#include <vector>

#include "game/app/BuildVersion.h"
#include "game/save/ISave.h"

namespace vantrel {

class SavePlayer : public SingleSave<SavePlayer> {
public:
    static constexpr std::string_view GROUP = "Player";

    BuildVersion buildVersion;  ///< Of the last start.
    bool useCloud = false;
    std::string selectedCarIdent;
    std::vector<std::string> purchasedIAPs;
    /// The store's orders that have been granted, kept with the grant so that an order that the store gives again,
    /// because its confirmation was lost, is not granted twice.
    std::vector<std::string> grantedIAPTransactions;
    std::vector<std::string> customActionsExecuted;  ///< One-time actions that must not run again.
    int bestSkillScore = 0;                          ///< Of one chain.
    int totalSkillScoreEarned = 0;
    int nextMasteryPointSkillScore = 0;  ///< The total at which the next mastery point is granted.
    float playedTime = 0;                ///< Seconds.
    bool ratedUs = false;

    /// The selected car is always one of the catalogue.
    static std::shared_ptr<SavePlayer> Load(SaveAccess access);
    /// Whether a load in this process has found that the game was never played here.
    static bool isFirstSession() { return _isFirstSession; }

    void Describe(Fields& fields) override;

    bool IsPurchaserUser() const { return !purchasedIAPs.empty(); }

private:
    static inline bool _isFirstSession = false;

    /// Credits the time played since the last save.
    void OnSaving() override;
    void OnSaved() override;
};

}  // namespace vantrel
