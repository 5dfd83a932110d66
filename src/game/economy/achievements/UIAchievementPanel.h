#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/economy/rewards/UIClaimRow.h"

namespace vantrel {

class IAchievement;
class Template;
class UIBadgeIcon;
struct Reward;

/// One achievement on the list: not completed, waiting for its claim, or claimed.
class UIAchievementRow : public UIClaimRow {
public:
    /// After a claim has paid.
    static inline Event<> onRewarded;

    Ref<IAchievement> achievement;  ///< Set when the row is made.

    void Describe(Fields& fields) override;

    void Refresh();
    /// Grants `reward` once, and only for a completed achievement that has not been claimed.
    void SetRewarded(const Reward& reward);
    void OnRewardButtonPressed();
    void OnVideoButtonPressed();

private:
    void OnStart() override { Refresh(); }
    void OnEnable() override;
    void OnVideoRewardClosed(const std::string& ident, bool rewarded);
};

/// The achievements list of the main menu.
class UIAchievementPanel : public Component {
public:
    static inline Event<> onInitialized;

    std::shared_ptr<Template> rowPrefab;  ///< A `UIAchievementRow`.
    Ref<Node> container;

    void Describe(Fields& fields) override;

    /// Makes the rows, once.
    void Initialize();

private:
    void OnStart() override { Initialize(); }

    bool _initialized = false;
};

/// How many achievements wait for their claim, on the button that opens the list.
class UIAchievementBadgeIcon : public Component {
public:
    Ref<UIBadgeIcon> badge;

    void Describe(Fields& fields) override;
    void Refresh();

    static int CountClaimable();

private:
    void OnEnable() override;
};

}  // namespace vantrel
