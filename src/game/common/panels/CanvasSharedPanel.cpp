/*
 * Answers whether one of the listed panels is active; unset references are skipped, and an empty
 * list gives false.
 */
#include "game/common/panels/CanvasSharedPanel.h"

namespace vantrel {

REGISTER_TYPE(CanvasSharedPanel);

void CanvasSharedPanel::Describe(Fields& fields) {
    fields("description", description);
    fields("panels", panels);
}

bool CanvasSharedPanel::IsPanelBeingUsed() const {
    return std::ranges::any_of(panels, [](const Ref<Node>& panel) { return panel && panel->IsActive(); });
}

}  // namespace vantrel
