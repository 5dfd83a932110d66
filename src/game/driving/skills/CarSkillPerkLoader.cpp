/*
 * Turns the perks bought for the player's car into settings on its skills and skill chain, once
 * the car is initialized. ResetAndApplyPerks() clears earlier effects, finds the grid through the
 * bodywork's ident and applies the purchased cells row by row. Skills and chain are looked up with
 * inactive nodes included, because CarSkillEnabler may still have their root switched off.
 */
#include "game/driving/skills/CarSkillPerkLoader.h"

#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarModelLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/skills/CarSkill.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

REGISTER_TYPE(CarSkillPerkLoader);

void CarSkillPerkLoader::OnCreate() {
    _car = Get<CarPhysics>();
}

void CarSkillPerkLoader::OnEnable() {
    Listen(CarPhysics::onInitialized, &CarSkillPerkLoader::OnCarInitialized);
}

void CarSkillPerkLoader::OnCarInitialized(CarPhysics& car) {
    if (_car == &car && car.IsPlayer()) ResetAndApplyPerks();
}

void CarSkillPerkLoader::ResetAndApplyPerks() {
    // Comes first because skill perks multiply: applied twice without it, a 20% perk would give
    // 1.44 instead of 1.2. It also leaves a car that has no grid with the defaults.
    ResetPerks();

    const std::string& ident = _car->GetModelLoader()->configModel->bodywork.ident;
    const auto bodywork = CarInventory::instance().bodyworks->GetBodyworkByIdent(ident);
    if (!bodywork || !bodywork->perkGrid) return;

    const auto save = SaveCarConfig::Load(ident, true, PrivateCopy);
    for (int row = 0; row < CarDataSkillPerkGrid::NUM_ROWS; ++row) {
        for (int column = 0; column < CarDataSkillPerkGrid::NUM_COLUMS; ++column) {
            const CarSkillPerk* perk = bodywork->perkGrid->GetPerk(row, column);
            // Purchases go by cell, so moving a perk within the grid changes what an earlier
            // purchase gives.
            if (perk && save->IsPerkPurchased(row, column)) ApplyPerk(*perk);
        }
    }
}

void CarSkillPerkLoader::ResetPerks() {
    for (const Ref<CarSkill>& skill : GetNode().AllInChildren<CarSkill>(Inactive::Include)) skill->Reset();

    CarSkillChain& chain = *GetSkillChain();
    chain.isFirstCollisionDoesntBreak = false;
    chain.multiplierIncreaseFactor = 1;
    chain.maxChainDurationBonus = 0;
    chain.maxMultiplier = CarSkillChain::DEFAULT_MAX_MULTIPLIER;
}

void CarSkillPerkLoader::ApplyPerk(const CarSkillPerk& perk) {
    using enum CarDataSkillPerkType;
    if (!perk.data) return;

    const float value = static_cast<float>(perk.value);
    // Chain perks replace a setting, so of two with the same type the later cell wins. Skill perks
    // build up: values of 20 and 10 give 1.2 * 1.1 = 1.32.
    switch (perk.data->type) {
        case FirstCollisionDoesntBreakSkillChain: GetSkillChain()->isFirstCollisionDoesntBreak = true; break;
        case SkillChainMultiplierIncreaseFactor: GetSkillChain()->multiplierIncreaseFactor = value; break;
        case SkillChainMultiplierLimit: GetSkillChain()->maxMultiplier = value; break;
        case SkillChainDurationBonus: GetSkillChain()->maxChainDurationBonus = value; break;
        default:
            if (const Ref<CarSkill> skill = GetCarSkillWithType(perk.data->type))
                skill->multiplier *= value * 0.01f + 1;
    }
}

Ref<CarSkillChain> CarSkillPerkLoader::GetSkillChain() const {
    return GetNode().InChildren<CarSkillChain>(Inactive::Include);
}

Ref<CarSkill> CarSkillPerkLoader::GetCarSkillWithType(CarDataSkillPerk::Type type) const {
    for (const Ref<CarSkill>& skill : GetNode().AllInChildren<CarSkill>(Inactive::Include)) {
        // The two enums are matched by number alone, so their values must stay in step.
        if (static_cast<int>(skill->kind()) == static_cast<int>(type)) return skill;
    }
    return nullptr;
}

}  // namespace vantrel
