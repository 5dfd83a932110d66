#pragma once

#include "engine/scene/Component.h"
#include "game/economy/rewards/Reward.h"

namespace vantrel {

struct PlayerLevel {
    int levelNumber = 0;  ///< Its index plus one.
    int xpRequired = 0;   ///< From the level before.
    RewardPrize reward;   ///< For reaching it.

    static std::string GetRichTextSpriteFlatTag();
    static std::string GetFormattedQuantityAndIcon(int quantity, bool spacing, int iconSizePercent, bool addSumSymbol);

    void Describe(Fields& fields);
};

class PlayerLevelData : public Asset {
public:
    std::vector<PlayerLevel> levels;  ///< A new player has the first.

    void Describe(Fields& fields) override;
};

/// Experience is granted as pending, and becomes levels only when it is consumed, so that the player sees it happen.
class PlayerLevelManager : public Component {
public:
    struct XPConsumed {
        int xpConsumed = 0, fromLevelIndex = 0, fromXP = 0, toLevelIndex = 0, toXP = 0;

        bool operator==(const XPConsumed&) const = default;
    };

    static inline Ref<PlayerLevelManager> instance;
    /// The amount and where it came from.
    static inline Event<int, const std::string&> onXPAdded;

    std::shared_ptr<PlayerLevelData> data;
    XPConsumed lastXPConsumed;

    void Describe(Fields& fields) override;

    /// `stageXPIdent` names the pick-up that paid, which is then gone for good.
    void AddXP(int xp, const std::string& from, std::string_view stageXPIdent = {});
    /// Pays the prize of every level that is reached. At the last level the rest stays pending.
    XPConsumed ConsumePendingXP();

    bool IsXPPending() const;
    bool IsLastLevelReached() const { return GetCurrentLevelIndex() >= LastIndex(); }
    bool CanConsumePendingXP() const { return !IsLastLevelReached() && IsXPPending(); }
    bool IsStageXPRewarded(std::string_view ident) const;

    /// Always within the table, whatever was saved.
    int GetCurrentLevelIndex() const;
    /// Within what the next level takes; none at the last.
    int GetCurrentXP() const;
    /// Null outside the table.
    const PlayerLevel* GetLevelWithIndex(int index) const;
    const PlayerLevel& GetCurrentLevel() const { return data->levels[GetCurrentLevelIndex()]; }
    const PlayerLevel* GetNextLevel() const { return GetLevelWithIndex(GetCurrentLevelIndex() + 1); }
    const PlayerLevel& GetLastLevel() const { return data->levels.back(); }

private:
    int Order() const override { return -100; }
    void OnCreate() override;
    int LastIndex() const { return static_cast<int>(data->levels.size()) - 1; }
    /// A negative amount in the table counts as none.
    int RequiredFor(int index) const;
    void ReportDamagedRecord() const;
};

}  // namespace vantrel
