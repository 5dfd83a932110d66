/*
 * Draws the dyno and gear charts of the tuning screen and lets the player set each gear's ratio.
 * Notices from Garage drive it all: a selected button shows or hides each component's root by its
 * type, and a shown chart is then redrawn from the car last shown. The ratio sliders write
 * straight into that car's tune and then send their own notice, on which the gear graph reads the
 * same tune again. The dyno instead builds its tunes afresh, and sets configToCompare before each
 * redraw that a button causes.
 */
#include "game/garage/tuning/GarageTuneGraphs.h"

#include "engine/ui/Label.h"
#include "engine/ui/charts/Chart.h"
#include "engine/ui/controls/Slider.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/entries/CarDataEngine.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/common/ColorExtension.h"
#include "game/common/Units.h"
#include "game/driving/CarPowerCurve.h"
#include "game/garage/Garage.h"
#include "game/garage/tuning/GarageTune.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/car/SaveCarTuneUpgrade.h"

namespace vantrel {

REGISTER_TYPE(GarageTuneDynoGraph);
REGISTER_TYPE(GarageTuneDynoGraphTorqueAndPowerLabel);
REGISTER_TYPE(GarageTuneTransmissionGraph);
REGISTER_TYPE(GarageTuneTransmissionGraphSpeedLabel);
REGISTER_TYPE(GarageTuneTransmissionSliders);

namespace {

constexpr int DYNO_POINTS = 21;
constexpr float GEAR_GRAPH_WIDTH = 500;  ///< In the player's unit of speed.

// Both charts may be asked to redraw before a car model is loaded or a save is shown; they then
// leave the chart as it was.
bool IsInitialized(const Garage& garage) {
    return garage.carModelLoader() && garage.carModelLoader()->isInitialized() && garage.lastSaveCarConfig();
}

bool ShowsGears(GarageTuneType type) {
    return type == GarageTuneType::MenuTuneTransmission || type == GarageTuneType::TuneTransmission;
}

/// The engine parts, whose menus and levels draw the dyno.
bool ShowsDyno(GarageTuneType type) {
    const int value = static_cast<int>(type);
    // Relies on the numbering of GarageTuneType: a menu ends in 0 and its levels in 1, from the
    // exhaust at 10 to the supercharger at 61. Nitro, at 65 and 66, fails the test of the last
    // digit.
    return value >= 10 && value <= 61 && (value % 10 == 0 || value % 10 == 1);
}

// Both in the player's unit of torque; each height is five divisions.
struct DynoScale {
    float division, height;
};

// Rounds the axis up to one of five fixed scales. A torque of 350 gives divisions of 100 on an
// axis up to 500, which leaves headroom above the curve.
DynoScale ScaleFor(float torque) {
    if (torque <= 80) return {20, 100};
    if (torque <= 200) return {50, 250};
    if (torque <= 400) return {100, 500};
    if (torque <= 800) return {200, 1000};
    return {300, 1500};
}

}  // namespace

void GarageTuneDynoGraph::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("graph", graph, Required);
    fields("root", root, Required);
}

void GarageTuneDynoGraph::OnEnable() {
    root->SetActive(false);
    Listen(Garage::onTuneButtonSelected, &GarageTuneDynoGraph::RefreshWithButtonInfo);
    // Installing a level goes through the same path as selecting it: once the save holds that
    // level as selected, the comparison drops away and one pair of lines is left.
    Listen(Garage::onTuneUpgradeInstalled,
           [this](const std::string&, const GarageTuneButtonInfo& info) { RefreshWithButtonInfo(info); });
}

void GarageTuneDynoGraph::RefreshWithButtonInfo(const GarageTuneButtonInfo& info) {
    if (!ShowsDyno(info.customType)) {
        root->SetActive(false);
        return;
    }
    const std::string& car = garage->lastSaveCarConfig()->ident;
    // A private copy, because the browsed level is written into it below just to build a tune from
    // it. Nothing here saves it.
    const auto copy = SaveCarTuneUpgrade::Load(car, PrivateCopy);
    const auto progress = GarageTune::GetOrCreateUpgradeProgressFromSaveWithType(*copy, info.customType);
    // Cleared first, so that the preview of an earlier button does not linger when the installed
    // level is browsed.
    configToCompare = nullptr;
    if (info.GetUpgradeLevel() != progress->levelSelected) {
        progress->levelSelected = info.GetUpgradeLevel();
        configToCompare =
            CarTuneLoader::CreateConfigTune(car, copy.get(), SaveCarTuneBalance::Load(car, ReadOnly).get());
    }
    root->SetActive(true);
    Refresh();
}

void GarageTuneDynoGraph::Refresh() {
    if (!IsInitialized(*garage)) return;
    const std::string& car = garage->lastSaveCarConfig()->ident;
    const auto current = CarTuneLoader::CreateConfigTune(car);
    // The fully upgraded tune sets both axes, so they stay put while the player browses from level
    // to level and the curves can be compared by eye.
    const auto reference = CarTuneLoader::CreateMaxConfigTune(car);

    graph->BeginBatch();
    if (configToCompare) {
        // The browsed level takes the main lines and the installed tune the translucent ones.
        // Without a comparison the installed tune moves to the main lines, and the translucent
        // ones must be emptied.
        SetupGraph("Torque", "Power", *configToCompare);
        SetupGraph("TorqueTranslucent", "PowerTranslucent", *current);
    } else {
        SetupGraph("Torque", "Power", *current);
        graph->ClearCategory("TorqueTranslucent");
        graph->ClearCategory("PowerTranslucent");
    }
    const DynoScale scale = ScaleFor(UnitsTorque::GetDefault(reference->engine.torque));
    graph->horizontal.automaticView = false;
    graph->horizontal.viewOrigin = 0;
    // In thousands of revs, with one thousand to spare: 7000 rpm gives an axis of 8.
    graph->horizontal.viewSize = static_cast<float>(reference->engine.maxRPM) * 0.001f + 1;
    graph->vertical.automaticView = false;
    graph->vertical.viewOrigin = 0;
    graph->vertical.viewSize = scale.height;
    graph->vertical.mainDivisions = scale.division;
    graph->EndBatch();
}

// Samples the curves at 21 points from standstill to the tune's top revs, both ends included. At
// 7000 rpm that is a point every 350 rpm. The old lines are cleared before the engine is looked
// up, so a tune without an engine leaves them empty.
void GarageTuneDynoGraph::SetupGraph(const std::string& torqueCategory, const std::string& powerCategory,
                                     const CarConfigTune& tune) {
    graph->ClearCategory(torqueCategory);
    graph->ClearCategory(powerCategory);
    const std::shared_ptr<CarDataEngine> engine = CarTuneLoader::GetEngine(tune);
    if (!engine) return;
    const float maxRPM = static_cast<float>(tune.engine.maxRPM);
    const CarPowerCurve power(maxRPM, engine->CreateTorqueCurve(tune.engine.torque, maxRPM));
    for (int i = 0; i < DYNO_POINTS; ++i) {
        const float rpm = static_cast<float>(i) / static_cast<float>(DYNO_POINTS - 1) * maxRPM;
        graph->AddPointToCategory(torqueCategory, rpm * 0.001f, power.GetTorque(rpm).GetDefault());
        graph->AddPointToCategory(powerCategory, rpm * 0.001f, power.GetPower(rpm).GetDefault());
    }
}

void GarageTuneDynoGraphTorqueAndPowerLabel::Describe(Fields& fields) {
    fields("text", text, Required);
    fields("powerColor", powerColor);
    fields("torqueColor", torqueColor);
    fields("localizedStringTorque", localizedStringTorque, Required);
    fields("localizedStringPower", localizedStringPower, Required);
}

// Name and unit of each line are tagged with that line's colour. The units are read on enabling,
// so a changed unit shows the next time the label is enabled.
void GarageTuneDynoGraphTorqueAndPowerLabel::OnEnable() {
    const auto part = [](const LocalizedText& name, std::string_view unit) {
        return Format::Text("{0} ({1}) ", name.Get(), unit);
    };
    text->SetText(ColorExtension::TagString(torqueColor, part(localizedStringTorque, UnitsTorque::GetDefaultSymbol())) +
                  " - " +
                  ColorExtension::TagString(powerColor, part(localizedStringPower, UnitsPower::GetDefaultSymbol())));
}

void GarageTuneTransmissionGraph::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("graph", graph, Required);
    fields("root", root, Required);
}

void GarageTuneTransmissionGraph::OnEnable() {
    root->SetActive(false);
    Listen(Garage::onTuneButtonSelected, &GarageTuneTransmissionGraph::OnTuneButtonSelected);
    // This redraw waits for the end of the frame, so it reads the tune as it stands then and not
    // halfway through the notice. The ratio sliders need no wait: they change the tune before they
    // send theirs.
    Listen(Garage::onTuneSliderValueChanged, [this](GarageTuneSlider&) { Start(RefreshAtEndOfFrame()); });
    Listen(Garage::onTuneTransmissionSliderValueChanged, [this](GarageTuneTransmissionSliders&) { Refresh(); });
}

void GarageTuneTransmissionGraph::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    root->SetActive(ShowsGears(info.customType));
    if (root->IsActiveSelf()) Refresh();
}

Routine GarageTuneTransmissionGraph::RefreshAtEndOfFrame() {
    co_await EndOfFrame();
    Refresh();
}

// Draws a sawtooth: each gear's line starts at the top speed of the gear below, with the revs that
// speed gives in the new gear, and climbs to the top revs. The first gear starts at speed 0.
// Speeds are carried in game units and converted only for plotting.
void GarageTuneTransmissionGraph::Refresh() {
    if (!IsInitialized(*garage)) return;
    const CarConfigTune& tune = *garage->lastSaveCarConfig()->config->tune;
    const float radius = garage->carModelLoader()->loadedModel()->GetMaxWheelRadiusUnits();
    const float maxRPM = static_cast<float>(tune.engine.maxRPM);
    graph->BeginBatch();
    float speed = 0;
    for (int gear = 1; gear <= MAX_GEARS_DRAWN; ++gear) {
        const std::string category = fmt::format("Gear{}", gear);
        graph->ClearCategory(category);
        // Skips only after clearing, so gears left over from a car with a longer gearbox vanish.
        if (gear > tune.transmission.numGears) continue;
        graph->AddPointToCategory(category, UnitsSpeed::GetDefault(speed),
                                  CarTuneLoader::CalcRPM(tune, radius, gear, speed) * 0.001f);
        const UnitsSpeed top = CarTuneLoader::CalcMaxSpeed(tune, radius, gear);
        graph->AddPointToCategory(category, top.GetDefault(), maxRPM * 0.001f);
        speed = top.units();
    }
    graph->ClearCategory("MaxRPM");
    // A level line across the whole width marks the top revs.
    graph->AddPointToCategory("MaxRPM", 0, maxRPM * 0.001f);
    graph->AddPointToCategory("MaxRPM", GEAR_GRAPH_WIDTH, maxRPM * 0.001f);
    graph->horizontal.automaticView = false;
    graph->horizontal.viewOrigin = 0;
    graph->horizontal.viewSize = GEAR_GRAPH_WIDTH;
    graph->vertical.automaticView = false;
    graph->vertical.viewOrigin = 0;
    // Always ends above the top revs: both 7000 and 7500 rpm give 8.
    graph->vertical.viewSize = std::floor(maxRPM / 1000) + 1;
    graph->EndBatch();
}

void GarageTuneTransmissionGraphSpeedLabel::Describe(Fields& fields) {
    fields("text", text, Required);
}

void GarageTuneTransmissionGraphSpeedLabel::OnEnable() {
    text->SetText(std::string(UnitsSpeed::GetDefaultSymbol()));
}

void GarageTuneTransmissionSliders::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("root", root, Required);
    fields("sliders", sliders, Required);
    fields("headers", headers, Required);
    fields("values", values, Required);
    fields.Method("OnGearRatioSliderValueChanged", this, &GarageTuneTransmissionSliders::OnGearRatioSliderValueChanged);
    fields.Method("OnIncrementButtonPressed", this, &GarageTuneTransmissionSliders::OnIncrementButtonPressed);
    fields.Method("OnDecrementButtonPressed", this, &GarageTuneTransmissionSliders::OnDecrementButtonPressed);
    fields.Method("OnResetButtonPressed", this, &GarageTuneTransmissionSliders::OnResetButtonPressed);
}

void GarageTuneTransmissionSliders::OnEnable() {
    root->SetActive(false);
    Listen(Garage::onTuneButtonSelected, &GarageTuneTransmissionSliders::OnTuneButtonSelected);
}

// The tune of the shown save itself, not a copy, or null when no save is shown. Callers fetch it
// anew for each use and do not keep the pointer.
CarConfigTune* GarageTuneTransmissionSliders::Tune() const {
    const auto& shown = garage->lastSaveCarConfig();
    return shown ? shown->config->tune.get() : nullptr;
}

void GarageTuneTransmissionSliders::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    root->SetActive(ShowsGears(info.customType));
    if (!root->IsActiveSelf()) return;
    RefreshSliders();
    RefreshValues();
}

// Turns ratios into slider positions from 0 to 1: with limits 0.5 and 6, a ratio of 3.25 sits at
// 0.5. Ratios beyond the limits rest at the ends. Controls of gears that the car lacks are hidden.
void GarageTuneTransmissionSliders::RefreshSliders() {
    const CarConfigTune* tune = Tune();
    if (!tune) return;
    // Moving a slider can call OnGearRatioSliderValueChanged. The flag makes it return at once;
    // otherwise a half-filled row would be clamped and written back into the tune.
    _refreshingSliders = true;
    const auto& ratios = tune->transmission.gearRatios;
    for (size_t i = 0; i < sliders.size(); ++i) {
        const bool isUsed = i < ratios.size() && static_cast<int>(i) < tune->transmission.numGears;
        if (isUsed) {
            sliders[i]->SetValue(_minValue == _maxValue ? 0
                                                        : Saturate((ratios[i] - _minValue) / (_maxValue - _minValue)));
        }
        sliders[i]->GetNode().SetActive(isUsed);
        if (i < headers.size()) headers[i]->SetActive(isUsed);
        if (i < values.size()) values[i]->GetNode().SetActive(isUsed);
    }
    _refreshingSliders = false;
}

// Prints the ratios of the tune, not of the sliders, so a ratio outside the slider limits still
// reads true.
void GarageTuneTransmissionSliders::RefreshValues() {
    const CarConfigTune* tune = Tune();
    if (!tune) return;
    const auto& ratios = tune->transmission.gearRatios;
    for (size_t i = 0; i < values.size() && i < ratios.size(); ++i) values[i]->SetText(Format::Number(ratios[i], "N2"));
}

// The reverse of RefreshSliders: position 0.5 becomes 3.25. It writes to the shown tune at once.
void GarageTuneTransmissionSliders::SetupConfig() {
    CarConfigTune* tune = Tune();
    if (!tune) return;
    auto& ratios = tune->transmission.gearRatios;
    for (size_t i = 0; i < sliders.size() && i < ratios.size() && static_cast<int>(i) < tune->transmission.numGears;
         ++i) {
        ratios[i] = _minValue + (_maxValue - _minValue) * Saturate(sliders[i]->GetValue());
    }
}

// Pushes the neighbours along to keep the ratios in falling order. With positions 0.8, 0.5 and
// 0.3, moving the second gear to 0.9 gives 0.9, 0.9 and 0.3; moving it to 0.2 gives 0.8, 0.2 and
// 0.2. The tune is written before the texts and the notice, since both the texts and the gear
// graph read it.
void GarageTuneTransmissionSliders::OnGearRatioSliderValueChanged(int gear) {
    if (_refreshingSliders || gear < 1 || gear > static_cast<int>(sliders.size())) return;
    _refreshingSliders = true;
    const float moved = sliders[gear - 1]->GetValue();
    for (int i = 0; i < static_cast<int>(sliders.size()); ++i) {
        if (i < gear - 1) sliders[i]->SetValue(std::max(sliders[i]->GetValue(), moved));
        if (i >= gear) sliders[i]->SetValue(std::min(sliders[i]->GetValue(), moved));
    }
    _refreshingSliders = false;
    SetupConfig();
    RefreshValues();
    Garage::onTuneTransmissionSliderValueChanged(*this);
}

// A step is a share of the slider's travel, so 0.01 changes the ratio by 0.055.
void GarageTuneTransmissionSliders::Step(int gear, float by) {
    if (gear < 1 || gear > static_cast<int>(sliders.size())) return;
    Slider& slider = *sliders[gear - 1];
    // Set silently, so that the handler runs once, by the call below.
    slider.SetValueSilently(Saturate(slider.GetValue() + by));
    OnGearRatioSliderValueChanged(gear);
}

// Takes over the ratios of the bodywork's default tune; a bodywork not found in the inventory
// changes nothing. The tune is already reset when the notice goes out, and the sliders follow
// without writing back.
void GarageTuneTransmissionSliders::OnResetButtonPressed() {
    CarConfigTune* tune = Tune();
    if (!tune) return;
    const auto bodywork = CarInventory::instance().bodyworks->GetBodyworkByIdent(
        garage->lastSaveCarConfig()->config->model->bodywork.ident);
    if (!bodywork) return;
    tune->transmission.gearRatios = bodywork->defaultConfig->tune->transmission.gearRatios;
    Garage::onTuneTransmissionSliderValueChanged(*this);
    RefreshSliders();
    RefreshValues();
}

}  // namespace vantrel
