#include "game/missions/display/UIOpponentInfo.h"

#include <optional>
#include <span>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/text/Languages.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/scenery/DistanceMarker.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {
namespace {

constexpr float HALF_FLIP_DURATION = 0.2f;
/// Metres.
constexpr float LABEL_HEIGHT = 2, FADE_START = 90, RANGE = 100;
constexpr float FADE_PER_SECOND = 3;
/// Canvas units between two labels that have been moved apart, and beside the lettering.
constexpr float LABEL_GAP = 4, LETTERING_PADDING = 8;

/// The shortest move that uncovers the box from the labels and the sign: aside, by at most its width and that of the
/// sign, or else up above all the labels, or else, when that would be over the sign, down below them all.
Vec2 ClearOf(const Rect& box, std::span<const Rect> labels, const Rect& sign, float gap) {
    const bool hasSign = !sign.IsEmpty();
    const auto covers = [&](const Rect& moved) {
        const auto meets = [&](const Rect& other) { return !moved.Intersection(other).IsEmpty(); };
        return std::ranges::any_of(labels, meets) || (hasSign && meets(sign));
    };
    if (!covers(box)) return Vec2(0);

    // The first of the shortest moves aside, trying each label and then the sign, to its right and then to its left.
    const float reach = box.Width() + (hasSign ? sign.Width() : 0);
    std::optional<Vec2> aside;
    const auto tryAside = [&](const Rect& other) {
        for (const float x : {other.max.x + gap - box.min.x, other.min.x - gap - box.max.x}) {
            const Vec2 move(x, 0);
            if (std::abs(x) > reach || covers({box.min + move, box.max + move})) continue;
            if (!aside || std::abs(x) < std::abs(aside->x)) aside = move;
        }
    };
    for (const Rect& other : labels) tryAside(other);
    if (hasSign) tryAside(sign);
    if (aside) return *aside;

    float top = box.max.y, bottom = box.min.y;
    for (const Rect& other : labels) top = std::max(top, other.max.y);
    const Vec2 up{0, top + gap - box.min.y};
    if (Rect{box.min + up, box.max + up}.Intersection(sign).IsEmpty()) return up;
    for (const Rect& other : labels) bottom = std::min(bottom, other.min.y);
    if (hasSign) bottom = std::min(bottom, sign.min.y);
    return {0, bottom - gap - box.max.y};
}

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
    _lastRacePosition = Position();
    ShowPosition();
}

void UIOpponentInfoRacePosition::ShowPosition() {
    const int position = _lastRacePosition;
    const Style& style = position >= 1 && position <= 3 ? styles[position - 1] : styles.back();
    // The string tables give each language its own ending for the English one.
    const LocalizedText suffix{"mission.ordinal." + GetSuffixWithPosition(position)};
    label->gradient = style.gradient;
    label->SetText(Format::Text("<size={0}>{1}</size><size={2}> {3}</size>", style.sizeLabel, position,
                                style.sizeSuffixLabel, suffix.Get()));
}

void UIOpponentInfoRacePosition::OnLanguageChanged() {
    if (_mission) ShowPosition();
}

int UIOpponentInfoRacePosition::Position() const {
    const std::shared_ptr<MissionResult> result = _mission && _car ? _mission->GetResult(*_car) : nullptr;
    return result ? result->position : _lastRacePosition;
}

void UIOpponentInfoRacePosition::OnEnable() {
    Listen(Languages::onChanged, &UIOpponentInfoRacePosition::OnLanguageChanged);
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
    _rectTransform = Get<Widget>();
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

Rect UIOpponentInfo::Lettering() {
    const Ref<Widget>& widget = _rectTransform;
    if (!widget || !root->IsActiveSelf() || widget->LocalRect().IsEmpty()) return {};
    const Rect box = widget->WorldRect();
    const float pixelsPerUnit = box.Width() / widget->LocalRect().Width();
    const float halfWidth = (racePosition->label->Measure(Dimension::Width) / 2 + LETTERING_PADDING) * pixelsPerUnit;
    return {{box.Center().x - halfWidth, box.min.y}, {box.Center().x + halfWidth, box.max.y}};
}

float UIOpponentInfo::DistanceToPlayer() const {
    return _car && CarPhysics::player ? Distance(_car->GetNode().Position(), CarPhysics::player->GetNode().Position())
                                      : 0;
}

void UIOpponentInfo::Move(Vec2 pixels) {
    GetNode().SetPosition(GetNode().Position() + Vec3(pixels, 0));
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

void UIOpponentInfoContainer::OnLateFrame() {
    if (_initialized && root->IsActiveSelf()) SpreadOverlappingLabels();
}

void UIOpponentInfoContainer::SpreadOverlappingLabels() {
    struct Shown {
        float distance;
        Ref<UIOpponentInfo> info;
        Rect box;  ///< Moving one label leaves the others where they are.
    };
    std::vector<Shown> shown;
    shown.reserve(static_cast<size_t>(root->ChildCount()));
    for (int i = 0; i < root->ChildCount(); ++i) {
        const Ref<UIOpponentInfo> info = root->Child(i).Get<UIOpponentInfo>();
        if (!info) continue;
        if (const Rect box = info->Lettering(); !box.IsEmpty()) shown.push_back({info->DistanceToPlayer(), info, box});
    }
    // The nearest car keeps its label where it is; it is also the lowest on the screen.
    std::ranges::stable_sort(shown, {}, &Shown::distance);

    // The sign over the next goal floats at about the height of the labels of the cars ahead. A label that would
    // cover it drops just below it, towards its own car, unless that puts it on another label: then it makes way
    // aside, or else above them all, or below them when above is over the sign.
    const Rect sign = DistanceMarker::instance ? DistanceMarker::instance->Lettering() : Rect{};
    std::vector<Rect> placed;
    placed.reserve(shown.size());
    for (const auto& [distance, info, box] : shown) {
        const float gap = LABEL_GAP * box.Height() / info->Rectangle().LocalRect().Height();
        const Vec2 under = box.Intersection(sign).IsEmpty() ? Vec2(0) : Vec2(0, sign.min.y - gap - box.max.y);
        const Vec2 move = under + ClearOf({box.min + under, box.max + under}, placed, sign, gap);
        if (move != Vec2(0)) info->Move(move);
        placed.push_back({box.min + move, box.max + move});
    }
}

void UIOpponentInfoContainer::OnMissionInitialized(Mission& mission) {
    if (!mission.IsPositionResult() || mission.GetCars().size() <= 1) return;
    for (const Ref<CarPhysics>& car : mission.GetCars()) {
        if (car && !car->IsPlayer()) Instantiate(infoPrefab, root).Get<UIOpponentInfo>()->Setup(*car, mission);
    }
    _initialized = true;
}

}  // namespace vantrel
