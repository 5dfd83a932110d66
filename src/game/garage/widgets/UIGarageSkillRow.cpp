/*
 * Shows what a car's perks give for the one perk type in the row's data. UpdateMult reads the
 * value from the skill chain or from a single skill, and Show formats it and picks the colour by
 * comparing it with the value that holds without perks.
 */
#include "game/garage/widgets/UIGarageSkillRow.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/driving/skills/CarDataSkillPerkGrid.h"
#include "game/driving/skills/CarSkill.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/driving/skills/CarSkillPerkLoader.h"

namespace vantrel {

REGISTER_TYPE(UIGarageSkillRow);

void UIGarageSkillRow::Describe(Fields& fields) {
    fields("data", data, Required);
    fields("skillDescription", skillDescription, Required);
    fields("skillMult", skillMult, Required);
    fields("bg", bg, Required);
    fields("bgColor1", bgColor1);
    fields("bgColor2", bgColor2);
    fields("mult1", mult1);
    fields("multAbove1", multAbove1);
}

void UIGarageSkillRow::OnStart() {
    skillDescription->SetKey(data->skillLocalizedRelation);
    // Places 0 to 7 take colours 1, 2, 2, 1, 1, 2, 2, 1, so with two cells to a line each line
    // starts with the colour that the line above ended with.
    const int place = GetNode().SiblingIndex() % 4;
    bg->color = place == 1 || place == 2 ? bgColor2 : bgColor1;
}

void UIGarageSkillRow::UpdateMult(const CarSkillPerkLoader& loader) {
    using enum CarDataSkillPerk::Type;
    const Ref<CarSkillChain> chain = loader.GetSkillChain();
    if (data->type == SkillChainMultiplierIncreaseFactor) {
        Show("x", chain->multiplierIncreaseFactor, 1);
    } else if (data->type == SkillChainMultiplierLimit) {
        Show("x", chain->maxMultiplier, CarSkillChain::DEFAULT_MAX_MULTIPLIER);
    } else if (data->type == SkillChainDurationBonus) {
        // The duration is an added bonus, so its neutral value is 0, where a multiplier's is 1.
        Show("+", chain->maxChainDurationBonus, 0);
    } else if (const Ref<CarSkill> skill = loader.GetCarSkillWithType(data->type)) {
        Show("x", skill->multiplier, 1);
    } else {
        // The type is none of the chain's three, and the loader has no skill for it either.
        skillMult->SetText("-");
        skillMult->color = mult1;
    }
}

void UIGarageSkillRow::Show(std::string_view sign, float value, float standard) {
    skillMult->SetText(Format::Text("<size=70%>{0} </size>{1:N1}", sign, value));
    // A multiplier of 1.5 against a standard of 1 counts as raised; one of exactly 1 does not.
    skillMult->color = value > standard ? multAbove1 : mult1;
}

}  // namespace vantrel
