#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/garage/tuning/GarageTuneType.h"

namespace vantrel {

class CarModelLoader;
class CarTuneLoader;
class Garage;
class GarageHelpScroll;
class GarageTuneButton;
class GarageTuneDoubleSlider;
class GarageTuneScroll;
class GarageTuneSlider;
class Label;
class Sprite;
struct GarageTuneButtonInfo;

/// One menu of the tuning screen.
struct GarageTuneBarOption {
    GarageTuneType type = GarageTuneType::None;
    bool loadAsSubOption = true;
    LocalizedText localizedString;
    LocalizedText localizedHelp;
    std::string extra;
    std::shared_ptr<Sprite> icon;
    GarageTuneType parentType = GarageTuneType::None;  ///< None at the root.

    void Describe(Fields& fields);
};

/// The strip at the foot of the tuning screen. It walks the tree of menus: the parts with their levels, and the
/// balance settings with their sliders.
class GarageTuneBar : public Component {
public:
    static inline Event<const GarageTuneBarOption&> onOptionLoaded;

    Ref<Garage> garage;
    Ref<Node> leftGroup, rightGroup, separator;
    Ref<GarageTuneButton> backButton;
    Ref<GarageTuneScroll> barScroll;
    Ref<GarageTuneSlider> slider;
    Ref<GarageTuneDoubleSlider> doubleSliders;
    LocalizedText localizedStringBack, localizedStringTirePressure, localizedStringAerodynamicsDownforce;
    LocalizedText localizedStringTC, localizedStringABS, localizedStringNitro, localizedStringBalance;
    LocalizedText localizedStringSoft, localizedStringHard, localizedStringMin, localizedStringMax;
    LocalizedText localizedStringFront, localizedStringRear, localizedStringSpeed, localizedStringAcceleration;
    LocalizedText localizedStringFinalDriveRatio, localizedStringPower, localizedStringDuration;
    std::vector<GarageTuneBarOption> options;

    void Describe(Fields& fields) override;

    /// Opens a menu; a type without an option changes nothing.
    void LoadOption(GarageTuneType type);
    /// The first of that type, or null.
    const GarageTuneBarOption* GetOption(GarageTuneType type) const;
    std::vector<const GarageTuneBarOption*> GetSubOptions(GarageTuneType type) const;
    GarageTuneType GetLastOptionLoaded() const { return _lastOptionLoaded; }
    /// The level buttons' type of a part's menu; None for any other.
    static GarageTuneType GetUpgradeTypeFromParent(GarageTuneType parentType);
    void LoadUpgrade(GarageTuneType type);
    void EnableBackButton(bool enable, GarageTuneType currentType, GarageTuneType backType);
    /// Raises the body, a step each frame, until neither tyre is inside its arch.
    void AdjustSuspensionHeight();

    float finalDriveRatioMin() const { return _finalDriveRatioMin; }
    float finalDriveRatioMax() const { return _finalDriveRatioMax; }

private:
    void OnEnable() override;

    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);
    void OnTuneUpgradeChanged(const std::string& carIdent, const GarageTuneButtonInfo& info);
    void OnTuneSliderValueChanged(GarageTuneSlider& changed);
    void OnTuneDoubleSliderValueChanged(GarageTuneDoubleSlider& changed);
    void OnTuneDoubleSliderDragStarted(GarageTuneDoubleSlider& changed);
    void OnTuneDoubleSliderDragFinished(GarageTuneDoubleSlider& changed);
    bool LoadTuneMenu(GarageTuneType type);
    Routine CorrectSuspensionHeight();

    Ref<CarTuneLoader> _carTuneLoader;
    Ref<CarModelLoader> _carModelLoader;
    GarageTuneType _lastOptionLoaded = GarageTuneType::None;
    RoutineHandle _suspensionCorrection;
    float _finalDriveRatioMin = 2.2f, _finalDriveRatioMax = 6.0f;
};

/// The name of the open menu.
class GarageTuneBarHeader : public Component {
public:
    Ref<GarageTuneBar> bar;
    Ref<Label> text;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Show(const GarageTuneBarOption& option);
};

/// The help of the menu button last pressed, in the ticker.
class GarageTuneHelp : public Component {
public:
    Ref<GarageHelpScroll> scroll;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);
};

}  // namespace vantrel
