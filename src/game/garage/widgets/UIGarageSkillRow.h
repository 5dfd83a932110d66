#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class CarDataSkillPerk;
class CarSkillPerkLoader;
class ImageBox;
class Label;

/// What the shown car's perks make of one skill, or of the chain.
class UIGarageSkillRow : public Component {
public:
    std::shared_ptr<CarDataSkillPerk> data;
    Ref<Label> skillDescription, skillMult;
    Ref<ImageBox> bg;
    Color bgColor1, bgColor2;  ///< They chequer a grid of two columns.
    Color mult1, multAbove1;   ///< Of a value as delivered, and of one that perks have raised.

    void Describe(Fields& fields) override;

    void UpdateMult(const CarSkillPerkLoader& loader);

private:
    void OnStart() override;
    void Show(std::string_view sign, float value, float standard);
};

}  // namespace vantrel
