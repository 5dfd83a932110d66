/*
 * Drives the strip of the tuning screen: a selected menu button goes to LoadOption, which shows
 * either sliders or a row of buttons for submenus or upgrade levels. Slider changes are written
 * straight into the tune held by the car's tune loader, except wheel spacers, which go into the
 * car's model config. Letting go of the height or spacer sliders starts a routine that lifts the
 * body until the tyres clear the arches. The header follows the bar through onOptionLoaded, while
 * the help text follows the garage's selection event. The loaders are fetched on enabling, before
 * the first menu is opened, because the menus depend on them.
 */
#include "game/garage/tuning/GarageTuneBar.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/entries/CarDataEngine.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/catalogue/tune/CarTuneUpgradeInventory.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/garage/Garage.h"
#include "game/garage/tuning/GarageHelpScroll.h"
#include "game/garage/tuning/GarageTune.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"
#include "game/garage/tuning/GarageTuneWidgets.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneUpgrade.h"

namespace vantrel {

REGISTER_TYPE(GarageTuneBar);
REGISTER_TYPE(GarageTuneBarHeader);
REGISTER_TYPE(GarageTuneHelp);

namespace {

// A share of the suspension travel, added per frame. Lifting the body from the bottom to the top
// takes about 100 frames.
constexpr float ARCH_STEP = 0.01f;

// Turns a value into a slider position from 0 to 1. In the range 2.2 to 6.0, a value of 4.1 gives
// 1.9 / 3.8 = 0.5. Equal bounds give 0, which avoids a division by zero.
float Share(float value, float minValue, float maxValue) {
    return minValue == maxValue ? 0 : Saturate((value - minValue) / (maxValue - minValue));
}

// For filling a menu from the tune: the position comes from there, so there is no change to report
// back, hence the silent setter.
void Place(Slider& slider, float position) {
    slider.SetValueSilently(Saturate(position));
}

}  // namespace

void GarageTuneBarOption::Describe(Fields& fields) {
    fields("type", type);
    fields("loadAsSubOption", loadAsSubOption);
    fields("localizedString", localizedString);
    fields("localizedHelp", localizedHelp);
    fields("extra", extra);
    fields("icon", icon);
    fields("parentType", parentType);
}

void GarageTuneBar::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("leftGroup", leftGroup, Required);
    fields("rightGroup", rightGroup);
    fields("separator", separator, Required);
    fields("backButton", backButton, Required);
    fields("barScroll", barScroll, Required);
    fields("slider", slider, Required);
    fields("doubleSliders", doubleSliders, Required);
    fields("localizedStringBack", localizedStringBack, Required);
    fields("localizedStringTirePressure", localizedStringTirePressure, Required);
    fields("localizedStringAerodynamicsDownforce", localizedStringAerodynamicsDownforce, Required);
    fields("localizedStringTC", localizedStringTC, Required);
    fields("localizedStringABS", localizedStringABS, Required);
    fields("localizedStringNitro", localizedStringNitro, Required);
    fields("localizedStringBalance", localizedStringBalance, Required);
    fields("localizedStringSoft", localizedStringSoft, Required);
    fields("localizedStringHard", localizedStringHard, Required);
    fields("localizedStringMin", localizedStringMin, Required);
    fields("localizedStringMax", localizedStringMax, Required);
    fields("localizedStringFront", localizedStringFront, Required);
    fields("localizedStringRear", localizedStringRear, Required);
    fields("localizedStringSpeed", localizedStringSpeed, Required);
    fields("localizedStringAcceleration", localizedStringAcceleration, Required);
    fields("localizedStringFinalDriveRatio", localizedStringFinalDriveRatio, Required);
    fields("localizedStringPower", localizedStringPower, Required);
    fields("localizedStringDuration", localizedStringDuration, Required);
    fields("options", options, Required);
}

void GarageTuneBar::OnEnable() {
    // Both loaders must be set before LoadOption, which looks at the loader's tune to choose
    // submenus and fill sliders.
    _carTuneLoader = garage->carTuneLoader();
    _carModelLoader = garage->carModelLoader();
    LoadOption(GarageTuneType::Root);
    Listen(Garage::onTuneButtonSelected, &GarageTuneBar::OnTuneButtonSelected);
    Listen(Garage::onTuneUpgradeInstalled, &GarageTuneBar::OnTuneUpgradeChanged);
    Listen(Garage::onTuneUpgradePurchased, &GarageTuneBar::OnTuneUpgradeChanged);
    Listen(Garage::onTuneSliderValueChanged, &GarageTuneBar::OnTuneSliderValueChanged);
    Listen(Garage::onTuneDoubleSliderValueChanged, &GarageTuneBar::OnTuneDoubleSliderValueChanged);
    Listen(Garage::onTuneDoubleSliderDragStarted, &GarageTuneBar::OnTuneDoubleSliderDragStarted);
    Listen(Garage::onTuneDoubleSliderDragFinished, &GarageTuneBar::OnTuneDoubleSliderDragFinished);
}

// The pointer leads into the options vector, so it is good only while that vector is not altered.
const GarageTuneBarOption* GarageTuneBar::GetOption(GarageTuneType type) const {
    const auto found = std::ranges::find(options, type, &GarageTuneBarOption::type);
    return found == options.end() ? nullptr : &*found;
}

std::vector<const GarageTuneBarOption*> GarageTuneBar::GetSubOptions(GarageTuneType type) const {
    using enum GarageTuneType;
    const CarConfigTune* tune =
        _carTuneLoader && _carTuneLoader->configTune ? _carTuneLoader->configTune.get() : nullptr;
    const std::shared_ptr<CarDataEngine> engine = tune ? CarTuneLoader::GetEngine(*tune) : nullptr;
    // Turbo and supercharger menus exclude each other: a turbocharged engine gets the turbo menu,
    // any other the supercharger menu. When the tune or its engine is missing this is false, so
    // the supercharger menu is the one offered.
    const bool isTurbocharged = engine && engine->isTurbocharged;
    std::vector<const GarageTuneBarOption*> found;
    for (const GarageTuneBarOption& option : options) {
        if (option.parentType != type || !option.loadAsSubOption) continue;
        if (option.type == MenuPartSupercharger && isTurbocharged) continue;
        if (option.type == MenuPartTurbo && !isTurbocharged) continue;
        found.push_back(&option);
    }
    return found;
}

// Relies on the numbering of GarageTuneType: a part's menu is a multiple of ten from 10 to 140, or
// 65, and its level buttons have the next number. So 30 gives 31 and 65 gives 66, while 45 and 150
// give None. A new part menu has to fit this pattern or be added to the test, otherwise LoadOption
// looks for submenus instead of levels.
GarageTuneType GarageTuneBar::GetUpgradeTypeFromParent(GarageTuneType parentType) {
    const int value = static_cast<int>(parentType);
    const bool isPartMenu = (value >= 10 && value <= 140 && value % 10 == 0) || value == 65;
    return isPartMenu ? static_cast<GarageTuneType>(value + 1) : GarageTuneType::None;
}

void GarageTuneBar::EnableBackButton(bool enable, GarageTuneType currentType, GarageTuneType backType) {
    leftGroup->SetActive(enable);
    separator->SetActive(enable);
    if (!enable) return;
    const GarageTuneBarOption* current = GetOption(currentType);
    // The back button is dressed as the menu now open, with -1 for no level. Its target, help and
    // captions are set afterwards, so that loading the option cannot overwrite them.
    if (current) backButton->LoadOption(*current, -1);
    // Going back is an ordinary selection: the button carries the parent's type, and
    // OnTuneButtonSelected opens that menu. At the top it carries ExitTune, which leaves the
    // screen instead.
    backButton->info.customType = backType;
    backButton->info.localizedHelp = {};
    backButton->footerText->SetKey(localizedStringBack);
    backButton->footerTextLong->SetKey(localizedStringBack);
}

void GarageTuneBar::LoadOption(GarageTuneType type) {
    using enum GarageTuneType;
    const GarageTuneBarOption* option = GetOption(type);
    if (!option) return;

    // A menu without a parent is the top of the tree, where back means leaving the tuning screen.
    if (option->parentType != None) {
        EnableBackButton(true, type, option->parentType);
    } else {
        EnableBackButton(true, Root, ExitTune);
    }
    // All three are hidden first, since the same widgets serve every menu and just one of them is
    // shown again below.
    slider->GetNode().SetActive(false);
    doubleSliders->GetNode().SetActive(false);
    barScroll->GetNode().SetActive(false);

    // Slider menus are tried first. False means the type has no sliders or no tune is loaded, and
    // the strip is filled with buttons instead.
    if (!LoadTuneMenu(type)) {
        barScroll->ClearScrollButtons();
        barScroll->GetNode().SetActive(true);
        if (const GarageTuneType partType = GetUpgradeTypeFromParent(type); partType != None) {
            LoadUpgrade(partType);
        } else {
            const std::shared_ptr<SaveCarConfig>& shown = garage->lastSaveCarConfig();
            // A private copy, because GetOrCreate may add entries to it just to read a level. It
            // is dropped without being saved.
            const auto save = shown ? SaveCarTuneUpgrade::Load(shown->ident, PrivateCopy) : nullptr;
            for (const GarageTuneBarOption* sub : GetSubOptions(type)) {
                const GarageTuneType subPart = GetUpgradeTypeFromParent(sub->type);
                // The installed level shown on a part's button. It is -1 for a submenu that is not
                // a part, and for all of them when there is no car.
                const int level =
                    subPart != None && save
                        ? GarageTune::GetOrCreateUpgradeProgressFromSaveWithType(*save, subPart)->levelSelected
                        : -1;
                GarageTuneButton& button = barScroll->AddScrollButton();
                button.GetNode().SetName(std::string(EnumName(sub->type)));
                button.LoadOption(*sub, level);
            }
        }
    }

    // Must run before _lastOptionLoaded is updated: it still names the previous menu, so on going
    // back the strip centres on the button of the menu just left.
    barScroll->CenterScrollToMenuPart(_lastOptionLoaded);
    _lastOptionLoaded = type;
    onOptionLoaded(*option);
}

// Adds a button for each level from 0 to numLevels, one more than the upgrade has levels to buy.
// Level 0 has no inventory entry, and level n uses entry n - 1. With numLevels at 3 there are four
// buttons, and the last three use entries 0, 1 and 2. Level 0, and any level without an icon of
// its own, shows the upgrade's default icon.
void GarageTuneBar::LoadUpgrade(GarageTuneType type) {
    const auto upgrade =
        CarTuneUpgradeInventory::instance().GetUpgradeByIdent(GarageTune::GetUpgradeIdentWithType(type));
    if (!upgrade) return;
    for (int level = 0; level <= upgrade->numLevels; ++level) {
        const CarTuneUpgradeLevel* entry = level > 0 ? upgrade->GetLevel(level - 1) : nullptr;
        GarageTuneButton& button = barScroll->AddScrollButton();
        button.GetNode().SetName(fmt::format("Level {}", level));
        button.LoadUpgradeLevel(type, level, entry && !entry->icon.empty() ? entry->icon : upgrade->defaultIcon);
    }
}

// Fills and shows the slider widget for a settings menu and returns true; for any other type it
// returns false and touches nothing. The customType given to the widget matters most, as the
// change handlers pick the tune field to write by it. A new setting needs a case both here and in
// the matching handler.
bool GarageTuneBar::LoadTuneMenu(GarageTuneType type) {
    using enum GarageTuneType;
    if (!_carTuneLoader || !_carTuneLoader->configTune) return false;
    CarConfigTune& tune = *_carTuneLoader->configTune;
    const GarageTuneDoubleSlider::Range percent;
    // For settings kept in the tune as a share from 0 to 1, which is used as the slider position
    // directly and labelled from 0 to 100 %.
    const auto single = [&](GarageTuneType setting, const LocalizedText& title, const LocalizedText& left,
                            const LocalizedText& right, float position) {
        slider->customType = setting;
        slider->Setup(title.Get(), left.Get(), right.Get(), 0, 100, 0, "%");
        Place(*slider->slider, position);
        slider->RefreshValues();
        slider->GetNode().SetActive(true);
    };
    // Two shares side by side. The first position belongs to slider1 and the second to slider2,
    // and OnTuneDoubleSliderValueChanged writes them back in that same order.
    const auto pair = [&](GarageTuneType setting, const LocalizedText& title1, const LocalizedText& left1,
                          const LocalizedText& right1, const LocalizedText& title2, const LocalizedText& left2,
                          const LocalizedText& right2, float position1, float position2) {
        doubleSliders->customType = setting;
        Place(*doubleSliders->slider1, position1);
        Place(*doubleSliders->slider2, position2);
        doubleSliders->Setup(title1.Get(), left1.Get(), right1.Get(), title2.Get(), left2.Get(), right2.Get(), percent,
                             percent);
        doubleSliders->GetNode().SetActive(true);
    };
    const auto& min = localizedStringMin;
    const auto& max = localizedStringMax;
    const auto& front = localizedStringFront;
    const auto& rear = localizedStringRear;

    switch (type) {
        case MenuTuneTirePressure:
            pair(TuneTirePressure, front, min, max, rear, min, max, tune.tire.tirePressureFront,
                 tune.tire.tirePressureRear);
            return true;
        case MenuTuneTransmission:
            slider->customType = TuneTransmission;
            slider->Setup(localizedStringFinalDriveRatio.Get(), localizedStringSpeed.Get(),
                          localizedStringAcceleration.Get(), _finalDriveRatioMin, _finalDriveRatioMax, 2, "");
            // The final drive is stored as a ratio, not a share, so it is converted on the way in
            // and back again in OnTuneSliderValueChanged.
            Place(*slider->slider, Share(tune.transmission.finalDriveRatio, _finalDriveRatioMin, _finalDriveRatioMax));
            slider->RefreshValues();
            slider->GetNode().SetActive(true);
            return true;
        case MenuTuneTractionControl:
            single(TuneTractionControl, localizedStringTC, min, max, tune.drivingAid.tractionControlRatio);
            return true;
        case MenuTuneBrakeBalance:
            // The left end is the rear and the right end the front, so a higher balance stands
            // nearer to the front.
            single(TuneBrakeBalance, localizedStringBalance, rear, front, tune.brake.balance);
            return true;
        case MenuTuneABS: single(TuneABS, localizedStringABS, min, max, tune.drivingAid.brakeAssistRatio); return true;
        case MenuTuneAerodynamics:
            // Unlike the other pairs this is not front and rear: the first slider is the amount of
            // downforce, the second its balance between the axles.
            pair(TuneAerodynamics, localizedStringAerodynamicsDownforce, min, max, localizedStringBalance, rear, front,
                 tune.aerodynamic.powerBalance, tune.aerodynamic.frontRearBalance);
            return true;
        case MenuTuneSuspensionHeight:
            pair(TuneSuspensionHeight, front, min, max, rear, min, max, tune.suspension.distanceFront,
                 tune.suspension.distanceRear);
            return true;
        case MenuTuneSuspensionStiffness:
            pair(TuneSuspensionStiffness, front, localizedStringSoft, localizedStringHard, rear, localizedStringSoft,
                 localizedStringHard, tune.suspension.stiffnessFront, tune.suspension.stiffnessRear);
            return true;
        case MenuTuneWheelSpacers: {
            const CarConfigModel& model = *garage->lastSaveCarConfig()->config->model;
            const Ref<CarModel> built = garage->BuiltModel();
            // Spacers are stored as a distance, while the slider shows a share of the most this
            // bodywork allows: 0.01 out of 0.04 gives 0.25. Without a built model, or with no room
            // for spacers, the share is 0, which also avoids dividing by zero.
            const auto spacersShare = [&](bool isFront) {
                const float most = built ? built->bodywork->GetWheelsPosition(isFront).maxWheelSpacers : 0;
                return most == 0 ? 0.f : (isFront ? model.frontWheel : model.rearWheel).spacers / most;
            };
            pair(TuneWheelSpacers, front, min, max, rear, min, max, spacersShare(true), spacersShare(false));
            return true;
        }
        case MenuTuneNitro:
            single(TuneNitro, localizedStringNitro, localizedStringDuration, localizedStringPower,
                   tune.engine.nitroBalance);
            return true;
        default: return false;
    }
}

// Sorts a selection into three kinds: leaving the screen, a level button, which only updates the
// status of the buttons, and a menu to open. What a level button means for buying and installing
// is worked out by GarageTune from the same event.
void GarageTuneBar::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    using enum GarageTuneType;
    if (info.customType == ExitTune) {
        garage->ExitTune();
        barScroll->CheckButtonsStatus(false, nullptr);
    } else if (GarageTune::IsPartType(info.customType)) {
        barScroll->CheckButtonsStatus(false, &info);
    } else {
        LoadOption(info.customType);
        // The status is set after LoadOption because that call may have replaced the buttons in
        // the strip.
        barScroll->CheckButtonsStatus(true, &info);
    }
}

// Updates the existing buttons rather than reloading the menu, so the strip is not cleared or
// centred again. A purchase raises both events it listens to, so it runs twice then.
void GarageTuneBar::OnTuneUpgradeChanged(const std::string&, const GarageTuneButtonInfo& info) {
    barScroll->CheckButtonsStatus(false, &info);
}

// Changes the tune in memory and saves nothing. GarageTune::ReloadCarConfigTune later carries
// these values over when an upgrade changes the tune.
void GarageTuneBar::OnTuneSliderValueChanged(GarageTuneSlider& changed) {
    using enum GarageTuneType;
    if (!_carTuneLoader || !_carTuneLoader->configTune) return;
    CarConfigTune& tune = *_carTuneLoader->configTune;
    const float position = changed.slider->GetValue();
    switch (changed.customType) {
        case TuneTransmission:
            // The reverse of Share: position 0.5 gives 2.2 + 3.8 * 0.5 = 4.1.
            tune.transmission.finalDriveRatio =
                _finalDriveRatioMin + (_finalDriveRatioMax - _finalDriveRatioMin) * position;
            break;
        case TuneTractionControl: tune.drivingAid.tractionControlRatio = position; break;
        case TuneBrakeBalance: tune.brake.balance = position; break;
        case TuneABS: tune.drivingAid.brakeAssistRatio = position; break;
        case TuneNitro: tune.engine.nitroBalance = position; break;
        default: break;
    }
}

void GarageTuneBar::OnTuneDoubleSliderValueChanged(GarageTuneDoubleSlider& changed) {
    using enum GarageTuneType;
    if (!_carTuneLoader || !_carTuneLoader->configTune) return;
    CarConfigTune& tune = *_carTuneLoader->configTune;
    const float first = changed.slider1->GetValue(), second = changed.slider2->GetValue();
    switch (changed.customType) {
        case TuneTirePressure:
            tune.tire.tirePressureFront = first;
            tune.tire.tirePressureRear = second;
            break;
        case TuneAerodynamics:
            tune.aerodynamic.powerBalance = first;
            tune.aerodynamic.frontRearBalance = second;
            break;
        case TuneSuspensionHeight:
            tune.suspension.distanceFront = first;
            tune.suspension.distanceRear = second;
            // Height and stiffness are applied to the car at once through SetupConfig, which is
            // called only once a model is built. The value is stored either way.
            if (garage->BuiltModel()) _carTuneLoader->SetupConfig();
            break;
        case TuneSuspensionStiffness:
            tune.suspension.stiffnessFront = first;
            tune.suspension.stiffnessRear = second;
            if (garage->BuiltModel()) _carTuneLoader->SetupConfig();
            break;
        case TuneWheelSpacers: {
            const Ref<CarModel> built = garage->BuiltModel();
            // The limit comes from the built bodywork, so without it a share cannot be turned into
            // a distance and the change is dropped.
            if (!built) break;
            CarConfigModel& model = *garage->lastSaveCarConfig()->config->model;
            // The share times the limit gives the stored distance: 0.5 of a limit of 0.04 is 0.02.
            // Front and rear have limits of their own.
            model.frontWheel.spacers = built->bodywork->GetWheelsPosition(true).maxWheelSpacers * first;
            model.rearWheel.spacers = built->bodywork->GetWheelsPosition(false).maxWheelSpacers * second;
            // The new spacers are in the config only; this has the model loader set the wheel
            // positions from it.
            _carModelLoader->SetupWheelsPositions();
            break;
        }
        default: break;
    }
}

// Opens the bracket that OnTuneDoubleSliderDragFinished closes, so listeners on the model loader
// know when spacers are being edited. Other double sliders raise neither event.
void GarageTuneBar::OnTuneDoubleSliderDragStarted(GarageTuneDoubleSlider& changed) {
    const Ref<CarModel> built = garage->BuiltModel();
    if (changed.customType == GarageTuneType::TuneWheelSpacers && built)
        _carModelLoader->onCarModelWheelsSpacersEditStarted(*built);
}

void GarageTuneBar::OnTuneDoubleSliderDragFinished(GarageTuneDoubleSlider& changed) {
    using enum GarageTuneType;
    const Ref<CarModel> built = garage->BuiltModel();
    if (changed.customType == TuneWheelSpacers && built) {
        _carModelLoader->onCarModelWheelsSpacersEditFinished(*built);
        // Spacers and ride height both change how the tyres sit in the arches, so either may call
        // for a correction. It waits for the end of the drag, so the body does not move against
        // the player's finger.
        AdjustSuspensionHeight();
    } else if (changed.customType == TuneSuspensionHeight) {
        AdjustSuspensionHeight();
    }
}

void GarageTuneBar::AdjustSuspensionHeight() {
    // Stops a correction still under way, so that two routines never raise the body in the same
    // frame and double the step.
    _suspensionCorrection.Stop();
    if (garage->BuiltModel()) _suspensionCorrection = Start(CorrectSuspensionHeight());
}

Routine GarageTuneBar::CorrectSuspensionHeight() {
    // Checked again on every pass, because the car or its tune may be gone after the wait for the
    // frame's end.
    while (_carTuneLoader && _carTuneLoader->configTune && garage->BuiltModel()) {
        // Fetched anew on each pass: installing an upgrade during the wait replaces the tune, and
        // a reference kept from before would point to the old one.
        CarConfigTuneSuspension& suspension = _carTuneLoader->configTune->suspension;
        // The body goes no higher than the top of its travel, where the physics stops it anyway.
        const bool raiseFront = _carModelLoader->IsTireInsideArchWheel(true) && suspension.distanceFront < 1;
        const bool raiseRear = _carModelLoader->IsTireInsideArchWheel(false) && suspension.distanceRear < 1;
        // Each axle is lifted by itself, and min keeps the last step within the travel, so 0.995
        // becomes 1 and not 1.005.
        if (raiseFront) suspension.distanceFront = std::min(1.f, suspension.distanceFront + ARCH_STEP);
        if (raiseRear) suspension.distanceRear = std::min(1.f, suspension.distanceRear + ARCH_STEP);
        // Done when each axle is either clear of its arch or at the top of its travel. If the
        // front starts at 0.30 and clears at 0.33, three passes lift it and the fourth ends here.
        if (!raiseFront && !raiseRear) {
            // The same pair of sliders also serves the spacers and other settings. The heights are
            // put on them only when they stand for suspension height, or a correction after a
            // spacer drag would overwrite the spacer positions.
            if (doubleSliders->customType == GarageTuneType::TuneSuspensionHeight) {
                doubleSliders->slider1->SetValue(suspension.distanceFront);
                doubleSliders->slider2->SetValue(suspension.distanceRear);
            }
            co_return;
        }
        // Applies the step to the car before waiting, so the next pass tests the arches against
        // the new height.
        _carTuneLoader->SetupConfig();
        co_await EndOfFrame();
    }
}

void GarageTuneBarHeader::Describe(Fields& fields) {
    fields("bar", bar, Required);
    fields("text", text, Required);
}

void GarageTuneBarHeader::OnEnable() {
    // The bar may have opened its first menu before this component began to listen, so the current
    // name is fetched once by hand. When no option is found the text stays as it is until the next
    // event.
    if (const GarageTuneBarOption* option = bar->GetOption(bar->GetLastOptionLoaded())) Show(*option);
    Listen(GarageTuneBar::onOptionLoaded, &GarageTuneBarHeader::Show);
}

void GarageTuneBarHeader::Show(const GarageTuneBarOption& option) {
    text->SetKey(option.localizedString);
}

void GarageTuneHelp::Describe(Fields& fields) {
    fields("scroll", scroll, Required);
}

void GarageTuneHelp::OnEnable() {
    Listen(Garage::onTuneButtonSelected, &GarageTuneHelp::OnTuneButtonSelected);
}

void GarageTuneHelp::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    const int type = static_cast<int>(info.customType);
    // Level buttons and the sliders' own types keep the help of their menu.
    const bool keepsHelp = GarageTune::IsPartType(info.customType) || (type >= 211 && type <= 291 && type % 10 == 1);
    if (!keepsHelp) scroll->SetupText(info.localizedHelp.Get());
}

}  // namespace vantrel
