/*
 * Judges the car against its rivals and the course: clean checkpoints, time in a slipstream and
 * places gained. Missions and collisions supply the events, while drafting and passing are polled
 * in `OnFrame`. The results feed further skills: the end of a slipstream is announced through
 * `onDraftingFinished`, and a pass through `CarSkillScore::onScore`. `CarSkillSlingshot` joins the
 * two by the car that was followed, and `CarSkillTriplePass` counts passes alone.
 */
#include "game/driving/skills/kinds/RaceSkills.h"

#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/collisions/CarCollisionHandler.h"
#include "game/driving/handling/CarDrafting.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionDataManager.h"

namespace vantrel {
namespace {

// Seconds that a slipstream survives an interruption.
constexpr float DRAFTING_GRACE = 0.5f;
/// Seconds before a place that was lost scores again, so that two cars side by side do not.
constexpr float RETAKE_INTERVAL = 3;
// Keeps the measured value above 0 when there is no real advantage.
constexpr float LEAST_ADVANTAGE_KMH = 0.1f;
constexpr int TRIPLE = 3;

// Null without a manager or a current mission, so callers must check.
Ref<Mission> RunningMission() {
    return MissionManager::instance ? MissionManager::instance->currentMission : nullptr;
}

/// 0 for a car that is not in the race.
int PositionOf(Mission& mission, CarPhysics& car) {
    const std::shared_ptr<MissionResult> result = mission.GetResult(car);
    return result ? result->position : 0;
}

/// Empty behind the last.
Ref<CarPhysics> CarBehind(Mission& mission, int position) {
    const auto ordered = mission.GetOrderedResults();
    // Places count from 1 and the list from 0, so the place itself is the index of the next car
    // back: for place 2, `ordered[2]` is the third car. Behind the last of 8, index 8 fails the
    // size test.
    return position >= 0 && position < std::ssize(ordered) ? ordered[position]->car : nullptr;
}

}  // namespace

REGISTER_TYPE(CarSkillCleanStart);
REGISTER_TYPE(CarSkillCleanRacing);
REGISTER_TYPE(CarSkillDrafting);
REGISTER_TYPE(CarSkillPass);
REGISTER_TYPE(CarSkillSlingshot);
REGISTER_TYPE(CarSkillTriplePass);

void CarSkillCleanRacing::OnEnable() {
    CarSkill::OnEnable();
    Listen(MissionManager::onMissionCarCrossedCheckpoint, &CarSkillCleanRacing::OnMissionCarCrossedCheckpoint);
    Listen(CarCollisionHandler::onCarCollision, &CarSkillCleanRacing::OnCarCollision);
    Listen(CarPhysics::onResetPosition, &CarSkillCleanRacing::OnResetPosition);
}

void CarSkillCleanRacing::OnMissionCarCrossedCheckpoint(CarPhysics& other, Checkpoint&) {
    // Counted before the own-car test, because the value 1 below must mean that no other car has
    // crossed a checkpoint yet.
    ++_numCheckpointsCrossed;
    if (!IsOwnCar(other)) return;

    // Reads and clears the flag in one step, so a collision costs the award at the next checkpoint
    // and not at those after it.
    if (!std::exchange(_cancelByCollision, false)) {
        if (_numCheckpointsCrossed == 1) {
            AwardHosted(*Get<CarSkillCleanStart>());
        } else {
            AwardAt(static_cast<float>(_checkpointsInARow));
        }
    }
    // Raised after the award, which therefore counts the earlier checkpoints. It also rises at a
    // spoiled one: after a collision the next checkpoint earns nothing and lifts the count from 0
    // to 1, and the clean one after it scores 1.
    ++_checkpointsInARow;
}

void CarSkillCleanRacing::OnCarCollision(const CarCollisionEventData& data) {
    if (_cancelByCollision || data.car != car()) return;
    const bool isWithCar = data.collision && data.collision->otherBody && data.collision->otherBody->Get<CarPhysics>();
    // Contact with another car spoils the run however light it is; other contact does so unless
    // the collision counts as clean.
    if (!isWithCar && data.IsCleanSkillCollision()) return;
    _cancelByCollision = true;
    _checkpointsInARow = 0;
}

void CarSkillCleanRacing::OnResetPosition(CarPhysics& other) {
    // Unlike a collision this leaves the flag alone, so the next checkpoint can still be awarded,
    // with a count of 0.
    if (IsOwnCar(other)) _checkpointsInARow = 0;
}

void CarSkillDrafting::OnEnable() {
    CarSkill::OnEnable();
    Listen(MissionManager::onMissionStarted, [this] { _missionStarted = true; });
}

void CarSkillDrafting::OnInitialized() {
    _updater = car()->Get<CarDrafting>();
}

void CarSkillDrafting::OnFrame() {
    // The car may have no `CarDrafting`, in which case the skill stays idle.
    if (!_missionStarted || !_updater) return;
    if (_updater->isDrafting()) {
        _noDraftingElapsed = 0;
        _draftingElapsed += Time::Delta();
        AwardNewLevel(_draftingElapsed, _performedLevels);
        // Called on each drafting frame once a level is earned. A change of leader is announced at
        // once, while the seconds run on.
        if (!_performedLevels.empty()) Follow(_updater->draftingFromCar());
        return;
    }
    _noDraftingElapsed += Time::Delta();
    if (_noDraftingElapsed > DRAFTING_GRACE) {
        _draftingElapsed = 0;
        _performedLevels.clear();
        // Announces the finish if a leader was being followed; on later frames it has no effect.
        Follow(nullptr);
    }
}

void CarSkillDrafting::Follow(const Ref<CarPhysics>& leader) {
    // Makes repeated calls with the same leader silent, so each change is announced once.
    if (leader == _lastCarDrafting) return;
    // The old leader is finished before the new one starts, so the two spells do not overlap for
    // listeners.
    if (_lastCarDrafting) onDraftingFinished(*_lastCarDrafting);
    _lastCarDrafting = leader;
    if (leader) onDraftingStarted(*leader);
}

void CarSkillPass::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("minCarOponentSpeedKMH", minCarOponentSpeedKMH);
}

void CarSkillPass::OnEnable() {
    CarSkill::OnEnable();
    Listen(MissionManager::onMissionStarted, &CarSkillPass::OnMissionStarted);
}

void CarSkillPass::OnMissionStarted(Mission& mission) {
    if (!MissionDataManager::instance || !MissionDataManager::instance->missionConfig) return;
    const MissionType type = MissionDataManager::instance->missionConfig->missionType;
    // Places are judged in these two mission types alone; in others the skill switches itself off.
    if (type != MissionType::Race && type != MissionType::Drag) return SetEnabled(false);

    _missionStarted = true;
    // The starting place is the baseline; without it the grid position could be taken for a gain.
    _lastPosition = PositionOf(mission, *car());
}

void CarSkillPass::OnFrame() {
    const Ref<Mission> mission = _missionStarted ? RunningMission() : nullptr;
    if (!mission) return;

    const int position = PositionOf(*mission, *car());
    // One round per place gained: from 5 to 3 it visits 4 and 3, whose `CarBehind` are the cars
    // now fifth and fourth. Counting down matters, since after scoring 3 first, place 4 would be
    // held back as a retake.
    for (int gained = _lastPosition - 1; gained >= position; --gained) {
        // Place 3 scored at 10 s, lost and regained at 12 s is skipped, while place 2 at 12 s is
        // better and scores at once.
        if (gained >= _minPositionPass && Time::Now() - _passTime <= RETAKE_INTERVAL) continue;
        if (const Ref<CarPhysics> passed = CarBehind(*mission, gained)) AwardAt(AdvantageOver(*passed));
        _minPositionPass = gained;
        _passTime = Time::Now();
    }
    // Also follows losses, so that regaining a place is seen as a gain again.
    _lastPosition = position;
}

float CarSkillPass::AdvantageOver(CarPhysics& passed) const {
    const float theirs = passed.GetStats().speedometer.speedKMH();
    // With a limit of 30, passing a car at 100 km/h while doing 112 gives 12; doing 95 gives 0.1,
    // as does passing one at 20.
    return theirs > minCarOponentSpeedKMH ? std::max(SpeedKMH() - theirs, LEAST_ADVANTAGE_KMH) : LEAST_ADVANTAGE_KMH;
}

void CarSkillSlingshot::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxTimeElapsedBetweenDraftingAndPass", maxTimeElapsedBetweenDraftingAndPass);
}

void CarSkillSlingshot::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillSlingshot::OnScore);
    Listen(CarSkillDrafting::onDraftingFinished, &CarSkillSlingshot::OnDraftingFinished);
}

void CarSkillSlingshot::OnDraftingFinished(CarPhysics& leader) {
    // Keeps one entry per leader, with its latest time.
    std::erase_if(_carDraftingTimes, [&](const Departure& departure) { return departure.leader == &leader; });
    _carDraftingTimes.push_back({leader, Time::Now()});
}

void CarSkillSlingshot::OnScore(const CarSkillScore& score) {
    const Ref<Mission> mission = score.type == Type::Pass ? RunningMission() : nullptr;
    // The pass award does not name the rival, so it is taken to be the car directly behind now.
    const Ref<CarPhysics> passed = mission ? CarBehind(*mission, PositionOf(*mission, *car())) : nullptr;
    if (!passed) return;

    const auto isJustLeft = [&](const Departure& departure) {
        return departure.leader == passed && Time::Now() - departure.time < maxTimeElapsedBetweenDraftingAndPass;
    };
    // Removing the entry makes one slipstream pay for one slingshot. Entries that are too old do
    // not match and stay until the same leader is left again.
    if (std::erase_if(_carDraftingTimes, isJustLeft) > 0) AwardAt(0);
}

void CarSkillTriplePass::Describe(Fields& fields) {
    CarSkill::Describe(fields);
    fields("maxTimeBetweenPasses", maxTimeBetweenPasses);
}

void CarSkillTriplePass::OnEnable() {
    CarSkill::OnEnable();
    Listen(CarSkillScore::onScore, &CarSkillTriplePass::OnScore);
}

void CarSkillTriplePass::OnScore(const CarSkillScore& score) {
    if (score.type != Type::Pass) return;
    // The gap runs from the previous pass: with a limit of 3 s, passes at 20, 22.5 and 25 s count
    // as three although they span 5 s.
    if (Time::Now() - _lastPassTime > maxTimeBetweenPasses) _passesInARow = 0;
    if (++_passesInARow == TRIPLE) {
        AwardAt(0);
        // The next triple needs three new passes; a fourth in the same run counts as its first.
        _passesInARow = 0;
    }
    _lastPassTime = Time::Now();
}

}  // namespace vantrel
