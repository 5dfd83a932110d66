#include "game/missions/display/UIOpponentInfo.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {
namespace {

constexpr float HALF_FLIP_DURATION = 0.2f;
/// Metres.
constexpr float LABEL_HEIGHT = 2, FADE_START = 90, RANGE = 100;
constexpr float FADE_PER_SECOND = 3;

}  // namespace

REGISTER_TYPE(UIOpponentInfoRacePosition);
REGISTER_TYPE(UIOpponentInfo);
REGISTER_TYPE(UIOpponentInfoContainer);

void UIOpponentInfoRacePosition::Style::Describe(Fields& fields) {
    fields("sizeLabel", sizeLabel);
    fields("sizeSuffixLabel", sizeSuffixLabel);
    fields("gradient", gradient);
}

std::string UIOpponentInfoRacePosition::GetSuffixWithPosition(int position) {
    return position == 1 ? "st" : position == 2 ? "nd" : position == 3 ? "rd" : "th";
}

void UIOpponentInfoRacePosition::Describe(Fields& fields) {
    fields("label", label, Required);
    fields("root", root, Required);
    fields("styles", styles);
}

void UIOpponentInfoRacePosition::Setup(CarPhysics& car, Mission& mission) {
    _car = car;
    _mission = mission;
    UpdateInfo();
}

void UIOpponentInfoRacePosition::UpdateInfo() {
    const int position = _lastRacePosition = Position();
    const Style& style = position >= 1 && position <= 3 ? styles[position - 1] : styles.back();
    label->gradient = style.gradient;
    label->SetText(Format::Text("<size={0}>{1}</size><size={2}> {3}</size>", style.sizeLabel, position,
                                style.sizeSuffixLabel, GetSuffixWithPosition(position)));
}

int UIOpponentInfoRacePosition::Position() const {
    const std::shared_ptr<MissionResult> result = _mission && _car ? _mission->GetResult(*_car) : nullptr;
    return result ? result->position : _lastRacePosition;
}

void UIOpponentInfoRacePosition::OnEnable() {
    _flip.Stop();
    root->SetLocalScale(Vec3(1));
}

void UIOpponentInfoRacePosition::OnLateFrame() {
    if (!_flip.IsRunning() && Position() != _lastRacePosition) _flip = Start(Flip());
}

Routine UIOpponentInfoRacePosition::Flip() {
    co_await Turn(1, 0);
    UpdateInfo();
    co_await NextFrame();
    co_await Turn(0, 1);
}

Routine UIOpponentInfoRacePosition::Turn(float from, float to) {
    for (float elapsed = 0; elapsed < HALF_FLIP_DURATION; elapsed += Time::Delta()) {
        root->SetLocalScale({Lerp(from, to, elapsed / HALF_FLIP_DURATION), 1, 1});
        co_await NextFrame();
    }
    root->SetLocalScale({to, 1, 1});
}

void UIOpponentInfo::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("rootCanvasGroup", rootCanvasGroup, Required);
    fields("racePosition", racePosition, Required);
}

void UIOpponentInfo::Setup(CarPhysics& car, Mission& mission) {
    _car = car;
    _mission = mission;
    racePosition->Setup(car, mission);
}

void UIOpponentInfo::OnStart() {
    root->SetActive(false);
    rootCanvasGroup->alpha = 0;
}

void UIOpponentInfo::OnLateFrame() {
    if (!_car || !_mission || !GameCamera::instance || !CarPhysics::player) return;
    const auto own = _mission->GetResult(*_car), players = _mission->GetResult(*CarPhysics::player);
    if (!own || !players) return;

    const Vec3 position = _car->GetNode().Position();
    const Vec3 onScreen = GameCamera::instance->camera->WorldToScreen(position + UP * LABEL_HEIGHT);
    float& alpha = rootCanvasGroup->alpha;
    if (own->position < players->position && onScreen.z > 0) {
        const float distance = Distance(position, CarPhysics::player->GetNode().Position());
        GetNode().SetPosition({onScreen.x, onScreen.y, 0});
        GetNode().SetLocalScale(Vec3(Lerp(1.f, 0.5f, distance / RANGE)));
        alpha = MoveTowards(alpha, InverseLerp(RANGE, FADE_START, distance), FADE_PER_SECOND * Time::Delta());
    } else {
        alpha = 0;
    }
    root->SetActive(alpha > 0);
}

void UIOpponentInfoContainer::Describe(Fields& fields) {
    fields("infoPrefab", infoPrefab, Required);
    fields("root", root, Required);
}

void UIOpponentInfoContainer::OnEnable() {
    root->SetActive(false);
    Listen(MissionManager::onMissionInitialized, &UIOpponentInfoContainer::OnMissionInitialized);
    Listen(MissionManager::onMissionStarted, [this] { root->SetActive(_initialized); });
    Listen(MissionManager::onMissionFinished, [this] {
        root->SetActive(false);
        _initialized = false;
    });
}

void UIOpponentInfoContainer::OnMissionInitialized(Mission& mission) {
    if (!mission.IsPositionResult() || mission.GetCars().size() <= 1) return;
    for (const Ref<CarPhysics>& car : mission.GetCars()) {
        if (car && !car->IsPlayer()) Instantiate(infoPrefab, root).Get<UIOpponentInfo>()->Setup(*car, mission);
    }
    _initialized = true;
}

}  // namespace vantrel
