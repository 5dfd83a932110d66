/*
 * Implements the kinds of achievement and registers each under its name, so that one can be
 * created on a node from that name. Most kinds listen for an event in OnEnable, and Evaluate then
 * reads the saved data, keeps the figure for display, reports progress where the kind has any, and
 * completes the achievement once the first target is met. The counters share this path through
 * CountingAchievement and MeasuringAchievement, leaving only ReadMetric to the concrete kinds.
 * Others scan the cars' records or complete directly on an event.
 */
#include "game/economy/achievements/AchievementKinds.h"

#include <cmath>

#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneUpgradeInventory.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/achievements/CarAchievementHandler.h"
#include "game/garage/Garage.h"
#include "game/save/ISaveNotifier.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneUpgrade.h"
#include "game/save/economy/SaveAchievement.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {
namespace {

// Stores a factory under the name. The lambda captures nothing, since the kind is fixed by the
// template argument.
template <class Kind>
void AddKind(const char* name) {
    AchievementManager::Kinds()[name] = [](Node& node) -> IAchievement& { return node.Add<Kind>(); };
}

// The constant exists for the side effect of its initialiser, which fills the table during static
// initialisation without anyone calling it. A new kind needs a line here as well as a
// REGISTER_TYPE below, and renaming a key breaks lookups by the old name.
const bool areKindsRegistered = [] {
    AddKind<AchievementCarDecal>("AchievementCarDecal");
    AddKind<AchievementCarPerks>("AchievementCarPerks");
    AddKind<AchievementCoinsAccum>("AchievementCoinsAccum");
    AddKind<AchievementDrift>("AchievementDrift");
    AddKind<AchievementDriftAccum>("AchievementDriftAccum");
    AddKind<AchievementDriveDistanceAccum>("AchievementDriveDistanceAccum");
    AddKind<AchievementJumpDistance>("AchievementJumpDistance");
    AddKind<AchievementJumpDistanceAccum>("AchievementJumpDistanceAccum");
    AddKind<AchievementNearMissAccum>("AchievementNearMissAccum");
    AddKind<AchievementReachSpeed>("AchievementReachSpeed");
    AddKind<AchievementStarsAccum>("AchievementStarsAccum");
    AddKind<AchievementUpgradeCarToTheMax>("AchievementUpgradeCarToTheMax");
    AddKind<AchievementWreckageAccum>("AchievementWreckageAccum");
    return true;
}();

// Fetched for each reading instead of being held, so that an evaluation after a flush asks for the
// record anew.
std::shared_ptr<SaveAchievement> Stored() {
    return SaveAchievement::Load(ReadOnly);
}

// Entries can be null, so each loop over them tests the pointer before using it.
const Entries<CarDataBodywork>& Cars() {
    return CarInventory::instance().bodyworks->bodyworks;
}

}  // namespace

REGISTER_TYPE(AchievementCarDecal);
REGISTER_TYPE(AchievementCarPerks);
REGISTER_TYPE(AchievementCoinsAccum);
REGISTER_TYPE(AchievementDrift);
REGISTER_TYPE(AchievementDriftAccum);
REGISTER_TYPE(AchievementDriveDistanceAccum);
REGISTER_TYPE(AchievementJumpDistance);
REGISTER_TYPE(AchievementJumpDistanceAccum);
REGISTER_TYPE(AchievementNearMissAccum);
REGISTER_TYPE(AchievementReachSpeed);
REGISTER_TYPE(AchievementStarsAccum);
REGISTER_TYPE(AchievementUpgradeCarToTheMax);
REGISTER_TYPE(AchievementWreckageAccum);

// Evaluate is virtual, so this one subscription serves both the counting and the measuring kinds.
void FlushedAchievement::OnEnable() {
    Listen(CarAchievementHandler::onMetricsFlushed, [this] { Evaluate(); });
}

// Only the first target is judged. Without one the target is 0, which a metric of 0 already meets.
float FlushedAchievement::Target() const {
    return data->targetParams.empty() ? 0.f : data->targetParams.front().GetFloatValue();
}

void CountingAchievement::Evaluate() {
    // The count comes through a float, which holds whole numbers exactly up to 16,777,216. It is
    // stored before anything is reported, so that GetCurrentSteps already agrees with the reported
    // progress.
    _count = static_cast<int>(ReadMetric());
    ReportProgress(_count);
    const int target = data->targetParams.empty() ? 0 : data->targetParams.front().GetIntValue();
    if (_count >= target) SetCompleted();
}

std::string CountingAchievement::GetLocalizedString() const {
    return DescriptionWithProgress(_count > 0, std::to_string(_count));
}

void MeasuringAchievement::Evaluate() {
    _metric = ReadMetric();
    // A best single result, such as the longest jump, reports no steps: it is either reached in
    // one go or not at all.
    if (Accumulates()) ReportProgress(GetCurrentSteps());
    // The unrounded metric is compared, whereas the reported steps are rounded down: 12.9 reports
    // 12 steps but still meets a target of 12.5.
    if (_metric >= Target()) SetCompleted();
}

int MeasuringAchievement::GetCurrentSteps() const {
    return Accumulates() ? static_cast<int>(std::floor(_metric)) : 0;
}

std::string MeasuringAchievement::GetLocalizedString() const {
    return DescriptionWithProgress(Accumulates() && _metric > 0, TargetText::PlainFloat(_metric));
}

float AchievementCoinsAccum::ReadMetric() const {
    return static_cast<float>(Stored()->collectedStageCoins);
}

float AchievementNearMissAccum::ReadMetric() const {
    return static_cast<float>(Stored()->nearMissAccum);
}

float AchievementWreckageAccum::ReadMetric() const {
    return static_cast<float>(Stored()->wreckageAccum);
}

float AchievementDrift::ReadMetric() const {
    return Stored()->maxDriftDistanceUnits;
}

float AchievementDriftAccum::ReadMetric() const {
    return Stored()->driftDistanceAccumUnits;
}

float AchievementJumpDistance::ReadMetric() const {
    return Stored()->maxJumpDistanceUnits;
}

float AchievementJumpDistanceAccum::ReadMetric() const {
    return Stored()->jumpDistanceAccumUnits;
}

float AchievementReachSpeed::ReadMetric() const {
    // The record is in metres per second and the target in km/h: 50 becomes 180.
    return Stored()->maxSpeedUnitsPerSecond * 3.6f;
}

void AchievementDriveDistanceAccum::OnEnable() {
    Listen(SceneLoader::onLoadFinished, [this] { Evaluate(); });
}

// Sums the metres of all cars before converting, so that fractions of a kilometre on several cars
// add up. 12,400 and 300 metres make 12.7 kilometres, reported as 12 steps. The target is
// therefore in kilometres.
void AchievementDriveDistanceAccum::Evaluate() {
    float meters = 0;
    for (const auto& car : Cars()) {
        if (car) meters += SaveCarConfig::Load(car->ident, false, ReadOnly)->distanceTravelled;
    }
    _totalDistanceKms = meters * 0.001f;
    ReportProgress(GetCurrentSteps());
    const float target = data->targetParams.empty() ? 0.f : data->targetParams.front().GetFloatValue();
    if (_totalDistanceKms >= target) SetCompleted();
    onDriveDistanceAccumEvaluated(_totalDistanceKms);
}

int AchievementDriveDistanceAccum::GetCurrentSteps() const {
    return static_cast<int>(std::floor(_totalDistanceKms));
}

std::string AchievementDriveDistanceAccum::GetLocalizedString() const {
    return DescriptionWithProgress(_totalDistanceKms > 0, TargetText::PlainFloat(_totalDistanceKms));
}

void AchievementStarsAccum::Evaluate() {
    // Kept as a snapshot: the steps and the description show this total until the next Evaluate.
    _numStars = StageInventory::instance().GetStagesCollectedStars();
    ReportProgress(_numStars);
    const int target = data->targetParams.empty() ? 0 : data->targetParams.front().GetIntValue();
    if (_numStars >= target) SetCompleted();
}

std::string AchievementStarsAccum::GetLocalizedString() const {
    return DescriptionWithProgress(_numStars > 0, std::to_string(_numStars));
}

// The event itself is the whole condition, so there is no target to compare and Evaluate has
// nothing to do.
void AchievementCarDecal::OnEnable() {
    Listen(Garage::onCarDecalLayerAdded, [this] { SetCompleted(); });
}

// Passing no progress leaves out the line of what is left, while the targets are still filled in.
std::string AchievementCarDecal::GetLocalizedString() const {
    return data->GetLocalizedDescription();
}

void AchievementCarPerks::OnEnable() {
    Listen(ISaveNotifier::onSave, &AchievementCarPerks::OnSave);
}

void AchievementCarPerks::OnSave(ISave& save) {
    // The perks are bought into the car's record, so each save of one is a chance that the count has grown.
    if (save.GetGroup() == SaveCarConfig::GROUP) Evaluate();
}

// Takes the highest count of any one car, not the sum: cars with 3 and 5 perks give 5.
void AchievementCarPerks::Evaluate() {
    size_t most = 0;
    for (const auto& car : Cars()) {
        if (car) most = std::max(most, SaveCarConfig::Load(car->ident, false, ReadOnly)->perksPurchased.size());
    }
    const int target = data->targetParams.empty() ? 0 : data->targetParams.front().GetIntValue();
    // The cast keeps the comparison signed; otherwise a negative target would turn into a huge
    // unsigned number.
    if (static_cast<int>(most) >= target) SetCompleted();
}

std::string AchievementCarPerks::GetLocalizedString() const {
    return data->GetLocalizedDescription();
}

void AchievementUpgradeCarToTheMax::OnEnable() {
    // The button's details are dropped, because the check reads the levels from the car's saved
    // record.
    Listen(Garage::onTuneUpgradeInstalled,
           [this](const std::string& carIdent, const GarageTuneButtonInfo&) { OnTuneUpgradeInstalled(carIdent); });
}

// An unknown car or one that is not purchased fails before its upgrades are looked at.
bool AchievementUpgradeCarToTheMax::AreAllUpgradesAtMax(std::string_view carIdent) {
    const auto car = CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent);
    if (!car || !SaveCarConfig::Load(carIdent, false, ReadOnly)->purchased) return false;
    const auto upgrades = SaveCarTuneUpgrade::Load(carIdent, PrivateCopy);
    for (const auto& upgrade : CarTuneUpgradeInventory::instance().upgrades) {
        // Empty entries and upgrades that do not fit this car are not held against it. A car to
        // which none applies therefore passes.
        if (!upgrade || !upgrade->IsAvailableForCar(*car)) continue;
        // The selected level counts, and it must equal the last one: with 4 levels, a car set to
        // level 3 fails.
        if (upgrades->GetOrCreateUpgradeProgressByIdent(upgrade->ident)->levelSelected != upgrade->numLevels)
            return false;
    }
    return true;
}

// Looks through all cars for one that already qualifies, and stops at the first, since one is
// enough.
void AchievementUpgradeCarToTheMax::Evaluate() {
    for (const auto& car : Cars()) {
        if (car && AreAllUpgradesAtMax(car->ident)) {
            SetCompleted();
            return;
        }
    }
}

// Only the car that received the upgrade is checked, which spares the scan of all cars that
// Evaluate makes.
void AchievementUpgradeCarToTheMax::OnTuneUpgradeInstalled(const std::string& carIdent) {
    if (AreAllUpgradesAtMax(carIdent)) SetCompleted();
}

std::string AchievementUpgradeCarToTheMax::GetLocalizedString() const {
    return data->GetLocalizedDescription();
}

}  // namespace vantrel
