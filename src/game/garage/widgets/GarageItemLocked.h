#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Label;
class PlayerLevelIcon;
struct PurchaseConfig;

class GarageItemLockedByStars : public Component {
public:
    Ref<Label> text;
    LocalizedText localizedString;  ///< With a place for the star and the number.

    void Describe(Fields& fields) override;

    int leftStars() const { return _leftStars; }
    void SetLeftStars(int stars);
    void RefreshText();

private:
    void OnEnable() override;
    void OnStart() override { RefreshText(); }

    int _leftStars = 0;
};

/// Its two texts say whether the item is then free, or can then be bought.
class GarageItemLockedByPlayerLevel : public Component {
public:
    Ref<PlayerLevelIcon> playerLevelIcon;
    Ref<Node> freeText, unlockedText;

    void Describe(Fields& fields) override;

    int level() const { return _level; }
    void SetUnlockedWithLevel(int level) { Show(level, false); }
    void SetFreeWithLevel(int level) { Show(level, true); }

private:
    void Show(int level, bool isFree);

    int _level = 0;
};

class GarageItemLockedByDailyReward : public Component {
public:
    Ref<Node> freeText, unlockedText;

    void Describe(Fields& fields) override;

    void SetUnlockText() { Show(false); }
    void SetFreeText() { Show(true); }

private:
    void Show(bool isFree);
};

/// Shows what the player still lacks for a car or a part. The item is locked while that is on the screen.
class GarageItemLocked : public Component {
public:
    Ref<Node> root;
    Ref<GarageItemLockedByStars> lockedByStars;
    Ref<GarageItemLockedByPlayerLevel> lockedByPlayerLevel;
    Ref<GarageItemLockedByDailyReward> lockedByDailyReward;

    void Describe(Fields& fields) override;

    void SetConfig(const PurchaseConfig& config);
    void DisableConfig() { root->SetActive(false); }

    bool IsLocked() const { return root->IsActive(); }
    bool IsLockedByStars() const { return lockedByStars->GetNode().IsActive(); }
    bool IsLockedByPlayerLevel() const { return lockedByPlayerLevel->GetNode().IsActive(); }
    bool IsLockedByDailyReward() const { return lockedByDailyReward->GetNode().IsActive(); }
};

}  // namespace vantrel
