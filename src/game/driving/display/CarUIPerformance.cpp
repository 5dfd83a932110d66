/*
 * Turns driving events into one sign that pops in, holds and fades. `_currentPerformance` says
 * which feat owns the sign: Show claims it and Hide gives it back after the fade. Meanwhile a jump
 * is dropped, a drift waits its turn and a time may replace a time. Times and jumps arrive
 * finished, while a drift is polled in OnFrame and starts its countdown when it ends. A side
 * mission on screen blocks the sign through `_canShow`. A second component writes bare times to
 * labels.
 */
#include "game/driving/display/CarUIPerformance.h"

#include "engine/anim/Tween.h"
#include "engine/core/Format.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/skills/kinds/AirSkills.h"
#include "game/driving/skills/kinds/DriftSkills.h"
#include "game/driving/stats/CarPerformance.h"
#include "game/world/side_missions/UISideMission.h"

namespace vantrel {
namespace {

/// Metres that are not yet worth showing.
constexpr float SHORT_JUMP = 20, SHORT_DRIFT = 50;
constexpr float HOLD_SECONDS = 3, FADE_OUT_SECONDS = 0.5f;

}  // namespace

REGISTER_TYPE(CarUIPerformance);
REGISTER_TYPE(UIStageTestCarPerformance);

void CarUIPerformance::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("canvasGroup", canvasGroup, Required);
    fields("header", header, Required);
    fields("value", value, Required);
    fields("iconAcceleration", iconAcceleration, Required);
    fields("iconJump", iconJump, Required);
    fields("iconDrift", iconDrift, Required);
    fields("localizedStringJump", localizedStringJump, Required);
    fields("localizedStringDrift", localizedStringDrift, Required);
}

void CarUIPerformance::OnEnable() {
    root->SetActive(false);
    _currentPerformance = PerformanceType::None;
    _canShow = true;

    // Nothing is shown yet: OnFrame waits until the drift is long enough.
    Listen(CarSkillDrift::onDriftStarted, [this](CarSkillDrift& skill) { _skillDrift = skill; });
    Listen(CarSkillDrift::onDriftFinished, &CarUIPerformance::OnDriftFinished);
    Listen(CarSkillAir::onCarJump, &CarUIPerformance::OnCarJump);
    Listen(CarPerformance::on0To100KMHTime, [this](CarPhysics&, float time) { OnAccelTime(1, time); });
    Listen(CarPerformance::on0To200KMHTime, [this](CarPhysics&, float time) { OnAccelTime(2, time); });
    Listen(CarPerformance::on0To300KMHTime, [this](CarPhysics&, float time) { OnAccelTime(3, time); });
    Listen(UISideMission::onShow, &CarUIPerformance::OnSideMissionShown);
    Listen(UISideMission::onHide, [this] { _canShow = true; });
}

// `hundreds` counts steps of 100 km/h or 60 mph, so 2 gives the header "0-200" or "0-120". The
// time is the same in both.
void CarUIPerformance::OnAccelTime(int hundreds, float time) {
    TryShowAccelTime(UnitsSpeed::defaultType == UnitsSpeed::Type::Imperial
                         ? fmt::format("0-{}<size=50%> MPH</size>", hundreds * 60)
                         : fmt::format("0-{}<size=50%> KMH</size>", hundreds * 100),
                     time);
}

void CarUIPerformance::TryShowAccelTime(const std::string& headerText, float time) {
    // One run can pass several marks within the hold, so 0-200 may take over from a 0-100 that is
    // still on screen.
    const bool isReplaceable =
        _currentPerformance == PerformanceType::None || _currentPerformance == PerformanceType::Acceleration;
    if (!_canShow || !isReplaceable) return;
    value->SetText(Format::Number(time, "N2") + "<size=50%> s</size>");
    Show(PerformanceType::Acceleration, headerText, *iconAcceleration);
    HideWithAnimation(HOLD_SECONDS);
}

void CarUIPerformance::OnCarJump(CarPhysics& car, float distance) {
    // The threshold is in metres, whatever unit is displayed, and a jump of exactly 20 does not
    // count. A jump that finds the sign taken is not kept for later.
    if (!IsFree() || distance <= SHORT_JUMP || !car.IsPlayer()) return;
    ShowDistance(distance);
    Show(PerformanceType::Jump, localizedStringJump.Get(), *iconJump);
    HideWithAnimation(HOLD_SECONDS);
}

// Show runs once for a drift, since the sign is no longer free afterwards. If another feat holds
// the sign, the drift takes it when that has faded, provided it still lasts. A new drift that
// passes 50 m while the last one's result is fully visible keeps the same sign and cancels its
// countdown. Once that result is fading, Hide runs to its end and the drift then opens a fresh
// sign.
void CarUIPerformance::OnFrame() {
    if (!_skillDrift) return;
    const float distance = _skillDrift->driftDistance();
    if (distance <= SHORT_DRIFT) return;
    if (IsFree()) Show(PerformanceType::Drift, localizedStringDrift.Get(), *iconDrift);
    if (_currentPerformance != PerformanceType::Drift) return;

    // The last drift's result may still be waiting to fade.
    if (canvasGroup->alpha >= 1) StopHideCoroutine();
    // The number swells to 1.1 on frames in which the distance grew and returns to 1 when it
    // stands still.
    value->GetNode().SetLocalScale(Vec3(distance > _lastDriftDistance ? 1.1f : 1.f));
    ShowDistance(distance);
    _lastDriftDistance = distance;
}

// The final distance stays up for the hold. The type is checked because a short drift may end
// while a jump or a time is showing, and that countdown must not restart.
void CarUIPerformance::OnDriftFinished() {
    _skillDrift = nullptr;
    if (_currentPerformance == PerformanceType::Drift) HideWithAnimation(HOLD_SECONDS);
}

// Takes the sign away without a fade. `_canShow` stays false until the mission's panel hides,
// after which a drift that is still running can claim the sign again.
void CarUIPerformance::OnSideMissionShown() {
    root->SetActive(false);
    _currentPerformance = PerformanceType::None;
    _canShow = false;
}

void CarUIPerformance::Show(PerformanceType type, const std::string& headerText, Node& icon) {
    _currentPerformance = type;
    header->SetText(headerText);
    HideAllIcons();
    icon.SetActive(true);
    ShowWithAnimation();
}

void CarUIPerformance::ShowDistance(float metres) {
    value->SetText(fmt::format("{}<size=50%> {}</size>", Format::Number(UnitsDistance::GetDefault(metres), "N2"),
                               UnitsDistance::GetDefaultSymbol()));
}

void CarUIPerformance::HideAllIcons() {
    for (const Ref<Node>& icon : {iconAcceleration, iconJump, iconDrift}) icon->SetActive(false);
}

void CarUIPerformance::ShowWithAnimation() {
    Node& sign = canvasGroup->GetNode();
    // A fade-out or an earlier pop may still be running and would fight the new tweens over the
    // same alpha and scale.
    Tween::StopAll(*canvasGroup);
    Tween::StopAll(sign);

    root->SetActive(true);
    // A drift may have left the number at 1.1.
    value->GetNode().SetLocalScale(Vec3(1));
    canvasGroup->alpha = 0;
    Tween::Fade(*canvasGroup, 1, 1);
    sign.SetLocalScale(Vec3(1.5f));
    Tween::Scale(sign, Vec3(1), 0.5f);
}

// Stopping the old countdown first leaves just one. Otherwise, with 0-100 shown at 0 s and 0-200
// at 2 s, the first countdown would fade the second time after one second.
void CarUIPerformance::HideWithAnimation(float delay) {
    StopHideCoroutine();
    _hideCoroutine = Start(Hide(delay));
}

Routine CarUIPerformance::Hide(float delay) {
    co_await Seconds(delay);
    Tween::StopAll(*canvasGroup);
    Tween::Fade(*canvasGroup, 0, FADE_OUT_SECONDS);
    co_await Seconds(FADE_OUT_SECONDS);
    // The sign is free again only here, 3.5 s after the countdown began with the usual hold. A
    // routine stopped earlier leaves the type as it is, so whoever stops it must keep the sign in
    // use or start another countdown.
    _currentPerformance = PerformanceType::None;
    root->SetActive(false);
}

void UIStageTestCarPerformance::Describe(Fields& fields) {
    fields("accel0To100Text", accel0To100Text, Required);
    fields("brakeText", brakeText);
}

void UIStageTestCarPerformance::OnEnable() {
    Listen(CarPerformance::on0To100KMHTime, &UIStageTestCarPerformance::On0To100KMH);
}

// OnStart calls this with 0, so the label reads 0.00 until the first run is timed.
void UIStageTestCarPerformance::ShowFrom0To100KMH(float time) {
    accel0To100Text->SetText(Format::Text("0-100 KMH: {0:N2} s", time));
}

void UIStageTestCarPerformance::ShowBrakeTo0KMH(float time) {
    brakeText->SetText(Format::Text("X-0 KMH: {0:N2} s", time));
}

}  // namespace vantrel
