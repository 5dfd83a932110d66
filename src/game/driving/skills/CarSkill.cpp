/*
 * Gives skills their set-up, their measurements and their way of scoring. A measured value is
 * looked up in the level table, and the entry found goes out through CarSkillScore::onScore with
 * the multiplier already applied. CarSkillEnabler switches `skillRoot` off at creation and on
 * again when a mission is initialized and the car is the player's.
 */
#include "game/driving/skills/CarSkill.h"

#include "engine/physics/RigidBody.h"
#include "game/common/Lists.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(CarSkillEnabler);

std::string CarSkillScore::ToString() const {
    return fmt::format("{} ({}): {}", EnumName(type), EnumName(level), score);
}

void CarSkill::LevelTable::Entry::Describe(Fields& fields) {
    fields("level", level);
    fields("score", score);
    fields("skillValue", skillValue);
    fields("localizedString", localizedString);
}

void CarSkill::LevelTable::Describe(Fields& fields) {
    fields("skillValueComments", skillValueComments);
    fields("entries", entries);
}

const CarSkill::Entry* CarSkill::LevelTable::GetEntryWithValueMaxIsBetter(float value) const {
    const Entry* best = nullptr;
    for (const Entry& entry : entries) {
        // Entries may stand in any order, and of two with the same level the first in the list
        // wins.
        if (value >= entry.skillValue && (!best || entry.level > best->level)) best = &entry;
    }
    return best;
}

void CarSkill::Describe(Fields& fields) {
    fields("isSpecial", isSpecial);
    fields("icon", icon);
    fields("levelTable", levelTable);
}

void CarSkill::OnEnable() {
    if (!_initialized) Start(Initialize());
}

Routine CarSkill::Initialize() {
    _car = GetNode().InParents<CarPhysics>();
    _chain = Get<CarSkillChain>();
    while (!_car->IsInitialized()) co_await NextFrame();
    // Enabling the skill again during the wait starts another routine; the exchange lets only one
    // of them call OnInitialized().
    if (!std::exchange(_initialized, true)) OnInitialized();
}

float CarSkill::SpeedKMH() const {
    return _car->GetStats().speedometer.speedKMH();
}

bool CarSkill::IsGrounded() const {
    return _car->IsAnyWheelGrounded();
}

Vec3 CarSkill::Velocity() const {
    return _car->GetRigidbody()->Velocity();
}

bool CarSkill::AwardAt(float value) const {
    const Entry* entry = EntryAt(value);
    if (entry) Award(*entry);
    return entry != nullptr;
}

void CarSkill::AwardNewLevel(float value, Levels& performed) const {
    const Entry* entry = EntryAt(value);
    // Only the highest level reached counts: a value that jumps straight to Great earns no
    // Standard on the way.
    if (!entry || Contains(performed, entry->level)) return;
    // First, because the award may lead straight back here.
    performed.push_back(entry->level);
    Award(*entry);
}

void CarSkill::AwardHosted(const CarSkill& hosted) const {
    // A value of 0 finds only levels whose `skillValue` is 0 or less, so a hosted table that asks
    // for more awards nothing.
    if (const Entry* entry = hosted.EntryAt(0)) Award(hosted._kind, *entry);
}

void CarSkill::Award(Type kind, const Entry& entry) const {
    // A score of 250 at a multiplier of 1.2 becomes 300 points.
    const int points = RoundToInt(multiplier * static_cast<float>(entry.score));
    CarSkillScore::onScore({kind, entry.level, points, entry.localizedString.Get(), isSpecial, icon});
}

void CarSkillEnabler::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &CarSkillEnabler::OnMissionInitialized);
}

void CarSkillEnabler::OnMissionInitialized() {
    if (Get<CarPhysics>()->IsPlayer()) skillRoot->SetActive(true);
}

}  // namespace vantrel
