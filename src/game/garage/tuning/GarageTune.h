#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"

namespace vantrel {

class Garage;
class SaveCarTuneUpgrade;
class UIBuyButton;
struct CarTuneUpgradeProgress;

/// Sells and installs the upgrade levels of the car on show, one at a time.
class GarageTune : public Component {
public:
    Ref<Garage> garage;
    Ref<Node> buttonInstall;
    Ref<UIBuyButton> buttonBuy;
    Ref<Node> testRoot;  ///< The developer's buttons.

    void Describe(Fields& fields) override;

    /// Empty for anything but the level buttons of an upgrade.
    static std::string_view GetUpgradeIdentWithType(GarageTuneType type);
    static bool IsPartType(GarageTuneType type) { return !GetUpgradeIdentWithType(type).empty(); }
    /// Null when the record has none.
    static std::shared_ptr<CarTuneUpgradeProgress> GetUpgradeProgressFromSaveWithType(const SaveCarTuneUpgrade& save,
                                                                                      GarageTuneType type);
    /// Adds one at level 0 when the record has none, which the caller may save or not.
    static std::shared_ptr<CarTuneUpgradeProgress> GetOrCreateUpgradeProgressFromSaveWithType(SaveCarTuneUpgrade& save,
                                                                                              GarageTuneType type);

    std::shared_ptr<SaveCarTuneUpgrade> GetCurrentSaveCarTuneUpgrade() const;
    /// The car gets the tune of its installed levels, with the sliders as they are now.
    void ReloadCarConfigTune();
    void RefreshButtons();

    void OnInstallTuneUpgradePressed();
    void OnBuyButtonPressed();
    void OnUnlockAllButtonPressed();
    void OnMaxUpgradesButtonPressed();
    void OnMinUpgradesButtonPressed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _lastButtonInfo.reset(); }

    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);
    void SetEveryUpgrade(bool toTheTop);
    const std::string& CarIdent() const;

    std::optional<GarageTuneButtonInfo> _lastButtonInfo;
};

}  // namespace vantrel
