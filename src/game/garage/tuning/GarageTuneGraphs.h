#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Chart;
class Garage;
class GarageTuneSlider;
class Label;
class Slider;
struct CarConfigTune;
struct GarageTuneButtonInfo;

/// Torque and power over the revs, while an engine part is browsed: the level under the finger against the installed
/// tune.
class GarageTuneDynoGraph : public Component {
public:
    Ref<Garage> garage;
    Ref<Chart> graph;
    Ref<Node> root;
    std::shared_ptr<CarConfigTune> configToCompare;  ///< Null when the installed level is browsed.

    void Describe(Fields& fields) override;

    void Refresh();
    void SetupGraph(const std::string& torqueCategory, const std::string& powerCategory, const CarConfigTune& tune);
    void RefreshWithButtonInfo(const GarageTuneButtonInfo& info);

private:
    void OnEnable() override;
    void OnDisable() override { root->SetActive(false); }
};

/// The key of the dyno's two lines, in the player's units.
class GarageTuneDynoGraphTorqueAndPowerLabel : public Component {
public:
    Ref<Label> text;
    Color powerColor = Color::WHITE, torqueColor = Color::WHITE;
    LocalizedText localizedStringTorque, localizedStringPower;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

/// The revs of each gear over the road speed, with the final drive's menu.
class GarageTuneTransmissionGraph : public Component {
public:
    static constexpr int MAX_GEARS_DRAWN = 7;

    Ref<Garage> garage;
    Ref<Chart> graph;
    Ref<Node> root;

    void Describe(Fields& fields) override;

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override { root->SetActive(false); }
    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);
    Routine RefreshAtEndOfFrame();
};

/// The player's unit of speed, under the gear graph.
class GarageTuneTransmissionGraphSpeedLabel : public Component {
public:
    Ref<Label> text;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

/// A slider for each gear's ratio. A lower gear never gets a smaller ratio than a higher one.
class GarageTuneTransmissionSliders : public Component {
public:
    Ref<Garage> garage;
    Ref<Node> root;
    std::vector<Ref<Slider>> sliders;  ///< First gear first.
    std::vector<Ref<Node>> headers;
    std::vector<Ref<Label>> values;

    void Describe(Fields& fields) override;

    void RefreshSliders();
    void RefreshValues();
    void SetupConfig();
    /// Gears count from 1.
    void OnGearRatioSliderValueChanged(int gear);
    void OnIncrementButtonPressed(int gear) { Step(gear, 0.01f); }
    void OnDecrementButtonPressed(int gear) { Step(gear, -0.01f); }
    void OnResetButtonPressed();

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }

private:
    void OnEnable() override;
    void OnDisable() override { root->SetActive(false); }
    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);
    void Step(int gear, float by);
    CarConfigTune* Tune() const;

    float _minValue = 0.5f, _maxValue = 6;
    bool _refreshingSliders = false;
};

}  // namespace vantrel
