/*
 * Builds a chip for each tag of a car under a container node. A chip takes its text and its
 * colours from its tag.
 */
#include "game/garage/widgets/UICarTag.h"

#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/car/catalogue/entries/CarDataBodywork.h"
#include "game/common/TransformParams.h"

namespace vantrel {

REGISTER_TYPE(UICarTag);
REGISTER_TYPE(UICarTagContainer);

void UICarTag::Describe(Fields& fields) {
    fields("carTag", carTag);
    fields("text", text, Required);
    fields("dot", dot, Required);
    fields("outline", outline, Required);
}

void UICarTag::Refresh() {
    // A chip that starts without a tag keeps the look of its prefab.
    if (!carTag) return;
    text->SetText(carTag->displayName);
    dot->color = outline->borderColor = carTag->color;
}

void UICarTagContainer::Describe(Fields& fields) {
    fields("tagPrefab", tagPrefab, Required);
    fields("container", container, Required);
}

void UICarTagContainer::SetBodywork(const CarDataBodywork& bodywork) {
    // The former chips go first, or the tags of two cars would stand side by side after a second
    // call.
    DestroyChildren(*container);
    for (const std::shared_ptr<CarDataTag>& tag : bodywork.tags) {
        UICarTag& chip = *Instantiate(tagPrefab, container).Get<UICarTag>();
        chip.SetTag(tag);
        chip.Refresh();
    }
}

}  // namespace vantrel
