#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class CarPhysics;
class CarSkillDrift;
class FadeGroup;
class Label;

/// Shows one feat at a time: a standing start, a jump or a drift as it grows.
class CarUIPerformance : public Component {
public:
    enum class PerformanceType { None, Acceleration, Jump, Drift };

    Ref<Node> root;
    Ref<FadeGroup> canvasGroup;
    Ref<Label> header, value;
    Ref<Node> iconAcceleration, iconJump, iconDrift;
    LocalizedText localizedStringJump, localizedStringDrift;

    void Describe(Fields& fields) override;

    void ShowWithAnimation();
    void HideWithAnimation(float delay);
    void StopHideCoroutine() { _hideCoroutine.Stop(); }
    void HideAllIcons();
    /// It replaces another time, but nothing else.
    void TryShowAccelTime(const std::string& headerText, float time);

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnAccelTime(int hundreds, float time);
    void OnCarJump(CarPhysics& car, float distance);
    void OnDriftFinished();
    void OnSideMissionShown();

    bool IsFree() const { return _canShow && _currentPerformance == PerformanceType::None; }
    void Show(PerformanceType type, const std::string& headerText, Node& icon);
    void ShowDistance(float metres);
    Routine Hide(float delay);

    Ref<CarSkillDrift> _skillDrift;
    RoutineHandle _hideCoroutine;
    PerformanceType _currentPerformance = PerformanceType::None;
    float _lastDriftDistance = 0;
    bool _canShow = true;
};

/// A plain readout of the last standing start, for a test stage.
class UIStageTestCarPerformance : public Component {
public:
    Ref<Label> accel0To100Text, brakeText;

    void Describe(Fields& fields) override;

    void ShowFrom0To100KMH(float time);
    void ShowBrakeTo0KMH(float time);
    void On0To100KMH(CarPhysics&, float time) { ShowFrom0To100KMH(time); }
    void OnBrakeTo0KMHTime(CarPhysics&, float time) { ShowBrakeTo0KMH(time); }

private:
    void OnEnable() override;
    void OnStart() override { ShowFrom0To100KMH(0); }
};

}  // namespace vantrel
